#pragma once

#include "model/ausgabe.h"
#include "typeset/erzeugen_zustand.h"

#include <cstdint>

// How many lyric lines stand under staff `system` of an instrument.
int LiedZeilen(SATZ_ZUSTAND& satz, int instrument, int system);

// Height in points of one line of the movement's score (all staffs with their margins) at the
// music size `groesse`, as MusiXTeX spaces it.
double ZeilenHoehe(SATZ_ZUSTAND& satz, uint8_t groesse);

// The text height in points that LaTeX gives the page of this layout.
double TextHoehe(const LAYOUT& layout);

// A line of staffs taller than the page would run off it: the movement is set in the largest
// smaller music size that fits, and the user is told; when even the smallest does not fit, he
// is told what to change.
void HalteZeileAufDerSeite(SATZ_ZUSTAND& satz, const AUSGABE& ausgabe, uint8_t nummer);
