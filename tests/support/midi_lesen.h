#pragma once

#include <string>
#include <vector>

// A MIDI file as an independent reader (python3-mido) understands it, one line per event:
//   "typ 0 spuren 1 ticks 480", then per track "spur N" and its events with their absolute
//   tick: "960 on 0 60 71", "off", "cc KANAL REGLER WERT", "prog KANAL P", "pitch KANAL WERT",
//   "tempo MIKROSEKUNDEN", "takt 3/4", "tonart G", "text 'T'" (bytes read as Latin-1),
//   "ende".
// A file the reader rejects gives one line "Fehler: …".
std::vector<std::string> MidiEreignisse(const std::string& datei);

// Only the lines that contain `art` (for example " on " or " off "), in order.
std::vector<std::string> Nur(const std::vector<std::string>& zeilen, const std::string& art);
