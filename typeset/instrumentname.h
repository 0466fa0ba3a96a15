#pragma once

#include <cstdint>
#include <string>

// Whether two staff names (code page 850) name one instrument: the same words, apart from case
// and words for the hands or the staff ("Piano RH" and "Piano LH", "Klavier rechts" and
// "Klavier links", "Piano" and "piano"). Names without such a word in common do not.
bool GleichesInstrument(const std::string& a, const std::string& b);

// Whether two staff names name players of one kind, told apart by a number at most ("Violine
// I" and "Violine II", "Horn 1" and "Horn 2", "Violine" and "Violine").
bool GleicheArt(const std::string& a, const std::string& b);

// Whether a staff name names an instrument played from two staffs, as keyboards and the harp
// are ("Klavier", "Grand Piano", "Orgel", "Harfe", "Celesta", …).
bool IstTasteninstrument(const std::string& name);

// Whether a General MIDI program (0…127) is such an instrument: the pianos, the celesta,
// vibraphone and marimba, the organs and accordions, the harp.
bool IstTastenprogramm(uint8_t programm);
