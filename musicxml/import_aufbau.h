#pragma once

#include "musicxml/import_daten.h"

class MVF;

// Appends the movement read from a MusicXML document to the score: one voice per voice of each
// part, on the staff system of its part and the staff of its first note. What the score cannot
// hold is added to `satz.ausgelassen`.
void BaueSatz(MVF& partitur, XMLSATZ& satz);
