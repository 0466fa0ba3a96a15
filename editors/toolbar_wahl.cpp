/*
 * Holds the toolbar's rules over a SYMBOLWAHL record: Feld and SchalterVon map each TOOLFELD to
 * the record's value and to its on/off switch. Keys become command numbers in ZeichenBefehl or
 * FunktionstastenBefehl. ToolbarBefehl tries the after-note reset, then the note-value keys, the
 * value-key table and the remaining commands in turn. Whenever kind, value or value switch change,
 * SetzeZeiger recomputes the pointer from them.
 */
#include "editors/toolbar_wahl.h"

#include <cctype>
#include <string_view>

namespace {

// Indexed by TOOLFELD's order, so it must follow that enum and toolfeldAnzahl.
constexpr int wertAnzahlen[toolfeldAnzahl] = {7, 14, 5, 4, 3, 11, 36, 7, 15, 10, 7, 3, 3, 3, 8};

constexpr uint16_t dynamikDecrescendo = 4;
constexpr uint16_t dynamikCrescendo = 6;
constexpr uint16_t dynamikMf = 7, dynamikFff = 10;
constexpr uint16_t dynamikMp = 3, dynamikPpp = 0;
constexpr int16_t zaehlerStandard = 4;
// Largest numerator SetzeTaktZaehlerText accepts.
constexpr int zaehlerGrenze = 250;

// Templated over const so one switch serves both HoleWert and SetzeWert; only a value outside the
// enum reaches the null return.
template <typename WAHL, typename FELD> FELD* Feld(WAHL& wahl, TOOLFELD feld) {
    switch (feld) {
    case TOOLFELD::Art:
        return &wahl.symbolArt;
    case TOOLFELD::Wert:
        return &wahl.notenWert;
    case TOOLFELD::Vorzeichen:
        return &wahl.vorzeichenWahl;
    case TOOLFELD::Punkt:
        return &wahl.punkt;
    case TOOLFELD::Bindung:
        return &wahl.bindungWahl;
    case TOOLFELD::Dynamik:
        return &wahl.dynamikWahl;
    case TOOLFELD::Ornament:
        return &wahl.ornamentWahl;
    case TOOLFELD::Schluessel:
        return &wahl.schluesselWahl;
    case TOOLFELD::Tonart:
        return &wahl.vorzeichenAnzahl;
    case TOOLFELD::Taktstrich:
        return &wahl.taktstrichWahl;
    case TOOLFELD::TempoWert:
        return &wahl.tempoWert;
    case TOOLFELD::TextTyp:
        return &wahl.textTypWahl;
    case TOOLFELD::TextPosition:
        return &wahl.textPositionWahl;
    case TOOLFELD::TextAusrichtung:
        return &wahl.textAusrichtungWahl;
    case TOOLFELD::Modus:
        return &wahl.modusWahl;
    }
    return nullptr;
}

// Only the first seven fields have a switch; the rest yield null, which KlickeSchalter and
// UebernimmPopup test for.
template <typename WAHL, typename SCHALTER> SCHALTER* SchalterVon(WAHL& wahl, TOOLFELD feld) {
    switch (feld) {
    case TOOLFELD::Art:
        return &wahl.einfuegen;
    case TOOLFELD::Wert:
        return &wahl.mitWert;
    case TOOLFELD::Vorzeichen:
        return &wahl.mitVorzeichen;
    case TOOLFELD::Punkt:
        return &wahl.mitPunkt;
    case TOOLFELD::Bindung:
        return &wahl.mitBindung;
    case TOOLFELD::Dynamik:
        return &wahl.mitDynamik;
    case TOOLFELD::Ornament:
        return &wahl.mitOrnament;
    default:
        return nullptr;
    }
}

bool NotenEinfuegen(const SYMBOLWAHL& wahl) {
    return wahl.symbolArt == ART_NOTE && wahl.einfuegen;
}

bool PauseGewaehlt(const SYMBOLWAHL& wahl) {
    return wahl.notenWert >= ersterPausenWert;
}

// A key that names a value: a new value is taken and switched on, the same value switches off
// or on again.
void WaehleOderSchalte(SYMBOLWAHL& wahl, TOOLFELD feld, uint16_t wert) {
    int32_t& schalter = *Schalter(wahl, feld);
    if (HoleWert(wahl, feld) != wert) {
        SetzeWert(wahl, feld, wert);
        schalter = 1;
    } else {
        schalter = !schalter;
    }
}

void Schalte(SYMBOLWAHL& wahl, TOOLFELD feld) {
    int32_t& schalter = *Schalter(wahl, feld);
    schalter = !schalter;
}

// "f" climbs mf, f, ff, fff; "p" falls mp, p, pp, ppp; each starts over after the last.
void StufeDynamik(SYMBOLWAHL& wahl, uint16_t anfang, uint16_t ende, int schritt) {
    const int wert = wahl.dynamikWahl;
    const bool imLauf = schritt > 0 ? wert >= anfang && wert < ende : wert <= anfang && wert > ende;
    wahl.dynamikWahl = imLauf ? static_cast<uint16_t>(wert + schritt) : anfang;
    wahl.mitDynamik = 1;
}

// Choosing the note kind also switches the value on, and the pointer is recomputed because it
// depends on both.
void WaehleArt(SYMBOLWAHL& wahl, uint16_t art) {
    wahl.symbolArt = art;
    wahl.einfuegen = 1;
    if (art == ART_NOTE) wahl.mitWert = 1;
    SetzeZeiger(wahl);
}

// `note` 0…4 keeps the current note/rest side: with a rest chosen, ersterPausenWert is added.
// KlickeSchalter then presses the value switch and sets the pointer.
void WaehleNotenWert(SYMBOLWAHL& wahl, uint16_t note) {
    wahl.notenWert = static_cast<uint16_t>(note + (PauseGewaehlt(wahl) ? ersterPausenWert : 0));
    wahl.mitWert = 1;
    KlickeSchalter(wahl, TOOLFELD::Wert, true);
}

bool Tastenbefehl(SYMBOLWAHL& wahl, int befehl) {
    switch (befehl) {
    // Goes through KlickeSchalter so inserting notes still forces the value switch on and the
    // pointer follows.
    case 11501:
        KlickeSchalter(wahl, TOOLFELD::Art, !wahl.einfuegen);
        return true;
    case 11509: // "n"
    case 11510: // "r"
        // "n" with a rest chosen, or "r" with a note chosen, changes sides: the modulo keeps the
        // duration and adds the rest offset only for "r". On the side already chosen, the key
        // toggles the value switch instead.
        if (PauseGewaehlt(wahl) == (befehl == 11509)) {
            wahl.notenWert = static_cast<uint16_t>(wahl.notenWert % ersterPausenWert +
                                                   (befehl == 11510 ? ersterPausenWert : 0));
            wahl.mitWert = 1;
        } else {
            Schalte(wahl, TOOLFELD::Wert);
        }
        KlickeSchalter(wahl, TOOLFELD::Wert, wahl.mitWert);
        return true;
    case 11516:
        Schalte(wahl, TOOLFELD::Vorzeichen);
        return true;
    case 11526:
        Schalte(wahl, TOOLFELD::Dynamik);
        return true;
    case 11527:
        StufeDynamik(wahl, dynamikMf, dynamikFff, 1);
        return true;
    case 11530:
        StufeDynamik(wahl, dynamikMp, dynamikPpp, -1);
        return true;
    case 11531:
        Schalte(wahl, TOOLFELD::Ornament);
        return true;
    }
    // Commands 11502…11508 choose kinds 0…6 in order.
    if (befehl >= 11502 && befehl <= 11508) {
        WaehleArt(wahl, static_cast<uint16_t>(befehl - 11502));
        return true;
    }
    return false;
}

struct WERTTASTE {
    int befehl;
    TOOLFELD feld;
    uint16_t wert;
};
// Each command names a field and the value WaehleOderSchalte gives it; 11524 is absent.
constexpr WERTTASTE werttasten[] = {
    {11517, TOOLFELD::Vorzeichen, 3},
    {11518, TOOLFELD::Vorzeichen, 2},
    {11519, TOOLFELD::Vorzeichen, 1},
    {11520, TOOLFELD::Punkt, 0},
    {11521, TOOLFELD::Punkt, 1},
    {11522, TOOLFELD::Punkt, 2},
    {11523, TOOLFELD::Bindung, 0},
    {11525, TOOLFELD::Bindung, 2},
    {11528, TOOLFELD::Dynamik, dynamikCrescendo},
    {11529, TOOLFELD::Dynamik, dynamikDecrescendo},
};

// "1", "2", "4", "8", "6": whole … sixteenth.
constexpr int ersteNotenTaste = 11511, letzteNotenTaste = 11515;

} // namespace

int WertAnzahl(TOOLFELD feld) {
    return wertAnzahlen[static_cast<int>(feld)];
}

uint16_t HoleWert(const SYMBOLWAHL& wahl, TOOLFELD feld) {
    return *Feld<const SYMBOLWAHL, const uint16_t>(wahl, feld);
}

void SetzeWert(SYMBOLWAHL& wahl, TOOLFELD feld, uint16_t wert) {
    *Feld<SYMBOLWAHL, uint16_t>(wahl, feld) = wert;
}

int32_t* Schalter(SYMBOLWAHL& wahl, TOOLFELD feld) {
    return SchalterVon<SYMBOLWAHL, int32_t>(wahl, feld);
}

const int32_t* Schalter(const SYMBOLWAHL& wahl, TOOLFELD feld) {
    return SchalterVon<const SYMBOLWAHL, const int32_t>(wahl, feld);
}

// notenWert 2 is the value the "4" key chooses. The pointer is set last because it reads the kind,
// the value switch and the value set above.
void SetzeAnfangsWahl(SYMBOLWAHL& wahl) {
    wahl.symbolArt = ART_NOTE;
    wahl.einfuegen = 1;
    wahl.notenWert = 2;
    wahl.mitWert = 1;
    wahl.vorzeichenWahl = 2;
    wahl.punkt = 1;
    wahl.bindungWahl = 0;
    wahl.dynamikWahl = dynamikCrescendo;
    wahl.ornamentWahl = 1;
    wahl.mitVorzeichen = wahl.mitPunkt = wahl.mitBindung = wahl.mitDynamik = 0;
    wahl.schluesselWahl = 0;
    wahl.vorzeichenAnzahl = 7;
    wahl.modusWahl = 0;
    wahl.allaBreve = wahl.cTakt = 0;
    wahl.taktZaehlerWahl = zaehlerStandard;
    wahl.taktNennerWahl = 4;
    wahl.taktstrichWahl = 0;
    wahl.tempoWert = 2;
    wahl.tempoWahl = 120;
    wahl.textTypWahl = 0;
    wahl.textPositionWahl = 0;
    wahl.textAusrichtungWahl = 2;
    wahl.erstesWortWahl = 0;
    wahl.wortAnzahlWahl = 1;
    SetzeZeiger(wahl);
}

// Value v maps to zeigerAllgemein + 1 + v, so note and rest pointers follow the plain one in value
// order.
void SetzeZeiger(SYMBOLWAHL& wahl) {
    wahl.zeiger = wahl.symbolArt == ART_NOTE && wahl.mitWert
                      ? static_cast<uint16_t>(zeigerAllgemein + 1 + wahl.notenWert)
                      : zeigerAllgemein;
}

// Fields without a switch are ignored. For Art and Wert, inserting notes forces the value switch
// back on, so releasing it there does not stick.
void KlickeSchalter(SYMBOLWAHL& wahl, TOOLFELD feld, bool gedrueckt) {
    int32_t* schalter = Schalter(wahl, feld);
    if (!schalter) return;
    *schalter = gedrueckt;
    if (feld != TOOLFELD::Art && feld != TOOLFELD::Wert) return;
    if (NotenEinfuegen(wahl)) wahl.mitWert = 1;
    SetzeZeiger(wahl);
}

// Alla breve and C exclude each other; releasing one leaves the other as it is.
void KlickeAllaBreve(SYMBOLWAHL& wahl, bool gedrueckt) {
    wahl.allaBreve = gedrueckt;
    if (gedrueckt) wahl.cTakt = 0;
}

void KlickeCTakt(SYMBOLWAHL& wahl, bool gedrueckt) {
    wahl.cTakt = gedrueckt;
    if (gedrueckt) wahl.allaBreve = 0;
}

// A pick in a pop-up switches that field on; closing without a pick leaves its switch alone,
// except that inserting notes forces the value on.
void UebernimmPopup(SYMBOLWAHL& wahl, TOOLFELD feld, bool gewaehlt) {
    switch (feld) {
    case TOOLFELD::Art:
        if (gewaehlt) wahl.einfuegen = 1;
        if (NotenEinfuegen(wahl)) wahl.mitWert = 1;
        SetzeZeiger(wahl);
        return;
    case TOOLFELD::Wert:
        if (gewaehlt || NotenEinfuegen(wahl)) wahl.mitWert = 1;
        SetzeZeiger(wahl);
        return;
    default:
        if (int32_t* schalter = Schalter(wahl, feld); schalter && gewaehlt) *schalter = 1;
    }
}

bool ToolbarBefehl(SYMBOLWAHL& wahl, int befehl) {
    // After a note is placed, accidental and tie switch off. Dots stay on only for the triplet,
    // and dynamics stay on only for crescendo and decrescendo, so those carry over the following
    // notes.
    if (befehl == befehlNachNote) {
        wahl.mitVorzeichen = 0;
        if (wahl.punkt != punktTriole) wahl.mitPunkt = 0;
        wahl.mitBindung = 0;
        if (wahl.dynamikWahl != dynamikCrescendo && wahl.dynamikWahl != dynamikDecrescendo)
            wahl.mitDynamik = 0;
        return true;
    }
    if (befehl >= ersteNotenTaste && befehl <= letzteNotenTaste) {
        WaehleNotenWert(wahl, static_cast<uint16_t>(befehl - ersteNotenTaste));
        return true;
    }
    for (const WERTTASTE& taste : werttasten) {
        if (taste.befehl != befehl) continue;
        WaehleOderSchalte(wahl, taste.feld, taste.wert);
        return true;
    }
    return Tastenbefehl(wahl, befehl);
}

// The position in the string gives the command: 'n' is 11509, '#' is 11517 (sharp value 3 in
// werttasten), ')' is 11525 and 'o' is 11531. Without mitZiffern every digit, including '3', gives
// 0.
int ZeichenBefehl(char zeichen, bool mitZiffern) {
    // in command order from 11509; 11524 has no key
    static constexpr std::string_view vorLuecke = "nr12486v#=b3.:(", nachLuecke = ")df<>po";
    if (!mitZiffern && std::isdigit(static_cast<unsigned char>(zeichen))) return 0;
    if (auto i = vorLuecke.find(zeichen); i != std::string_view::npos)
        return 11509 + static_cast<int>(i);
    if (auto i = nachLuecke.find(zeichen); i != std::string_view::npos)
        return 11525 + static_cast<int>(i);
    return 0;
}

// F4…F9 give 11502…11507, F11 gives 11508 and F12 the insert toggle 11501; F10 and the others give
// 0.
int FunktionstastenBefehl(int nummer) {
    if (nummer == 12) return 11501;
    if (nummer >= 4 && nummer <= 9) return 11502 + nummer - 4;
    if (nummer == 11) return 11508;
    return 0;
}

// Skips leading blanks, takes an optional minus and reads digits up to the first non-digit, capped
// at 100000 so it cannot overflow. "3/4" gives 3; " 300" or "-5" is reported and gives 4; "-0", ""
// or "x" gives 4 silently.
bool SetzeTaktZaehlerText(SYMBOLWAHL& wahl, const std::string& text, uint16_t nenner) {
    size_t stelle = 0;
    while (stelle < text.size() && text[stelle] == ' ') ++stelle;
    const bool negativ = stelle < text.size() && text[stelle] == '-';
    if (negativ) ++stelle;
    long zahl = 0;
    for (; stelle < text.size() && std::isdigit(static_cast<unsigned char>(text[stelle])); ++stelle)
        zahl = std::min<long>(zahl * 10 + (text[stelle] - '0'), 100000);
    const bool falsch = zahl > zaehlerGrenze || (negativ && zahl > 0);
    wahl.taktZaehlerWahl = falsch || zahl == 0 ? zaehlerStandard : static_cast<int16_t>(zahl);
    SetzeTaktNenner(wahl, nenner);
    return falsch;
}

void SetzeTaktNenner(SYMBOLWAHL& wahl, uint16_t nenner) {
    wahl.taktNennerWahl = nenner;
    wahl.allaBreve = wahl.cTakt = 0;
}

// A new first word resets the count to 1, and both lists show it.
WORTLISTEN WaehleErstesWort(SYMBOLWAHL& wahl, int index) {
    wahl.erstesWortWahl = static_cast<uint16_t>(index);
    wahl.wortAnzahlWahl = 1;
    return {index, index};
}

WORTLISTEN WaehleLetztesWort(SYMBOLWAHL& wahl, int erstes, int letztes) {
    // A last word before the first starts over from it as a single word; otherwise first 5 and
    // last 7 give a count of 3.
    if (letztes < erstes) return WaehleErstesWort(wahl, letztes);
    wahl.erstesWortWahl = static_cast<uint16_t>(erstes);
    wahl.wortAnzahlWahl = static_cast<uint16_t>(letztes - erstes + 1);
    return {erstes, letztes};
}
