#pragma once

#include "editors/g_edit_geometrie.h"
#include "editors/g_edit_spalten.h"
#include "editors/graphik_eintrag.h"
#include "editors/symbolwahl.h"
#include "model/note.h"
#include "settings/graphikedit_record.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A click into a voice strip of the graphic editor, already on the grid.
struct GRAPHIKKLICK {
    int64_t zeit = 0;       // in 1/384 of a whole note
    int position = 0;       // staff position, 10 … 18 are the five lines
    bool entfernen = false; // right button
};

// Where a mouse button went down, window pixel (x, y) with y counted upwards from the bottom:
// the voice of the strip and the time of the clicked column. Nothing in the clef and key margin
// or below the last voice.
struct KLICKSTELLE {
    uint8_t stimme = 0;
    GRAPHIKKLICK klick;
};
std::optional<KLICKSTELLE> KlickStelle(const GEOMETRIE& geometrie, const SPALTEN& spalten,
                                       const ANZEIGEN& anzeige, int stimmenAnzahl, int x, int y,
                                       bool entfernen);

enum class KLICKART {
    Nichts, // the click found nothing to do: the voice is unchanged and the editor beeps
    Geaendert,
    Eingefuegt,
    Entfernt,
};

struct KLICKERGEBNIS {
    KLICKART art = KLICKART::Nichts;
    std::vector<NOTE> noten; // the voice after the click and the automatic follow-up
    // the inserted entry and its onset after the automatic spacing, for the view to follow it
    NOTE eingefuegt;
    int64_t eingefuegtBei = 0;
    // a clef or key signature was placed, changed or removed: the rest of the strip moves
    bool schluesselOderTonart = false;
    // what the user should be told in the status line about the click, empty for nothing
    std::string hinweis;
};

// What a click does to a voice: a left click places the chosen symbol at the clicked time and
// pitch, or changes the entries of that kind already there; a right click removes them. The
// voice stays in order (a time point sorted, no second clef, key, meter, tempo or bar line)
// and is respaced, barred and texted as the settings ask. The first three entries (clef, key,
// tempo) can be changed but never removed or preceded. While the bar lines are computed
// automatically, a bar line of a computed style is placed as the user's single bar line, which
// the computation keeps. `wortliste` is the movement's.
KLICKERGEBNIS GraphikKlick(std::span<const NOTE> noten, const SYMBOLWAHL& wahl,
                           const GRAPHIKKLICK& klick, const GRAPHIKEDIT& einstellungen,
                           const std::vector<std::string>& wortliste);

// The pitch a note placed by the click would get from the clef and key in force there (before
// the toolbar's accidental).
KLICKORT OrtDesKlicks(std::span<const NOTE> noten, const GRAPHIKKLICK& klick);
