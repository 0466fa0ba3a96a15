#pragma once

#include "model/note.h"

#include <cstdint>
#include <optional>
#include <vector>

// Marks of a printed entry: how it is tied to the pieces of its note before and after it, or
// that it is the rest of a silent bar.
constexpr uint8_t bindungZumNaechsten = 1;
constexpr uint8_t bindungVomVorigen = 2;
constexpr uint8_t ganzeTaktpause = 4;

// The entries of a voice as they are printed, with their marks.
struct GETEILTE_NOTEN {
    std::vector<NOTE> noten;
    std::vector<uint8_t> marken;
};

// A note, chord or rest that sounds across a bar line is printed as pieces of values a
// musician writes, the notes tied over the line: before the line the shorter values first,
// after it the longer ones. Dynamics, ornaments and lyrics stay with the first piece, the end
// of a slur moves to the last. Nothing when no entry needs it; an entry whose pieces have no
// such values, or that overlaps the next note, is printed whole as before. Where the voice is
// silent it gets rests: a whole rest for a bar of silence, values up to the beat elsewhere;
// at one moment the bar line and clef, key and meter changes come before the notes;
// silent it gets rests, also after its end up to `satzEnde`, the end of the piece.
std::optional<GETEILTE_NOTEN> TeileAmTakt(const NOTE* noten, uint32_t anzahl, int64_t satzEnde);

// Where the last note or entry of a voice ends, in 1/384 of a whole note.
int64_t KlingEnde(const NOTE* noten, uint32_t anzahl);
