#include "tools/takt.h"

#include "model/ausgabe.h"
#include "model/brueche.h"
#include "model/mvf.h"
#include "tools/zeitwert.h"

namespace {

constexpr int64_t ganzeNote = 384;
// How many lines of one long note are written between two looks at the cancel request.
constexpr int64_t linienJeAbbruchfrage = 4096;

NOTE Taktstrich(uint8_t stil) {
    NOTE strich;
    strich.abstandNenner(1);
    strich.typ(TYP_TAKTSTRICH);
    strich.taktstrich(stil);
    return strich;
}

bool IstStrich(const NOTE& eintrag, uint8_t von, uint8_t bis) {
    return eintrag.typ() == TYP_TAKTSTRICH && eintrag.taktstrich() >= von &&
           eintrag.taktstrich() <= bis;
}

bool IstBerechneterStrich(const NOTE& eintrag) {
    return eintrag.typ() == TYP_TAKTSTRICH && (eintrag.taktstrich() == taktstrichBerechnet ||
                                               eintrag.taktstrich() == taktstrichHalbtakt);
}

// Entries a computed line may stand in front of: what sounds or is sung, and the endings.
bool KannTaktBeginnen(const NOTE& eintrag) {
    return eintrag.IstNoteOderPause() || eintrag.typ() == TYP_LIEDTEXT || IstStrich(eintrag, 7, 8);
}

// Walks a voice entry by entry and writes it anew with its bar lines. All times are whole
// numbers of 1/384, so each bar end found takes a full bar off the position and the walk
// through a long note always ends.
class TAKTSTRICHE {
public:
    TAKTSTRICHE(size_t anzahl, const ABBRUCHFRAGE& abbruch) : abbruch(abbruch) {
        neu.reserve(anzahl + anzahl / 2 + 1);
    }

    TAKTFEHLER Nimm(const NOTE& eintrag);
    std::vector<NOTE> neu;

private:
    bool BehalteStrich(const NOTE& strich);
    TAKTFEHLER SchliesseTakte(const NOTE& eintrag, int64_t& zeit);
    void SetzeHalbtakt(NOTE& eintrag);
    void NeueTaktart(const NOTE& takt);

    const ABBRUCHFRAGE& abbruch;
    int64_t position = 0;
    int64_t laenge = ganzeNote;
    int64_t halbtakt = ganzeNote / 2;
    bool halbtaktGesetzt = false;
    // time of stale lines taken out, owed to the entry after them
    int64_t uebertrag = 0;
    bool mitUebertrag = false;
};

TAKTFEHLER TAKTSTRICHE::Nimm(const NOTE& original) {
    if (abbruch && abbruch()) return TAKTFEHLER::Abgebrochen;
    NOTE eintrag = original;
    int64_t zeit = eintrag.Abstand384() + uebertrag;
    const bool neuerAbstand = mitUebertrag;
    uebertrag = 0;
    mitUebertrag = false;
    if (zeit) {
        position += zeit;
        halbtaktGesetzt = false;
    }
    if (eintrag.typ() == TYP_TAKTSTRICH && !BehalteStrich(eintrag)) {
        position -= zeit;
        uebertrag = zeit;
        mitUebertrag = true;
        return TAKTFEHLER::Keiner;
    }
    const int64_t vorher = zeit;
    if (TAKTFEHLER fehler = SchliesseTakte(eintrag, zeit); fehler != TAKTFEHLER::Keiner)
        return fehler;
    if ((neuerAbstand || zeit != vorher) && !SetzeAbstand384(eintrag, zeit))
        return TAKTFEHLER::Ungenau;
    SetzeHalbtakt(eintrag);
    if (eintrag.typ() == TYP_TAKT) NeueTaktart(eintrag);
    if (neu.size() >= maxTaktEintraege) return TAKTFEHLER::ZuVieleEintraege;
    neu.push_back(eintrag);
    return TAKTFEHLER::Keiner;
}

// The user's lines stay; computed ones only where they still belong.
bool TAKTSTRICHE::BehalteStrich(const NOTE& strich) {
    switch (strich.taktstrich()) {
    case 1:
        position = 0;
        return true;
    case taktstrichBerechnet:
        if (position != laenge) return false;
        position = 0;
        return true;
    case taktstrichHalbtakt:
        if (position != halbtakt || halbtaktGesetzt) return false;
        halbtaktGesetzt = true;
        return true;
    default:
        return true;
    }
}

// Puts a line at every bar end the entry's distance reaches or passes; `zeit` keeps what is left
// of the distance after the last line. Clefs, keys and tempi exactly at the bar end stay in
// front of the line; an entry beyond the bar end gets the line in front of it whatever it is,
// since a line behind it would need a negative distance. A meter exactly at the bar end gets
// the line in front of it too: the old bar ends there, and the page shows the new meter at the
// start of the next one instead of two bars run together.
TAKTFEHLER TAKTSTRICHE::SchliesseTakte(const NOTE& eintrag, int64_t& zeit) {
    for (int64_t linien = 1; position >= laenge; ++linien) {
        if (position == laenge) {
            if (IstStrich(eintrag, 2, 5)) {
                position = 0;
                break;
            }
            if (!KannTaktBeginnen(eintrag) && eintrag.typ() != TYP_TAKT) break;
        }
        if (linien % linienJeAbbruchfrage == 0 && abbruch && abbruch())
            return TAKTFEHLER::Abgebrochen;
        if (neu.size() >= maxTaktEintraege) return TAKTFEHLER::ZuVieleEintraege;
        const int64_t rest = position - laenge;
        NOTE strich = Taktstrich(taktstrichBerechnet);
        if (!SetzeAbstand384(strich, zeit - rest)) return TAKTFEHLER::Ungenau;
        neu.push_back(strich);
        zeit = rest;
        position = rest;
        if (rest) halbtaktGesetzt = false;
    }
    return TAKTFEHLER::Keiner;
}

void TAKTSTRICHE::SetzeHalbtakt(NOTE& eintrag) {
    if (halbtaktGesetzt || position != halbtakt || !KannTaktBeginnen(eintrag)) return;
    NOTE strich = Taktstrich(taktstrichHalbtakt);
    strich.abstandZaehler(eintrag.abstandZaehler());
    strich.abstandNenner(eintrag.abstandNenner());
    neu.push_back(strich);
    eintrag.abstandZaehler(0);
    eintrag.abstandNenner(1);
    halbtaktGesetzt = true;
}

// C and alla breve count as 4/4. A meter no editor writes (a zero in it) keeps the bar length,
// which must never become 0.
void TAKTSTRICHE::NeueTaktart(const NOTE& takt) {
    position = 0;
    int64_t zaehler = takt.IstTaktCOderAllaBreve() ? 4 : takt.taktZaehler();
    int64_t nenner = takt.IstTaktCOderAllaBreve() ? 4 : takt.taktNenner();
    if (zaehler == 0 || nenner == 0) return;
    laenge = std::max<int64_t>(zaehler * ganzeNote / nenner, 1);
    halbtakt = zaehler % 2 == 0 ? laenge / 2 : 2 * laenge;
}

std::span<const NOTE> NotenDerStimme(const MVF& partitur, uint8_t satz, uint8_t stimme) {
    return {partitur.HoleNoten(satz, stimme), partitur.HoleNotenAnzahl(satz, stimme)};
}

TAKTERGEBNIS Fehlschlag(std::span<const NOTE> noten, TAKTFEHLER fehler) {
    return {std::vector<NOTE>(noten.begin(), noten.end()), fehler};
}

TAKTFEHLER SetzeErgebnis(MVF& partitur, uint8_t satz, uint8_t stimme, TAKTERGEBNIS ergebnis) {
    if (ergebnis.fehler == TAKTFEHLER::Keiner) {
        partitur.MerkeStimme(satz, stimme);
        partitur.SetzeNoten(satz, stimme, std::move(ergebnis.noten));
    }
    return ergebnis.fehler;
}

} // namespace

TAKTERGEBNIS NotenMitTaktstrichen(std::span<const NOTE> noten, const ABBRUCHFRAGE& abbruch) {
    if (noten.empty()) return {};
    TAKTSTRICHE takt(noten.size(), abbruch);
    takt.neu.push_back(noten[0]);
    for (size_t i = 1; i < noten.size(); ++i)
        if (TAKTFEHLER fehler = takt.Nimm(noten[i]); fehler != TAKTFEHLER::Keiner)
            return Fehlschlag(noten, fehler);
    return {std::move(takt.neu), TAKTFEHLER::Keiner};
}

TAKTERGEBNIS NotenOhneTaktstriche(std::span<const NOTE> noten, const ABBRUCHFRAGE& abbruch) {
    std::vector<NOTE> neu;
    neu.reserve(noten.size());
    int64_t uebertrag = 0;
    bool mitUebertrag = false;
    for (NOTE eintrag : noten) {
        if (abbruch && abbruch()) return Fehlschlag(noten, TAKTFEHLER::Abgebrochen);
        const int64_t zeit = eintrag.Abstand384() + uebertrag;
        if (IstBerechneterStrich(eintrag)) {
            uebertrag = zeit;
            mitUebertrag = true;
            continue;
        }
        if (mitUebertrag && !SetzeAbstandGenau(eintrag, zeit))
            return Fehlschlag(noten, TAKTFEHLER::Ungenau);
        uebertrag = 0;
        mitUebertrag = false;
        neu.push_back(eintrag);
    }
    return {std::move(neu), TAKTFEHLER::Keiner};
}

std::string TaktFehlerText(TAKTFEHLER fehler) {
    switch (fehler) {
    case TAKTFEHLER::Keiner:
    case TAKTFEHLER::Abgebrochen: // the job tells about a cancel itself
        return {};
    case TAKTFEHLER::Ungenau:
        return "Ein Abstand ließe sich nicht genau speichern (größer als 511/384 und kein "
               "Vielfaches von 1/192 oder 1/128).";
    case TAKTFEHLER::ZuVieleEintraege:
        return "Die Stimme bekäme mehr als " + std::to_string(maxTaktEintraege) +
               " Einträge; die Taktart ist für die Abstände zu kurz.";
    }
    return {};
}

TAKTFEHLER Takt(uint8_t satz, uint8_t stimme, AUSGABE* ausgabe) {
    if (!ausgabe || !ausgabe->partitur) return TAKTFEHLER::Keiner;
    MVF& partitur = *ausgabe->partitur;
    return SetzeErgebnis(partitur, satz, stimme,
                         NotenMitTaktstrichen(NotenDerStimme(partitur, satz, stimme)));
}

TAKTFEHLER TaktLoeschen(uint8_t satz, uint8_t stimme, AUSGABE* ausgabe) {
    if (!ausgabe || !ausgabe->partitur) return TAKTFEHLER::Keiner;
    MVF& partitur = *ausgabe->partitur;
    return SetzeErgebnis(partitur, satz, stimme,
                         NotenOhneTaktstriche(NotenDerStimme(partitur, satz, stimme)));
}
