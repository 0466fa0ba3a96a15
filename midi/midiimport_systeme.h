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
// onto a grand staff split where the hands need the fewest ledger lines. Drums keep their keys,
// so they still sound right: the kit (for the editors under a bass clef an octave down), the
// hands above the feet, and the hand percussion above the kit's range on a staff over it.
// Each staff holds at most two voices.
std::vector<IMPORTSYSTEM> SystemeFuer(const std::vector<AKKORD>& akkorde, PARTART art,
                                      const SATZRAHMEN& rahmen, const MIDIIMPORT& optionen);
