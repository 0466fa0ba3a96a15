#pragma once

#include "settings/graphikedit_record.h"

#include <array>
#include <cstdint>

class MVF;

// View state of the open graphic editor.
struct ANZEIGEN {
    MVF* partitur = nullptr;
    uint8_t aktStimme = 0;   // the voice being drawn or clicked
    uint8_t satzNummer = 0;  // the movement shown
    int16_t ersteStimme = 0; // voice of the top strip
    // Horizontal scroll position: whole notes plus a remainder in 1/384 of a whole note, always
    // a multiple of 384 / raster.
    int32_t posGanze = 0;
    int32_t posRest = 0;
};

// Time of the left edge of the grid in 1/384 of a whole note.
inline int64_t Startzeit(const ANZEIGEN& a) {
    return int64_t{a.posGanze} * 384 + a.posRest;
}

// Maps time and pitch to the pixels of a window of W × Hw; y counts upwards from the window's
// bottom edge. Every conversion to a pixel truncates toward zero.
struct GEOMETRIE {
    GEOMETRIE(const GRAPHIKEDIT& einstellungen, const ANZEIGEN& anzeige, int breite, int hoehe);

    double W;
    double Hw;
    double H; // strip height
    double C; // cell width
    double U; // cell duration in 1/384 whole note
    int horizontal;
    int vertikal;
    int64_t S; // time of the grid's left edge

    int StreifenUnten(int k) const;
    int StreifenOben(int k) const;
    // The strip under a pixel row; -1 outside every strip.
    int StreifenBei(int y) const;
    // Horizontal position of an onset T in pixels (its fraction of the window times W),
    // multiplied out first so that grid places come out exact.
    double X(int64_t T) const;
    // The reverse for the mouse: the time (1/384 whole note, not yet on the grid) under a
    // pixel column, and the staff position whose centre is nearest to a pixel row of strip k.
    double ZeitBei(int x) const;
    int PositionBei(int k, int y) const;
};

// Clef numbers 0 … 6: treble, soprano, mezzo-soprano, alto, tenor, baritone, bass.
// Staff position (half line spaces, 10 = bottom line) of a note letter 0 … 6 in an octave.
int NotenPosition(int oktave, int buchstabe, int schluessel);
// The reverse, for a click: letter and octave of a staff position under a clef.
struct TONHOEHE {
    int buchstabe;
    int oktave;
};
TONHOEHE TonhoeheVonPosition(int position, int schluessel);

// Accidental in force per letter c … h for a key of −7 … +7.
using TONARTTABELLE = std::array<int8_t, 7>;
TONARTTABELLE Tonarttabelle(int vorzeichen);

// Staff position of accidental u (0 … 6) of a key signature under a clef.
int VorzeichenPosition(int schluessel, bool kreuze, int u);

// Target box of a symbol cell.
struct ZIELBOX {
    int x1, y1, x2, y2;
    bool operator==(const ZIELBOX&) const = default;
};
