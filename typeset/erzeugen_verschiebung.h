#pragma once

#include "typeset/erzeugen_zustand.h"

#include <cstddef>
#include <string>
#include <vector>

// Where a voice's text of the note group begins and ends in the notes text.
struct STIMMEN_TEXT {
    std::size_t anfang, ende;
};

// Heads of two voices of one staff a second apart at the same moment would stand on top of
// each other: one voice moves a head's width sideways, as engravers set them. Of an upward and
// a downward voice the upward one goes to the right (else the downward one to the left), of
// two voices stemmed alike the later one to the right; a note hanging from a beam stays where
// it is. `texte` holds the texts of the instrument's voices, in the order of its slots.
void RueckeKoepfe(SATZ_ZUSTAND& satz, int instrument, const std::vector<STIMMEN_TEXT>& texte,
                  std::string& noten);
