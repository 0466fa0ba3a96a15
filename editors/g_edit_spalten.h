#pragma once

#include "editors/g_edit_geometrie.h"
#include "model/note.h"

#include <optional>
#include <span>
#include <vector>

// Whether an entry stands in a room of its own in front of the notes of its time: clefs, key
// signatures, tempo marks, meters and bar lines, as far as the filters show them.
bool BrauchtRaum(const NOTE& eintrag, const GRAPHIKEDIT& einstellungen);

// The horizontal places of the window. Every entry that needs a room gets one cell of its own
// in front of the notes of its time, one after another, so that nothing covers a note and the
// first note of a voice stands behind the opening clef, key, tempo and meter. All strips keep
// the rooms of the voice that needs most of them at a time, so the voices stay aligned in time.
// Positions are pixels as the geometry gives them, not yet truncated.
class SPALTEN {
public:
    SPALTEN(const GEOMETRIE& geometrie, const GRAPHIKEDIT& einstellungen,
            std::span<const std::span<const NOTE>> stimmen);

    // Room `platz` (0, 1 …) of the entries at time T, and the cell of the notes at T.
    double Raum(int64_t T, int platz) const;
    double Noten(int64_t T) const;
    // The time a click at x falls on: the time whose rooms it hits, else the grid line at the
    // left of the clicked cell, but not before the rooms passed on the way. Nothing in the
    // margin of clef and key.
    std::optional<int64_t> ZeitBei(double x) const;

private:
    struct RAEUME {
        int64_t zeit;
        int anzahl;
        int davor; // rooms of the earlier times in the window
    };
    // Rooms of the times before T, or up to and including T.
    int Davor(int64_t T, bool mitT) const;

    GEOMETRIE g;
    int raster;
    bool triolen;
    std::vector<RAEUME> raeume;
};

// The places of the window for the voices of the movement shown.
SPALTEN SpaltenDesSatzes(const GEOMETRIE& geometrie, const GRAPHIKEDIT& einstellungen,
                         const ANZEIGEN& anzeige);
