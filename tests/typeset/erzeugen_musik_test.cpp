#include "tests/typeset/erzeugen_umgebung.h"

#include <gtest/gtest.h>

namespace {

using MusikTest = ERZEUGEN_TEST;

std::string Gruppe(const std::string& abstand, const std::string& noten) {
    return "\n\\spacetextcount{" + abstand + "}" + noten + "\\enotes";
}

TEST_F(MusikTest, StimmenWerdenZeitlichGemischt) {
    Satz({{STIMMBAU().N("c1", 4).N("d1", 4).noten, 1, 1}, {STIMMBAU().N("e1", 2).noten, 1, 2}});
    EXPECT_EQ(Koerper(), Gruppe("}{4", "\\hu{!e}|\\qu{!c}") + Gruppe("}{3", "|\\qu{!d}"));
    EXPECT_EQ(ergebnis, 1);
}

TEST_F(MusikTest, EinzelneNotenUndPausen) {
    struct FALL {
        STIMMBAU stimme;
        uint8_t hals;
        const char* noten;
    };
    const FALL faelle[] = {
        {STIMMBAU().N("c1", 1), 0, "\\wh{!c}"},
        {STIMMBAU().N("g1", 4), 0, "\\qu{!g}"},
        {STIMMBAU().N("h1", 4), 0, "\\ql{!i}"},
        {STIMMBAU().N("h1", 4), 1, "\\qu{!i}"},
        {STIMMBAU().N("c1", 4), 2, "\\ql{!c}"},
        {STIMMBAU().N("c1", 3), 0, "\\hu{!c}"},
        {STIMMBAU().N("c1", 6), 0, "\\qu{!c}"},
        {STIMMBAU().N("c1", 8), 0, "\\cu{!c}"},
        {STIMMBAU().N("c1", 24), 0, "\\ccu{!c}"},
        {STIMMBAU().N("c1", 32), 0, "\\cccu{!c}"},
        {STIMMBAU().N("c1", 64), 0, "\\ccccu{!c}"},
        {STIMMBAU().N("c1", 4, 1), 0, "\\pt{!c}\\qu{!c}"},
        {STIMMBAU().N("c1", 2, 2), 0, "\\ppt{!c}\\hu{!c}"},
        {STIMMBAU(6).N("c", 4), 0, "\\qu{!J}"},  // bass clef
        {STIMMBAU(3).N("c1", 4), 0, "\\ql{!c}"}, // alto clef: middle C on the middle line
        {STIMMBAU().N("C1", 4), 0, "\\qu{!`C}"}, // below the staff range of letters
        {STIMMBAU().N("Cis1", 4), 0, "\\qu{!`^C}"},
        {STIMMBAU().N("c5", 4), 0, ""}, // above the highest staff position
        {STIMMBAU().P(4, 1), 0, "\\pt{!j}\\qp"},
        {STIMMBAU().P(4, 2), 0, "\\ppt{!j}\\qp"},
        {STIMMBAU().P(2, 1), 0, "\\pt{!h}\\hpause"},
        {STIMMBAU(6).P(4, 1), 0, "\\pt{!L}\\qp"},
        {STIMMBAU().P(1), 0, "\\pause"},
        {STIMMBAU().P(3), 0, "\\hpause"},
        {STIMMBAU().P(12), 0, "\\ds"},
        {STIMMBAU().P(16), 0, "\\qs"},
        {STIMMBAU().P(48), 0, "\\hs"},
        {STIMMBAU().P(96), 0, "\\qqs"},
    };
    for (const FALL& f : faelle)
        EXPECT_EQ(EinStimmig(f.stimme, f.hals), Gruppe("}{3", f.noten)) << f.noten;
}

TEST_F(MusikTest, Akkorde) {
    struct FALL {
        STIMMBAU stimme;
        uint8_t hals;
        const char* noten;
    };
    const FALL faelle[] = {
        {STIMMBAU().N("c1", 4).A("e1").A("g1"), 0, "\\zq{!g}\\zq{!e}\\zq{!c}\\qu{!g}"},
        // of a second the upper head stands right: beside an upward stem, or on the usual
        // side of a downward one with the lower head moved to the left
        {STIMMBAU().N("c1", 4).A("d1"), 0, "\\rq{!d}\\zq{!c}\\qu{!c}"},
        {STIMMBAU().N("c1", 4).A("d1"), 2, "\\lq{!c}\\zq{!d}\\ql{!d}"},
        {STIMMBAU().N("c1", 4).A("d1").A("e1"), 0, "\\zq{!e}\\rq{!d}\\zq{!c}\\qu{!e}"},
        {STIMMBAU().N("e1", 1).A("c1"), 0, "\\zw{!e}\\zw{!c}\\wh{!e}"},
        {STIMMBAU().N("d1", 2).A("c1"), 0, "\\rh{!d}\\zh{!c}\\hu{!c}"},
        {STIMMBAU().N("c1", 4).A("d1").A("e1").A("f1"), 2,
         "\\lq{!c}\\zq{!d}\\lq{!e}\\zq{!f}\\ql{!d}"},
        {STIMMBAU().N("c1", 4, 1).A("e1"), 0, "\\pt{!e}\\zq{!e}\\pt{!c}\\zq{!c}\\pt{!e}\\qu{!e}"},
        {STIMMBAU().N("c1", 4).A("e1").A("gis1"), 0, "\\zq{!^g}\\zq{!e}\\zq{!c}\\qu{!g}"},
        {STIMMBAU().N("c2", 4).A("e2"), 0, "\\zq{!j}\\zq{!l}\\ql{!j}"},
        // a member off the staff is left out; the rest is an ordinary note
        {STIMMBAU().N("c1", 4).A("c5"), 0, "\\qu{!c}"},
    };
    for (const FALL& f : faelle)
        EXPECT_EQ(EinStimmig(f.stimme, f.hals), Gruppe("}{3", f.noten)) << f.noten;
}

TEST_F(MusikTest, VorzeichenGeltenBisZumTaktstrichUndWerdenErinnert) {
    EXPECT_EQ(
        EinStimmig(STIMMBAU().N("fis1", 4).N("fis1", 4).Strich().N("fis1", 4).Strich().N("f1", 4)),
        Gruppe("}{4", "\\qu{!^f}") + Gruppe("}{4", "\\qu{!f}") + "\\changecontext" +
            Gruppe("}{4", "\\qu{!^f}") + "\\changecontext" + Gruppe("}{3", "\\qu{!=f}"));
    // two sharps: f natural needs its sign, and the f sharp of the next bar a reminder
    EXPECT_EQ(EinStimmig(STIMMBAU(0, 2).N("f1", 4).Strich().N("fis1", 4).N("cis2", 4)),
              Gruppe("}{4", "\\qu{!=f}") + "\\changecontext" + Gruppe("}{4", "\\qu{!^f}") +
                  Gruppe("}{3", "\\ql{!j}"));
    EXPECT_EQ(EinStimmig(STIMMBAU().N("eses1", 4).N("fisis1", 4).N("b1", 4).N("b1", 4)),
              Gruppe("}{4", "\\qu{!<e}") + Gruppe("}{4", "\\qu{!>f}") + Gruppe("}{4", "\\ql{!_i}") +
                  Gruppe("}{3", "\\ql{!i}"));
}

TEST_F(MusikTest, TaktstrichArten) {
    struct FALL {
        uint8_t stil;
        const char* weiter;  // bar line with music following
        const char* amEnde;  // bar line as the voice's last entry
        const char* schluss; // how the piece then ends
    };
    // The last bar line of a piece is the final one, thin and thick; music without a line of
    // its own at the end gets it too. Repeats that open a section keep theirs.
    const FALL faelle[] = {
        {0, "\\changecontext", "\\setdoubleBAR", "\n\\stoppiece\n"},
        {1, "\\changecontext", "\\setdoubleBAR", "\n\\stoppiece\n"},
        {2, "\\setdoublebar\\changecontext", "\\setdoublebar", "\n\\stoppiece\n"},
        {3, "\\setdoubleBAR\\changecontext", "\\setdoubleBAR", "\n\\stoppiece\n"},
        {4, "\\leftrepeat", "\\leftrepeat", "\n\\zstoppiece\n"},
        {5, "\\rightrepeat", "\\setrightrepeat", "\n\\stoppiece\n"},
        {6, "\\leftrightrepeat", "\\leftrightrepeat", "\n\\zstoppiece\n"},
        {9, "", "", "\n\\setdoubleBAR\\stoppiece\n"},
    };
    for (const FALL& f : faelle) {
        EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 4).Strich(f.stil).N("d1", 4)),
                  Gruppe("}{4", "\\qu{!c}") + f.weiter + Gruppe("}{3", "\\qu{!d}"))
            << int{f.stil};
        EXPECT_NE(LiesDatei().find("\n\\setdoubleBAR\\stoppiece\n"), std::string::npos)
            << int{f.stil};
        EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 4).Strich(f.stil)),
                  Gruppe("}{3", "\\qu{!c}") + f.amEnde)
            << int{f.stil};
        EXPECT_NE(LiesDatei().find(f.schluss), std::string::npos) << int{f.stil};
    }
}

TEST_F(MusikTest, VoltenStehenVorDemGemeinsamenTaktstrich) {
    for (uint8_t volta : {7, 8}) {
        const std::string zeichen = volta == 7 ? "\\setvolta1" : "\\setvolta2";
        EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 4).Strich(1).Strich(volta).N("d1", 4)),
                  Gruppe("}{4", "\\qu{!c}") + zeichen + "\\changecontext" +
                      Gruppe("}{3", "\\qu{!d}"));
        // on its own the volta mark waits for the next bar line
        EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 4).Strich(volta).N("d1", 4).Strich().N("e1", 4)),
                  Gruppe("}{4", "\\qu{!c}") + Gruppe("}{4", "\\qu{!d}") + zeichen +
                      "\\changecontext" + Gruppe("}{3", "\\qu{!e}"));
    }
}

TEST_F(MusikTest, StimmeWartetAmTaktstrichAufDieAnderen) {
    Satz({{STIMMBAU().N("c1", 2).Strich().N("c1", 4).noten, 1, 1},
          {STIMMBAU().N("e1", 4).N("f1", 4).Strich().N("g1", 4).noten, 1, 2}});
    EXPECT_EQ(Koerper(), Gruppe("}{4", "\\qu{!e}|\\hu{!c}") + Gruppe("}{4", "\\qu{!f}|") +
                             "\\changecontext" + Gruppe("}{3", "\\qu{!g}|\\qu{!c}"));
}

TEST_F(MusikTest, SchluesselTonartUndTaktWechsel) {
    // changes that open a bar are shown by its bar line
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 4).Strich().Schluessel(6).N("c", 4)),
              Gruppe("}{4", "\\qu{!c}") + "\\setclef1{{6}{0}{0}{0}}\\changecontext" +
                  Gruppe("}{3", "\\qu{!J}"));
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 4).Strich().Tonart(-2).N("b1", 4).N("es1", 4)),
              Gruppe("}{4", "\\qu{!c}") + "\\setsign1{-2}\\changecontext" +
                  Gruppe("}{4", "\\ql{!i}") + Gruppe("}{3", "\\qu{!e}"));
    // so do changes entered at the end of the bar before it, without an empty group
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 4).Tonart(3).Strich(3).N("d1", 4)),
              Gruppe("}{4", "\\qu{!c}") + "\\setsign1{3}\\setdoubleBAR\\changecontext" +
                  Gruppe("}{3", "\\qu{!d}"));
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 4).Tonart(3).Strich(1).N("d1", 4)),
              Gruppe("}{4", "\\qu{!c}") + "\\setsign1{3}\\changecontext" +
                  Gruppe("}{3", "\\qu{!d}"));
    // a key change inside a bar shows before the note that follows it, even when that note
    // fills the bar
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 4).Tonart(1).N("f1", 2, 1).Strich().N("c1", 4)),
              Gruppe("}{4", "\\qu{!c}") + "\\setsign1{1}\\changesignature" +
                  Gruppe("}{5.5", "\\pt{!f}\\hu{!=f}") + "\\changecontext" +
                  Gruppe("}{3", "\\qu{!c}"));
    // after a repeat sign, which draws no new context, the change is shown on its own
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 4).Strich(4).Tonart(2).N("d1", 4)),
              Gruppe("}{4", "\\qu{!c}") + "\\setsign1{2}\\leftrepeat\\zchangecontext" +
                  Gruppe("}{3", "\\qu{!d}"));
    const std::pair<std::pair<uint8_t, uint8_t>, const char*> takte[] = {
        {{3, 4}, "{\\meterfrac{3}{4}}"}, {{254, 254}, "{\\meterC}"}, {{255, 255}, "{\\allabreve}"}};
    for (const auto& [takt, text] : takte) {
        const std::string wechsel = "\\setmeter1{" + std::string(text) + "{}{}{}}";
        EXPECT_EQ(
            EinStimmig(STIMMBAU().N("c1", 4).Strich().Takt(takt.first, takt.second).N("d1", 4)),
            Gruppe("}{4", "\\qu{!c}") + wechsel + "\\changecontext" + Gruppe("}{3", "\\qu{!d}"));
        EXPECT_EQ(
            EinStimmig(STIMMBAU().N("c1", 4).Takt(takt.first, takt.second).Strich().N("d1", 4)),
            Gruppe("}{4", "\\qu{!c}") + wechsel + "\\changecontext" + Gruppe("}{3", "\\qu{!d}"));
    }
}

TEST_F(MusikTest, NeueTonartGiltFuerAlleBuchstaben) {
    // G major, then no key: an F sharp needs its sign again, an F none
    EXPECT_EQ(EinStimmig(STIMMBAU(0, 1).N("fis1", 4).Strich().Tonart(0).N("fis1", 4).N("f1", 4)),
              Gruppe("}{4", "\\qu{!f}") + "\\setsign1{0}\\changecontext" +
                  Gruppe("}{4", "\\qu{!^f}") + Gruppe("}{3", "\\qu{!=f}"));
    // the key holds for every staff of the instrument
    partitur.LoescheSatz(nullptr, 0);
    Satz({{STIMMBAU(0, 1).N("c1", 4).Strich().Tonart(0).N("c1", 4).noten, 1, 1},
          {STIMMBAU(0, 1).N("fis1", 4).Strich().N("fis1", 4).noten, 1, 2}});
    EXPECT_EQ(Koerper(), Gruppe("}{4", "\\qu{!f}|\\qu{!c}") + "\\setsign1{0}\\changecontext" +
                             Gruppe("}{3", "\\qu{!^f}|\\qu{!c}"));
}

TEST_F(MusikTest, OktavierteSchluesselZeigenIhreAchtUndStehenWieIhreLinien) {
    // treble clef an octave down: the small g sits on the second line, stem up; the mark goes
    // below the staff as in any treble clef
    const std::string text = KoerperVon((EinStimmig(STIMMBAU::Leer()
                                                        .Schluessel(0, -1)
                                                        .Takt(4, 4)
                                                        .N("g", 4)
                                                        .Dynamik(8)
                                                        .Strich()
                                                        .Schluessel(0)
                                                        .N("g1", 4)),
                                         LiesDatei()));
    EXPECT_EQ(text, Gruppe("}{4", "\\zcharnote {!M}{\\f}\\qu{!g}") +
                        "\\setclef1{{0}{0}{0}{0}}\\mvoktavklef{1}{1}{0}\\changecontext" +
                        Gruppe("}{3", "\\qu{!g}"));
    EXPECT_NE(LiesDatei().find("\\setclef1{{0}{0}{0}{0}}\\mvoktavklef{1}{1}{-1}%\n"),
              std::string::npos);
    // bass clef an octave up, on the lower of two staffs: notes just below its middle line
    // take stems up
    partitur.LoescheSatz(nullptr, 0);
    Satz({{STIMMBAU().N("c2", 8).N("h1", 8).N("a1", 4).noten, 1, 1},
          {STIMMBAU::Leer().Schluessel(6, 1).N("c1", 8).N("h", 8).N("a", 4).noten, 1, 2}});
    EXPECT_NE(Erzeuge().find("\\setclef1{{6}{0}{0}{0}}\\mvoktavklef{1}{1}{1}%\n"),
              std::string::npos);
    EXPECT_EQ(KoerperVon(LiesDatei()).substr(0, 60),
              Gruppe("}{3", "\\Ibu0{!J}{!I}2\\qb0{!J}|\\Ibl1{!j}{!i}2\\qb1{!j}").substr(0, 60));
}

// Two systems that hold one keyboard's staves (a piano from two tracks) become one braced
// instrument; players of one kind named alike stay apart, joined by a bracket; other
// neighbours stay apart.
TEST_F(MusikTest, GleichNamigeSystemeWerdenEinInstrument) {
    struct FALL {
        const char* oben;
        const char* unten;
        int8_t tonartUnten;
        int programm; // of the movement's channel 1; -1: the profile's channels
        const char* kopf;
    };
    const char* const zwei = "\\setstaffs2{1}%\n\\instrumentnumber{2}%\n\\generalsignature";
    const char* const geklammert = "\\setstaffs2{1}%\n\\instrumentnumber{2}%\n"
                                   "\\mvklammer{1}{1}{2}%\n";
    const FALL faelle[] = {
        {"Piano", "Piano", 0, -1, "\\setname1{Piano}%\n\\setstaffs1{2}%\n\\instrumentnumber{1}%"},
        {"Klavier rechts", "klavier LINKS", 0, -1,
         "\\mvsystemname{1}{1}{klavier LINKS}%\n\\mvsystemname{1}{2}{Klavier rechts}%\n"
         "\\setstaffs1{2}%\n\\instrumentnumber{1}%"},
        {"Piano (RH)", "Piano (LH)", 0, -1, "\\setstaffs1{2}%\n\\instrumentnumber{1}%"},
        {"Kirchenorgel", "Kirchenorgel", 0, -1, "\\setstaffs1{2}%\n\\instrumentnumber{1}%"},
        // named by the track, a piano by its program
        {"Spur 3", "Spur 3", 0, 1, "\\setstaffs1{2}%\n\\instrumentnumber{1}%"},
        {"Spur 3", "Spur 3", 0, 40, geklammert}, // a violin's
        {"Spur 3", "Spur 3", 0, -1, geklammert},
        {"Spur 3", "Spur 3", 0, 0, geklammert}, // channel 1's program unless one is chosen
        {"Violine", "Violine", 0, -1, geklammert},
        {"Violin I", "Violin II", 0, -1, geklammert},
        {"Violine 1", "Violine 2", 0, -1, geklammert},
        {"Klavier 1", "Klavier 2", 0, -1, zwei}, // two pianos, braced each
        {"Violine", "Viola", 0, -1, zwei},
        {"", "", 0, -1, zwei},
        {"Piano", "Piano", 2, -1, zwei}, // keys differ
    };
    for (const FALL& f : faelle) {
        while (partitur.HoleStueck().satzAnzahl > 0) partitur.LoescheSatz(nullptr, 0);
        const uint8_t satz = Satz({{STIMMBAU().N("g1", 4).noten, 1, 1, 0, f.oben},
                                   {STIMMBAU(6, f.tonartUnten).N("c", 4).noten, 2, 1, 0, f.unten}});
        if (f.programm >= 0) {
            SATZ& daten = *partitur.HoleSatz(satz);
            daten.stueckKanaele = 0;
            for (uint8_t v : {0, 1}) partitur.HoleStimme(satz, v)->midiKanal = 0;
            daten.kanaele.kanal[0].instrument = static_cast<uint8_t>(f.programm);
        }
        const std::string text = Erzeuge();
        EXPECT_NE(text.find(f.kopf), std::string::npos)
            << f.oben << " / " << f.unten << " / " << f.programm << "\n"
            << text.substr(text.find("\\begin{music}"), 300);
    }
}

TEST_F(MusikTest, LangeBalkenGruppenHoherNotenHabenHaelseAbwaerts) {
    STIMMBAU stimme;
    // sixteen 64ths fill one beat, the longest run a beam takes
    for (int i = 0; i < 16; ++i) stimme.N("a3", 64);
    const std::string text = EinStimmig(stimme.Abstand(3, 4).Strich().N("a3", 4));
    EXPECT_EQ(text.substr(0, 39), Gruppe("}{2", "\\Ibbbbl0{!v}{!v}{16}").substr(0, 39));
    EXPECT_EQ(text.find("\\Ibbbbu"), std::string::npos);
}

TEST_F(MusikTest, StimmeOhneTaktstricheWirdInTakteGeteilt) {
    // MusiXTeX breaks lines only at bar lines: the page gets computed ones, the score keeps
    // the voice as it was
    STIMMBAU stimme(0, 0, 3, 4);
    for (const char* ton : {"c1", "d1", "e1", "f1", "g1", "a1", "h1"}) stimme.N(ton, 4);
    EXPECT_EQ(EinStimmig(stimme),
              Gruppe("}{4", "\\qu{!c}") + Gruppe("}{4", "\\qu{!d}") + Gruppe("}{4", "\\qu{!e}") +
                  "\\changecontext" + Gruppe("}{4", "\\qu{!f}") + Gruppe("}{4", "\\qu{!g}") +
                  Gruppe("}{4", "\\qu{!h}") + "\\changecontext" + Gruppe("}{3", "\\ql{!i}"));
    EXPECT_EQ(partitur.HoleNotenAnzahl(0, 0), stimme.noten.size());
    // a voice shorter than a bar stays as it is
    EXPECT_EQ(EinStimmig(STIMMBAU().N("c1", 2)), Gruppe("}{3", "\\hu{!c}"));
}

TEST_F(MusikTest, TempoWirdNurAufWunschGesetzt) {
    const STIMMBAU stimme = STIMMBAU().N("c1", 4).Tempo(2, 60).N("d1", 4);
    EXPECT_EQ(EinStimmig(stimme), Gruppe("}{4", "\\qu{!c}") + Gruppe("}{3", "\\qu{!d}"));
    partitur.HoleStueck().layout.geschwindigkeitAusgeben = 1;
    EXPECT_EQ(EinStimmig(stimme),
              "\n\\znotes\\Uptext{\\metron{\\qu}{120}}\\enotes" + Gruppe("}{4", "\\qu{!c}") +
                  "\n\\znotes\\Uptext{\\metron{\\hu}{60}}\\enotes" + Gruppe("}{3", "\\qu{!d}"));
    const std::pair<uint8_t, const char*> werte[] = {{1, "\\wh"},    {8, "\\cu"},     {16, "\\ccu"},
                                                     {32, "\\cccu"}, {64, "\\ccccu"}, {3, nullptr}};
    for (const auto& [laenge, makro] : werte) {
        const std::string marke =
            makro ? std::string("\\Uptext{\\metron{") + makro + "}{90}}" : std::string();
        EXPECT_EQ(EinStimmig(STIMMBAU().Tempo(laenge, 90).N("c1", 4)),
                  "\n\\znotes" + marke + "\\enotes" + Gruppe("}{3", "\\qu{!c}"))
            << int{laenge};
    }
    // a trill over a high note would reach into the mark: it stands higher, clear of it
    EXPECT_EQ(EinStimmig(STIMMBAU().N("d2", 4).Ornament(1)),
              "\n\\znotes\\zchar{16}{\\metron{\\qu}{120}}\\enotes" +
                  Gruppe("}{3", "\\TrilleX {!n}1\\ql{!k}"));
}

TEST_F(MusikTest, ErsteVoltaImTaktBeginntAmTaktstrichDavor) {
    // the first ending marked after the bar's first note: its bracket starts at the bar line
    // before it, and the mark is not shown a second time at the next one
    STIMMBAU stimme = STIMMBAU().N("c1", 1).Strich().N("e1", 2).Strich(7).N("f1", 2);
    EXPECT_EQ(EinStimmig(stimme.Strich(5).Strich(8).N("d1", 1).Strich(3)),
              Gruppe("}{6", "\\wh{!c}") + "\\setvolta1\\changecontext" + Gruppe("}{5", "\\hu{!e}") +
                  Gruppe("}{5", "\\hu{!f}") + "\\setvolta2\\rightrepeat" +
                  Gruppe("}{3", "\\wh{!d}") + "\\setdoubleBAR");
}

TEST_F(MusikTest, Liedtexte) {
    struct FALL {
        STIMMBAU stimme;
        const char* abstand;
        const char* noten;
    };
    const FALL faelle[] = {
        {STIMMBAU().N("c1", 4).Text(1, 2, 0, 0), "\\mvlinks\\spacetext{Lie be }",
         "\\lsong{Lie be}\\qu{!c}"},
        {STIMMBAU().N("c1", 4).Text(1, 2, 0, 1), "\\spacetext{Lie be }", "\\csong{Lie be}\\qu{!c}"},
        {STIMMBAU().N("c1", 4).Text(1, 2, 0, 2), "\\mvrechts\\spacetext{Lie be }",
         "\\zsong{Lie be}\\qu{!c}"},
        {STIMMBAU().N("c1", 4).Text(1, 2, 1), "", "\\uptext{Lie be}\\qu{!c}"},
        {STIMMBAU().N("c1", 4).Text(1, 2, 2), "", "\\Uptext{Lie be}\\qu{!c}"},
        {STIMMBAU().N("c1", 4).Text(9), "\\spacetext{  }", "\\csong{ }\\qu{!c}"}, // beyond the list
        {STIMMBAU().N("c1", 4).Text(3, 5), "\\spacetext{dich }", "\\csong{dich}\\qu{!c}"},
        {STIMMBAU().N("c1", 4).Text(2, 0), "\\spacetext{be }", "\\csong{be}\\qu{!c}"},
        // words sound with the chord or rest they follow, and come before its notes
        {STIMMBAU().N("c1", 4).A("e1").Text(1), "\\spacetext{Lie }",
         "\\csong{Lie}\\zq{!e}\\zq{!c}\\qu{!e}"},
        {STIMMBAU().P(4).Text(1).Text(2, 1, 2), "\\spacetext{Lie }",
         "\\csong{Lie}\\Uptext{be}\\qp"},
        {STIMMBAU().N("c5", 4).Text(1), "\\spacetext{Lie }", "\\csong{Lie}"},
    };
    for (const FALL& f : faelle) {
        EinStimmig(f.stimme);
        partitur.SetzeNotentext(0, "Lie be\ndich");
        EXPECT_EQ(Koerper(), Gruppe(std::string(f.abstand) + "}{3", f.noten)) << f.noten;
    }
    // a syllable whose word goes on leaves its hyphen to be drawn between it and the next one
    // and keeps room for it; a lone dash and a text above the staff are printed as typed
    const FALL silben[] = {
        {STIMMBAU().N("c1", 4).Text(1, 1, 0, 2), "\\mvstrichraum\\mvrechts\\spacetext{Lie }",
         "\\zsong{Lie}\\mvsilbenstrich\\qu{!c}"},
        {STIMMBAU().N("c1", 4).Text(1, 2, 0, 1), "\\spacetext{Lie- be }",
         "\\csong{Lie- be}\\qu{!c}"},
        {STIMMBAU().N("c1", 4).Text(3), "\\spacetext{- }", "\\csong{-}\\qu{!c}"},
        {STIMMBAU().N("c1", 4).Text(1, 1, 2), "", "\\Uptext{Lie-}\\qu{!c}"},
    };
    for (const FALL& f : silben) {
        EinStimmig(f.stimme);
        partitur.SetzeNotentext(0, "Lie- be -");
        EXPECT_EQ(Koerper(), Gruppe(std::string(f.abstand) + "}{3", f.noten)) << f.noten;
    }
    // a reference of its own takes a moment of its own
    EinStimmig(STIMMBAU().N("c1", 2).Abstand(1, 4).Text(2));
    partitur.SetzeNotentext(0, "Lie be dich");
    EXPECT_EQ(Koerper(), Gruppe("}{4", "\\hu{!c}") + Gruppe("\\spacetext{be }}{3", "\\csong{be}"));
}

TEST_F(MusikTest, MehrereSystemeUndUntersysteme) {
    Satz({{STIMMBAU().N("g1", 4).noten, 1, 1, 0, "Sopran"},
          {STIMMBAU().N("e1", 4).noten, 2, 1, 0, "Alt"},
          {STIMMBAU(6).N("c", 4).noten, 2, 2, 0, "Tenor"},
          {STIMMBAU().N("d1", 4).noten, 1, 1, 0, "Zweiter Sopran"}, // shares Sopran's staff
          {STIMMBAU().N("a1", 4).noten, 1, 1, 0, "Dritter Sopran"},
          {STIMMBAU().N("c1", 4).noten, 1, 1, 0, "Vierter Sopran"},
          {STIMMBAU().N("h1", 4).noten, 1, 1, 0, "Letzter Sopran"}, // a fifth: left out
          {STIMMBAU().N("a1", 4).noten, 7, 1, 0, "Ohne System"}});
    partitur.HoleStueck().layout.geschwindigkeitAusgeben = 1;
    const std::string text = Erzeuge();
    // the staffs of one system carry voices of their own, each with its name
    EXPECT_NE(text.find("\\mvsystemname{1}{1}{Tenor}%\n\\mvsystemname{1}{2}{Alt}%\n"
                        "\\setstaffs1{2}%\n\\setname2{Sopran}%\n"
                        "\\setstaffs2{1}%\n\\instrumentnumber{2}%\n"),
              std::string::npos);
    EXPECT_NE(text.find("\\setclef1{{6}{0}{0}{0}}%\n\\setclef2{{0}{0}{0}{0}}%\n"),
              std::string::npos);
    // the voices of one staff, each written from the start of the group again: the first and
    // third with their stems up, the second and fourth down; the third and fourth a second
    // from the first and second, stemmed alike, move a head's width to the right
    EXPECT_EQ(KoerperVon(text),
              "\n\\znotes&\\Uptext{\\metron{\\qu}{120}}\\enotes" +
                  Gruppe("}{3", "\\qu{!J}|\\qu{!e}&\\qu{!g}\\mvstimme \\ql{!d}\\mvstimme "
                                "\\roff{\\qu{!h}}\\mvstimme \\roff{\\ql{!c}}"));
    // the voice left out is named, so that its music does not vanish without a word
    ASSERT_EQ(meldungen.meldungen.size(), 1u);
    EXPECT_EQ(meldungen.meldungen[0].text,
              "Satz 1: Diese Stimmen stehen auf einem schon mit vier Stimmen belegten Notensystem "
              "und werden nicht gedruckt:\nStimme 7 „Letzter Sopran“ (dort stehen Stimme 1 "
              "„Sopran“, Stimme 4 „Zweiter Sopran“, Stimme 5 „Dritter Sopran“ und Stimme 6 "
              "„Vierter Sopran“)\nBitte jeder weiteren Stimme ein eigenes System oder "
              "Untersystem geben.");
    EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Warnung);
}

TEST_F(MusikTest, ZweiStimmenTeilenEinSystem) {
    // soprano and alto on one staff, each in its own rhythm: stems and beams up and down
    // whatever the pitch, rests out of the other voice's way, a voice without a note of its
    // own in a group writes nothing there
    Satz({{STIMMBAU().N("h1", 4).P(4).noten, 1, 1, 2, "Sopran"},
          {STIMMBAU().N("e1", 8).N("f1", 8).N("g1", 4).noten, 1, 1, 0, "Alt"}});
    EXPECT_EQ(Koerper(), Gruppe("}{3", "\\qu{!i}\\mvstimme \\Ibl0{!e}{!f}2\\qb0{!e}") +
                             Gruppe("}{3", "\\mvstimme \\tbl0\\qb0{!f}") +
                             Gruppe("}{3", "\\mvpause{4}{\\qp}\\mvstimme \\ql{!g}"));
    EXPECT_TRUE(meldungen.meldungen.empty());
    // a voice with nothing but its lead-in takes no place on the staff
    partitur.LoescheSatz(nullptr, 0);
    Satz({{STIMMBAU().noten, 1, 1}, {STIMMBAU().N("g1", 4).noten, 1, 1}});
    EXPECT_EQ(Koerper(), Gruppe("}{3", "\\qu{!g}"));
}

// Heads of two voices a second apart at one moment stand side by side: the upward voice to
// the right, or, when its note hangs from a beam, the downward one to the left; notes further
// apart, or both in beams, stay where they are.
TEST_F(MusikTest, KoepfeImSekundabstandStehenNebeneinander) {
    const struct {
        STIMMBAU oben, unten;
        const char* erwartet; // the first group's notes
    } faelle[] = {
        {STIMMBAU().N("d1", 4), STIMMBAU().N("c1", 4), "\\roff{\\qu{!d}}\\mvstimme \\ql{!c}"},
        // a chord's lowest head against the other voice's highest
        {STIMMBAU().N("e1", 4).A("g1"), STIMMBAU().N("h", 4).A("d1"),
         "\\roff{\\zq{!g}\\zq{!e}\\qu{!g}}\\mvstimme \\zq{!b}\\zq{!d}\\ql{!b}"},
        {STIMMBAU().N("d1", 8).N("e1", 8).N("f1", 4), STIMMBAU().N("c1", 4),
         "\\Ibu0{!d}{!e}2\\qb0{!d}\\mvstimme \\loff{\\ql{!c}}"},
        {STIMMBAU().N("d1", 8).N("e1", 8).N("f1", 4), STIMMBAU().N("c1", 8).N("h", 8).N("a", 4),
         "\\Ibu0{!d}{!e}2\\qb0{!d}\\mvstimme \\Ibl1{!c}{!b}2\\qb1{!c}"},
        {STIMMBAU().N("e1", 4), STIMMBAU().N("c1", 4), "\\qu{!e}\\mvstimme \\ql{!c}"},
    };
    for (const auto& fall : faelle) {
        while (partitur.HoleStueck().satzAnzahl > 0) partitur.LoescheSatz(nullptr, 0);
        Satz({{fall.oben.noten, 1, 1}, {fall.unten.noten, 1, 1}});
        const std::string koerper = Koerper();
        const std::size_t anfang = koerper.find("}{3}") + 4;
        EXPECT_EQ(koerper.substr(anfang, koerper.find("\\enotes") - anfang), fall.erwartet);
    }
}

// A note that sounds across a bar line is printed as values a musician writes, tied over the
// line; the tied note after the line keeps the accidental without a sign of its own, a later
// one in that bar shows it again. The voice itself stays as it was.
TEST_F(MusikTest, NotenUeberDemTaktstrichWerdenUebergebunden) {
    const struct {
        STIMMBAU stimme;
        std::vector<std::string> teile; // in this order in the music
    } faelle[] = {
        // 4/4, computed bar lines: a half on the fourth beat, a dotted half on the third
        {STIMMBAU()
             .N("c1", 4)
             .N("d1", 4)
             .N("e1", 4)
             .N("fis1", 2)
             .N("fis1", 4)
             .N("a1", 2, 1)
             .N("h1", 2),
         {"\\itied0{!f}\\qu{!^f}\\enotes\\changecontext", "\\ttie0\\qu{!f}\\enotes", "\\qu{!^f}",
          "\\itied0{!h}\\hu{!h}\\enotes\\changecontext", "\\ttie0\\qu{!h}"}},
        // a chord over its own bar line: upper head tied upwards, lower head downwards
        {STIMMBAU()
             .N("c1", 2, 1)
             .N("f1", 2)
             .A("a1")
             .Abstand(1, 4)
             .Strich()
             .Abstand(1, 4)
             .N("g1", 4),
         {"\\itieu0{!h}\\itied1{!f}\\qu{!h}\\enotes\\changecontext",
          "\\ttie0\\ttie1\\qu{!h}\\enotes"}},
        // 2/4: a whole on the second beat runs through a whole bar
        {STIMMBAU(0, 0, 2, 4).N("c1", 4).N("c1", 1).N("c1", 4),
         {"\\itied0{!c}\\qu{!c}\\enotes\\changecontext",
          "\\ttie0\\itied0{!c}\\hu{!c}\\enotes\\changecontext", "\\ttie0\\qu{!c}\\enotes"}},
        // a rest is cut into rests, without ties
        {STIMMBAU().P(2, 1).P(2).N("c2", 4),
         {"\\pt{!h}\\hpause\\enotes", "{4}\\qp\\enotes\\changecontext", "{4}\\qp\\enotes"}},
    };
    for (const auto& fall : faelle) {
        const std::string koerper = EinStimmig(fall.stimme);
        std::size_t stelle = 0;
        for (const std::string& teil : fall.teile) {
            stelle = koerper.find(teil, stelle);
            ASSERT_NE(stelle, std::string::npos) << teil << "\n" << koerper;
        }
        EXPECT_EQ(partitur.HoleNotenAnzahl(0, 0), fall.stimme.noten.size());
        EXPECT_TRUE(std::equal(fall.stimme.noten.begin(), fall.stimme.noten.end(),
                               partitur.HoleNoten(0, 0)));
    }
}

// Where a voice is silent it shows rests: up to the beat after a note, a whole rest in the
// middle of a silent bar (centred back from its end over the bar's width), and, for a voice that
// starts late or ends early, in the bars before and after it.
TEST_F(MusikTest, StilleStellenBekommenPausen) {
    const auto folge = [](const std::string& koerper, const std::vector<std::string>& teile) {
        std::size_t stelle = 0;
        for (const std::string& teil : teile) {
            stelle = koerper.find(teil, stelle);
            if (stelle == std::string::npos) return teil + " fehlt in\n" + koerper;
        }
        return std::string();
    };
    // a quarter, then silence up to the second bar's third beat: a quarter and a half rest
    // keep the beats, a half rest opens the next bar
    EXPECT_EQ(folge(EinStimmig(STIMMBAU().N("c1", 4).Abstand(3, 2).N("d1", 4).N("e1", 4)),
                    {"\\qu{!c}", "{4}\\qp\\enotes", "{5}\\hpause\\enotes\\changecontext",
                     "{5}\\hpause\\enotes", "\\qu{!d}"}),
              "");
    // a bar of silence between the voice's own bar lines
    EXPECT_EQ(folge(EinStimmig(
                        STIMMBAU().N("c1", 1).Strich().Abstand(1, 1).Strich().N("e1", 1).Strich(3)),
                    {"\\wh{!c}\\enotes\\changecontext",
                     "{6}\\enotes\\znotes\\mvtaktpause{6}\\enotes\\changecontext", "\\wh{!e}"}),
              "");
    // the lower of two voices on a staff enters in bar 2 and ends on its second beat
    while (partitur.HoleStueck().satzAnzahl > 0) partitur.LoescheSatz(nullptr, 0);
    const STIMMBAU spaet = STIMMBAU().Abstand(1, 1).N("c1", 2).N("d1", 4);
    Satz(
        {{STIMMBAU().N("c2", 1).N("d2", 1).N("e2", 1).Strich(3).noten, 1, 1}, {spaet.noten, 1, 1}});
    EXPECT_EQ(folge(KoerperVon(Erzeuge()),
                    {"\\wh{!j}\\enotes\\znotes\\mvstimme \\mvpause{-4}{\\mvtaktpause{6}}\\enotes"
                     "\\changecontext",
                     "\\mvstimme \\ql{!d}\\enotes",
                     "\\mvstimme \\mvpause{-4}{\\qp}\\enotes\\changecontext",
                     "\\wh{!l}\\enotes\\znotes\\mvstimme \\mvpause{-4}{\\mvtaktpause{3}}\\enotes"
                     "\\setdoubleBAR"}),
              "");
    EXPECT_EQ(partitur.HoleNotenAnzahl(0, 1), spaet.noten.size());
}

// A meter change entered after the note of its moment still stands at the bar line before
// that note, not one bar later.
TEST_F(MusikTest, WechselNachDerNoteSeinesZeitpunktsStehtAmTaktstrichDavor) {
    STIMMBAU stimme(0, 0, 3, 4);
    stimme.N("c1", 4).N("c1", 4).N("c1", 4).Strich().N("d1", 4).Abstand(0, 1).Takt(4, 4);
    stimme.Abstand(1, 4).N("e1", 4).N("f1", 4).N("g1", 4).Strich().N("a1", 1).Strich(3);
    EXPECT_EQ(EinStimmig(stimme),
              Gruppe("}{4", "\\qu{!c}") + Gruppe("}{4", "\\qu{!c}") + Gruppe("}{4", "\\qu{!c}") +
                  "\\setmeter1{{\\meterfrac{4}{4}}{}{}{}}\\changecontext" +
                  Gruppe("}{4", "\\qu{!d}") + Gruppe("}{4", "\\qu{!e}") +
                  Gruppe("}{4", "\\qu{!f}") + Gruppe("}{4", "\\qu{!g}") + "\\changecontext" +
                  Gruppe("}{3", "\\wh{!h}") + "\\setdoubleBAR");
}

// Beams follow the meter's beats and end at the bar line: in 4/4 eighths by half bars and
// sixteenths by beats, in 3/4 by beats, in 6/8 by dotted quarters.
TEST_F(MusikTest, BalkenNachDenSchlaegenDesTakts) {
    const auto balken = [](const std::string& koerper) {
        std::string liste; // the step counts of the beams opened, in order
        for (auto stelle = koerper.find("\\I"); stelle != std::string::npos;
             stelle = koerper.find("\\I", stelle + 1))
            liste += koerper.substr(koerper.find('}', koerper.find('}', stelle) + 1) + 1, 1);
        return liste;
    };
    STIMMBAU vier;
    for (int i = 0; i < 8; ++i) vier.N("g1", 8);
    for (int i = 0; i < 8; ++i) vier.N("g1", 16);
    vier.N("g1", 2);
    STIMMBAU drei(0, 0, 3, 4);
    for (int i = 0; i < 6; ++i) drei.N("g1", 8);
    drei.Strich(3);
    STIMMBAU sechs(0, 0, 6, 8);
    for (int i = 0; i < 6; ++i) sechs.N("g1", 8);
    sechs.N("g1", 8).N("g1", 4).N("g1", 16).N("g1", 16).N("g1", 8);
    // no beam runs across the bar line, even between eighths on both sides of it
    STIMMBAU ueber(0, 0, 2, 4);
    ueber.N("g1", 4).N("g1", 8).N("g1", 8).N("g1", 8).N("g1", 8).N("g1", 4);
    EXPECT_EQ(balken(EinStimmig(vier)), "4444");
    EXPECT_EQ(balken(EinStimmig(drei)), "222");
    EXPECT_EQ(balken(EinStimmig(sechs)), "332");
    EXPECT_EQ(balken(EinStimmig(ueber)), "22");
}

} // namespace
