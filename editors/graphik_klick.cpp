#include "editors/graphik_klick.h"

#include "editors/graphik_eintrag.h"
#include "editors/graphik_gruppe.h"
#include "editors/liedtext_text.h"
#include "tools/abstaende.h"
#include "tools/takt.h"
#include "tools/zeitwert.h"

#include <algorithm>

namespace {

// Clef, key and tempo open every voice and stay where they are.
constexpr size_t geschuetzteEintraege = 3;
// The user's single bar line: the computation keeps it and starts a bar there.
constexpr uint16_t taktstrichEinfach = 1;
// The longest distance an entry's fields hold: 255 whole notes.
constexpr int64_t laengsterAbstand = 255 * 384;

// The voice as seen from the clicked time.
struct WEG {
    std::vector<int64_t> einsatz; // onset of every entry
    GRUPPE amKlick;               // the entries starting exactly at the clicked time
    uint8_t schluessel = 0;       // in force at the clicked time, entries there included
    int8_t vorzeichen = 0;
};

WEG Gehe(std::span<const NOTE> noten, int64_t zeit) {
    WEG weg;
    int64_t einsatz = 0;
    for (const NOTE& eintrag : noten) {
        einsatz += eintrag.Abstand384();
        weg.einsatz.push_back(einsatz);
        if (einsatz > zeit) continue;
        if (eintrag.typ() == TYP_SCHLUESSEL) weg.schluessel = eintrag.schluessel();
        if (eintrag.typ() == TYP_VORZEICHEN) weg.vorzeichen = eintrag.vorzeichen();
    }
    const auto erster = std::lower_bound(weg.einsatz.begin(), weg.einsatz.end(), zeit);
    const auto hinter = std::upper_bound(erster, weg.einsatz.end(), zeit);
    weg.amKlick = {static_cast<size_t>(erster - weg.einsatz.begin()),
                   static_cast<size_t>(hinter - weg.einsatz.begin())};
    return weg;
}

int64_t Einsatz(const std::vector<NOTE>& noten, size_t index) {
    int64_t einsatz = 0;
    for (size_t i = 0; i <= index && i < noten.size(); ++i) einsatz += noten[i].Abstand384();
    return einsatz;
}

// The computation removes lines of its own styles that stand anywhere but at a bar end, so a
// clicked one would vanish at once.
bool WirdFesterTaktstrich(const SYMBOLWAHL& wahl, const GRAPHIKEDIT& einstellungen) {
    return wahl.symbolArt == ART_TAKTSTRICH && einstellungen.autoTaktstriche &&
           (wahl.taktstrichWahl == taktstrichBerechnet ||
            wahl.taktstrichWahl == taktstrichHalbtakt);
}

bool IstSchluesselOderTonart(const NOTE& eintrag) {
    return eintrag.typ() == TYP_SCHLUESSEL || eintrag.typ() == TYP_VORZEICHEN;
}

// The automatic follow-up that the editor's settings switch on.
class FOLGE {
public:
    FOLGE(const GRAPHIKEDIT& einstellungen, const std::vector<std::string>& wortliste)
        : einstellungen(einstellungen), wortliste(wortliste) {}

    void Abstaende(std::vector<NOTE>& noten) const {
        if (einstellungen.autoAbstaende)
            if (auto korrigiert = NotenAbstaendeKorrigiert(noten)) noten = std::move(*korrigiert);
    }

    // A voice whose bar lines or syllables cannot be placed exactly keeps its entries.
    void Taktstriche(std::vector<NOTE>& noten) const {
        if (!einstellungen.autoTaktstriche) return;
        TAKTERGEBNIS neu = NotenMitTaktstrichen(noten);
        if (neu.fehler == TAKTFEHLER::Keiner) noten = std::move(neu.noten);
    }

    void Liedtext(std::vector<NOTE>& noten) const {
        if (!einstellungen.autoTextTon && !einstellungen.autoTextSchlag) return;
        TEXTAUSGABE parameter;
        parameter.autoTextLoeschen = 1;
        parameter.autoTextTon = einstellungen.autoTextTon;
        parameter.autoTextSchlag = einstellungen.autoTextSchlag;
        parameter.tonAbstand = 1;
        parameter.schlagAbstand = einstellungen.schlagAbstand;
        if (auto neu = VerteileSilben(noten, parameter, wortliste)) noten = std::move(*neu);
    }

    // After entries were changed or removed: spacing and duplicates around `stelle` (none when
    // the change was at the voice's start or end), then lyrics and bar lines.
    KLICKERGEBNIS NachAenderung(KLICKERGEBNIS ergebnis, std::vector<NOTE> noten, KLICKART art,
                                std::optional<size_t> stelle) const {
        if (stelle && *stelle < noten.size()) {
            Abstaende(noten);
            EntferneDoppelte(noten, *stelle);
        }
        Liedtext(noten);
        Taktstriche(noten);
        ergebnis.art = art;
        ergebnis.noten = std::move(noten);
        return ergebnis;
    }

private:
    const GRAPHIKEDIT& einstellungen;
    const std::vector<std::string>& wortliste;
};

// Removes the entries at the clicked time that `passt` accepts, never one of the opening three;
// where the last one stood, or nothing when none was removed.
template <typename PASST>
std::optional<size_t> EntferneAmKlick(std::vector<NOTE>& noten, const GRUPPE& amKlick,
                                      PASST passt) {
    std::optional<size_t> letzte;
    size_t ende = amKlick.ende;
    for (size_t k = std::max(amKlick.anfang, geschuetzteEintraege); k < ende;) {
        if (!passt(noten[k])) {
            ++k;
            continue;
        }
        EntferneEintrag(noten, k);
        letzte = k;
        --ende;
    }
    return letzte;
}

KLICKERGEBNIS Entferne(std::vector<NOTE> noten, const WEG& weg, const SYMBOLWAHL& wahl,
                       const FOLGE& folge) {
    KLICKERGEBNIS ergebnis;
    const auto letzte = EntferneAmKlick(noten, weg.amKlick, [&](const NOTE& eintrag) {
        if (!WahlEntfernt(eintrag, wahl)) return false;
        ergebnis.schluesselOderTonart |= IstSchluesselOderTonart(eintrag);
        return true;
    });
    if (!letzte) return ergebnis;
    return folge.NachAenderung(ergebnis, std::move(noten), KLICKART::Entfernt, letzte);
}

// Changes every matching entry at the clicked time; nothing when none matches.
std::optional<KLICKERGEBNIS> Aendere(std::vector<NOTE> noten, const WEG& weg,
                                     const SYMBOLWAHL& wahl, const KLICKORT& ort,
                                     const FOLGE& folge) {
    KLICKERGEBNIS ergebnis;
    std::optional<size_t> hinterDemErsten;
    bool geaendert = false;
    for (size_t k = weg.amKlick.anfang; k < weg.amKlick.ende; ++k) {
        if (!WahlAendert(noten[k], wahl)) continue;
        AendereEintrag(noten[k], wahl, ort);
        ergebnis.schluesselOderTonart |= IstSchluesselOderTonart(noten[k]);
        geaendert = true;
        if (k > 0 && !hinterDemErsten) hinterDemErsten = k;
    }
    if (!geaendert) return std::nullopt;
    return folge.NachAenderung(ergebnis, std::move(noten), KLICKART::Geaendert, hinterDemErsten);
}

// The new entry goes in front of the first entry at or after the clicked time, but never in
// front of the opening clef, key and tempo: a click on the very first grid line of a voice puts
// it behind them.
KLICKERGEBNIS FuegeEin(std::vector<NOTE> noten, const WEG& weg, const SYMBOLWAHL& wahl,
                       const GRAPHIKKLICK& klick, const KLICKORT& ort, const FOLGE& folge) {
    KLICKERGEBNIS ergebnis;
    size_t stelle = std::max(weg.amKlick.anfang, std::min(geschuetzteEintraege, noten.size()));
    while (stelle < noten.size() && weg.einsatz[stelle] < klick.zeit) ++stelle;
    const int64_t vorher = stelle > 0 ? weg.einsatz[stelle - 1] : 0;
    if (vorher > klick.zeit) return ergebnis;
    if (klick.zeit - vorher > laengsterAbstand) {
        ergebnis.hinweis = "So weit hinter dem vorigen Eintrag kann nichts stehen (höchstens 255 "
                           "Ganze).";
        return ergebnis;
    }
    NOTE neu = NeuerEintrag(wahl, ort);
    SetzeAbstandGenau(neu, static_cast<int>(klick.zeit - vorher));
    const int64_t rest = stelle < noten.size() ? weg.einsatz[stelle] - klick.zeit : 0;
    if (stelle < noten.size() && rest != noten[stelle].Abstand384())
        SetzeAbstandGenau(noten[stelle], static_cast<int>(rest));
    noten.insert(noten.begin() + static_cast<std::ptrdiff_t>(stelle), neu);
    ergebnis.schluesselOderTonart = IstSchluesselOderTonart(neu);

    // Sorted before the spacing too: the spacing hands a lyric reference to the note before
    // it, so it must already stand behind the note it was placed on.
    size_t index = SortiereGruppe(noten, stelle);
    folge.Abstaende(noten);
    index = SortiereGruppe(noten, index);
    ergebnis.eingefuegt = noten[index];
    ergebnis.eingefuegtBei = Einsatz(noten, index);
    EntferneDoppelte(noten, index, index);
    folge.Taktstriche(noten);
    folge.Liedtext(noten);
    ergebnis.art = KLICKART::Eingefuegt;
    ergebnis.noten = std::move(noten);
    return ergebnis;
}

} // namespace

KLICKERGEBNIS GraphikKlick(std::span<const NOTE> noten, const SYMBOLWAHL& wahl,
                           const GRAPHIKKLICK& klick, const GRAPHIKEDIT& einstellungen,
                           const std::vector<std::string>& wortliste) {
    if (klick.zeit < 0) return {};
    if (!klick.entfernen && WirdFesterTaktstrich(wahl, einstellungen)) {
        SYMBOLWAHL fest = wahl;
        fest.taktstrichWahl = taktstrichEinfach;
        KLICKERGEBNIS ergebnis = GraphikKlick(noten, fest, klick, einstellungen, wortliste);
        if (ergebnis.art != KLICKART::Nichts)
            ergebnis.hinweis = "Einfacher Taktstrich gesetzt: die berechneten Taktstriche setzt "
                               "„Automatische Taktstriche“ selbst.";
        return ergebnis;
    }
    std::vector<NOTE> stimme(noten.begin(), noten.end());
    const WEG weg = Gehe(stimme, klick.zeit);
    const FOLGE folge(einstellungen, wortliste);
    if (klick.entfernen) return Entferne(std::move(stimme), weg, wahl, folge);
    if (!WahlPlatzierbar(wahl)) return {};
    const KLICKORT ort = KlickOrt(klick.position, weg.schluessel, weg.vorzeichen);
    if (auto ergebnis = Aendere(stimme, weg, wahl, ort, folge)) return std::move(*ergebnis);
    if (!wahl.einfuegen) return {};
    if (wahl.symbolArt != ART_NOTE)
        return FuegeEin(std::move(stimme), weg, wahl, klick, ort, folge);
    // A note or rest placed where rests stand takes their place: one voice cannot rest and
    // sound at the same time, and a right click there would take the new note away with them.
    EntferneAmKlick(stimme, weg.amKlick, [](const NOTE& eintrag) { return eintrag.IstPause(); });
    const WEG ohnePausen = Gehe(stimme, klick.zeit);
    return FuegeEin(std::move(stimme), ohnePausen, wahl, klick, ort, folge);
}

KLICKORT OrtDesKlicks(std::span<const NOTE> noten, const GRAPHIKKLICK& klick) {
    const WEG weg = Gehe(noten, klick.zeit);
    return KlickOrt(klick.position, weg.schluessel, weg.vorzeichen);
}

std::optional<KLICKSTELLE> KlickStelle(const GEOMETRIE& geometrie, const SPALTEN& spalten,
                                       const ANZEIGEN& anzeige, int stimmenAnzahl, int x, int y,
                                       bool entfernen) {
    if (geometrie.C <= 0 || geometrie.H <= 0) return std::nullopt;
    const int streifen = geometrie.StreifenBei(y);
    if (streifen < 0) return std::nullopt;
    const int stimme = anzeige.ersteStimme + streifen;
    if (stimme < 0 || stimme >= stimmenAnzahl) return std::nullopt;
    const auto zeit = spalten.ZeitBei(x);
    if (!zeit) return std::nullopt;
    const double hoehe = y - geometrie.StreifenUnten(streifen);
    KLICKSTELLE stelle;
    stelle.stimme = static_cast<uint8_t>(stimme);
    stelle.klick.zeit = *zeit;
    stelle.klick.position = static_cast<int>((60 * hoehe / geometrie.H - 1) / 2);
    stelle.klick.entfernen = entfernen;
    return stelle;
}
