/*
 * Builds and edits voice entries from the toolbar choice and the place a click lands. KlickOrt
 * turns a staff position into a letter, an octave and the key's accidentals. WahlPlatzierbar,
 * WahlAendert and WahlEntfernt decide whether a click may place an entry, change one in place or
 * remove one. NeuerEintrag and AendereEintrag then write the fields, clamping each chosen value
 * into its field's range. Each non-note symbol kind maps to the entry type symbolArt + 7, and the
 * predicates and NeuerEintrag share that mapping.
 */
#include "editors/graphik_eintrag.h"

#include "editors/g_edit_geometrie.h"

#include <algorithm>

namespace {

constexpr uint16_t letzterNotenWert = 13;
constexpr int hoechsteOktave = 15; // the most the entry's field holds
constexpr uint8_t endung1 = 7, endung2 = 8;

uint8_t Laenge(uint16_t wert) {
    // Values past letzterNotenWert count as it. Notes and rests share lengths by value modulo 7,
    // so value 3 and value 10 both give 1 << 3 = 8.
    return static_cast<uint8_t>(1u << (std::min(wert, letzterNotenWert) % 7));
}

bool IstPausenWert(uint16_t wert) {
    return std::min(wert, letzterNotenWert) >= ersterPausenWert;
}

int8_t Versetzung(const SYMBOLWAHL& wahl) {
    // Clamps the choice to 0 … 4 and centres it: 0 gives -2, 2 gives 0, and anything from 4 up
    // gives +2.
    return static_cast<int8_t>(std::min<int>(wahl.vorzeichenWahl, 4) - 2);
}

bool IstEndung(uint16_t stil) {
    return stil == endung1 || stil == endung2;
}

// A triplet length goes back to its plain value first, so dots and triplets never stack.
void SetzePunkt(NOTE& eintrag, uint16_t punkt) {
    // A length divisible by 3 is taken as a triplet: 12 goes back to 8, and a triplet choice then
    // turns 8 into 12. Any other punkt value only clears the dots.
    if (eintrag.laenge() >= 3 && eintrag.laenge() % 3 == 0)
        eintrag.laenge(static_cast<uint8_t>(eintrag.laenge() * 2 / 3));
    eintrag.punktierung(0);
    if (punkt == 1 || punkt == 2)
        eintrag.punktierung(static_cast<uint8_t>(punkt));
    else if (punkt == punktTriole)
        eintrag.laenge(static_cast<uint8_t>(eintrag.laenge() * 3 / 2));
}

void SetzeNotenZeichen(NOTE& note, const SYMBOLWAHL& wahl) {
    // Each mark is written only while its switch is on. Slur and dynamic are clamped; the ornament
    // is taken as chosen.
    if (wahl.mitBindung)
        note.bindung(static_cast<uint8_t>(std::min<uint16_t>(wahl.bindungWahl, 2)));
    if (wahl.mitDynamik)
        note.dynamik(static_cast<uint8_t>(std::min<uint16_t>(wahl.dynamikWahl, 10)));
    if (wahl.mitOrnament) note.ornament(static_cast<uint8_t>(wahl.ornamentWahl));
}

// A note or rest of the chosen value. A rest carries no slur, dynamic or ornament, and says so
// as the text editor writes "none", so that it never reads as a slur's start or as ppp.
NOTE NotenWert(const SYMBOLWAHL& wahl, const KLICKORT& ort) {
    if (IstPausenWert(wahl.notenWert)) {
        NOTE pause = NeuePause(Laenge(wahl.notenWert));
        pause.bindung(BINDUNG_KEINE);
        pause.dynamik(DYNAMIK_KEINE);
        return pause;
    }
    // The note takes the accidental the key gives its letter; a chosen accidental may replace it
    // afterwards.
    return NeueNote(ort.typ, Laenge(wahl.notenWert), ort.oktave, ort.tonart[ort.typ]);
}

void AendereNote(NOTE& eintrag, const SYMBOLWAHL& wahl, const KLICKORT& ort) {
    if (wahl.mitWert) {
        // a note keeps its marks, a rest turned into a note starts without any
        NOTE neu = NotenWert(wahl, ort);
        if (neu.IstNote() && eintrag.IstNote()) {
            neu.bindung(eintrag.bindung());
            neu.dynamik(eintrag.dynamik());
            neu.ornament(eintrag.ornament());
        }
        // Dots and the distance to the previous entry always carry over, so the entry keeps its
        // place in the voice.
        neu.punktierung(eintrag.punktierung());
        neu.abstandZaehler(eintrag.abstandZaehler());
        neu.abstandNenner(eintrag.abstandNenner());
        eintrag = neu;
    }
    // The toolbar's accidental, dots and marks apply after a new value, so they win over what the
    // entry had. vMarke is cleared in every case.
    if (eintrag.IstNote() && wahl.mitVorzeichen) eintrag.versetzung(Versetzung(wahl));
    if (wahl.mitPunkt) SetzePunkt(eintrag, wahl.punkt);
    if (eintrag.IstNote()) SetzeNotenZeichen(eintrag, wahl);
    eintrag.vMarke(0);
}

void SetzeTakt(NOTE& takt, const SYMBOLWAHL& wahl) {
    uint8_t zaehler = static_cast<uint8_t>(wahl.taktZaehlerWahl);
    uint8_t nenner = static_cast<uint8_t>(wahl.taktNennerWahl);
    // Alla breve takes precedence over C when both are on; either one writes its marker into
    // numerator and denominator alike.
    if (wahl.allaBreve)
        zaehler = nenner = TAKT_ALLA_BREVE;
    else if (wahl.cTakt)
        zaehler = nenner = TAKT_C;
    takt.taktZaehler(zaehler);
    takt.taktNenner(nenner);
}

} // namespace

KLICKORT KlickOrt(int position, uint8_t schluessel, int8_t vorzeichen) {
    const TONHOEHE ton = TonhoeheVonPosition(position, schluessel);
    KLICKORT ort;
    ort.typ = static_cast<uint8_t>(ton.buchstabe);
    ort.oktave = static_cast<uint8_t>(std::clamp(ton.oktave, 0, hoechsteOktave));
    // A pitch above octave 15 is pinned to h there and one below octave 0 to c there, the highest
    // and lowest steps the field holds.
    if (ton.oktave > hoechsteOktave) ort.typ = TYP_H;
    if (ton.oktave < 0) ort.typ = TYP_C;
    ort.tonart = Tonarttabelle(vorzeichen);
    return ort;
}

bool WahlPlatzierbar(const SYMBOLWAHL& wahl) {
    // Non-meters and the two symbol meters always place. A numeric meter keeps its denominator
    // below TAKT_C, the code SetzeTakt writes for a C meter.
    if (wahl.symbolArt != ART_TAKT || wahl.allaBreve || wahl.cTakt) return true;
    return wahl.taktZaehlerWahl >= 1 && wahl.taktZaehlerWahl <= 250 && wahl.taktNennerWahl >= 1 &&
           wahl.taktNennerWahl < TAKT_C;
}

NOTE NeuerEintrag(const SYMBOLWAHL& wahl, const KLICKORT& ort) {
    if (wahl.symbolArt == ART_NOTE) {
        NOTE note = NotenWert(wahl, ort);
        if (note.IstNote()) {
            if (wahl.mitVorzeichen) note.versetzung(Versetzung(wahl));
            SetzeNotenZeichen(note, wahl);
        }
        if (wahl.mitPunkt) SetzePunkt(note, wahl.punkt);
        return note;
    }
    NOTE eintrag;
    eintrag.abstandNenner(1);
    // The type comes from the choice before AendereEintrag dispatches on it to fill the fields.
    eintrag.typ(static_cast<uint8_t>(wahl.symbolArt + 7));
    AendereEintrag(eintrag, wahl, ort);
    return eintrag;
}

bool WahlAendert(const NOTE& eintrag, const SYMBOLWAHL& wahl) {
    // In insert mode a note choice never changes an entry.
    if (wahl.symbolArt == ART_NOTE) return eintrag.IstNoteOderPause() && !wahl.einfuegen;
    if (eintrag.typ() != wahl.symbolArt + 7) return false;
    if (wahl.symbolArt == ART_TAKTSTRICH)
        return IstEndung(eintrag.taktstrich()) == IstEndung(wahl.taktstrichWahl);
    if (wahl.symbolArt == ART_LIEDTEXT) return eintrag.textPosition() == wahl.textPositionWahl;
    return true;
}

bool WahlEntfernt(const NOTE& eintrag, const SYMBOLWAHL& wahl) {
    if (wahl.symbolArt == ART_NOTE) return eintrag.IstNoteOderPause();
    return eintrag.typ() == wahl.symbolArt + 7;
}

void AendereEintrag(NOTE& eintrag, const SYMBOLWAHL& wahl, const KLICKORT& ort) {
    switch (eintrag.typ()) {
    case TYP_SCHLUESSEL:
        eintrag.schluessel(static_cast<uint8_t>(std::min<uint16_t>(wahl.schluesselWahl, 6)));
        break;
    case TYP_VORZEICHEN:
        // The count 0 … 14 centres on 7, giving -7 … +7.
        eintrag.vorzeichen(static_cast<int8_t>(std::min<int>(wahl.vorzeichenAnzahl, 14) - 7));
        eintrag.modus(static_cast<uint8_t>(std::min<uint16_t>(wahl.modusWahl, 7)));
        break;
    case TYP_TAKT:
        SetzeTakt(eintrag, wahl);
        break;
    case TYP_TAKTSTRICH:
        eintrag.taktstrich(static_cast<uint8_t>(std::min<uint16_t>(wahl.taktstrichWahl, 9)));
        break;
    case TYP_TEMPO:
        eintrag.geschwindigkeit(std::max<uint16_t>(wahl.tempoWahl, 1));
        // The tempo value is clamped to 6 before Laenge, so its length is 1 … 64.
        eintrag.tempoLaenge(Laenge(std::min<uint16_t>(wahl.tempoWert, 6)));
        break;
    case TYP_LIEDTEXT:
        eintrag.textTyp(static_cast<uint8_t>(std::min<uint16_t>(wahl.textTypWahl, 2)));
        eintrag.textPosition(static_cast<uint8_t>(std::min<uint16_t>(wahl.textPositionWahl, 2)));
        eintrag.textAusrichtung(
            static_cast<uint8_t>(std::min<uint16_t>(wahl.textAusrichtungWahl, 2)));
        eintrag.erstesWort(wahl.erstesWortWahl);
        eintrag.wortAnzahl(static_cast<uint8_t>(std::min<uint16_t>(wahl.wortAnzahlWahl, 255)));
        break;
    default:
        // Notes, rests and any other type go to AendereNote.
        AendereNote(eintrag, wahl, ort);
    }
}
