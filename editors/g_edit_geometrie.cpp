/*
 * Converts between score time, staff positions and pixels for the graphic editor, and maps note
 * letters, clefs and keys to staff positions. GEOMETRIE is built per window size from the settings
 * and the view state, with the same floors as the zoom commands, while the free functions hold the
 * pitch arithmetic used for drawing and for clicks.
 */
#include "editors/g_edit_geometrie.h"

#include <algorithm>

// H and C divide the window into vertikal strips and horizontal cells; U is the time one cell
// covers, e.g. raster 16 → 24, with triplets 8.
GEOMETRIE::GEOMETRIE(const GRAPHIKEDIT& e, const ANZEIGEN& a, int breite, int hoehe)
    : W(breite), Hw(hoehe), H(static_cast<double>(hoehe) / std::max<int>(e.vertikal, 1)),
      C(static_cast<double>(breite) / std::max<int>(e.horizontal, 3)),
      U(384.0 / std::max<int>(e.raster, 1) / (e.triolen ? 3 : 1)),
      horizontal(std::max<int>(e.horizontal, 3)), vertikal(std::max<int>(e.vertikal, 1)),
      S(Startzeit(a)) {}

int GEOMETRIE::StreifenUnten(int k) const {
    // Strip 0 is the top one, since y grows upwards: with vertikal 3 and H 100, strip 0 spans 200
    // … 300.
    return static_cast<int>(H * (vertikal - 1 - k));
}

int GEOMETRIE::StreifenOben(int k) const {
    return static_cast<int>(H + StreifenUnten(k));
}

int GEOMETRIE::StreifenBei(int y) const {
    // Linear search over the strips; rows at or above the top strip's truncated edge give −1.
    for (int k = 0; k < vertikal; ++k)
        if (y >= StreifenUnten(k) && y < StreifenOben(k)) return k;
    return -1;
}

double GEOMETRIE::X(int64_t T) const {
    // A time at S lands at 2C, behind the two margin cells, and each further U moves one cell
    // right.
    return (static_cast<double>(T - S) + 2 * U) * W / (U * horizontal);
}

namespace {

// A clef number outside 0 … 6 counts as the default treble clef.
int GueltigerSchluessel(int schluessel) {
    return schluessel >= 0 && schluessel <= 6 ? schluessel : 0;
}

int BezugC(int schluessel) {
    // Each step in the clef number lowers the reference by two, which raises every letter's
    // position by two.
    return 41 - 2 * GueltigerSchluessel(schluessel);
}

} // namespace

int NotenPosition(int oktave, int buchstabe, int schluessel) {
    return 7 * oktave + buchstabe - BezugC(schluessel);
}

TONHOEHE TonhoeheVonPosition(int position, int schluessel) {
    const int stufe = position + BezugC(schluessel);
    // Floor division keeps the letter in 0 … 6 below the reference too: stufe −1 gives octave −1
    // and letter 6.
    const int oktave = stufe >= 0 ? stufe / 7 : (stufe - 6) / 7;
    return {stufe - 7 * oktave, oktave};
}

TONARTTABELLE Tonarttabelle(int k) {
    // Per letter: from how many sharps it is raised, from how many flats lowered.
    static constexpr int ab[7][2] = {{2, 6}, {4, 4}, {6, 2}, {1, 7}, {3, 5}, {5, 3}, {7, 1}};
    TONARTTABELLE tabelle{};
    // A letter changes once the count reaches its entry, e.g. k = 1 raises only letter 3 and k =
    // −1 lowers only letter 6.
    for (int b = 0; b < 7; ++b) tabelle[b] = k >= ab[b][0] ? 1 : -k >= ab[b][1] ? -1 : 0;
    return tabelle;
}

int VorzeichenPosition(int schluessel, bool kreuze, int u) {
    static constexpr int tabelle[7][2][7] = {
        {{18, 15, 19, 16, 13, 17, 14}, {14, 17, 13, 16, 12, 15, 11}},
        {{13, 10, 14, 11, 15, 12, 9}, {9, 12, 15, 11, 14, 10, 13}},
        {{15, 12, 16, 13, 10, 14, 11}, {11, 14, 10, 13, 9, 12, 15}},
        {{17, 14, 18, 15, 12, 16, 13}, {13, 16, 12, 15, 11, 14, 10}},
        {{19, 16, 13, 17, 14, 18, 15}, {15, 18, 14, 17, 13, 16, 12}},
        {{14, 18, 15, 19, 16, 13, 17}, {17, 13, 16, 19, 15, 18, 14}},
        {{16, 13, 17, 14, 11, 15, 12}, {12, 15, 11, 14, 10, 13, 9}},
    };
    // Clef and accidental index are forced into range before indexing.
    return tabelle[GueltigerSchluessel(schluessel)][kreuze ? 0 : 1][std::clamp(u, 0, 6)];
}
