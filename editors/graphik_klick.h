#pragma once

#include "editors/g_edit_geometrie.h"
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
// the voice of the strip and the grid line at the left of the clicked cell. Nothing in the
// clef and key margin or below the last voice.
struct KLICKSTELLE {
    uint8_t stimme = 0;
    GRAPHIKKLICK klick;
};
std::optional<KLICKSTELLE> KlickStelle(const GEOMETRIE& geometrie, const GRAPHIKEDIT& einstellungen,
                                       const ANZEIGEN& anzeige, int stimmenAnzahl, int x, int y,
                                       bool entfernen);

// Whether the view follows an entry inserted by a click at x: a click in the last cells at the
// right edge.
bool FolgtEinfuegung(const GEOMETRIE& geometrie, int x);

enum class KLICKART {
    Nichts, // the click found nothing to do: the voice is unchanged and the editor beeps
    Geaendert,
    Eingefuegt,
    Entfernt,
};

struct KLICKERGEBNIS {
    KLICKART art = KLICKART::Nichts;
    std::vector<NOTE> noten; // the voice after the click and the automatic follow-up
    // the inserted entry's distance after the automatic spacing, for scrolling along
    int64_t eingefuegterAbstand = 0;
    // a clef or key signature was placed, changed or removed: the rest of the strip moves
    bool schluesselOderTonart = false;
};

// What a click does to a voice: a left click places the chosen symbol at the clicked time and
// pitch, or changes the entries of that kind already there; a right click removes them. The
// voice stays in order (a time point sorted, no second clef, key, meter, tempo or bar line)
// and is respaced, barred and texted as the settings ask. The first three entries (clef, key,
// tempo) can be changed but never removed or preceded. `wortliste` is the movement's.
KLICKERGEBNIS GraphikKlick(std::span<const NOTE> noten, const SYMBOLWAHL& wahl,
                           const GRAPHIKKLICK& klick, const GRAPHIKEDIT& einstellungen,
                           const std::vector<std::string>& wortliste);
