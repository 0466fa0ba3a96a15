#pragma once

#include "typeset/erzeugen_zustand.h"

// Appends the note, chord or rest at the slot's read position, with its lyrics and marks, to
// the group's notes, and leaves the read position on the last entry it took.
void SchreibeNoteOderPause(SATZ_ZUSTAND& satz, SLOT& slot, GRUPPE& gruppe);

// The whole rest of a silent bar, centred between the bar lines: written just before the
// closing one, `halbe` half \elemskip after the bar's first group.
void SchreibeTaktpause(const SLOT& slot, int halbe, std::string& text);
