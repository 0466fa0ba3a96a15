#pragma once

#include "model/mvf.h"

// Scores for the run through the real TeX programs: together they use every rule family of
// the generation.

// Four movements: three voices on two systems with lyrics, slurs, beams, triplets, chords,
// accidentals, every bar line and both voltas, clef changes; every ornament and dynamic
// mark with key, meter and tempo changes and a verse text; small and large music sizes with
// reduced staffs and long hairpins.
void FuelleBeispielStueck(MVF& partitur);

// A short piece of one movement, to be appended to another file.
void FuelleKurzesStueck(MVF& partitur);
