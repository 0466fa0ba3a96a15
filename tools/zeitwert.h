#pragma once

#include "model/note.h"

// Writes a time in 1/384 of a whole note as an entry's distance: over the first of the
// denominators 2, 3, 4, 6, 8 … 128 that holds it with a numerator up to 255 (so a whole note
// reads 2/2 and no time 0/2), else as the exact reduced fraction, which the 9-bit fields hold
// up to 511. Cutting a time to fit would move every later entry: false, and the entry keeps its
// distance, when even the reduced fraction does not fit.
bool SetzeAbstandGenau(NOTE& eintrag, int64_t wert);

// The written length of a note or rest as a fraction: 1/laenge, 3/(2 laenge) with one dot,
// 7/(4 laenge) with two.
void LaengenBruch(const NOTE& eintrag, int32_t& zaehler, int32_t& nenner);
