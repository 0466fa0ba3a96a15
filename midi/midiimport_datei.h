#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// What the header of a MIDI file allows.
enum class MIDIKOPF {
    Gut,
    KeineMidiDatei, // 609: no "MThd" or a header length other than 6
    TimeCode,       // 610: SMPTE time division
    TeilungNull,    // 0 ticks per quarter note: no time can be converted
};

// The chunks of a MIDI file. Track bytes are views into the file's own bytes.
struct MIDI_DATEI {
    MIDIKOPF kopf = MIDIKOPF::KeineMidiDatei;
    uint16_t format = 0;
    uint16_t teilung = 0; // ticks per quarter note
    std::vector<std::string_view> spuren;
    // After the last track found something other than a track chunk stood where the header
    // promised one (609); the tracks before it are complete.
    bool spurKopfFehlt = false;
};

// Splits the file into its header values and track chunks. A chunk that claims more bytes than
// the file has ends with the file; a zero byte before "MTrk" (the pad our writer puts after a
// track of odd length) is accepted; chunks of other kinds are skipped by their length.
MIDI_DATEI ZerlegeMidiDatei(std::string_view bytes);

// Whether the bytes begin as a MIDI file does ("MThd").
bool IstMidiKennung(std::string_view anfang);
