/*
 * Carries out the graphic editor's view menu on the settings GRAPHIKEDIT and the view state
 * ANZEIGEN, and converts between the scroll bars and the start time. A command passes the
 * availability check first, then is tried as zoom, grid, triplets, lyric beat spacing and finally
 * a plain toggle, and returns a GEDIT_WIRKUNG naming what the window must refresh. Start times go
 * through SetzeStartzeit, which keeps posGanze and posRest normalised. ZeigeZeit uses the column
 * layout of SPALTEN to decide whether the note cell of a time lies inside the window.
 */
#include "editors/g_edit_ansicht.h"

#include "editors/g_edit_spalten.h"

#include <algorithm>
#include <cstdio>

using namespace GEDIT_BEFEHL;

namespace {

// The toggle field behind a command, or nullptr for anything that is not a plain on/off switch.
// FilterNoten … FilterLiedtext index the seven filters in order, e.g. 3223 gives filterVorzeichen.
int32_t* Schalter(GRAPHIKEDIT& e, int befehl) {
    int32_t* filter[] = {&e.filterNoten,   &e.filterSchluessel, &e.filterVorzeichen,
                         &e.filterTaktart, &e.filterTaktstrich, &e.filterTempo,
                         &e.filterLiedtext};
    if (befehl >= FilterNoten && befehl <= FilterLiedtext) return filter[befehl - FilterNoten];
    switch (befehl) {
    case Mauszeiger:
        return &e.mauszeiger;
    case Hilfslinien:
        return &e.hilfslinien;
    case AutoAbstaende:
        return &e.autoAbstaende;
    case AutoTaktstriche:
        return &e.autoTaktstriche;
    case LiedtextTon:
        return &e.autoTextTon;
    }
    return nullptr;
}

// Grid commands are 3300 plus the grid value 2, 4, 8 … 128, so befehl − 3300 is the new raster,
// e.g. 3316 → 16. Triolen (3303) lies inside that range but is not one of them.
bool IstRasterBefehl(int befehl) {
    switch (befehl) {
    case 3302:
    case 3304:
    case 3308:
    case 3316:
    case 3332:
    case 3364:
    case 3428:
        return true;
    }
    return false;
}

// Zoom steps never go below one strip and three cells (two of them are the margin).
void Vertikal(GRAPHIKEDIT& e, int wert) {
    // Clamping before the cast keeps large values from wrapping round in 16 bits.
    e.vertikal = static_cast<uint16_t>(std::clamp(wert, 1, 65535));
}
void Horizontal(GRAPHIKEDIT& e, int wert) {
    e.horizontal = static_cast<uint16_t>(std::clamp(wert, 3, 65535));
}

std::optional<GEDIT_WIRKUNG> Zoom(GRAPHIKEDIT& e, int befehl) {
    // Both sizes are read before any change, so BeideGroesser and BeideKleiner step from the old
    // values. Each result names the scroll bars to reset and asks for a redraw.
    const int v = e.vertikal, h = e.horizontal;
    const GEDIT_WIRKUNG vertikal{true, false, false, true}, horizontal{false, true, false, true},
        beide{true, true, false, true};
    switch (befehl) {
    case BeideOptimal:
        Vertikal(e, 3), Horizontal(e, 25);
        return beide;
    case BeideGroesser:
        // The clamps in Vertikal and Horizontal supply the floor, e.g. h = 10 gives 1 and is
        // raised to 3.
        Vertikal(e, v > 1 ? v - 1 : v), Horizontal(e, h - 9);
        return beide;
    case BeideKleiner:
        Vertikal(e, v + 1), Horizontal(e, h + 9);
        return beide;
    case VertikalOptimal:
        Vertikal(e, 3);
        return vertikal;
    case VertikalGroesser:
        Vertikal(e, v - 1);
        return vertikal;
    case VertikalKleiner:
        Vertikal(e, v + 1);
        return vertikal;
    case HorizontalOptimal:
        Horizontal(e, 25);
        return horizontal;
    case HorizontalVielGroesser:
        Horizontal(e, h - 9);
        return horizontal;
    case HorizontalWenigGroesser:
        Horizontal(e, h - 3);
        return horizontal;
    case HorizontalWenigKleiner:
        Horizontal(e, h + 3);
        return horizontal;
    case HorizontalVielKleiner:
        Horizontal(e, h + 9);
        return horizontal;
    }
    return std::nullopt;
}

// Grid step in 1/384 whole note, e.g. raster 16 → 24; a raster of 0 counts as 1.
int Rasterschritt(const GRAPHIKEDIT& e) {
    return 384 / std::max<int>(e.raster, 1);
}

} // namespace

// Zoom-in steps need vertikal ≥ 2 or horizontal ≥ 10 or ≥ 4, and triplets cannot be chosen on the
// 1/128 grid; every other command counts as available.
bool IstAnsichtBefehlAktiv(const GRAPHIKEDIT& e, int befehl) {
    switch (befehl) {
    case VertikalGroesser:
        return e.vertikal >= 2;
    case HorizontalVielGroesser:
        return e.horizontal >= 10;
    case HorizontalWenigGroesser:
        return e.horizontal >= 4;
    case Triolen:
        return e.raster != 128;
    }
    return true;
}

bool IstAnsichtBefehlMarkiert(const GRAPHIKEDIT& e, int befehl) {
    // The lyric commands after LiedtextTon (3377 … 3380) are checked when beat-spaced lyrics are
    // on with that distance 1 … 4.
    if (IstRasterBefehl(befehl)) return e.raster == befehl - 3300;
    if (befehl == Triolen) return e.triolen != 0;
    if (befehl > LiedtextTon && befehl <= LiedtextSchlag4)
        return e.autoTextSchlag && e.schlagAbstand == befehl - LiedtextTon;
    const int32_t* schalter = Schalter(const_cast<GRAPHIKEDIT&>(e), befehl);
    return schalter && *schalter;
}

std::optional<GEDIT_WIRKUNG> FuehreAnsichtBefehlAus(GRAPHIKEDIT& e, ANZEIGEN& a, int befehl) {
    if (!IstAnsichtBefehlAktiv(e, befehl)) return std::nullopt;
    if (auto zoom = Zoom(e, befehl)) return zoom;
    if (IstRasterBefehl(befehl)) {
        // Choosing 1/128 turns triplets off, matching IstAnsichtBefehlAktiv. The start remainder
        // is then snapped down to the new step, e.g. posRest 100 on raster 8 (step 48) becomes 96.
        e.raster = static_cast<uint16_t>(befehl - 3300);
        if (e.raster == 128) e.triolen = 0;
        a.posRest -= a.posRest % Rasterschritt(e);
        return GEDIT_WIRKUNG{false, true, true, true};
    }
    if (befehl == Triolen) {
        e.triolen = !e.triolen;
        return GEDIT_WIRKUNG{false, true, true, true};
    }
    if (befehl > LiedtextTon && befehl <= LiedtextSchlag4) {
        // Choosing the checked distance again turns beat-spaced lyrics off; any other distance
        // turns them on with it. Nothing on screen needs refreshing.
        const int abstand = befehl - LiedtextTon;
        const bool aus = e.autoTextSchlag && e.schlagAbstand == abstand;
        e.autoTextSchlag = !aus;
        e.schlagAbstand = static_cast<int16_t>(abstand);
        return GEDIT_WIRKUNG{};
    }
    // Commands that are no plain toggle either give nothing here.
    int32_t* schalter = Schalter(e, befehl);
    if (!schalter) return std::nullopt;
    *schalter = !*schalter;
    // The automatic settings only change what later edits do; the grid shows the spacing mode.
    const bool bild = befehl != AutoTaktstriche && befehl != LiedtextTon && befehl != Mauszeiger;
    return GEDIT_WIRKUNG{false, false, false, bild};
}

std::string GraphikTitel(const GRAPHIKEDIT& e, const std::string& satzTitel) {
    // E.g. raster 8 with triplets gives " - Raster: 1/8, Triolen"; without them the comma and the
    // word become blanks.
    char rest[64];
    std::snprintf(rest, sizeof rest, " - Raster: 1/%d%c %s", e.raster, e.triolen ? ',' : ' ',
                  e.triolen ? "Triolen" : "");
    return "Graphik Noteneditor - " + satzTitel + rest;
}

VERTIKAL_BALKEN VertikalerBalken(const GRAPHIKEDIT& e, int stimmen) {
    // E.g. 10 voices in 3 strips give a range 0 … 7 with a thumb of 3; fewer voices than strips
    // give 0.
    return {std::max(stimmen - e.vertikal, 0), e.vertikal, stimmen};
}

bool SetzeErsteStimme(const GRAPHIKEDIT& e, ANZEIGEN& a, int stimmen, int gewuenscht) {
    const int neu = std::clamp(gewuenscht, 0, std::max(stimmen - e.vertikal, 0));
    if (neu == a.ersteStimme) return false;
    a.ersteStimme = static_cast<int16_t>(neu);
    return true;
}

int HorizontalerDaumen(const GRAPHIKEDIT& e, const ANZEIGEN& a) {
    // The cells' span in whole notes over the range posGanze + 25, e.g. horizontal 25, raster 16,
    // posGanze 0: 25 / 16 = 1.5625, and 32767 × 1.5625 / 25 → 2047.
    double anteil = static_cast<double>(e.horizontal) / std::max<int>(e.raster, 1);
    if (e.triolen) anteil /= 3;
    return static_cast<int>(horizontalMaximum * anteil / (a.posGanze + 25.0));
}

int HorizontalerSchieber(const ANZEIGEN& a) {
    // The range grows with the position, so e.g. posGanze 25 puts the slider at 32767 × 25 / 50 →
    // 16383.
    return static_cast<int>(horizontalMaximum * (a.posGanze + a.posRest / 384.0) /
                            (a.posGanze + 25.0));
}

void SetzeStartzeit(ANZEIGEN& a, int64_t S) {
    S = std::max<int64_t>(S, 0);
    // The upper limit keeps posGanze within int32. E.g. S = 1000 gives posGanze 2 and posRest 232.
    const int64_t grenze = int64_t{INT32_MAX} * 384;
    S = std::min(S, grenze);
    a.posGanze = static_cast<int32_t>(S / 384);
    a.posRest = static_cast<int32_t>(S % 384);
}

void ScrolleHorizontal(const GRAPHIKEDIT& e, ANZEIGEN& a, HORIZONTAL_SCHRITT schritt) {
    const int64_t zeile = Rasterschritt(e);
    // A page is the cells minus the two margin cells: (3h − 6) × 128 / raster = (h − 2) × 384 /
    // raster, e.g. h 25, raster 16 → 552, a third of it with triplets. A line is one grid step.
    int64_t seite = int64_t{3 * e.horizontal - 6} * 128 / std::max<int>(e.raster, 1);
    if (e.triolen) seite /= 3;
    const int64_t schritte[] = {-zeile, zeile, -seite, seite};
    SetzeStartzeit(a, Startzeit(a) + schritte[static_cast<int>(schritt)]);
}

void ScrolleHorizontalNach(const GRAPHIKEDIT& e, ANZEIGEN& a, int s) {
    // Reverses HorizontalerSchieber, then turns the fraction into 1/384 snapped down to the grid
    // step, e.g. s 16383, posGanze 0, raster 4: 12.4996 whole notes, rest 191 → 96, so S = 12 ×
    // 384 + 96 = 4704.
    const double ganze = static_cast<double>(std::clamp(s, 0, horizontalMaximum)) *
                         (a.posGanze + 25.0) / horizontalMaximum;
    int64_t rest = static_cast<int64_t>((ganze - static_cast<int64_t>(ganze)) * 384);
    rest -= rest % Rasterschritt(e);
    SetzeStartzeit(a, static_cast<int64_t>(ganze) * 384 + rest);
}

namespace {

// Visible when the time is not before the start and its note cell, rooms included, ends inside W.
bool ZeigtZelle(const GRAPHIKEDIT& e, const ANZEIGEN& a, int W, int Hw, int64_t ziel) {
    if (ziel < Startzeit(a)) return false;
    const GEOMETRIE g(e, a, W, Hw);
    return SpaltenDesSatzes(g, e, a).Noten(ziel) + g.C <= W;
}

} // namespace

bool ZeigeZeit(const GRAPHIKEDIT& e, ANZEIGEN& a, int W, int Hw, int64_t ziel) {
    if (ZeigtZelle(e, a, W, Hw, ziel)) return false;
    const int64_t schritt = 384 / std::max<int>(e.raster, 1);
    // frueh is ziel snapped down to the grid step; moving right, the start never passes it.
    const int64_t frueh = ziel / schritt * schritt;
    if (ziel < Startzeit(a)) {
        // A target left of the window gets its grid line as the new left edge.
        SetzeStartzeit(a, frueh);
        return true;
    }
    // Near the right edge as the grid alone would put it; rooms may need a few steps more.
    const double vorlauf = std::max(e.horizontal - 4, 0) * GEOMETRIE(e, a, W, Hw).U;
    // E.g. h 25, raster 16: vorlauf = 21 × 24 = 504, so ziel 2000 tries the start 1496, snapped to
    // 1488. The start is never moved left in this branch.
    const auto rechtsNah = static_cast<int64_t>(std::max(ziel - vorlauf, 0.0));
    SetzeStartzeit(a, std::max(Startzeit(a), rechtsNah / schritt * schritt));
    // Then one grid step at a time until the cell fits, stopping at frueh even if rooms still push
    // the cell out.
    while (!ZeigtZelle(e, a, W, Hw, ziel) && Startzeit(a) + schritt <= frueh)
        SetzeStartzeit(a, Startzeit(a) + schritt);
    return true;
}
