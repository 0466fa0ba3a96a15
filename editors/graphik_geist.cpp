/*
 * Computes the preview of the chosen symbol at the place the mouse points to, and the status text
 * for that spot. Bild picks a symbol strip cell with its vertical position and height in
 * thirtieths of a strip. Geist turns that into a pixel box, with x taken from the note column at
 * that time or, for other symbols, from the room slot Platz counts. GeistText names the time and,
 * for a note, the pitch OrtDesKlicks gives.
 */
#include "editors/graphik_geist.h"

#include "editors/graphik_gruppe.h"
#include "model/notenname.h"

#include <numeric>

namespace {

// The room the chosen entry would take at `zeit`: behind the entries there that come first.
int Platz(std::span<const NOTE> noten, const GRAPHIKEDIT& e, int64_t zeit, const SYMBOLWAHL& wahl) {
    NOTE neu;
    neu.typ(static_cast<uint8_t>(wahl.symbolArt + 7));
    if (wahl.symbolArt == ART_TAKTSTRICH)
        neu.taktstrich(static_cast<uint8_t>(wahl.taktstrichWahl % 10));
    int platz = 0;
    int64_t einsatz = 0;
    for (const NOTE& eintrag : noten) {
        einsatz += eintrag.Abstand384();
        if (einsatz > zeit) break;
        // Only entries that need room and rank before the new one push it right. A barline's
        // chosen style is set so that its rank can depend on it.
        if (einsatz == zeit && BrauchtRaum(eintrag, e) && RangInGruppe(eintrag) < RangInGruppe(neu))
            ++platz;
    }
    return platz;
}

struct ZELLE {
    SYMBOLDATEI datei;
    int zelle;
    double position;
    // Position and height are in thirtieths of the strip height; the width counts cells of width
    // g.C.
    double hoehe = 12;
    double breite = 1; // in cells
};

std::optional<ZELLE> Bild(const SYMBOLWAHL& wahl, int position) {
    static constexpr int schluesselZelle[7] = {0, 1, 1, 1, 1, 2, 2};
    static constexpr double schluesselPosition[7] = {8, 7, 9, 11, 13, 10.6, 12.6};
    switch (wahl.symbolArt) {
    case ART_NOTE: {
        const int wert = wahl.notenWert % ersterPausenWert;
        if (wahl.notenWert >= ersterPausenWert) return ZELLE{SYMBOLDATEI::Pausen, wert, 10.5};
        // From position 14 up the RNoten strip is used, drawn 10 positions lower. A rest always
        // sits at 10.5, wherever the click is.
        return position >= 14 ? ZELLE{SYMBOLDATEI::RNoten, wert, position - 10.0}
                              : ZELLE{SYMBOLDATEI::HNoten, wert, double(position)};
    }
    case ART_SCHLUESSEL: {
        const int s = wahl.schluesselWahl % 7;
        return ZELLE{SYMBOLDATEI::Schluessel, schluesselZelle[s], schluesselPosition[s], 15};
    }
    case ART_VORZEICHEN: {
        const int k = wahl.vorzeichenAnzahl - 7;
        // One cell for a positive key count, one for a negative count and one for zero.
        return ZELLE{SYMBOLDATEI::Vorzeichen, k > 0 ? 0 : k < 0 ? 1 : 2, 12};
    }
    case ART_TAKT:
        // A numeric meter has no cell, so it shows no preview.
        if (!wahl.allaBreve && !wahl.cTakt) return std::nullopt;
        return ZELLE{SYMBOLDATEI::Taktart, wahl.allaBreve ? 0 : 1, 13};
    case ART_TAKTSTRICH: {
        const int stil = wahl.taktstrichWahl % 10;
        return ZELLE{SYMBOLDATEI::Taktstrich, stil, stil == 7 || stil == 8 ? 25.0 : 11.0};
    }
    case ART_TEMPO:
        return ZELLE{SYMBOLDATEI::HNoten, wahl.tempoWert % 7, 25, 5, 0.5};
    default:
        return std::nullopt;
    }
}

std::string ZeitText(int64_t zeit) {
    const int64_t ganze = zeit / 384, rest = zeit % 384;
    if (rest == 0) return std::to_string(ganze);
    // 384 units make one whole count. 576 gives "1 1/2", and 96 reduces by gcd 96 to "1/4".
    const int64_t teiler = std::gcd(rest, int64_t{384});
    const std::string bruch = std::to_string(rest / teiler) + "/" + std::to_string(384 / teiler);
    return ganze ? std::to_string(ganze) + " " + bruch : bruch;
}

} // namespace

std::optional<GEIST> Geist(const GEDIT_BILD& bild, int streifen, std::span<const NOTE> noten,
                           const GRAPHIKKLICK& klick, const SYMBOLWAHL& wahl) {
    const auto zelle = Bild(wahl, klick.position);
    if (!zelle) return std::nullopt;
    const GEOMETRIE& g = bild.geometrie;
    const double x =
        wahl.symbolArt == ART_NOTE
            ? bild.spalten.Noten(klick.zeit) + g.C / 2
            : bild.spalten.Raum(klick.zeit, Platz(noten, bild.einstellungen, klick.zeit, wahl));
    const int B = g.StreifenUnten(streifen), Hs = g.StreifenOben(streifen) - B;
    const int x1 = static_cast<int>(x);
    // With strip bottom 100 and top 160, Hs is 60. A rest at 10.5 then gets y1 = 60 · 10.5 / 30 +
    // 100 = 121 and, with height 12, a top of 121 + 24 = 145.
    const int y1 = static_cast<int>(Hs * zelle->position / 30 + B);
    return GEIST{zelle->datei, zelle->zelle,
                 ZIELBOX{x1, y1, static_cast<int>(zelle->breite * g.C + x1),
                         static_cast<int>(Hs * zelle->hoehe / 30 + y1)}};
}

std::string GeistText(std::span<const NOTE> noten, const GRAPHIKKLICK& klick,
                      const SYMBOLWAHL& wahl) {
    std::string text = "bei " + ZeitText(klick.zeit);
    // Rests and non-note symbols get only the time.
    if (wahl.symbolArt != ART_NOTE || wahl.notenWert >= ersterPausenWert) return text;
    const KLICKORT ort = OrtDesKlicks(noten, klick);
    const int8_t versetzung =
        wahl.mitVorzeichen ? static_cast<int8_t>(wahl.vorzeichenWahl % 5 - 2) : ort.tonart[ort.typ];
    return text + ": " + NotenName(ort.typ, versetzung, ort.oktave);
}
