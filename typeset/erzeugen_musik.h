#pragma once

#include "typeset/erzeugen_zustand.h"

#include <cstdint>
#include <functional>
#include <string>

// Reads the clef, key, meter and tempo entries in front of every staff's first note into the
// state and sets each staff's countdown to that note.
void LiesVorspann(SATZ_ZUSTAND& satz);

// The tempo mark above the top staff, as a group of its own.
void SchreibeTempo(SATZ_ZUSTAND& satz);

// Writes the music of all staffs as note groups, one per moment at which anything starts in
// any voice, until every voice is written or `abgebrochen` says stop.
void ErzeugeMusik(SATZ_ZUSTAND& satz, const std::function<bool()>& abgebrochen);
