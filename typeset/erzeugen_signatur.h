#pragma once

#include "typeset/erzeugen_zustand.h"

#include <cstdint>
#include <string>

// Texts of clefs, key and time signatures, the same at a movement's start and in its music.

// A meter as MusiXTeX writes it: a fraction, common time (254) or alla breve (255).
std::string TaktText(uint8_t zaehler, uint8_t nenner);

// "\setmeter" of an instrument, one entry per staff position; with `nurGelesene` only the
// staffs that read a meter entry in the current note group show theirs.
std::string TaktListe(SATZ_ZUSTAND& satz, int instrument, bool nurGelesene);

// "\setclef" of an instrument with the clef of every staff position.
std::string SchluesselListe(SATZ_ZUSTAND& satz, int instrument);

// "\setsign" of an instrument.
std::string VorzeichenText(int instrument, int8_t vorzeichen);
