#pragma once

#include "model/mvf.h"
#include "typeset/erzeugen_zustand.h"

#include <string>

// Where a drum staff prints the stroke of a General MIDI percussion key: a place on the staff
// (MusiXTeX position under a treble clef) and a head.
struct SCHLAGZEUGTON {
    int position;
    KOPF kopf;
};
SCHLAGZEUGTON Schlagzeugton(int taste);

// Whether a voice plays on the drum channel (10).
bool SpieltSchlagzeug(const STIMME& stimme);

// The printed entries of a drum staff's voice: every stroke moved to the place of its drum as
// a plain natural note, its head kept in `slot.koepfe`.
void DruckeAlsSchlagzeug(SLOT& slot);

// The head of a printed note of `slot`.
KOPF Kopf(const SLOT& slot, const NOTE& note);

// Note macros that print with `kopf` in place of the round head.
std::string MitKopf(KOPF kopf, const std::string& noten);
