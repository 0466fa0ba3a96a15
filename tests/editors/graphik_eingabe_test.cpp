/*
 * Tests keyboard entry in the graphic editor. Tippe feeds a string of keys one at a time to the
 * note, rest, step and accidental functions, and each call's result voice and cursor become the
 * input for the next key. The voice's text form is then compared with the expected one. The table
 * covers these cases: how near a new pitch lands, the key signature, steps, octaves and the limits
 * on accidentals. The other tests check toolbar choices, cursor lookup and the end of a voice.
 */
#include "editors/graphik_eingabe.h"

#include "editors/toolbar_wahl.h"
#include "tests/support/noten_text.h"

#include <gtest/gtest.h>

namespace {

// Clef, key with no accidentals, tempo and 4/4 metre, at indices 0 to 3, so the first typed entry
// becomes index 4.
const std::string anfang = "s k0 t m4/4 ";

// Automatic spacing and bar lines are switched off, so each expected text shows only what the key
// itself changed.
GRAPHIKEDIT OhneAutomatik() {
    GRAPHIKEDIT einstellungen = StandardGraphikEdit();
    einstellungen.autoAbstaende = einstellungen.autoTaktstriche = 0;
    return einstellungen;
}

// Types `tasten` one after another into `stimme` from time 0, as the editor would: letters,
// ' ' a rest, '^' / 'v' a step up / down, '>' / '<' an octave up / down, '+' / '-' accidentals.
// Returns the voice, or "nichts" behind the key that changed nothing.
std::string Tippe(std::vector<NOTE> noten, const std::string& tasten, SYMBOLWAHL wahl = {}) {
    // A choice that is still default-built is recognised by zeiger being 0 and gets the starting
    // choice; a choice made through the toolbar is kept as passed.
    if (wahl.zeiger == 0) SetzeAnfangsWahl(wahl); // a quarter note
    const GRAPHIKEDIT einstellungen = OhneAutomatik();
    // A word list holding only entry 0, the same single-entry list the click tests pass.
    const std::vector<std::string> wortliste{" "};
    // Typing starts at time 0, with CursorBei's second argument set to 0.
    GEDIT_CURSOR cursor = CursorBei(noten, 0, 0);
    for (char taste : tasten) {
        // The context is rebuilt for each key because `noten` is replaced after every key that
        // succeeds.
        const TASTENKONTEXT k{noten, wahl, einstellungen, wortliste};
        TASTENERGEBNIS e;
        switch (taste) {
        case ' ':
            e = TippePause(k, cursor);
            break;
        case '^':
        case 'v':
            // One staff step; the key signature then supplies the accidental, as the k1 case shows
            // when e turns into fis.
            e = VersetzeNote(k, cursor, taste == '^' ? 1 : -1);
            break;
        case '>':
        case '<':
            // Seven staff steps make one octave.
            e = VersetzeNote(k, cursor, taste == '>' ? 7 : -7);
            break;
        case '+':
        case '-':
            e = AendereVersetzung(k, cursor, taste == '+' ? 1 : -1);
            break;
        default:
            e = TippeNote(k, cursor, taste);
        }
        // Typing stops at the first key whose result kind is Nichts, and the voice as it stood
        // before that key is returned. For example, "c---" gives ceses followed by nichts, because
        // the third '-' is refused.
        if (e.klick.art == KLICKART::Nichts) return NotenText(noten) + " nichts";
        // The result carries the whole new voice and the cursor that the next key starts from.
        noten = e.klick.noten;
        cursor = e.cursor;
    }
    return NotenText(noten);
}

std::string Tippe(const std::string& stimme, const std::string& tasten, SYMBOLWAHL wahl = {}) {
    return Tippe(Noten(stimme), tasten, wahl);
}

TEST(GraphikEingabe, Tastenfolgen) {
    struct FALL {
        const char* name;
        std::string vorher, tasten, nachher;
    };
    const FALL faelle[] = {
        {"ohne Note davor: nahe der Mittellinie", anfang, "c", anfang + "c2/4:0/2"},
        {"jede Note nahe der vorigen, der Cursor dahinter", anfang, "cdhg",
         anfang + "c2/4:0/2 d2/4:1/4 h1/4:1/4 g1/4:1/4"},
        {"b ist das erniedrigte h", anfang, "cb", anfang + "c2/4:0/2 b1/4:1/4"},
        {"Tonart gibt die Vorzeichen", "s k2 t m4/4 ", "fc", "s k2 t m4/4 fis1/4:0/2 cis1/4:1/4"},
        {"Pause mit der Leertaste", anfang, "c c", anfang + "c2/4:0/2 p/4:1/4 c2/4:1/4"},
        {"hoch und runter um Stufen", anfang, "c^^v", anfang + "d2/4:0/2"},
        {"Stufe nimmt die Tonart", "s k1 t m4/4 ", "e^", "s k1 t m4/4 fis2/4:0/2"},
        {"Oktaven behalten das Vorzeichen", anfang, "c+><<", anfang + "cis1/4:0/2"},
        {"Vorzeichen bis zum Doppelkreuz", anfang, "c++", anfang + "cisis2/4:0/2"},
        {"weiter geht es nicht", anfang, "c--", anfang + "ceses2/4:0/2"},
        {"ohne aktuelle Note", anfang, "^", anfang + "nichts"},
        {"Note ersetzt die Pause am Cursor", anfang + "p/4:0/2", "e", anfang + "e2/4:0/2"},
    };
    // Each case's name is printed with a failure, so a broken row can be found in the table.
    for (const FALL& f : faelle) EXPECT_EQ(Tippe(f.vorher, f.tasten), f.nachher) << f.name;
    // Two flats is the lower limit, so the third '-' is refused and the two-flat voice is kept.
    EXPECT_EQ(Tippe(anfang, "c---"), anfang + "ceses2/4:0/2 nichts");
    // Starting from c2, seven '>' reach c9; the eighth is refused and typing stops there.
    EXPECT_EQ(Tippe(anfang, "c>>>>>>>>>"), anfang + "c9/4:0/2 nichts");
    // under the bass clef the middle line is d: c is the small c below it
    auto bass = Noten(anfang);
    // Index 0 is the opening clef of `anfang`, so this swaps the clef while keeping the key, tempo
    // and metre.
    bass[0] = NeuerSchluessel(6);
    EXPECT_EQ(Tippe(bass, "c"), anfang + "c/4:0/2");
}

TEST(GraphikEingabe, WertAusDerToolbar) {
    SYMBOLWAHL wahl;
    SetzeAnfangsWahl(wahl);
    ToolbarBefehl(wahl, 11514); // "8": eighths
    ToolbarBefehl(wahl, 11510); // "r": the rest of it; a letter still types a note
    ToolbarBefehl(wahl, 11521); // ".": dotted
    // d's distance of 3/16 is the length of a dotted eighth, 1/8 + 1/16, so each typed note
    // follows the previous one by the chosen value.
    EXPECT_EQ(Tippe(anfang, "cd", wahl), anfang + "c2/8.:0/2 d2/8.:3/16");
    ToolbarBefehl(wahl, 11517); // "#" for the next note
    // The key signature has no accidentals, so the sharp on g comes only from the toolbar choice.
    EXPECT_EQ(Tippe(anfang, "g", wahl), anfang + "gis1/8.:0/2");
}

TEST(GraphikEingabe, CursorUndStimmenende) {
    const auto noten = Noten(anfang + "c1/4:0/2 e1/4 g1/2:1/4");
    const GEDIT_CURSOR auf = CursorBei(noten, 2, 96);
    EXPECT_EQ(auf.stimme, 2);
    ASSERT_TRUE(auf.note);
    EXPECT_EQ(auf.note->typ, TYP_G); // the last note of the chord
    // No entry starts at time 48, so the cursor there has no current note.
    EXPECT_FALSE(CursorBei(noten, 0, 48).note);
    // A negative time is clamped to the start of the voice.
    EXPECT_EQ(CursorBei(noten, 0, -10).zeit, 0);
    // The end is the last onset, 96, plus the half note's 192 ticks; a quarter note is therefore
    // 96 ticks.
    EXPECT_EQ(StimmenEnde(noten), 96 + 192);
    EXPECT_EQ(BuchstabeVonTaste('h'), TYP_H);
    // A key that names no note letter gives -1.
    EXPECT_EQ(BuchstabeVonTaste('x'), -1);
}

} // namespace
