/*
 * Tests the toolbar selection record SYMBOLWAHL as the free functions change it: its starting
 * state, key commands given to ToolbarBefehl, clicks on switches and popups, meter-numerator text
 * entry, word-range choice and the mapping of typed characters and function keys to command
 * numbers. Each test or case starts from a fresh record made by SetzeAnfangsWahl, and commands
 * within a case build on one another. In the steps shown, `zeiger` is 3101 plus `notenWert` while
 * `mitWert` is 1, and 3100 when it is 0.
 */
#include "editors/toolbar_wahl.h"

#include <gtest/gtest.h>

namespace {

// Returns a new record in the starting state, so no case sees another case's changes.
SYMBOLWAHL Anfang() {
    SYMBOLWAHL wahl;
    SetzeAnfangsWahl(wahl);
    return wahl;
}

TEST(ToolbarWahl, Anfang) {
    const SYMBOLWAHL wahl = Anfang();
    EXPECT_EQ(wahl.einfuegen, 1);
    EXPECT_EQ(wahl.symbolArt, ART_NOTE);
    EXPECT_EQ(wahl.notenWert, 2);
    EXPECT_EQ(wahl.mitWert, 1);
    EXPECT_EQ(wahl.zeiger, 3103);
    EXPECT_EQ(wahl.dynamikWahl, 6);
    EXPECT_EQ(wahl.mitDynamik, 0);
    EXPECT_EQ(wahl.vorzeichenAnzahl, 7);
    EXPECT_EQ(wahl.taktZaehlerWahl, 4);
    EXPECT_EQ(wahl.tempoWahl, 120);
    EXPECT_EQ(wahl.textAusrichtungWahl, 2);
    EXPECT_EQ(wahl.wortAnzahlWahl, 1);
}

// Key commands one after another from the first choice, each with what the record holds then.
TEST(ToolbarWahl, Tasten) {
    // One command and the three fields expected right after it.
    struct SCHRITT {
        int befehl;
        uint16_t notenWert;
        int32_t mitWert;
        uint16_t zeiger;
    };
    // Steps within a case are cumulative. In "r dann n", 11510 (the r key per TastenBefehle) sets
    // value 9 and pointer 3110 = 3101 + 9, then 11509 (n) goes back to 2 and 3103.
    const struct {
        const char* name;
        std::vector<SCHRITT> schritte;
    } faelle[] = {
        {"r dann n", {{11510, 9, 1, 3110}, {11509, 2, 1, 3103}}},
        {"Ziffern waehlen Werte, auch bei Pausen",
         {{11514, 3, 1, 3104}, {11510, 10, 1, 3111}, {11512, 8, 1, 3109}, {11515, 11, 1, 3112}}},
        {"n bei Note im Einfuegemodus bleibt an", {{11509, 2, 1, 3103}}},
        {"Aendermodus: n schaltet den Wert",
         {{11501, 2, 1, 3103}, {11509, 2, 0, 3100}, {11509, 2, 1, 3103}}},
        {"Art waehlen", {{11503, 2, 1, 3100}, {11502, 2, 1, 3103}}},
    };
    for (const auto& f : faelle) {
        SYMBOLWAHL wahl = Anfang();
        for (const SCHRITT& s : f.schritte) {
            // Later steps rely on this command being accepted, so a rejection ends the test.
            ASSERT_TRUE(ToolbarBefehl(wahl, s.befehl)) << f.name;
            EXPECT_EQ(wahl.notenWert, s.notenWert) << f.name << " " << s.befehl;
            EXPECT_EQ(wahl.mitWert, s.mitWert) << f.name << " " << s.befehl;
            EXPECT_EQ(wahl.zeiger, s.zeiger) << f.name << " " << s.befehl;
        }
    }
    SYMBOLWAHL wahl = Anfang();
    // Numbers outside the toolbar's commands return false.
    EXPECT_FALSE(ToolbarBefehl(wahl, 11524));
    EXPECT_FALSE(ToolbarBefehl(wahl, 3213));
    // Choosing the lyric kind keeps insert mode on.
    ASSERT_TRUE(ToolbarBefehl(wahl, 11508));
    EXPECT_EQ(wahl.symbolArt, ART_LIEDTEXT);
    EXPECT_EQ(wahl.einfuegen, 1);
}

// A command that picks another value sets it and switches it on; giving the current value again
// toggles only the switch. Two "#" in a row leave value 3 but switch it off.
TEST(ToolbarWahl, WertOderSchalter) {
    SYMBOLWAHL wahl = Anfang();
    ToolbarBefehl(wahl, 11517); // "#"
    EXPECT_EQ(wahl.vorzeichenWahl, 3);
    EXPECT_EQ(wahl.mitVorzeichen, 1);
    ToolbarBefehl(wahl, 11517);
    EXPECT_EQ(wahl.vorzeichenWahl, 3);
    EXPECT_EQ(wahl.mitVorzeichen, 0);
    ToolbarBefehl(wahl, 11519); // "b"
    EXPECT_EQ(wahl.vorzeichenWahl, 1);
    EXPECT_EQ(wahl.mitVorzeichen, 1);
    ToolbarBefehl(wahl, 11516); // "v"
    EXPECT_EQ(wahl.mitVorzeichen, 0);
    ToolbarBefehl(wahl, 11521); // "." is already the value: switched on
    EXPECT_EQ(wahl.punkt, 1);
    EXPECT_EQ(wahl.mitPunkt, 1);
    ToolbarBefehl(wahl, 11525); // ")"
    EXPECT_EQ(wahl.bindungWahl, 2);
    EXPECT_EQ(wahl.mitBindung, 1);
    ToolbarBefehl(wahl, 11531); // "o"
    EXPECT_EQ(wahl.mitOrnament, 1);
    ToolbarBefehl(wahl, 11529); // ">"
    EXPECT_EQ(wahl.dynamikWahl, 4);
    EXPECT_EQ(wahl.mitDynamik, 1);
}

// "p" steps the dynamic down 3, 2, 1, 0 and then wraps to 3, and "f" steps up 7 to 10 and wraps to
// 7. Both switch the dynamic on, and "d" switches it off.
TEST(ToolbarWahl, DynamikStufen) {
    SYMBOLWAHL wahl = Anfang();
    std::vector<int> werte;
    for (int i = 0; i < 5; ++i) {
        ToolbarBefehl(wahl, 11530); // "p"
        werte.push_back(wahl.dynamikWahl);
    }
    EXPECT_EQ(werte, (std::vector<int>{3, 2, 1, 0, 3}));
    EXPECT_EQ(wahl.mitDynamik, 1);
    werte.clear();
    for (int i = 0; i < 5; ++i) {
        ToolbarBefehl(wahl, 11527); // "f"
        werte.push_back(wahl.dynamikWahl);
    }
    EXPECT_EQ(werte, (std::vector<int>{7, 8, 9, 10, 7}));
    ToolbarBefehl(wahl, 11526); // "d"
    EXPECT_EQ(wahl.mitDynamik, 0);
}

// After a note is inserted, accidental, dot and tie are one-note switches and go off, while the
// ornament stays on. Dynamic 6 stays on, as does a triplet dot. Dynamic 8 goes off.
TEST(ToolbarWahl, NachEingefuegterNote) {
    SYMBOLWAHL wahl = Anfang();
    wahl.mitVorzeichen = wahl.mitPunkt = wahl.mitBindung = wahl.mitDynamik = 1;
    wahl.mitOrnament = 1;
    ToolbarBefehl(wahl, befehlNachNote);
    EXPECT_EQ(wahl.mitVorzeichen, 0);
    EXPECT_EQ(wahl.mitPunkt, 0);
    EXPECT_EQ(wahl.mitBindung, 0);
    EXPECT_EQ(wahl.mitDynamik, 1) << "a crescendo goes on";
    EXPECT_EQ(wahl.mitOrnament, 1);
    EXPECT_EQ(wahl.punkt, 1) << "values stay";

    wahl.punkt = punktTriole, wahl.mitPunkt = 1;
    wahl.dynamikWahl = 8;
    ToolbarBefehl(wahl, befehlNachNote);
    EXPECT_EQ(wahl.mitPunkt, 1) << "a triplet goes on";
    EXPECT_EQ(wahl.mitDynamik, 0);
}

// With a note in insert mode the value switch stays on whatever is clicked. After the kind switch
// turns insert mode off, the value toggles and the pointer follows, 3103 to 3100. Alla breve and C
// meter exclude each other, so the last one clicked wins. Clef has no switch, and key signature
// has no switch object.
TEST(ToolbarWahl, Schalter) {
    SYMBOLWAHL wahl = Anfang();
    KlickeSchalter(wahl, TOOLFELD::Wert, false);
    EXPECT_EQ(wahl.mitWert, 1) << "a note inserted always takes its value";
    KlickeSchalter(wahl, TOOLFELD::Art, false);
    EXPECT_EQ(wahl.einfuegen, 0);
    EXPECT_EQ(wahl.zeiger, 3103);
    KlickeSchalter(wahl, TOOLFELD::Wert, false);
    EXPECT_EQ(wahl.mitWert, 0);
    EXPECT_EQ(wahl.zeiger, 3100);
    KlickeSchalter(wahl, TOOLFELD::Art, true);
    EXPECT_EQ(wahl.mitWert, 1);
    EXPECT_EQ(wahl.zeiger, 3103);
    KlickeSchalter(wahl, TOOLFELD::Schluessel, true); // no switch: nothing
    KlickeAllaBreve(wahl, true);
    KlickeCTakt(wahl, true);
    EXPECT_EQ(wahl.allaBreve, 0);
    EXPECT_EQ(wahl.cTakt, 1);
    EXPECT_EQ(Schalter(wahl, TOOLFELD::Tonart), nullptr);
}

// A popup closed with false leaves the switch as it was, and one closed with true takes the set
// value and switches it on. Picking the meter kind turns insert mode back on. Value 12 gives
// pointer 3101 + 12 = 3113. The final loop expects more than two choices in every field.
TEST(ToolbarWahl, Popup) {
    SYMBOLWAHL wahl = Anfang();
    wahl.mitOrnament = 0;
    UebernimmPopup(wahl, TOOLFELD::Ornament, false);
    EXPECT_EQ(wahl.mitOrnament, 0) << "opened and closed without a pick";
    SetzeWert(wahl, TOOLFELD::Ornament, 11);
    UebernimmPopup(wahl, TOOLFELD::Ornament, true);
    EXPECT_EQ(wahl.ornamentWahl, 11);
    EXPECT_EQ(wahl.mitOrnament, 1);

    KlickeSchalter(wahl, TOOLFELD::Art, false);
    SetzeWert(wahl, TOOLFELD::Art, ART_TAKT);
    UebernimmPopup(wahl, TOOLFELD::Art, true);
    EXPECT_EQ(wahl.einfuegen, 1);
    EXPECT_EQ(wahl.zeiger, 3100);
    SetzeWert(wahl, TOOLFELD::Art, ART_NOTE);
    wahl.mitWert = 0;
    UebernimmPopup(wahl, TOOLFELD::Art, false);
    EXPECT_EQ(wahl.mitWert, 1);
    SetzeWert(wahl, TOOLFELD::Wert, 12);
    UebernimmPopup(wahl, TOOLFELD::Wert, true);
    EXPECT_EQ(wahl.zeiger, 3113);
    for (int f = 0; f < toolfeldAnzahl; ++f)
        EXPECT_GT(WertAnzahl(static_cast<TOOLFELD>(f)), 2) << f;
}

// The text is read as leading digits, so "12x" gives 12 and " 9" gives 9. Results from 1 to 250
// are taken. Empty text, "0" and "x" keep 4 silently, while "300", "251" and "-3" keep 4 and
// return true to ask for a message. Every call sets the denominator and clears alla breve, and
// setting only the denominator clears C meter.
TEST(ToolbarWahl, TaktZaehler) {
    struct {
        const char* text;
        int16_t zaehler;
        bool meldung;
    } faelle[] = {
        {"300", 4, true}, {"7", 7, false},    {"", 4, false},  {"0", 4, false}, {"250", 250, false},
        {"251", 4, true}, {"12x", 12, false}, {"x", 4, false}, {"-3", 4, true}, {" 9", 9, false},
    };
    for (const auto& f : faelle) {
        SYMBOLWAHL wahl = Anfang();
        wahl.allaBreve = 1;
        EXPECT_EQ(SetzeTaktZaehlerText(wahl, f.text, 8), f.meldung) << f.text;
        EXPECT_EQ(wahl.taktZaehlerWahl, f.zaehler) << f.text;
        EXPECT_EQ(wahl.taktNennerWahl, 8) << f.text;
        EXPECT_EQ(wahl.allaBreve, 0) << f.text;
    }
    SYMBOLWAHL wahl = Anfang();
    wahl.cTakt = 1;
    SetzeTaktNenner(wahl, 16);
    EXPECT_EQ(wahl.taktNennerWahl, 16);
    EXPECT_EQ(wahl.cTakt, 0);
}

// A last word before the first one pulls the first one down to it: 8 then 5 gives 5 to 5 with
// count 1. Then 5 to 9 counts 9 − 5 + 1 = 5 words.
TEST(ToolbarWahl, Wortlisten) {
    SYMBOLWAHL wahl = Anfang();
    auto listen = WaehleErstesWort(wahl, 8);
    EXPECT_EQ(listen.letztes, 8);
    listen = WaehleLetztesWort(wahl, 8, 5);
    EXPECT_EQ(listen.erstes, 5);
    EXPECT_EQ(listen.letztes, 5);
    EXPECT_EQ(wahl.erstesWortWahl, 5);
    EXPECT_EQ(wahl.wortAnzahlWahl, 1);
    listen = WaehleLetztesWort(wahl, 5, 9);
    EXPECT_EQ(wahl.erstesWortWahl, 5);
    EXPECT_EQ(wahl.wortAnzahlWahl, 5);
}

} // namespace

namespace {

// With false as the second argument, digits such as '4' give no command but letters such as 'n'
// still do. Unmapped characters and function key 10 give 0.
TEST(ToolbarWahl, TastenBefehle) {
    const std::pair<char, int> zeichen[] = {{'n', 11509}, {'r', 11510}, {'1', 11511}, {'6', 11515},
                                            {'v', 11516}, {'b', 11519}, {'3', 11520}, {'(', 11523},
                                            {')', 11525}, {'f', 11527}, {'<', 11528}, {'o', 11531}};
    for (auto [z, befehl] : zeichen) EXPECT_EQ(ZeichenBefehl(z, true), befehl) << z;
    EXPECT_EQ(ZeichenBefehl('4', false), 0);
    EXPECT_EQ(ZeichenBefehl('n', false), 11509);
    EXPECT_EQ(ZeichenBefehl('x', true), 0);
    EXPECT_EQ(ZeichenBefehl('\x01', true), 0);
    EXPECT_EQ(FunktionstastenBefehl(12), 11501);
    EXPECT_EQ(FunktionstastenBefehl(4), 11502);
    EXPECT_EQ(FunktionstastenBefehl(9), 11507);
    EXPECT_EQ(FunktionstastenBefehl(11), 11508);
    EXPECT_EQ(FunktionstastenBefehl(10), 0);
}

} // namespace
