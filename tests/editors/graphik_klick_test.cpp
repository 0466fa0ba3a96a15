/*
 * Tests GraphikKlick, which takes a voice, a toolbar choice, a click (time in ticks, staff
 * position, right button or not), the editor settings and a word list. It returns a result kind,
 * the new voice and further data: where the new entry landed, a notice text and whether a clef or
 * key changed. Most cases are FALL rows checked by Pruefe, which compares the resulting voice's
 * text form. Other tests map pixels to voice, time and staff position through KlickStelle with
 * GEOMETRIE and SPALTEN. They also check that the automatic settings give the same voice as
 * running the spacing and bar line tools by hand.
 */
#include "editors/graphik_klick.h"

#include "editors/t_edit_zeile.h"
#include "editors/toolbar_wahl.h"
#include "tests/support/noten_text.h"
#include "tools/abstaende.h"
#include "tools/takt.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Clef, key, tempo and metre at indices 0 to 3, so the first entry added after them is index 4.
const std::string anfang = "s k0 t m4/4 ";

// Treble clef: position 8 is c1, 10 e1 (bottom line), 12 g1, 14 h1.
constexpr int posC1 = 8, posE1 = 10, posG1 = 12, posH1 = 14;
// Ticks: a quarter is 96, so a whole note is 384, the unit used by the overflow and KlickStelle
// cases.
constexpr int64_t achtel = 48, viertel = 96, halbe = 192;

// With spacing and bar lines left to the tests, each expected text shows the click's own edit.
GRAPHIKEDIT OhneAutomatik() {
    GRAPHIKEDIT einstellungen = StandardGraphikEdit();
    einstellungen.autoAbstaende = einstellungen.autoTaktstriche = 0;
    return einstellungen;
}

// The toolbar's first choice (insert a quarter note), changed by `aendern`.
SYMBOLWAHL Wahl(const std::function<void(SYMBOLWAHL&)>& aendern = {}) {
    SYMBOLWAHL wahl;
    SetzeAnfangsWahl(wahl);
    if (aendern) aendern(wahl);
    return wahl;
}

// Chooses the symbol kind in insert mode. Passing false switches to change mode, and a right click
// with this choice removes only entries of that kind.
SYMBOLWAHL Art(uint16_t art, bool einfuegen = true) {
    return Wahl([=](SYMBOLWAHL& w) {
        w.symbolArt = art;
        w.einfuegen = einfuegen;
    });
}

// By default the click is on the bottom line with the left button, automation is off, and the word
// list has only entry 0.
KLICKERGEBNIS Klick(const std::string& stimme, const SYMBOLWAHL& wahl, int64_t zeit,
                    int position = posE1, bool rechts = false,
                    const GRAPHIKEDIT& einstellungen = OhneAutomatik()) {
    return GraphikKlick(Noten(stimme), wahl, {zeit, position, rechts}, einstellungen, {" "});
}

struct FALL {
    const char* name;
    std::string vorher;
    SYMBOLWAHL wahl;
    int64_t zeit;
    int position;
    bool rechts;
    std::string nachher; // empty: nothing happens, the editor beeps
};

// A refused click must also return an empty voice, not the unchanged one. An accepted click must
// report a kind other than Nichts and match the expected text.
void Pruefe(const FALL& f) {
    const KLICKERGEBNIS e = Klick(f.vorher, f.wahl, f.zeit, f.position, f.rechts);
    if (f.nachher.empty()) {
        EXPECT_EQ(e.art, KLICKART::Nichts) << f.name;
        EXPECT_TRUE(e.noten.empty()) << f.name;
    } else {
        EXPECT_NE(e.art, KLICKART::Nichts) << f.name;
        EXPECT_EQ(NotenText(e.noten), f.nachher) << f.name;
    }
}

TEST(GraphikKlick, NotenEinfuegen) {
    // notenWert 3 produces an eighth and 8 a half rest, as the rows using these choices show.
    const SYMBOLWAHL achtelNote = Wahl([](SYMBOLWAHL& w) { w.notenWert = 3; });
    const SYMBOLWAHL halbePause = Wahl([](SYMBOLWAHL& w) { w.notenWert = 8; });
    // Distances count from the previous entry, and an insert keeps later onsets. In the gap case,
    // c1/2 is at 0 and d1/2 at 1/2; a click at 48 puts g 1/8 after c, and d's distance shrinks
    // from 1/2 to 3/8, so d still starts at 48 + 144 = 192.
    const FALL faelle[] = {
        {"leerer Schlag hinter der letzten Note", anfang + "p/4 c1/4:1/4", Wahl(),
         viertel + 2 * achtel, posE1, false, anfang + "p/4 c1/4:1/4 e1/4:1/4"},
        {"in die Luecke zwischen zwei Noten", anfang + "c1/2 d1/2:1/2", Wahl(), achtel, posG1,
         false, anfang + "c1/2 g1/4:1/8 d1/2:3/8"},
        {"auf den Einsatz einer Note: Akkord", anfang + "c1/4 d1/4:1/4", Wahl(), viertel, posH1,
         false, anfang + "c1/4 h1/4:1/4 d1/4:0/2"},
        {"Akkord mit der ersten Note", anfang + "c1/4", achtelNote, 0, posG1, false,
         anfang + "g1/8:0/2 c1/4"},
        {"erste Rasterlinie einer neuen Stimme", anfang, Wahl(), 0, posC1, false,
         anfang + "c1/4:0/2"},
        {"eine Pause nimmt der Note den Platz", anfang + "c1/4 p/4:1/4 d1/4:1/4", Wahl(), viertel,
         posG1, false, anfang + "c1/4 g1/4:1/4 d1/4:1/4"},
        {"die erste Pause ebenso", anfang + "p/2 d1/4:1/2", Wahl(), 0, posG1, false,
         anfang + "g1/4:0/2 d1/4:1/2"},
        {"Pause einfuegen", anfang + "c1/4", halbePause, viertel, posH1, false,
         anfang + "c1/4 p/2:1/4"},
        {"Vorzeichen aus der Tonart", "s k2 t m4/4 c1/4", Wahl(), viertel, 7, false,
         "s k2 t m4/4 c1/4 h/4:1/4"},
        {"Vorzeichen der Tonart ab dem Klick", "s k0 t m4/4 c1/4 k2:1/4", Wahl(), viertel, 11,
         false, "s k0 t m4/4 c1/4 k2:1/4 fis1/4"},
        {"gewaehltes Vorzeichen", "s k2 t m4/4 c1/4",
         Wahl([](SYMBOLWAHL& w) { w.mitVorzeichen = 1, w.vorzeichenWahl = 1; }), viertel, posC1,
         false, "s k2 t m4/4 c1/4 ces1/4:1/4"},
        {"punktiert", anfang + "c1/4", Wahl([](SYMBOLWAHL& w) { w.mitPunkt = 1, w.punkt = 2; }),
         viertel, posC1, false, anfang + "c1/4 c1/4..:1/4"},
        {"Triole", anfang + "c1/4", Wahl([](SYMBOLWAHL& w) { w.mitPunkt = 1, w.punkt = 0; }),
         viertel, posC1, false, anfang + "c1/4 c1/6:1/4"},
        {"Bassschluessel am Klick", "s k0 t m4/4 c1/4 s:1/4", Wahl(), viertel, posE1, false,
         "s k0 t m4/4 c1/4 s:1/4 e1/4"},
    };
    for (const auto& f : faelle) Pruefe(f);
}

TEST(GraphikKlick, NotenzeichenDerNeuenNote) {
    auto wahl = Wahl([](SYMBOLWAHL& w) {
        w.mitBindung = 1, w.bindungWahl = 2;
        w.mitDynamik = 1, w.dynamikWahl = 8;
        w.mitOrnament = 1, w.ornamentWahl = 11;
    });
    // The new note is the last entry, because the voice held only the four opening entries before
    // the click.
    const auto note = Klick(anfang, wahl, achtel).noten.back();
    EXPECT_EQ(note.bindung(), 2);
    EXPECT_EQ(note.dynamik(), 8);
    EXPECT_EQ(note.ornament(), 11);
    const auto schlicht = Klick(anfang, Wahl(), achtel).noten.back();
    EXPECT_EQ(schlicht.bindung(), BINDUNG_KEINE);
    EXPECT_EQ(schlicht.dynamik(), DYNAMIK_KEINE);
    EXPECT_EQ(schlicht.ornament(), 0);
    // a rest takes none of the marks, and says so as the text editor writes "none", so that
    // it lists there as a plain rest, not with a slur's start and ppp
    wahl.notenWert = 9;
    // The expected rest is built by hand: distance 1/8 for the click at `achtel`, and slur and
    // dynamic set explicitly to "none" rather than left at their defaults.
    NOTE pause = NeuePause(4);
    pause.abstandZaehler(1), pause.abstandNenner(8);
    pause.bindung(BINDUNG_KEINE), pause.dynamik(DYNAMIK_KEINE);
    const NOTE gesetzt = Klick(anfang, wahl, achtel).noten.back();
    EXPECT_EQ(gesetzt, pause);
    // The entry is rendered as the text editor's line; neither a slur text nor "ppp" may show up
    // in it.
    const std::string zeile = TEditZeile(gesetzt, 5, {" "});
    EXPECT_EQ(zeile.find("Bin."), std::string::npos) << zeile;
    EXPECT_EQ(zeile.find("ppp"), std::string::npos) << zeile;
}

TEST(GraphikKlick, AendernModus) {
    const SYMBOLWAHL aendern = Art(ART_NOTE, false);
    const SYMBOLWAHL achtel = Wahl([](SYMBOLWAHL& w) { w.einfuegen = 0, w.notenWert = 3; });
    // mitWert 0 keeps each note's value and pitch, so only the dot choice is applied; punkt 1
    // gives a dot and punkt 0 a triplet.
    const SYMBOLWAHL ohneWert = Wahl([](SYMBOLWAHL& w) {
        w.einfuegen = 0, w.mitWert = 0;
        w.mitPunkt = 1, w.punkt = 1;
    });
    // In change mode the click alters the entries at its onset instead of adding one. Both chord
    // notes at time 0 become g1/8, while d keeps its distance 1/2 and so its onset.
    const FALL faelle[] = {
        {"Akkord bekommt Tonhoehe und Wert", anfang + "c1/2 e1/2 d1/4:1/2", achtel, 0, posG1, false,
         anfang + "g1/8 g1/8 d1/4:1/2"},
        {"leere Stelle: nichts", anfang + "c1/2", aendern, viertel, posG1, false, ""},
        {"nur ein Schluessel dort: nichts", anfang + "c1/4 s:1/4", aendern, viertel, posG1, false,
         ""},
        {"Note wird Pause", anfang + "c1/4",
         Wahl([](SYMBOLWAHL& w) { w.einfuegen = 0, w.notenWert = 8; }), 0, posG1, false,
         anfang + "p/2"},
        {"Pause wird Note", anfang + "p/2", aendern, 0, posG1, false, anfang + "g1/4"},
        {"ohne Wert bleiben Tonhoehe und Versetzung", anfang + "fis1/4", ohneWert, 0, posG1, false,
         anfang + "fis1/4."},
        {"Triole wird punktiert", anfang + "c1/6", ohneWert, 0, posG1, false, anfang + "c1/4."},
        {"Punkt wird Triole", anfang + "c1/4.",
         Wahl([](SYMBOLWAHL& w) { w.einfuegen = 0, w.mitWert = 0, w.mitPunkt = 1, w.punkt = 0; }),
         0, posG1, false, anfang + "c1/6"},
    };
    for (const auto& f : faelle) Pruefe(f);
}

// A right click removes only entries of the chosen kind at the clicked time.
TEST(GraphikKlick, RechtsklickEntferntNurDieGewaehlteArt) {
    // When the note and rest at 96 are removed, e's distance grows from 1/4 to 1/2, so e still
    // starts at 192. The opening key cannot be removed, but the opening metre can.
    const FALL faelle[] = {
        {"Note am Klick, Schluessel bleibt", anfang + "c1/4 s:1/4 d1/4 e1/4:1/4", Art(ART_NOTE),
         viertel, 0, true, anfang + "c1/4 s:1/4 e1/4:1/4"},
        {"alle Noten und Pausen am Klick", anfang + "c1/4 d1/4:1/4 p/4 e1/4:1/4", Art(ART_NOTE),
         viertel, 0, true, anfang + "c1/4 e1/4:1/2"},
        {"Schluessel am Klick, Note bleibt", anfang + "c1/4 s:1/4 d1/4", Art(ART_SCHLUESSEL),
         viertel, 0, true, anfang + "c1/4 d1/4:1/4"},
        {"Tonart am Anfang der Stimme: nichts", anfang + "c1/4", Art(ART_VORZEICHEN), 0, 0, true,
         ""},
        {"spaetere Tonart", anfang + "c1/4 k2:1/4 d1/4", Art(ART_VORZEICHEN), viertel, 0, true,
         anfang + "c1/4 d1/4:1/4"},
        {"Takt am Anfang ist entfernbar", anfang + "c1/4", Art(ART_TAKT), 0, 0, true,
         "s k0 t c1/4"},
        {"nichts dieser Art dort", anfang + "c1/4 d1/4:1/4", Art(ART_TAKTSTRICH), viertel, 0, true,
         ""},
        {"Liedtext jeder Position", anfang + "c1/4 l", Art(ART_LIEDTEXT), 0, 0, true,
         anfang + "c1/4"},
    };
    for (const auto& f : faelle) Pruefe(f);
}

TEST(GraphikKlick, SchluesselUndTonart) {
    // a clef where none is: sorted in front of the note
    auto e = Klick(anfang + "c1/4 d1/4:1/4",
                   Wahl([](SYMBOLWAHL& w) { w.symbolArt = ART_SCHLUESSEL, w.schluesselWahl = 6; }),
                   viertel);
    // Index 4 is c and index 5 the new clef, which stands before d at the same time; d's distance
    // is therefore 0.
    ASSERT_EQ(NotenText(e.noten), anfang + "c1/4 s:1/4 d1/4:0/2");
    EXPECT_EQ(e.noten[5].schluessel(), 6);
    EXPECT_EQ(e.noten[5].oktavVerschiebung(), 0);
    EXPECT_TRUE(e.schluesselOderTonart);
    // a second clef at that time changes the first one and keeps its octave shift
    auto stimme = Noten(anfang + "c1/4");
    // The octave shift set on the opening clef must survive when a second clef chosen at time 0
    // changes that clef in place.
    stimme[0].oktavVerschiebung(-1);
    auto zweiter = GraphikKlick(
        stimme, Wahl([](SYMBOLWAHL& w) { w.symbolArt = ART_SCHLUESSEL, w.schluesselWahl = 3; }),
        {0, 0, false}, OhneAutomatik(), {" "});
    ASSERT_EQ(NotenText(zweiter.noten), anfang + "c1/4");
    EXPECT_EQ(zweiter.noten[0].schluessel(), 3);
    EXPECT_EQ(zweiter.noten[0].oktavVerschiebung(), -1);
    // a key signature: changed in place at the start, inserted later
    auto tonart = Wahl([](SYMBOLWAHL& w) {
        w.symbolArt = ART_VORZEICHEN, w.vorzeichenAnzahl = 4, w.modusWahl = 1;
    });
    // At time 0 the opening key at index 1 is changed in place; at `halbe` a new key is inserted
    // 1/2 after c.
    auto vorn = Klick(anfang + "c1/4", tonart, 0);
    EXPECT_EQ(NotenText(vorn.noten), "s k-3 t m4/4 c1/4");
    EXPECT_EQ(vorn.noten[1].modus(), 1);
    EXPECT_EQ(NotenText(Klick(anfang + "c1/4", tonart, halbe).noten), anfang + "c1/4 k-3:1/2");
}

TEST(GraphikKlick, TaktTaktstrichTempoLiedtext) {
    const auto takt = [](int16_t zaehler, int32_t allaBreve) {
        return Wahl([=](SYMBOLWAHL& w) {
            w.symbolArt = ART_TAKT, w.taktZaehlerWahl = zaehler, w.taktNennerWahl = 8;
            w.allaBreve = allaBreve;
        });
    };
    const auto strich = [](uint16_t stil) {
        return Wahl([=](SYMBOLWAHL& w) { w.symbolArt = ART_TAKTSTRICH, w.taktstrichWahl = stil; });
    };
    const auto tempo =
        Wahl([](SYMBOLWAHL& w) { w.symbolArt = ART_TEMPO, w.tempoWert = 3, w.tempoWahl = 90; });
    const auto text = [](uint16_t position) {
        return Wahl([=](SYMBOLWAHL& w) {
            w.symbolArt = ART_LIEDTEXT, w.textPositionWahl = position;
            w.erstesWortWahl = 2, w.wortAnzahlWahl = 3;
        });
    };
    // The expected texts show that a bar line of style 0 at 2/2 is restyled, while style 7 is
    // inserted behind it. Placing style 2 where style 7 stands inserts a new line in front and
    // keeps the 7. A negative metre numerator is refused.
    const FALL faelle[] = {
        {"Takt geaendert", anfang + "c1/4", takt(6, 0), 0, 0, false, "s k0 t m6/8 c1/4"},
        {"Takt eingefuegt", anfang + "c1/1", takt(3, 0), 2 * halbe, 0, false,
         anfang + "c1/1 m3/8:2/2"},
        {"alla breve", anfang + "c1/4", takt(6, 1), 0, 0, false, "s k0 t mA c1/4"},
        {"Zaehler ausserhalb 1 bis 250", anfang + "c1/4", takt(-3, 0), 0, 0, false, ""},
        {"Taktstrich aendert den vorhandenen", anfang + "c1/1 |0:2/2 d1/4", strich(3), 2 * halbe, 0,
         false, anfang + "c1/1 |3:2/2 d1/4"},
        {"erste Klammer kommt hinter den Strich", anfang + "c1/1 |0:2/2 d1/4", strich(7), 2 * halbe,
         0, false, anfang + "c1/1 |0:2/2 |7 d1/4"},
        {"Klammer wird nicht zum Strich", anfang + "c1/1 |7:2/2 d1/4", strich(2), 2 * halbe, 0,
         false, anfang + "c1/1 |2:2/2 |7:0/2 d1/4"},
        {"Tempo eingefuegt vor die Note", anfang + "c1/4 d1/4:1/4", tempo, viertel, 0, false,
         anfang + "c1/4 t:1/4 d1/4:0/2"},
        {"Liedtext hinter die Note", anfang + "c1/4 d1/4:1/4", text(0), viertel, 0, false,
         anfang + "c1/4 d1/4:1/4 l"},
        {"Liedtext gleicher Position geaendert", anfang + "c1/4 l", text(0), 0, 0, false,
         anfang + "c1/4 l"},
    };
    for (const auto& f : faelle) Pruefe(f);

    // Index 2 is the tempo entry of `anfang`, changed in place by a click at time 0; the choice's
    // values arrive as 90 and 8.
    auto tempoGeaendert = Klick(anfang, tempo, 0).noten[2];
    EXPECT_EQ(tempoGeaendert.geschwindigkeit(), 90);
    EXPECT_EQ(tempoGeaendert.tempoLaenge(), 8);
    // a reference of another position is a second one
    auto oben = Klick(anfang + "c1/4 l", text(2), 0).noten;
    ASSERT_EQ(NotenText(oben), anfang + "c1/4 l:0/2 l");
    EXPECT_EQ(oben[5].textPosition(), 2);
    EXPECT_EQ(oben[5].erstesWort(), 2);
    EXPECT_EQ(oben[5].wortAnzahl(), 3);
    EXPECT_EQ(oben[6].erstesWort(), 1);
}

TEST(GraphikKlick, OrdnungUndDoppelte) {
    // a clef placed where bar line, key and note stand goes to the front of that time
    auto e = Klick(anfang + "c1/1 |0:2/2 k1 d1/4",
                   Wahl([](SYMBOLWAHL& w) { w.symbolArt = ART_SCHLUESSEL; }), 2 * halbe);
    // The new clef goes to the front of everything at 2/2, and the key then stands before the bar
    // line.
    EXPECT_EQ(NotenText(e.noten), anfang + "c1/1 s:2/2 k1 |0:0/2 d1/4");
    // a click into a time that holds two clefs keeps the first only; the others keep their onset
    auto doppelt = Klick(anfang + "c1/1 s:2/2 s m3/4 m2/4 d1/4 e1/4:1/4", Wahl(), 2 * halbe, posG1);
    EXPECT_EQ(NotenText(doppelt.noten), anfang + "c1/1 s:2/2 m3/4 g1/4 d1/4 e1/4:1/4");
    // a clef that the automatic spacing moves onto the opening one replaces it
    GRAPHIKEDIT abstaende = OhneAutomatik();
    // With spacing on, the clef clicked at `achtel` is moved to time 0, where it replaces the
    // opening clef instead of adding a fifth entry.
    abstaende.autoAbstaende = 1;
    auto neu = Klick(
        anfang, Wahl([](SYMBOLWAHL& w) { w.symbolArt = ART_SCHLUESSEL, w.schluesselWahl = 6; }),
        achtel, 0, false, abstaende);
    ASSERT_EQ(NotenText(neu.noten), "s k0 t m4/4");
    EXPECT_EQ(neu.noten[0].schluessel(), 6);
}

// With the automatic settings on, a click gives what placing the entry by hand and running the
// spacing and bar line tools over the voice gives.
TEST(GraphikKlick, AutomatikWieVonHand) {
    const GRAPHIKEDIT automatik = StandardGraphikEdit();
    struct AUTOFALL {
        const char* name;
        std::string vorher;
        SYMBOLWAHL wahl;
        int64_t zeit;
        bool rechts;
        std::string vonHand; // the voice as the click leaves it before the tools run
    } faelle[] = {
        {"Note weit hinter der letzten", anfang + "c1/2 d1/2:1/2", Wahl(), 3 * halbe, false,
         anfang + "c1/2 d1/2:1/2 e1/4:1/1"},
        {"Note in den zweiten Takt", anfang + "c1/2 d1/2:1/2 |0:1/2 e1/2", Wahl(), 5 * halbe, false,
         anfang + "c1/2 d1/2:1/2 |0:1/2 e1/2 e1/4:1/2"},
        {"Note entfernt", anfang + "c1/2 d1/4:1/2 e1/2:1/4 |0:1/4 f1/2:1/4", Art(ART_NOTE), halbe,
         true, anfang + "c1/2 e1/2:3/4 |0:1/4 f1/2:1/4"},
        {"Wert geaendert", anfang + "c1/2 d1/2:1/2 |0:1/2 e1/2",
         Wahl([](SYMBOLWAHL& w) { w.einfuegen = 0, w.notenWert = 3; }), 0, false,
         anfang + "e1/8 d1/2:1/2 |0:1/2 e1/2"},
    };
    for (const auto& f : faelle) {
        const auto e = Klick(f.vorher, f.wahl, f.zeit, posE1, f.rechts, automatik);
        // The hand-made voice is spaced first and then given bar lines, the same order the click's
        // automation is expected to follow.
        const auto vonHand =
            NotenMitTaktstrichen(*NotenAbstaendeKorrigiert(Noten(f.vonHand))).noten;
        EXPECT_EQ(NotenText(e.noten), NotenText(vonHand)) << f.name;
    }
    // where the new entry stands after the spacing, for the view and the cursor to follow it
    const auto spaeter = Klick(anfang + "c1/2", Wahl(), 3 * halbe, posE1, false, automatik);
    // The click at 3 * halbe lands at halbe once spacing closes the gap behind c1/2.
    EXPECT_EQ(spaeter.eingefuegtBei, halbe);
    EXPECT_EQ(spaeter.eingefuegt.typ(), TYP_E);
}

TEST(GraphikKlick, AutomatischerLiedtext) {
    GRAPHIKEDIT einstellungen = OhneAutomatik();
    einstellungen.autoTextTon = 1;
    // Text-per-note is on, so each note gets a lyric reference after it. Words are taken in order
    // from entry 1 of the list: c's reference gets word 1 and the new e gets word 2.
    const auto e = GraphikKlick(Noten(anfang + "c1/4"), Wahl(), {viertel, posE1, false},
                                einstellungen, {" ", "Lie", "be"});
    ASSERT_EQ(NotenText(e.noten), anfang + "c1/4 l e1/4:1/4 l");
    EXPECT_EQ(e.noten[5].erstesWort(), 1);
    EXPECT_EQ(e.noten[7].erstesWort(), 2);
}

TEST(GraphikKlick, UngueltigeStimmen) {
    // no entries, too few to protect, a distance that overflows: nothing crashes
    EXPECT_EQ(
        NotenText(GraphikKlick({}, Wahl(), {viertel, posE1, false}, OhneAutomatik(), {}).noten),
        "e1/4:1/4");
    // A voice with only clef and key still takes a note at time 0, but there is nothing to remove
    // with a right click.
    EXPECT_EQ(NotenText(Klick("s k0", Wahl(), 0, posE1).noten), "s k0 e1/4:0/2");
    EXPECT_EQ(Klick("s k0", Art(ART_NOTE), 0, posE1, true).art, KLICKART::Nichts);
    EXPECT_EQ(Klick(anfang, Wahl(), -achtel).art, KLICKART::Nichts);
    // a tempo that starts late: nothing can go in front of it
    EXPECT_EQ(Klick("s k0 t:1/4 m4/4", Wahl(), 0).art, KLICKART::Nichts);
    // A staff position far above the staff is limited to octave 15.
    EXPECT_EQ(Klick(anfang, Wahl(), 0, 500).noten.back().oktave(), 15);
    // a click so far behind the last entry that no distance can reach it
    EXPECT_EQ(Klick(anfang, Wahl(), 256 * 384).art, KLICKART::Nichts);
    EXPECT_EQ(Klick(anfang, Wahl(), 255 * 384).noten.size(), 5u);
}

} // namespace

namespace {

TEST(GraphikKlick, KlickStelle) {
    GRAPHIKEDIT e = StandardGraphikEdit(); // raster 1/8, 15 cells, one strip
    e.vertikal = 2;
    ANZEIGEN a;
    a.ersteStimme = 1;
    a.posGanze = 1;
    // The view shows voice 1 in the upper strip and voice 2 in the lower one, and starts one whole
    // note in. Hence each time is 384 plus the cell's offset.
    const GEOMETRIE g(e, a, 600, 400); // cells of 40 pixels, strips of 200
    const SPALTEN ohneRaeume(g, e, {});
    // x from 0 to 79 is margin, and each 40-pixel cell after it is one eighth of 48 ticks. x = 200
    // is cell 5, three cells past the margin, so the time is 384 + 144. y grows upward: y = 300 is
    // in the upper strip and y = 34 in the lower one.
    struct {
        const char* name;
        int x, y, stimmen;
        bool gefunden;
        uint8_t stimme;
        int64_t zeit;
        int position;
    } faelle[] = {
        {"obere Leiste, dritte Zelle", 85, 300, 3, true, 1, 384 + 0, 14},
        {"rechts in der Zelle", 119, 300, 3, true, 1, 384, 14},
        {"naechste Zelle", 120, 300, 3, true, 1, 384 + 48, 14},
        {"untere Leiste, weit unten", 200, 34, 3, true, 2, 384 + 144, 4},
        {"Rand", 79, 300, 3, false, 0, 0, 0},
        {"unter der letzten Stimme", 200, 100, 2, false, 0, 0, 0},
    };
    for (const auto& f : faelle) {
        const auto stelle = KlickStelle(g, ohneRaeume, a, f.stimmen, f.x, f.y, false);
        ASSERT_EQ(stelle.has_value(), f.gefunden) << f.name;
        if (!stelle) continue;
        EXPECT_EQ(stelle->stimme, f.stimme) << f.name;
        EXPECT_EQ(stelle->klick.zeit, f.zeit) << f.name;
        EXPECT_EQ(stelle->klick.position, f.position) << f.name;
    }
    // the staff's bottom line: position 10 is centred 11/30 of the strip above its bottom
    EXPECT_EQ(KlickStelle(g, ohneRaeume, a, 3, 200, 200 + 200 * 11 / 30, false)->klick.position,
              10);
    // With triplets on, the same kind of click lands on a multiple of 32 ticks, a third of a
    // quarter, instead of 48.
    e.triolen = 1;
    const GEOMETRIE triolen(e, a, 600, 400);
    EXPECT_EQ(KlickStelle(triolen, SPALTEN(triolen, e, {}), a, 3, 160, 300, false)->klick.zeit,
              384 + 32);
}

} // namespace

namespace {

TEST(GraphikKlick, TaktstrichBeiAutomatischenTaktstrichen) {
    GRAPHIKEDIT automatik = StandardGraphikEdit();
    // Spacing is off but automatic bar lines stay on, so the only added entries are the bar lines
    // the automation computes.
    automatik.autoAbstaende = 0;
    struct FALL {
        const char* name;
        uint16_t stil;
        int64_t zeit;
        std::string nachher;
        bool hinweis;
    };
    // A bar line of style 0 or 9 placed by hand is fixed as style 1, and a notice is returned. A
    // style the user chose, 3 here, is kept without a notice; the automation still adds its own
    // style 9 line after two quarters.
    const FALL faelle[] = {
        {"berechneter Stil mitten im Takt wird fester", 0, viertel,
         anfang + "c1/4 |1:1/4 d1/4:0/2 e1/4:1/4 |9:1/4 f1/4", true},
        {"gepunkteter ebenso", 9, viertel, anfang + "c1/4 |1:1/4 d1/4:0/2 e1/4:1/4 |9:1/4 f1/4",
         true},
        {"am Taktende wird der berechnete fest", 0, 4 * viertel,
         anfang + "c1/4 d1/4:1/4 |9:1/4 e1/4 f1/4:1/4 |1:1/4", true},
        {"eigener Stil bleibt", 3, viertel, anfang + "c1/4 |3:1/4 d1/4:0/2 |9:1/4 e1/4 f1/4:1/4",
         false},
    };
    const SYMBOLWAHL strich = Art(ART_TAKTSTRICH);
    for (const FALL& f : faelle) {
        SYMBOLWAHL wahl = strich;
        wahl.taktstrichWahl = f.stil;
        const auto e = GraphikKlick(Noten(anfang + "c1/4 d1/4:1/4 e1/4:1/4 f1/4:1/4"), wahl,
                                    {f.zeit, posE1, false}, automatik, {" "});
        EXPECT_EQ(NotenText(e.noten), f.nachher) << f.name;
        // A notice is expected exactly when the chosen style was replaced.
        EXPECT_EQ(!e.hinweis.empty(), f.hinweis) << f.name;
    }
}

} // namespace
