#pragma once

#include "model/note.h"

#include <cstdint>
#include <optional>
#include <vector>

// How a printed entry is tied to the pieces of its note before and after it.
constexpr uint8_t bindungZumNaechsten = 1;
constexpr uint8_t bindungVomVorigen = 2;

// The entries of a voice as they are printed, with a tie mark per entry.
struct GETEILTE_NOTEN {
    std::vector<NOTE> noten;
    std::vector<uint8_t> bindungen;
};

// A note, chord or rest that sounds across a bar line is printed as pieces of values a
// musician writes, the notes tied over the line: before the line the shorter values first,
// after it the longer ones. Dynamics, ornaments and lyrics stay with the first piece, the end
// of a slur moves to the last. Nothing when no entry needs it; an entry whose pieces have no
// such values, or that overlaps the next note, is printed whole as before.
std::optional<GETEILTE_NOTEN> TeileAmTakt(const NOTE* noten, uint32_t anzahl);
