#pragma once

#include "model/note.h"

#include <array>
#include <cstdint>
#include <string>

// Staff positions of MusiXTeX: 0..46, 23 is middle C in an untransposed clef.
constexpr int hoechstePosition = 46;

// Staff position of a note under a clef with the given octave transposition.
int Position(const NOTE& note, int8_t oktavVerschiebung);

// MusiXTeX pitch text of a staff position ("{!c}"), with an accidental character in front of
// the letter when `versetzung` is given. Positions outside the staff range are clamped to it,
// so a mark never points outside the pitch texts.
const std::string& TonhoeheText(int position);
std::string TonhoeheText(int position, int8_t versetzung);

// Staff position of the middle line of a clef; unknown clefs count as treble.
int MittelLinie(uint8_t schluessel);

// Accidentals per letter c..h (-2..+2).
using VERSETZUNGEN = std::array<int8_t, 7>;

// Letters altered by a key signature: sharps in the order f c g d a e h, flats backwards.
VERSETZUNGEN TonartVersetzungen(int8_t vorzeichen);

// Accidentals a staff keeps: those in force in the current bar and those last written.
struct VERSETZUNGS_STAND {
    VERSETZUNGEN takt{};
    VERSETZUNGEN letzte{};
};

// Whether a note with accidental `versetzung` on letter `buchstabe` shows its accidental;
// when it does, the staff remembers it for the rest of the bar.
bool VersetzungZeigen(VERSETZUNGS_STAND& stand, const VERSETZUNGEN& tonart, int buchstabe,
                      int8_t versetzung);
