/*
 * Turns keys typed in the graphic editor into edits of one voice. Letters and the space bar build
 * a note or rest choice from the toolbar's and pass it through GraphikKlick at the cursor time, so
 * typing inserts the way a click does. The arrow and accidental keys copy the voice, change its
 * current note in the copy and hand the copy back. StandBei, FindeAktuelle and the cursor
 * functions all walk the entries the same way, summing each Abstand384 into an onset. A result
 * whose klick keeps its default leaves the voice untouched.
 */
#include "editors/graphik_eingabe.h"

#include "editors/g_edit_geometrie.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int hoechsteStufe = 7 * 15 + TYP_H; // h of the highest octave the entry holds
constexpr int mittelLinie = 14;

// The voice at a time: clef and key in force (entries at that time included) and the last note
// that starts before it.
struct STAND {
    uint8_t schluessel = 0;
    int8_t vorzeichen = 0;
    const NOTE* letzteNote = nullptr;
};

// Stops at the first entry whose onset passes `zeit`. Clef and key entries at exactly `zeit` still
// count, but a note there never becomes letzteNote, so typing at a chord's time refers to the note
// before it.
STAND StandBei(std::span<const NOTE> noten, int64_t zeit) {
    STAND stand;
    int64_t einsatz = 0;
    for (const NOTE& eintrag : noten) {
        einsatz += eintrag.Abstand384();
        if (einsatz > zeit) break;
        if (eintrag.typ() == TYP_SCHLUESSEL) stand.schluessel = eintrag.schluessel();
        if (eintrag.typ() == TYP_VORZEICHEN) stand.vorzeichen = eintrag.vorzeichen();
        if (eintrag.IstNote() && einsatz < zeit) stand.letzteNote = &eintrag;
    }
    return stand;
}

int Stufe(int oktave, int buchstabe) {
    return 7 * oktave + buchstabe;
}

// Rounds toward minus infinity for b > 0, unlike plain division: FloorDiv(-1, 7) = -((1 + 6) / 7)
// = -1, where -1 / 7 gives 0.
int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The octave in which the letter lies nearest to the diatonic step `bezug`.
int NaechsteOktave(int buchstabe, int bezug) {
    // The +3 puts the letter within three steps of bezug. E in octave 4 is step 30, so g gives (30
    // - 4 + 3) / 7 = 4, which is g4 at step 32 rather than g3 at 25.
    return std::clamp(FloorDiv(bezug - buchstabe + 3, 7), 0, 15);
}

AKTUELLE_NOTE Aktuell(const NOTE& note, int64_t zeit) {
    return {zeit, note.typ(), note.oktave(), note.versetzung()};
}

// A note or rest of the chosen value placed by a click at the cursor; the cursor goes behind it.
TASTENERGEBNIS Setze(const TASTENKONTEXT& k, const GEDIT_CURSOR& cursor, SYMBOLWAHL wahl,
                     int position) {
    // Insert mode makes WahlAendert refuse every note and rest, so a key never rewrites a note
    // already at the cursor time.
    wahl.symbolArt = ART_NOTE;
    wahl.einfuegen = 1;
    wahl.mitWert = 1;
    TASTENERGEBNIS ergebnis{{}, cursor};
    ergebnis.klick = GraphikKlick(k.noten, wahl, GRAPHIKKLICK{cursor.zeit, position, false},
                                  k.einstellungen, k.wortliste);
    // Only an insertion moves the cursor; any other outcome returns it unchanged.
    if (ergebnis.klick.art == KLICKART::Eingefuegt)
        ergebnis.cursor =
            CursorHinter(ergebnis.klick.eingefuegt, ergebnis.klick.eingefuegtBei, cursor.stimme);
    return ergebnis;
}

// The current note among the entries at its time: the one of its pitch, else the last note
// there.
std::optional<size_t> FindeAktuelle(std::span<const NOTE> noten, const AKTUELLE_NOTE& aktuell) {
    std::optional<size_t> gefunden;
    int64_t einsatz = 0;
    for (size_t i = 0; i < noten.size(); ++i) {
        einsatz += noten[i].Abstand384();
        if (einsatz > aktuell.zeit) break;
        // An exact pitch match returns at once; otherwise each later note at that time overwrites
        // gefunden.
        if (einsatz < aktuell.zeit || !noten[i].IstNote()) continue;
        const NOTE& n = noten[i];
        if (n.typ() == aktuell.typ && n.oktave() == aktuell.oktave &&
            n.versetzung() == aktuell.versetzung)
            return i;
        gefunden = i;
    }
    return gefunden;
}

// Changes the current note by `aendere`, which returns false when it cannot.
template <typename AENDERE>
TASTENERGEBNIS AendereAktuelle(const TASTENKONTEXT& k, const GEDIT_CURSOR& cursor,
                               AENDERE aendere) {
    TASTENERGEBNIS ergebnis{{}, cursor};
    if (!cursor.note) return ergebnis;
    const auto index = FindeAktuelle(k.noten, *cursor.note);
    if (!index) return ergebnis;
    // The span is read-only, so the change goes to a full copy that replaces the voice. The key in
    // force is read from the unchanged entries at the note's time.
    std::vector<NOTE> noten(k.noten.begin(), k.noten.end());
    NOTE& note = noten[*index];
    if (!aendere(note, StandBei(k.noten, cursor.note->zeit))) return ergebnis;
    // The cursor follows the new pitch so that FindeAktuelle finds the same note on the next key.
    ergebnis.cursor.note = Aktuell(note, cursor.note->zeit);
    ergebnis.klick.art = KLICKART::Geaendert;
    ergebnis.klick.noten = std::move(noten);
    return ergebnis;
}

} // namespace

int BuchstabeVonTaste(char zeichen) {
    static constexpr char buchstaben[] = "cdefgah";
    if (zeichen == 'b') return TYP_H;
    for (int i = 0; i < 7; ++i)
        if (buchstaben[i] == zeichen) return i;
    return -1;
}

TASTENERGEBNIS TippeNote(const TASTENKONTEXT& k, const GEDIT_CURSOR& cursor, char zeichen) {
    const int buchstabe = BuchstabeVonTaste(zeichen);
    if (buchstabe < 0) return {{}, cursor};
    const STAND stand = StandBei(k.noten, cursor.zeit);
    // The middle line under the clef in force gives the reference pitch when no note comes before
    // the cursor.
    const TONHOEHE mitte = TonhoeheVonPosition(mittelLinie, stand.schluessel);
    const int bezug = stand.letzteNote ? Stufe(stand.letzteNote->oktave(), stand.letzteNote->typ())
                                       : Stufe(mitte.oktave, mitte.buchstabe);
    const int oktave = NaechsteOktave(buchstabe, bezug);
    SYMBOLWAHL wahl = k.wahl;
    wahl.notenWert = static_cast<uint16_t>(wahl.notenWert % ersterPausenWert);
    if (zeichen == 'b') {
        wahl.mitVorzeichen = 1;
        wahl.vorzeichenWahl = 1; // the accidental −1, counted from a double flat
    }
    return Setze(k, cursor, wahl, NotenPosition(oktave, buchstabe, stand.schluessel));
}

TASTENERGEBNIS TippePause(const TASTENKONTEXT& k, const GEDIT_CURSOR& cursor) {
    SYMBOLWAHL wahl = k.wahl;
    // Any chosen value becomes its rest, always placed on the middle line.
    wahl.notenWert = static_cast<uint16_t>(wahl.notenWert % ersterPausenWert + ersterPausenWert);
    return Setze(k, cursor, wahl, mittelLinie);
}

TASTENERGEBNIS VersetzeNote(const TASTENKONTEXT& k, const GEDIT_CURSOR& cursor, int stufen) {
    return AendereAktuelle(k, cursor, [stufen](NOTE& note, const STAND& stand) {
        const int ziel = Stufe(note.oktave(), note.typ()) + stufen;
        if (ziel < 0 || ziel > hoechsteStufe) return false;
        // A whole-octave move keeps letter and accidental. From c4 (step 28), one step down gives
        // 27: letter 27 % 7 = 6, the h, in octave 27 / 7 = 3, with the key's accidental for h.
        if (std::abs(stufen) % 7 != 0) {
            note.typ(static_cast<uint8_t>(ziel % 7));
            note.versetzung(Tonarttabelle(stand.vorzeichen)[ziel % 7]);
        }
        note.oktave(static_cast<uint8_t>(ziel / 7));
        return true;
    });
}

TASTENERGEBNIS AendereVersetzung(const TASTENKONTEXT& k, const GEDIT_CURSOR& cursor, int richtung) {
    return AendereAktuelle(k, cursor, [richtung](NOTE& note, const STAND&) {
        const int neu = note.versetzung() + richtung;
        // A change past a double sharp or double flat leaves both the note and the cursor as they
        // were.
        if (neu < -2 || neu > 2) return false;
        note.versetzung(static_cast<int8_t>(neu));
        return true;
    });
}

GEDIT_CURSOR CursorHinter(const NOTE& eingefuegt, int64_t bei, uint8_t stimme) {
    GEDIT_CURSOR cursor{stimme, bei + eingefuegt.Dauer384(), std::nullopt};
    if (eingefuegt.IstNote()) cursor.note = Aktuell(eingefuegt, bei);
    return cursor;
}

GEDIT_CURSOR CursorBei(std::span<const NOTE> noten, uint8_t stimme, int64_t zeit) {
    // Negative times are clamped to 0, and of several notes starting at that time the last one
    // becomes current.
    GEDIT_CURSOR cursor{stimme, std::max<int64_t>(zeit, 0), std::nullopt};
    int64_t einsatz = 0;
    for (const NOTE& eintrag : noten) {
        einsatz += eintrag.Abstand384();
        if (einsatz > cursor.zeit) break;
        if (einsatz == cursor.zeit && eintrag.IstNote()) cursor.note = Aktuell(eintrag, einsatz);
    }
    return cursor;
}

int64_t StimmenEnde(std::span<const NOTE> noten) {
    int64_t einsatz = 0, ende = 0;
    for (const NOTE& eintrag : noten) {
        einsatz += eintrag.Abstand384();
        // Notes and rests end behind their duration, other entries at their onset. Taking the
        // maximum keeps a shorter note listed later at the same onset from cutting the end short.
        ende = std::max(ende, eintrag.IstNoteOderPause() ? einsatz + eintrag.Dauer384() : einsatz);
    }
    return ende;
}
