#pragma once

#include "editors/g_edit_geometrie.h"

#include <optional>
#include <string>

// Commands of the graphic editor's view menu.
namespace GEDIT_BEFEHL {
constexpr int BeideOptimal = 3203, BeideGroesser = 3204, BeideKleiner = 3205;
constexpr int VertikalOptimal = 3207, VertikalGroesser = 3208, VertikalKleiner = 3209;
constexpr int HorizontalOptimal = 3211, HorizontalVielGroesser = 3212,
              HorizontalWenigGroesser = 3213, HorizontalWenigKleiner = 3214,
              HorizontalVielKleiner = 3215;
constexpr int FilterNoten = 3221, FilterLiedtext = 3227;
constexpr int Mauszeiger = 3230;
constexpr int Triolen = 3303;
constexpr int Raster2 = 3302, Raster128 = 3428;
constexpr int Hilfslinien = 3370;
constexpr int AutoAbstaende = 3373, AutoTaktstriche = 3374;
constexpr int LiedtextTon = 3376, LiedtextSchlag4 = 3380;
constexpr int Hilfe = 3385;
} // namespace GEDIT_BEFEHL

// What a view command changed, so the window can update its scroll bars, title and picture.
struct GEDIT_WIRKUNG {
    bool vertikal = false;   // vertical scroll bar
    bool horizontal = false; // horizontal scroll bar
    bool titel = false;
    bool neuZeichnen = false;
};

// Carries out a view or settings command; nothing when the command is not one of them or is
// not available now.
std::optional<GEDIT_WIRKUNG> FuehreAnsichtBefehlAus(GRAPHIKEDIT& e, ANZEIGEN& a, int befehl);
// Whether a menu item can be chosen now and whether it carries a check mark.
bool IstAnsichtBefehlAktiv(const GRAPHIKEDIT& e, int befehl);
bool IstAnsichtBefehlMarkiert(const GRAPHIKEDIT& e, int befehl);

// The frame's title for a movement title (UTF-8).
std::string GraphikTitel(const GRAPHIKEDIT& e, const std::string& satzTitel);

// Vertical scroll bar: the top strip's voice.
struct VERTIKAL_BALKEN {
    int maximum; // range 0 … maximum
    int seite;   // thumb: strips shown
    int gesamt;  // of voices
};
VERTIKAL_BALKEN VertikalerBalken(const GRAPHIKEDIT& e, int stimmen);
// Clamps a wished top voice; true when it differs from the one shown.
bool SetzeErsteStimme(const GRAPHIKEDIT& e, ANZEIGEN& a, int stimmen, int gewuenscht);

// Horizontal scroll bar: always 0 … 32767 for the stretch up to posGanze + 25 whole notes.
constexpr int horizontalMaximum = 32767;
int HorizontalerDaumen(const GRAPHIKEDIT& e, const ANZEIGEN& a);
int HorizontalerSchieber(const ANZEIGEN& a);
enum class HORIZONTAL_SCHRITT { ZeileLinks, ZeileRechts, SeiteLinks, SeiteRechts };
void ScrolleHorizontal(const GRAPHIKEDIT& e, ANZEIGEN& a, HORIZONTAL_SCHRITT schritt);
// The slider was dragged to s.
void ScrolleHorizontalNach(const GRAPHIKEDIT& e, ANZEIGEN& a, int s);
// Sets the position S (1/384 whole notes), normalised: not below 0, remainder 0 … 383.
void SetzeStartzeit(ANZEIGEN& a, int64_t S);
// Moves the window of W × Hw pixels as little as it must, in grid steps, so that the notes' cell
// at time `ziel` is inside it; true when it moved.
bool ZeigeZeit(const GRAPHIKEDIT& e, ANZEIGEN& a, int W, int Hw, int64_t ziel);
