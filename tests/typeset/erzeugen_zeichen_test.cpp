#include "tests/typeset/erzeugen_umgebung.h"
#include "typeset/erzeugen_satz.h"

#include <gtest/gtest.h>

namespace {

using ZeichenTest = ERZEUGEN_TEST;

std::string Gruppe(const std::string& faktor, const std::string& noten) {
    return "\n\\spacetextcount{}{" + faktor + "}" + noten + "\\enotes";
}

TEST_F(ZeichenTest, BalkenUeberAchtelnBisZumEndeIhresLaufs) {
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 8).N("d1", 8).N("e1", 8).N("f1", 8).N("g1", 4)),
              Gruppe("3", "\\Ibu0{!c}{!f}4\\qb0{!c}") + Gruppe("3", "\\qb0{!d}") +
                  Gruppe("3", "\\qb0{!e}") + Gruppe("3", "\\tbu0\\qb0{!f}") +
                  Gruppe("3", "\\qu{!g}"));
    // high notes turn the stems down; the slope goes from the lowest notes
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c2", 16).N("d2", 16).N("e2", 16)),
              Gruppe("2", "\\Ibbl0{!j}{!k}2\\qb0{!j}") + Gruppe("2", "\\qb0{!k}") +
                  Gruppe("3", "\\tbl0\\qb0{!l}"));
    // a fixed stem direction wins over the notes' height
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c2", 32).N("d2", 32).N("e2", 32), 1),
              Gruppe("2", "\\Ibbbu0{!j}{!l}2\\qb0{!j}") + Gruppe("2", "\\qb0{!k}") +
                  Gruppe("3", "\\tbu0\\qb0{!l}"));
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 64).N("d1", 64).N("e1", 64), 2),
              Gruppe("2", "\\Ibbbbl0{!c}{!d}2\\qb0{!c}") + Gruppe("2", "\\qb0{!d}") +
                  Gruppe("3", "\\tbl0\\qb0{!e}"));
    // an inner note beyond the line from the first notes toward the furthest later one would
    // sit on the beam: the beam runs level over the run's highest note
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 8).N("c3", 8).N("c1", 8).N("c1", 8).N("c1", 4), 1),
              Gruppe("3", "\\Ibu0{!q}{!q}4\\qb0{!c}") + Gruppe("3", "\\qb0{!q}") +
                  Gruppe("3", "\\qb0{!c}") + Gruppe("3", "\\tbu0\\qb0{!c}") +
                  Gruppe("3", "\\qu{!c}"));
}

TEST_F(ZeichenTest, WannKeinBalkenEntsteht) {
    // two eighths at the very end stay single, before a bar line they are beamed
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 8).N("d1", 8)),
              Gruppe("3", "\\cu{!c}") + Gruppe("3", "\\cu{!d}"));
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 8).N("d1", 8).Strich()),
              Gruppe("3", "\\Ibu0{!c}{!d}2\\qb0{!c}") + Gruppe("3", "\\tbu0\\qb0{!d}") +
                  "\\setdoubleBAR");
    // a rest ends the beam; the lone eighth after it gets none
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 8).N("d1", 8).P(8).N("e1", 8)),
              Gruppe("3", "\\Ibu0{!c}{!d}2\\qb0{!c}") + Gruppe("3", "\\tbu0\\qb0{!d}") +
                  Gruppe("3", "\\ds") + Gruppe("3", "\\cu{!e}"));
    // a change of value ends it, and the sixteenths start their own
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 8).N("d1", 8).N("e1", 16).N("f1", 16).N("g1", 16)),
              Gruppe("3", "\\Ibu0{!c}{!d}2\\qb0{!c}") + Gruppe("3", "\\tbu0\\qb0{!d}") +
                  Gruppe("2", "\\Ibbu0{!e}{!g}2\\qb0{!e}") + Gruppe("2", "\\qb0{!f}") +
                  Gruppe("3", "\\tbu0\\qb0{!g}"));
}

TEST_F(ZeichenTest, AkkordeImBalkenSchliessenErstNachDemLetztenTon) {
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 8).A("e1").N("d1", 8).A("f1").N("e1", 4)),
              Gruppe("3", "\\Ibu0{!e}{!f}2\\zq{!e}\\zq{!c}\\qb0{!e}") +
                  Gruppe("3", "\\tbu0\\zq{!f}\\zq{!d}\\qb0{!f}") + Gruppe("3", "\\qu{!e}"));
}

TEST_F(ZeichenTest, HoechstensSechsOffeneBalken) {
    std::vector<STIMM_ANGABE> stimmen;
    for (int i = 0; i < 7; ++i)
        stimmen.emplace_back(STIMMBAU().N("c1", 8).N("d1", 8).N("e1", 8).noten, i < 4 ? 1 : 2,
                             i < 4 ? i + 1 : i - 3);
    Satz(stimmen);
    const std::string erste = Koerper().substr(0, Koerper().find("\\enotes"));
    for (int nummer = 0; nummer < 6; ++nummer)
        EXPECT_NE(erste.find("\\Ibu" + std::to_string(nummer) + "{!c}{!e}2\\qb" +
                             std::to_string(nummer) + "{!c}"),
                  std::string::npos)
            << nummer;
    // the seventh staff (system 1, subsystem 1) is the last one written
    EXPECT_EQ(erste.substr(erste.rfind('|')), "|\\cu{!c}");
}

TEST_F(ZeichenTest, BoegenUndHaltebogen) {
    // stem down to stem up: the end moves a seventh above the anchor
    EXPECT_EQ(EinStimmig(STIMMBAU().N("h1", 4).Bindung(0).N("c1", 4).Bindung(2)),
              Gruppe("4", "\\isluru0{!i}\\ql{!i}") + Gruppe("3", "\\tslur0{!j}\\qu{!c}"));
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 4).Bindung(0).N("d1", 4).Bindung(2)),
              Gruppe("4", "\\islurd0{!c}\\qu{!c}") + Gruppe("3", "\\tslur0{!d}\\qu{!d}"));
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 4).Bindung(0).N("h1", 4).Bindung(2)),
              Gruppe("4", "\\islurd0{!c}\\qu{!c}") + Gruppe("3", "\\tslur0{!b}\\ql{!i}"));
    // an ornament pushes the slur's ends away from the note, never below the lowest position
    EXPECT_EQ(
        EinStimmig(STIMMBAU().N("c1", 4).Bindung(0).Ornament(9).N("d1", 4).Bindung(2).Ornament(9)),
        Gruppe("4", "\\lst {!c}\\islurd0{!N}\\qu{!c}") +
            Gruppe("3", "\\lst {!d}\\tslur0{!a}\\qu{!d}"));
    EXPECT_EQ(EinStimmig(STIMMBAU().N("C1", 4).Bindung(0).Ornament(9)),
              Gruppe("3", "\\lst {!`C}\\islurd0{!`A}\\qu{!`C}"));
    // a second start while one is open and an end without one change nothing
    EXPECT_EQ(EinStimmig(STIMMBAU()
                             .N("c1", 4)
                             .Bindung(2)
                             .N("d1", 4)
                             .Bindung(0)
                             .N("e1", 4)
                             .Bindung(0)
                             .N("f1", 4)
                             .Bindung(2)),
              Gruppe("4", "\\qu{!c}") + Gruppe("4", "\\islurd0{!d}\\qu{!d}") +
                  Gruppe("4", "\\qu{!e}") + Gruppe("3", "\\tslur0{!f}\\qu{!f}"));
}

TEST_F(ZeichenTest, BoegenVerschiedenerStimmenBekommenEigeneNummern) {
    Satz({{STIMMBAU().N("c1", 4).Bindung(0).N("d1", 4).Bindung(2).noten, 1, 1},
          {STIMMBAU().N("e1", 4).Bindung(0).N("f1", 4).Bindung(2).noten, 1, 2}});
    EXPECT_EQ(Koerper(), Gruppe("4", "\\islurd0{!e}\\qu{!e}|\\islurd1{!c}\\qu{!c}") +
                             Gruppe("3", "\\tslur0{!f}\\qu{!f}|\\tslur1{!d}\\qu{!d}"));
}

TEST_F(ZeichenTest, JedesOrnament) {
    struct FALL {
        uint8_t code;
        const char* aufwaerts; // on c1, stem up
        const char* abwaerts;  // on h1, stem down
    };
    const FALL faelle[] = {
        {1, "\\TrilleX {!m}1", "\\TrilleX {!l}1"},
        {14, "\\TrilleX {!m}2", "\\TrilleX {!l}2"},
        {15, "\\TrilleX {!m}3", "\\TrilleX {!l}3"},
        {16, "\\TrilleX {!m}4", "\\TrilleX {!l}4"},
        {17, "\\trilleX {!m}1", "\\trilleX {!l}1"},
        {18, "\\trilleX {!m}2", "\\trilleX {!l}2"},
        {19, "\\trilleX {!m}3", "\\trilleX {!l}3"},
        {20, "\\trilleX {!m}4", "\\trilleX {!l}4"},
        {2, "\\mordent {!M}", "\\mordent {!l}"},
        {3, "\\shake {!M}", "\\shake {!l}"},
        {4, "\\Shake {!M}", "\\Shake {!l}"},
        {5, "\\turn {!M}", "\\turn {!l}"},
        {6, "\\backturn {!M}", "\\backturn {!l}"},
        {7, "\\lpz {!c}", "\\upz {!i}"},
        {8, "\\lsf {!c}", "\\usf {!i}"},
        {9, "\\lst {!c}", "\\ust {!i}"},
        {10, "\\lppz {!c}", "\\uppz {!i}"},
        {11, "\\fermatadown {!c}", "\\fermataup {!i}"},
        {12, "\\DEP", "\\DEP"},
        {13, "\\PED", "\\PED"},
        {21, "\\Shakel {!M}", "\\Shakel {!l}"},
        {22, "\\Shakesw {!M}", "\\Shakesw {!l}"},
        {23, "\\Shakene {!M}", "\\Shakene {!l}"},
        {24, "\\Shakenw {!M}", "\\Shakenw {!l}"},
        {25, "\\arpeggio {!b}1", "\\arpeggio {!h}1"},
        {26, "\\arpeggio {!a}2", "\\arpeggio {!g}2"},
        {27, "\\arpeggio {!N}3", "\\arpeggio {!f}3"},
        {28, "\\arpeggio {!M}4", "\\arpeggio {!e}4"},
        {29, "\\arpeggio {!L}5", "\\arpeggio {!d}5"},
        {30, "\\arpeggio {!K}6", "\\arpeggio {!c}6"},
        {31, "\\Mordent {!M}", "\\Mordent {!l}"},
        {32, "\\lpzst {!c}", "\\upzst {!i}"},
        {33, "\\flageolett {!L}", "\\flageolett {!i}"},
        {34, "\\zcharnote {!l}{\\upbow}", "\\zcharnote {!k}{\\upbow}"},
        {35, "\\zcharnote {!l}{\\downbow}", "\\zcharnote {!k}{\\downbow}"},
        {0, "", ""},
        {36, "", ""},
    };
    for (const FALL& f : faelle) {
        EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 4).Ornament(f.code)),
                  Gruppe("3", f.aufwaerts + std::string("\\qu{!c}")))
            << int{f.code};
        EXPECT_EQ(EinStimmig(STIMMBAU().N("h1", 4).Ornament(f.code)),
                  Gruppe("3", f.abwaerts + std::string("\\ql{!i}")))
            << int{f.code};
    }
    EXPECT_EQ(EinStimmig(STIMMBAU().N("g1", 4).Ornament(1), 2),
              Gruppe("3", "\\TrilleX {!j}1\\ql{!g}"));
    // marks near the top of the staff range stay inside it
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c4", 4).Ornament(1), 1),
              Gruppe("3", "\\TrilleX {!z}1\\qu{!x}"));
}

TEST_F(ZeichenTest, ZeichenEinesAkkords) {
    // the last mark among the heads, unless the stemmed note has one of its own
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 4).A("e1").Ornament(9).A("g1")),
              Gruppe("3", "\\zq{!g}\\zq{!e}\\zq{!c}\\lst {!c}\\qu{!g}"));
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 4).A("e1").Ornament(9).A("g1").Ornament(11)),
              Gruppe("3", "\\zq{!g}\\zq{!e}\\zq{!c}\\fermatadown {!c}\\qu{!g}"));
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c2", 4).Dynamik(8).A("e2")),
              Gruppe("3", "\\zq{!j}\\zq{!l}\\zcharnote {!M}{\\f}\\ql{!j}"));
}

TEST_F(ZeichenTest, Dynamik) {
    const std::pair<uint8_t, const char*> zeichen[] = {{0, "{\\ppp}"}, {1, "{\\pp}"},  {2, "{\\p}"},
                                                       {3, "{\\mp}"},  {7, "{\\mf}"},  {8, "{\\f}"},
                                                       {9, "{\\ff}"},  {10, "{\\fff}"}};
    for (const auto& [wert, text] : zeichen) {
        EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 4).Dynamik(wert)),
                  Gruppe("3", "\\zcharnote {!L}" + std::string(text) + "\\qu{!c}"));
        EXPECT_EQ(EinStimmig(STIMMBAU().N("h1", 4).Dynamik(wert)),
                  Gruppe("3", "\\zcharnote {!M}" + std::string(text) + "\\ql{!i}"));
    }
    EXPECT_EQ(EinStimmig(STIMMBAU().N("C1", 4).Dynamik(2)),
              Gruppe("3", "\\zcharnote {!`A}{\\p}\\qu{!`C}"));
    EXPECT_EQ(EinStimmig(STIMMBAU(6).N("c", 4).Dynamik(2)),
              Gruppe("3", "\\zcharnote {!A}{\\p}\\qu{!J}"));
}

TEST_F(ZeichenTest, GabelnFolgenDemLaufGleicherZeichen) {
    EXPECT_EQ(
        EinStimmig(STIMMBAU().N("c1", 4).Dynamik(6).N("d1", 4).Dynamik(6).N("e1", 4).Dynamik(6).N(
            "f1", 4)),
        Gruppe("4", "\\zcharnote {!L}{\\mvgabel}\\qu{!c}") + Gruppe("4", "\\qu{!d}") +
            Gruppe("4", "\\qu{!e}") + Gruppe("3", "\\zcharnote {!L}{\\mvcrescende}\\qu{!f}"));
    // the whole note fills a bar: its hairpin ends before the bar line, in a group of no width,
    // not at the next note, which may stand on the next line
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 1).Dynamik(4).N("d1", 4)),
              Gruppe("6", "\\zcharnote {!L}{\\mvgabel}\\wh{!c}") +
                  "\\znotes\\zcharnote {!L}{\\mvdecrescende}\\enotes\\changecontext" +
                  Gruppe("3", "\\qu{!d}"));
    // a hairpin on the last notes of the voice has no note to end at: it keeps a length
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 4).Dynamik(6)),
              Gruppe("3", "\\zcharnote {!L}{\\crescendo{4\\elemskip}}\\qu{!c}"));
    // a rest ends a run as well as a note; the end mark stands where the mark began
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 4).Dynamik(6).N("d1", 4)),
              Gruppe("4", "\\zcharnote {!L}{\\mvgabel}\\qu{!c}") +
                  Gruppe("3", "\\zcharnote {!L}{\\mvcrescende}\\qu{!d}"));
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 2).Dynamik(4).P(4)),
              Gruppe("5", "\\zcharnote {!L}{\\mvgabel}\\hu{!c}") +
                  Gruppe("3", "\\zcharnote {!L}{\\mvdecrescende}\\qp"));
    // longer than a whole note: the word in the instrument's dynamics font
    STIMMBAU lang;
    for (const char* ton : {"c1", "d1", "e1", "f1", "g1"}) lang.N(ton, 4).Dynamik(6);
    EXPECT_NE(EinStimmig(lang).find("\\zcharnote {!L}{\\ppfftwenty cres.}\\qu{!c}"),
              std::string::npos);
    // a bar line inside the run does not cut it short
    STIMMBAU ueberTakt(0, 0, 2, 4);
    for (const char* ton : {"c1", "d1"}) ueberTakt.N(ton, 4).Dynamik(6);
    ueberTakt.Strich().N("e1", 4).Dynamik(6).N("f1", 4);
    const std::string takt = EinStimmig(ueberTakt);
    EXPECT_EQ(takt.find("{\\mvcrescende}"), takt.find("{\\mvcrescende}\\qu{!f}")) << takt;
    EXPECT_NE(takt.find("{\\mvgabel}\\qu{!c}"), std::string::npos) << takt;
    // chord members carry no mark of their own and do not end the run
    const std::string akkorde = EinStimmig(
        STIMMBAU().N("c1", 4).Dynamik(6).A("e1").N("d1", 4).Dynamik(6).A("f1").N("e1", 4).A("g1"));
    EXPECT_EQ(akkorde.find("{\\mvcrescende}"), akkorde.find("{\\mvcrescende}\\zq{!g}")) << akkorde;
    // a hairpin starts again after another mark
    const std::string zweimal = EinStimmig(
        STIMMBAU().N("c1", 4).Dynamik(4).N("d1", 4).Dynamik(8).N("e1", 4).Dynamik(4).N("f1", 4));
    EXPECT_EQ(zweimal,
              Gruppe("4", "\\zcharnote {!L}{\\mvgabel}\\qu{!c}") +
                  Gruppe("4", "\\zcharnote {!L}{\\mvdecrescende}\\zcharnote {!M}{\\f}\\qu{!d}") +
                  Gruppe("4", "\\zcharnote {!M}{\\mvgabel}\\qu{!e}") +
                  Gruppe("3", "\\zcharnote {!M}{\\mvdecrescende}\\qu{!f}"));
}

TEST_F(ZeichenTest, DynamikSchriftNachGroesseUndProzent) {
    const std::tuple<uint8_t, int, const char*> faelle[] = {
        {16, 100, "\\ppffsixteen"},   {16, 60, "\\ppffsixteen"}, {24, 100, "\\ppfftwentyfour"},
        {24, 80, "\\ppfftwenty"},     {24, 79, "\\ppffsixteen"}, {28, 100, "\\ppfftwentyfour"},
        {28, 80, "\\ppfftwentyfour"}, {28, 60, "\\ppfftwenty"},  {20, 100, "\\ppfftwenty"},
        {20, 90, "\\ppffsixteen"},    {0, 100, "\\ppfftwenty"}};
    for (const auto& [groesse, prozent, schrift] : faelle)
        EXPECT_EQ(DynamikSchrift(groesse, prozent), schrift) << int{groesse} << " " << prozent;
}

TEST_F(ZeichenTest, TriolenzifferAmAnfangJederDreiergruppe) {
    STIMMBAU achtel;
    for (const char* ton : {"c1", "d1", "e1", "f1", "g1", "a1"}) achtel.N(ton, 12);
    achtel.N("c1", 4);
    EXPECT_EQ(EinStimmig(achtel), Gruppe("2.5", "\\Ibu0{!c}{!h}6\\triolet  {!n}\\qb0{!c}") +
                                      Gruppe("2.5", "\\qb0{!d}") + Gruppe("2.5", "\\qb0{!e}") +
                                      Gruppe("2.5", "\\triolet  {!q}\\qb0{!f}") +
                                      Gruppe("2.5", "\\qb0{!g}") +
                                      Gruppe("2.5", "\\tbu0\\qb0{!h}") + Gruppe("3", "\\qu{!c}"));
    // counted back from the end of the run: of five, only the third starts a group
    STIMMBAU fuenf;
    for (int i = 0; i < 5; ++i) fuenf.N("h1", 6);
    EXPECT_EQ(EinStimmig(fuenf), Gruppe("3.5", "\\ql{!i}") + Gruppe("3.5", "\\ql{!i}") +
                                     Gruppe("3.5", "\\triolet  {!L}\\ql{!i}") +
                                     Gruppe("3.5", "\\ql{!i}") + Gruppe("3", "\\ql{!i}"));
    // rests take part, lyrics do not count; short values sit further off
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 24).Text(1).P(24).N("e1", 24)),
              "\n\\spacetextcount{\\spacetext{  }}{2}\\csong{ }\\triolet  {!o}\\ccu{!c}\\enotes" +
                  Gruppe("2", "\\qs") + Gruppe("3", "\\ccu{!e}"));
}

} // namespace
