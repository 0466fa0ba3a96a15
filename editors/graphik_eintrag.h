#pragma once

#include "editors/symbolwahl.h"
#include "model/note.h"

#include <array>
#include <cstdint>

// Where a click lands on the staff: pitch from the staff position under the clef in force, and
// the accidentals the key signature in force gives each letter c … h.
struct KLICKORT {
    uint8_t typ = TYP_C;
    uint8_t oktave = 0;
    std::array<int8_t, 7> tonart{};
};

// The pitch at staff position `position` under clef `schluessel` (unknown clefs count as
// treble), with the key signature `vorzeichen`.
KLICKORT KlickOrt(int position, uint8_t schluessel, int8_t vorzeichen);

// Whether the choice can be placed at all (a meter needs a numerator of 1 … 250).
bool WahlPlatzierbar(const SYMBOLWAHL& wahl);

// The new entry a click inserts, distance 0/1: only what the choice says, the rest neutral.
NOTE NeuerEintrag(const SYMBOLWAHL& wahl, const KLICKORT& ort);

// Whether a left click with this choice changes `eintrag` in place (it stands at the clicked
// time); whether a right click removes it.
bool WahlAendert(const NOTE& eintrag, const SYMBOLWAHL& wahl);
bool WahlEntfernt(const NOTE& eintrag, const SYMBOLWAHL& wahl);

// Changes an entry that `WahlAendert` accepted as the choice says; its distance stays.
void AendereEintrag(NOTE& eintrag, const SYMBOLWAHL& wahl, const KLICKORT& ort);
