#pragma once

#include "typeset/erzeugen_zustand.h"

// Appends the note, chord or rest at the slot's read position, with its lyrics and marks, to
// the group's notes, and leaves the read position on the last entry it took.
void SchreibeNoteOderPause(SATZ_ZUSTAND& satz, SLOT& slot, GRUPPE& gruppe);
