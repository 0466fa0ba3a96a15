#pragma once

#include "midi/midiimport_stimmen.h"

#include <vector>

// One staff of an imported part: its voices, highest first, and its clef.
struct IMPORTSYSTEM {
    std::vector<std::vector<AKKORD>> stimmen;
    NOTE schluessel;
};

// What kind of part a channel plays.
enum class PARTART { Sonst, Klavier, Schlagzeug };

// The staves of one channel's chords: a piano part whose range needs more than one staff goes
// onto a grand staff split where the hands need the fewest ledger lines; drums are one voice
// that keeps its keys (so they still sound right) under a bass clef an octave down, which brings
// them into the staff.
// Each staff holds at most two voices.
std::vector<IMPORTSYSTEM> SystemeFuer(const std::vector<AKKORD>& akkorde, PARTART art,
                                      const SATZRAHMEN& rahmen, const MIDIIMPORT& optionen);
