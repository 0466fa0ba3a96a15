#include "tools/takt.h"

#include "model/ausgabe.h"
#include "model/brueche.h"
#include "model/mvf.h"

#include <optional>

namespace {

constexpr int ganzeNote = 384;

// A time in 1/384 as the reduced fraction that fits an entry's distance fields.
void SetzeAbstand(NOTE& eintrag, int wert) {
    int32_t zaehler = 0, nenner = 1;
    AddiereBrueche(zaehler, nenner, 0, ganzeNote, wert, ganzeNote);
    eintrag.abstandZaehler(static_cast<uint16_t>(zaehler));
    eintrag.abstandNenner(static_cast<uint16_t>(nenner));
}

// Removal writes the sum over the first of these denominators that holds it exactly, so a
// whole note comes out as 2/2; the values the editors offer all have one.
void SetzeAbstandWieGeloescht(NOTE& eintrag, int wert) {
    for (int nenner : {2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96, 128}) {
        if (nenner * wert % ganzeNote) continue;
        int zaehler = nenner * wert / ganzeNote;
        if (zaehler > 255) break;
        eintrag.abstandZaehler(static_cast<uint16_t>(zaehler));
        eintrag.abstandNenner(static_cast<uint16_t>(nenner));
        return;
    }
    if (wert / 2 > 255) return SetzeAbstand(eintrag, wert);
    eintrag.abstandZaehler(static_cast<uint16_t>(wert / 2));
    eintrag.abstandNenner(192);
}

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

// Walks a voice entry by entry and writes it anew with its bar lines.
class TAKTSTRICHE {
public:
    explicit TAKTSTRICHE(size_t anzahl) { neu.reserve(anzahl + anzahl / 2 + 1); }

    void Nimm(NOTE eintrag);
    std::vector<NOTE> neu;

private:
    bool BehalteStrich(const NOTE& strich);
    bool SchliesseTakt(NOTE& eintrag, int abstand);
    void SetzeHalbtakt(NOTE& eintrag);
    void NeueTaktart(const NOTE& takt);

    int position = 0;
    int laenge = ganzeNote;
    int halbtakt = ganzeNote / 2;
    bool halbtaktGesetzt = false;
    // time of a stale line taken out, owed to the entry after it
    std::optional<int> uebertrag;
};

// The owed time is added in 1/384 rather than as fractions: fraction addition turns a quarter
// plus a triplet quarter into 7/18 instead of 5/12.
void TAKTSTRICHE::Nimm(NOTE eintrag) {
    if (uebertrag) {
        SetzeAbstand(eintrag, eintrag.Abstand384() + *uebertrag);
        uebertrag.reset();
    }
    for (;;) {
        int abstand = eintrag.Abstand384();
        if (abstand) {
            position += abstand;
            halbtaktGesetzt = false;
        }
        if (eintrag.typ() == TYP_TAKTSTRICH && !BehalteStrich(eintrag)) {
            position -= abstand;
            uebertrag = abstand;
            return;
        }
        if (SchliesseTakt(eintrag, abstand)) continue;
        SetzeHalbtakt(eintrag);
        if (eintrag.typ() == TYP_TAKT) NeueTaktart(eintrag);
        neu.push_back(eintrag);
        return;
    }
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

// True when a bar line went in front of the entry, which then is looked at again with the rest
// of its distance. Clefs, keys, tempi and meters exactly at the bar end stay in front of the
// line; an entry beyond the bar end gets the line in front of it whatever it is, since a line
// behind it would need a negative distance.
bool TAKTSTRICHE::SchliesseTakt(NOTE& eintrag, int abstand) {
    if (position < laenge) return false;
    if (position == laenge) {
        if (IstStrich(eintrag, 2, 5)) {
            position = 0;
            return false;
        }
        if (!KannTaktBeginnen(eintrag)) return false;
    }
    int rest = position - laenge;
    NOTE strich = Taktstrich(taktstrichBerechnet);
    SetzeAbstand(strich, abstand - rest);
    neu.push_back(strich);
    SetzeAbstand(eintrag, rest);
    position = 0;
    return true;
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
    int zaehler = takt.IstTaktCOderAllaBreve() ? 4 : takt.taktZaehler();
    int nenner = takt.IstTaktCOderAllaBreve() ? 4 : takt.taktNenner();
    if (zaehler == 0 || nenner == 0) return;
    laenge = zaehler * ganzeNote / nenner;
    halbtakt = zaehler % 2 == 0 ? laenge / 2 : 2 * laenge;
}

std::span<const NOTE> NotenDerStimme(const MVF& partitur, uint8_t satz, uint8_t stimme) {
    return {partitur.HoleNoten(satz, stimme), partitur.HoleNotenAnzahl(satz, stimme)};
}

} // namespace

std::vector<NOTE> NotenMitTaktstrichen(std::span<const NOTE> noten) {
    if (noten.empty()) return {};
    TAKTSTRICHE takt(noten.size());
    takt.neu.push_back(noten[0]);
    for (size_t i = 1; i < noten.size(); ++i) takt.Nimm(noten[i]);
    return std::move(takt.neu);
}

std::vector<NOTE> NotenOhneTaktstriche(std::span<const NOTE> noten) {
    std::vector<NOTE> neu;
    neu.reserve(noten.size());
    std::optional<int> uebertrag;
    for (NOTE eintrag : noten) {
        int zeit = eintrag.Abstand384() + uebertrag.value_or(0);
        if (IstBerechneterStrich(eintrag)) {
            uebertrag = zeit;
            continue;
        }
        if (uebertrag) SetzeAbstandWieGeloescht(eintrag, zeit);
        uebertrag.reset();
        neu.push_back(eintrag);
    }
    return neu;
}

void Takt(uint8_t satz, uint8_t stimme, AUSGABE* ausgabe) {
    if (!ausgabe || !ausgabe->partitur) return;
    MVF& partitur = *ausgabe->partitur;
    partitur.SetzeNoten(satz, stimme, NotenMitTaktstrichen(NotenDerStimme(partitur, satz, stimme)));
}

void TaktLoeschen(uint8_t satz, uint8_t stimme, AUSGABE* ausgabe) {
    if (!ausgabe || !ausgabe->partitur) return;
    MVF& partitur = *ausgabe->partitur;
    partitur.SetzeNoten(satz, stimme, NotenOhneTaktstriche(NotenDerStimme(partitur, satz, stimme)));
}
