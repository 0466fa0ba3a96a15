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

// One movement per mended fault a musician would see on the page: accidentals after a key
// change, changes at their bar line, octave clefs, long beams of high notes, seconds in
// chords, LaTeX characters in every text, a long voice without bar lines, a singer over a
// two-staff piano with a long name, both with lyrics, soprano and alto on one staff, notes
// tied over bar lines, a meter change after its note, beams by beats, voices silent for a while,
// four voices on one staff over a piano braced from two systems, and twelve staffs in a large
// size. The title holds umlauts for a search in the PDF.
void FuelleMaengelStueck(MVF& partitur);
