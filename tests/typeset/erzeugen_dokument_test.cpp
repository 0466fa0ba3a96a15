/*
 * Tests the writing of a whole TeX file from a score. The layout gives the preamble (class
 * options, margins, styles), and each movement gives a music block built from its systems and
 * voices. Texts come out with LaTeX's special characters escaped, and the file ends with the
 * document end. Further tests cover appending to an existing file, individual parts, progress and
 * cancel callbacks and files that cannot be opened. DokumentTest builds on ERZEUGEN_TEST: Satz
 * adds a movement, Erzeuge writes the file and returns its text with the result kept in ergebnis,
 * and LiesDatei reads the file back. Messages are collected in meldungen.
 */
#include "settings/inirecords.h"
#include "tests/typeset/erzeugen_umgebung.h"
#include "typeset/erzeugen_dokument.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstring>
#include <fstream>

namespace {

class DokumentTest : public ERZEUGEN_TEST {
protected:
    // The piece's own layout; as the profile test shows, it counts only while standardLayout is 0.
    LAYOUT& Layout() { return partitur.HoleStueck().layout; }
    // The systems of the first movement; they reach the file only once that movement's
    // stueckSysteme is 0, so tests set that first.
    SYSTEME& Systeme() { return partitur.HoleSatz(0)->systeme; }
    void SchreibeDatei(const std::string& text) {
        // Binary, so the old text reaches the .TeX file byte for byte, with no newline
        // translation.
        std::ofstream(Basis() + ".TeX", std::ios::binary) << text;
    }
    static bool Enthaelt(const std::string& text, const std::string& teil) {
        return text.find(teil) != std::string::npos;
    }
};

// One movement holding one quarter note shows the defaults: a4paper,12pt article with plain page
// style, centred title, composer flush right, the heading in a group indented 15 mm, and the block
// closing with a double bar.
TEST_F(DokumentTest, GanzeDateiEinesKleinenStuecks) {
    std::strcpy(partitur.HoleStueck().titel, "Lied");
    std::strcpy(partitur.HoleStueck().komponist, "Ich");
    Satz({{STIMMBAU().N("c1", 4).noten, 1, 1, 0, "Sopran"}}, "Satz 1");
    EXPECT_EQ(Erzeuge(), "\\ifx\\documentclass\\undefined \\input mv_plain \\fi\n"
                         "\\documentclass[a4paper,12pt]{article}\n"
                         "\n"
                         "\\usepackage{mv_musix}\n"
                         "\\usepackage[cp850]{inputenc}\n"
                         "\n"
                         "\\pagestyle{plain}\n"
                         "\n"
                         "\\begin{document}\n"
                         "\n"
                         "\\centerline{\\Large\\bf Lied}\n"
                         "\n"
                         " \\rule{0cm}{0cm}\\hfill{Ich}\n"
                         "\\nopagebreak\n"
                         "\n"
                         "{\\parindent15mm\n"
                         "\\rule{0cm}{0cm}{Satz 1}\\hfill{}\\rule{0cm}{0cm}\n"
                         "\\nopagebreak\n"
                         "\n"
                         "\\begin{music}\n"
                         "\\normalmusicsize%\n"
                         "\\def\\freqbarno{5}%\n"
                         "\\setname1{Sopran}%\n"
                         "\\setstaffs1{1}%\n"
                         "\\instrumentnumber{1}%\n"
                         "\\generalsignature{0}%\n"
                         "\\generalmeter{\\meterfrac{4}{4}}%\n"
                         "\\setclef1{{0}{0}{0}{0}}%\n"
                         "\\startpiece%\n"
                         "%\n"
                         "\\spacetextcount{}{3}\\qu{!c}\\enotes\n"
                         "\\setdoubleBAR\\stoppiece\n"
                         "\n"
                         "\\end{music}\n"
                         "}\n"
                         "\\end{document}\n");
    // 1 means the file was written completely.
    EXPECT_EQ(ergebnis, 1);
    EXPECT_TRUE(meldungen.meldungen.empty());
}

// Each case gives the format text, the font size index and the expected options. "a4" becomes
// a4paper, "german" and empty items are dropped, and sizes 0, 1 and 2 add nothing, 11pt and 12pt
// at the end. An item containing a space keeps its rest, with only its a4 rewritten.
TEST_F(DokumentTest, KlassenOptionenWerdenBereinigt) {
    const std::tuple<const char*, uint8_t, const char*> faelle[] = {
        {"german,a4", 0, "a4paper"},
        {"a4,twoside", 0, "a4paper,twoside"},
        {"a4paper", 0, "a4paper"},
        {"", 2, "a4paper,12pt"},
        {"a4 landscape", 1, "a4paper landscape,11pt"},
        {"a5paper,,german", 0, "a5paper"},
        {"twoside,a4", 2, "twoside,a4paper,12pt"},
        {"german", 0, ""},
    };
    for (const auto& [format, groesse, optionen] : faelle) {
        LAYOUT layout = StandardLayout();
        std::strcpy(layout.format, format);
        layout.schriftGroesse = groesse;
        EXPECT_EQ(KlassenOptionen(layout), optionen) << format;
    }
}

TEST_F(DokumentTest, PraeambelMitRaendernUndStil) {
    LAYOUT layout = StandardLayout();
    const std::string zeile = "\\ifx\\documentclass\\undefined \\input mv_plain \\fi\n";
    // 39 is the length of the class line plus the blank line after it.
    EXPECT_EQ(Praeambel(layout).substr(0, zeile.size() + 39),
              zeile + "\\documentclass[a4paper,12pt]{article}\n\n");
    // randAn is a bit mask over the nine margins, in the order of raender below. Bits 0 and 8
    // switch on the odd side margin (from randGerade) and the foot skip, and a negative value is
    // written as it is.
    layout.randAn = (1 << 0) | (1 << 8);
    layout.randGerade = 10;
    layout.fussAbstand = -7;
    // An empty class name falls back to article, while the page style is taken as given.
    std::strcpy(layout.stil, "");
    std::strcpy(layout.seitenStil, "empty");
    EXPECT_EQ(Praeambel(layout), zeile + "\\documentclass[a4paper,12pt]{article}\n\n"
                                         "\\usepackage{mv_musix}\n\\usepackage[cp850]{inputenc}\n\n"
                                         "\\pagestyle{empty}\n\n"
                                         "\\oddsidemargin10mm \n\\footskip-7mm \n\n"
                                         "\\begin{document}\n\n");
    const char* const raender[] = {
        "\\oddsidemargin1mm \n", "\\evensidemargin2mm \n", "\\textwidth3mm \n",
        "\\topmargin4mm \n",     "\\headheight5mm \n",     "\\headsep6mm \n",
        "\\topskip7mm \n",       "\\textheight8mm \n",     "\\footskip9mm \n"};
    // Setting field i to i + 1 mm gives line raender[i]. With all nine bits on, the nine lines
    // stand in that order just before \begin{document}.
    int32_t* felder[] = {&layout.randGerade, &layout.randUngerade, &layout.textbreite,
                         &layout.obererRand, &layout.kopfhoehe,    &layout.kopfAbstand,
                         &layout.ersteZeile, &layout.texthoehe,    &layout.fussAbstand};
    std::string alle;
    for (int i = 0; i < 9; ++i) {
        *felder[i] = i + 1;
        alle += raender[i];
    }
    layout.randAn = 0x1FF;
    std::strcpy(layout.stil, "book");
    EXPECT_TRUE(Enthaelt(Praeambel(layout), "]{book}\n\n"));
    EXPECT_TRUE(Enthaelt(Praeambel(layout), alle + "\n\\begin{document}"));
}

// The layout's texts stand unescaped in the preamble: what is not plainly an option or a name
// is refused before the file is touched.
TEST_F(DokumentTest, LayoutFelderMitTeXCodeWerdenAbgelehnt) {
    Satz(STIMMBAU().N("c1", 4));
    // feld points into the piece's own layout. An empty meldung means the text must be accepted
    // and then appear verbatim in the file.
    const struct {
        char* feld;
        const char* text;
        const char* meldung; // empty: accepted
    } faelle[] = {
        {Layout().format, "]{article}\\AtBeginDocument{\\input /etc/hostname}",
         "Das Layout-Feld „Format:“ enthält das Zeichen „]“"},
        {Layout().format, "a4paper,twoside, landscape", ""},
        {Layout().format, "paperwidth=210.5mm,paperheight=297mm", ""},
        {Layout().format, "a4paper\ntwoside", "„Format:“ enthält ein Steuerzeichen"},
        {Layout().stil, "scrartcl", ""},
        {Layout().stil, "art}\\x", "„Stil:“ enthält das Zeichen „}“"},
        {Layout().seitenStil, "headings", ""},
        {Layout().seitenStil, "empty}\\x", "„Seitennummern:“ enthält das Zeichen „}“"},
        {Layout().seitenStil, "pl\x81n", "enthält das Zeichen „ü“"},
    };
    for (const auto& fall : faelle) {
        // The layout is restored after each case so that one bad field does not carry into the
        // next. The old file is removed so that a refusal shows as a missing file.
        const LAYOUT vorher = Layout();
        std::strcpy(fall.feld, fall.text);
        QFile::remove(QString::fromStdString(Basis() + ".TeX"));
        meldungen.meldungen.clear();
        const std::string text = Erzeuge();
        Layout() = vorher;
        if (*fall.meldung == 0) {
            EXPECT_EQ(ergebnis, 1) << fall.text;
            EXPECT_TRUE(Enthaelt(text, fall.text)) << text;
            continue;
        }
        // A refusal returns 0, leaves no file and gives exactly one error, naming the field by its
        // dialog label.
        EXPECT_EQ(ergebnis, 0) << fall.text;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(Basis() + ".TeX"))) << fall.text;
        ASSERT_EQ(meldungen.meldungen.size(), 1u) << fall.text;
        EXPECT_TRUE(Enthaelt(meldungen.meldungen[0].text, fall.meldung))
            << meldungen.meldungen[0].text;
        EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Fehler);
    }
}

// Voice "Unten" stands on system 2 and so becomes instrument 1. It sets the general key (-3) and
// meter (6/8), and the other instrument gets \setsign and \setmeter for what differs.
// systemGroesse[1] = 80 becomes \setsize1{0.80}, taktnummernAlle 0 gives \freqbarno 99999, and a
// note distance of 250 becomes \elemskip=2.5mm.
TEST_F(DokumentTest, SatzAnfangNachDenEinstellungen) {
    Satz({{STIMMBAU().N("c1", 4).noten, 1, 1, 0, "Oben"},
          {STIMMBAU(6, -3, 6, 8).N("c", 4).noten, 2, 1, 0, "Unten"}});
    partitur.HoleSatz(0)->stueckSysteme = 0;
    Systeme().groesse = 24;
    Systeme().einrueckung = 299;
    Systeme().systemGroesse[1] = 80;
    Layout().zeilenabstandAn = 1;
    Layout().zeilenabstand = 20;
    Layout().systemabstandAn = 1;
    Layout().systemabstand = 7;
    Layout().taktnummernAlle = 0;
    partitur.SetzeNotenabstand(true, 250);
    const std::string text = Erzeuge();
    EXPECT_TRUE(Enthaelt(text, "{\\parindent299mm\n"));
    EXPECT_TRUE(Enthaelt(text, "\\begin{music}\n\\stafftopmarg=8mm%\n\\interinstrument=7mm%\n"
                               "\\largemusicsize%\n\\def\\freqbarno{99999}%\n"
                               "\\setname1{Unten}%\n\\setsize1{0.80}%\n\\setstaffs1{1}%\n"
                               "\\setname2{Oben}%\n\\setstaffs2{1}%\n"
                               "\\instrumentnumber{2}%\n"
                               "\\generalsignature{-3}%\n"
                               "\\generalmeter{\\meterfrac{6}{8}}%\n"
                               "\\setsign2{0}%\n"
                               "\\setmeter2{{\\meterfrac{4}{4}}{}{}{}}%\n"
                               "\\setclef1{{6}{0}{0}{0}}%\n\\setclef2{{0}{0}{0}{0}}%\n"
                               "\\elemskip=2.5mm%\n\\startpiece%\n%"))
        << text;

    // a damaged size stays a scale MusiXTeX can use
    Systeme().systemGroesse[1] = 16;
    // 16 is lifted to a factor of 0.60 rather than written as 0.16.
    EXPECT_TRUE(Enthaelt(Erzeuge(), "\\setsize1{0.60}%\n"));
    Systeme().systemGroesse[1] = 80;

    // names off, uniform size, other music sizes
    Systeme().namenDrucken = 0;
    // With einheitlich set, the 80 % staff gets no \setsize, and namenDrucken 0 drops every
    // \setname.
    ausgabe->einheitlich = 1;
    // Sizes 16, 20 and 28 pick the small, normal and Large macros; 24 gave large above and 0 falls
    // back to normal.
    const std::pair<uint8_t, const char*> groessen[] = {{16, "\\smallmusicsize%\n"},
                                                        {20, "\\normalmusicsize%\n"},
                                                        {28, "\\Largemusicsize%\n"},
                                                        {0, "\\normalmusicsize%\n"}};
    for (const auto& [groesse, makro] : groessen) {
        Systeme().groesse = groesse;
        const std::string neu = Erzeuge();
        EXPECT_TRUE(Enthaelt(neu, makro)) << int{groesse};
        EXPECT_FALSE(Enthaelt(neu, "\\setname")) << int{groesse};
        EXPECT_FALSE(Enthaelt(neu, "\\setsize")) << int{groesse};
    }
    // size 0 must not divide by zero: the spacing is taken at the normal size
    EXPECT_TRUE(Enthaelt(LiesDatei(), "\\stafftopmarg=10mm%\n"));
}

// Each call rebuilds the piece as one movement of systeme × 4 staffs at size 28 and returns the
// file. Where the staffs would not fit the text height, the generator picks a smaller music size
// and reports it.
TEST_F(DokumentTest, ZeileHoeherAlsDieSeiteWirdKleinerGesetztOderGemeldet) {
    // voices on `systeme` systems of four staffs each, at 28.8pt on A4
    auto Zeile = [&](int systeme) {
        while (partitur.HoleStueck().satzAnzahl > 0) partitur.LoescheSatz(nullptr, 0);
        std::vector<STIMM_ANGABE> stimmen;
        for (int s = 1; s <= systeme; ++s)
            for (int u = 1; u <= 4; ++u)
                stimmen.push_back({STIMMBAU().N("c1", 4).noten, static_cast<uint8_t>(s),
                                   static_cast<uint8_t>(u)});
        Satz(stimmen);
        partitur.HoleSatz(0)->stueckSysteme = 0;
        Systeme().groesse = 28;
        meldungen.meldungen.clear();
        return Erzeuge();
    };
    // twelve staffs fit at 20pt
    EXPECT_TRUE(Enthaelt(Zeile(3), "\\normalmusicsize%\n"));
    // Exactly one warning, naming the movement, the size taken and the size asked for.
    ASSERT_EQ(meldungen.meldungen.size(), 1u);
    EXPECT_EQ(meldungen.meldungen[0].text,
              "Satz 1: Die Notenzeilen aller Systeme zusammen wären höher als die Seite. Die Noten "
              "werden deshalb in 20pt statt 28.8pt gesetzt.");
    EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Warnung);
    // twenty-four do not fit at all: the smallest size and what to change
    EXPECT_TRUE(Enthaelt(Zeile(6), "\\smallmusicsize%\n"));
    ASSERT_EQ(meldungen.meldungen.size(), 1u);
    EXPECT_TRUE(Enthaelt(meldungen.meldungen[0].text, "selbst in der kleinsten Notengröße"));
    // a text height of the layout's own makes room; a small page asks for less
    Layout().randAn = 1 << 7;
    Layout().texthoehe = 400;
    EXPECT_TRUE(Enthaelt(Zeile(3), "\\Largemusicsize%\n"));
    EXPECT_TRUE(meldungen.meldungen.empty());
    Layout().randAn = 0;
    // With a5 paper, eight staffs already need the small size and bring a message.
    std::strcpy(Layout().format, "a5paper");
    EXPECT_TRUE(Enthaelt(Zeile(2), "\\smallmusicsize%\n"));
    EXPECT_EQ(meldungen.meldungen.size(), 1u);
}

// The profile written with SchreibeIniLayout and SchreibeIniSysteme counts only where the piece
// sets standardLayout and standardSysteme; otherwise the piece's own values are used. A movement's
// own systems win over both once its stueckSysteme is 0.
TEST_F(DokumentTest, EinstellungenDesProfilsWoDasStueckSieVerlangt) {
    LAYOUT layout = StandardLayout();
    std::strcpy(layout.stil, "report");
    ASSERT_TRUE(SchreibeIniLayout(nullptr, layout));
    SYSTEME systeme = StandardSysteme();
    systeme.einrueckung = 33;
    ASSERT_TRUE(SchreibeIniSysteme(nullptr, systeme));
    Satz(STIMMBAU().N("c1", 4));
    partitur.HoleStueck().systeme.einrueckung = 22;
    EXPECT_TRUE(Enthaelt(Erzeuge(), "]{article}"));
    EXPECT_TRUE(Enthaelt(LiesDatei(), "{\\parindent22mm\n"));
    partitur.HoleStueck().standardLayout = 1;
    partitur.HoleStueck().standardSysteme = 1;
    EXPECT_TRUE(Enthaelt(Erzeuge(), "]{report}"));
    EXPECT_TRUE(Enthaelt(LiesDatei(), "{\\parindent33mm\n"));
    // a movement with its own systems keeps them
    partitur.HoleSatz(0)->stueckSysteme = 0;
    partitur.HoleSatz(0)->systeme.einrueckung = 11;
    EXPECT_TRUE(Enthaelt(Erzeuge(), "{\\parindent11mm\n"));
}

// The first voice has clef, key and tempo but no meter. The voice below it on system 1 has clef 3
// and 3/4, and system 2's voice has meter 254/254, which comes out as \meterC.
TEST_F(DokumentTest, TakteUndSchluesselMehrererSysteme) {
    STIMMBAU ohneTakt = STIMMBAU::Leer();
    ohneTakt.Schluessel(0).Tonart(0).Tempo(4, 120).N("c1", 4);
    Satz({{ohneTakt.noten, 1, 1},
          {STIMMBAU(3, 0, 3, 4).N("c1", 4).noten, 1, 2},
          {STIMMBAU(0, 0, 254, 254).N("c1", 4).noten, 2, 1}});
    const std::string text = Erzeuge();
    // instrument 1 is system 2 (common time), instrument 2 system 1: alto 3/4 below, no meter
    // above
    EXPECT_TRUE(Enthaelt(text, "\\generalmeter{\\meterC}%\n"
                               "\\setmeter2{{\\meterfrac{3}{4}}{}{}{}}%\n"
                               "\\setclef1{{0}{0}{0}{0}}%\n\\setclef2{{3}{0}{0}{0}}%\n"))
        << text;
    // System 1 holds two staffs, and as instrument 2 it gets \setstaffs2{2}.
    EXPECT_TRUE(Enthaelt(text, "\\setstaffs2{2}%"));
}

// Lyrics under a staff need room between it and the staff below; lyrics above it do not.
// Instruments and staffs count from the bottom: the highest system number comes first.
TEST_F(DokumentTest, LiedtextUnterEinemSystemMachtDarunterPlatz) {
    // Text position 0 sets the lyrics below the staff, while positions 1 and 2 set them above, as
    // the cases show.
    const auto mitText = [](uint8_t position) {
        return STIMMBAU().N("c2", 4).Text(1, 1, position).N("d2", 4).noten;
    };
    const std::vector<NOTE> ohneText = STIMMBAU().N("c1", 4).noten;
    const struct {
        std::vector<STIMM_ANGABE> stimmen;
        std::string erwartet; // what follows "\instrumentnumber{..}%\n"
    } faelle[] = {
        // a piano's upper staff with its lyrics, a singer above it
        {{{mitText(0), 1, 1}, {mitText(0), 2, 1}, {ohneText, 2, 2}},
         "\\mvliedtext{1}{2}{1}%\n\\mvliedtext{2}{1}{1}%\n\\generalsignature"},
        // text above a staff or no text at all takes no room below
        {{{mitText(1), 1, 1}, {mitText(2), 2, 1}, {ohneText, 2, 2}}, "\\generalsignature"},
        // the lowest staff of all names itself too; mv_musix has nothing to widen there
        {{{ohneText, 1, 1}, {mitText(0), 2, 1}}, "\\mvliedtext{1}{1}{1}%\n\\generalsignature"},
        // three voices on a staff, two of them singing: two lyric lines
        {{{mitText(0), 1, 1}, {ohneText, 1, 1}, {mitText(0), 1, 1}},
         "\\mvliedtext{1}{1}{2}%\n\\generalsignature"},
    };
    // All four cases become movements of one file, each with the lyric "la". The loop below finds
    // each movement by its \instrumentnumber, in order.
    for (const auto& fall : faelle) partitur.SetzeNotentext(Satz(fall.stimmen), "la");
    const std::string text = Erzeuge();
    std::size_t satz = 0;
    for (const auto& fall : faelle) {
        satz = text.find("\\instrumentnumber{", satz + 1);
        ASSERT_NE(satz, std::string::npos) << text;
        // + 3 skips the "}%\n" that closes the instrument count.
        const std::size_t nach = text.find("}%\n", satz) + 3;
        EXPECT_EQ(text.substr(nach, fall.erwartet.size()), fall.erwartet) << text;
    }
}

// A voice without a meter gets 4/4, and meter 255/255 gives \allabreve.
TEST_F(DokumentTest, FehlenderTaktWirdVierViertel) {
    STIMMBAU ohneTakt = STIMMBAU::Leer();
    ohneTakt.Schluessel(0).Tonart(0).N("c1", 4);
    Satz(ohneTakt);
    EXPECT_TRUE(Enthaelt(Erzeuge(), "\\generalmeter{\\meterfrac{4}{4}}%\n"));
    STIMMBAU alla = STIMMBAU(0, 0, 255, 255).N("c1", 4);
    Satz(alla);
    EXPECT_TRUE(Enthaelt(Erzeuge(), "\\generalmeter{\\allabreve}%\n"));
}

TEST_F(DokumentTest, SatzEndeStrophenUndSeitenwechsel) {
    Satz(STIMMBAU().N("c1", 4));
    Satz(STIMMBAU().N("d1", 4).Strich(3));
    partitur.SetzeStrophentext(0, "a\nb\n\nc");
    Layout().neueSeiteNachSatz = 1;
    const std::string text = Erzeuge();
    EXPECT_TRUE(Enthaelt(text, "\n\\setdoubleBAR\\stoppiece\n\n\\end{music}\n}\n"
                               "\n\\begin{verse}\na\\\\\nb\n\nc\\end{verse}\n"
                               "\n\\pagebreak\n\n{\\parindent"));
    EXPECT_TRUE(
        Enthaelt(text, "\\setdoubleBAR\n\\stoppiece\n\n\\end{music}\n}\n\\end{document}\n"));
    Layout().neueSeiteNachSatz = 0;
    EXPECT_FALSE(Enthaelt(Erzeuge(), "\\pagebreak"));
}

TEST_F(DokumentTest, TexteDruckenLaTeXZeichenWieSieSind) {
    std::strcpy(partitur.HoleStueck().titel, "Gr\x81\xE1"
                                             "e & 100% #1");
    std::strcpy(partitur.HoleStueck().komponist, "A_B {x} ~^\\");
    Satz({{STIMMBAU().N("c1", 4).Text(1).noten, 1, 1, 0, "Fl$te"}}, "50% Satz");
    partitur.SetzeNotentext(0, "a&b");
    partitur.SetzeStrophentext(0, "20% Rabatt\n{Ende}");
    const std::string text = Erzeuge();
    EXPECT_TRUE(Enthaelt(text, "\\centerline{\\Large\\bf Gr\x81\xE1"
                               "e \\& 100\\% \\#1}\n"));
    EXPECT_TRUE(Enthaelt(text, "\\hfill{A\\_B \\{x\\} \\textasciitilde{}\\textasciicircum{}"
                               "\\textbackslash{}}\n"));
    EXPECT_TRUE(Enthaelt(text, "\\rule{0cm}{0cm}{50\\% Satz}\\hfill{}"));
    EXPECT_TRUE(Enthaelt(text, "\\setname1{Fl\\$te}%\n"));
    // The lyric is written twice: once inside \spacetext to reserve its width, and once in \csong.
    EXPECT_TRUE(Enthaelt(text, "\\spacetextcount{\\spacetext{a\\&b }}{3}\\csong{a\\&b}"));
    EXPECT_TRUE(Enthaelt(text, "\n\\begin{verse}\n20\\% Rabatt\\\\\n\\{Ende\\}\\end{verse}\n"));
}

// Appending cuts the old file at its \end{document} and drops whatever follows. Then come
// \pagebreak and the new piece without a preamble, and the file ends with one \end{document}.
TEST_F(DokumentTest, AnhaengenErsetztDasDokumentende) {
    Satz(STIMMBAU().N("c1", 4));
    std::strcpy(partitur.HoleStueck().titel, "Zwei");
    SchreibeDatei("Alt\n\\end{document}\nRest\n");
    ausgabe->anhaengen = 1;
    const std::string text = Erzeuge();
    const std::string anfang = "Alt\n\\pagebreak\n\n\\centerline{\\Large\\bf Zwei}";
    EXPECT_EQ(text.substr(0, anfang.size()), anfang);
    EXPECT_FALSE(Enthaelt(text, "Rest"));
    EXPECT_FALSE(Enthaelt(text, "\\documentclass"));
    EXPECT_EQ(text.substr(text.size() - 15), "\\end{document}\n");
    // appending twice keeps both pieces, without their ends in between
    const std::string zweimal = Erzeuge();
    EXPECT_EQ(zweimal.find("\\end{document}"), zweimal.size() - 15);
    EXPECT_EQ(zweimal.find(text.substr(0, text.size() - 15)), 0u);
}

// With anhaengen set but no file there yet, a full preamble is written.
TEST_F(DokumentTest, AnhaengenOhneDateiBeginntEineNeue) {
    Satz(STIMMBAU().N("c1", 4));
    ausgabe->anhaengen = 1;
    EXPECT_EQ(Erzeuge().substr(0, 64),
              "\\ifx\\documentclass\\undefined \\input mv_plain \\fi\n\\documentclass[");
}

// Three movements with 3, 1 and 2 voices, and only voice 1 of movement 1 marked, give one part per
// voice index, each holding the movements that have that voice. So part 2 holds S1 and S3, and
// part 3 holds only S1.
TEST_F(DokumentTest, Einzelstimmen) {
    for (int anzahl : {3, 1, 2}) {
        std::vector<STIMM_ANGABE> stimmen;
        for (int v = 0; v < anzahl; ++v)
            stimmen.emplace_back(STIMMBAU().N("c1", 4).noten, 1, v + 1, 0,
                                 "V" + std::to_string(v + 1));
        Satz(stimmen, "S" + std::to_string(partitur.HoleStueck().satzAnzahl + 1));
    }
    ausgabe->markiert[0][0] = 1;
    ASSERT_EQ(EinzelstimmenErzeugen(*ausgabe), 1);
    const std::string text = LiesDatei();
    std::vector<std::string> teile;
    // The parts are cut at each title line.
    for (auto anfang = text.find("\\centerline"); anfang != std::string::npos;) {
        auto ende = text.find("\\centerline", anfang + 1);
        teile.push_back(text.substr(anfang, ende - anfang));
        anfang = ende;
    }
    ASSERT_EQ(teile.size(), 3u);
    auto saetze = [](const std::string& teil) {
        std::string liste;
        for (const char* s : {"{S1}", "{S2}", "{S3}"})
            if (teil.find(s) != std::string::npos) liste += s;
        return liste;
    };
    EXPECT_EQ(saetze(teile[0]), "{S1}{S2}{S3}");
    EXPECT_EQ(saetze(teile[1]), "{S1}{S3}");
    EXPECT_EQ(saetze(teile[2]), "{S1}");
    EXPECT_TRUE(Enthaelt(teile[1], "\\setname1{V2}"));
    EXPECT_TRUE(Enthaelt(teile[0], "\\pagebreak\n\n"));
    // 49 is the length of the first line, so the single preamble opens the file and no second one
    // follows.
    EXPECT_EQ(text.find("\\documentclass["), 49u);
    EXPECT_EQ(text.find("\\documentclass[", 50), std::string::npos);
    EXPECT_EQ(text.find("\\end{document}"), text.size() - 15);
    // the request now chooses the last part's voice
    EXPECT_EQ(ausgabe->markiert[0][0], 0);
    EXPECT_EQ(ausgabe->markiert[0][2], 1);
}

// A folder that does not exist is not created. The result is 0 with message 511, and the parts
// stop after the first part fails, adding just one more 511.
TEST_F(DokumentTest, NichtBeschreibbareDateiMeldet511) {
    Satz(STIMMBAU().N("c1", 4));
    ausgabe->name = Heim() + "/fehlt/stueck";
    MarkiereAlles(*ausgabe);
    EXPECT_EQ(ErzeugeTeX(*ausgabe), 0);
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{511});
    EXPECT_EQ(meldungen.meldungen[0].text, "Fehler beim Öffnen der TeXdatei!");
    EXPECT_FALSE(QDir(QString::fromStdString(Heim() + "/fehlt")).exists());
    // individual parts stop at the first failure
    EXPECT_EQ(EinzelstimmenErzeugen(*ausgabe), 0);
    EXPECT_EQ(meldungen.Nummern(), (std::vector<int>{511, 511}));
}

// An empty name writes Keinname.TeX into melv/TEX under the test's home folder.
TEST_F(DokumentTest, OhneNamenInDenTeXOrdnerDerPartitur) {
    Satz(STIMMBAU().N("c1", 4));
    ausgabe->name.clear();
    MarkiereAlles(*ausgabe);
    ASSERT_EQ(ErzeugeTeX(*ausgabe), 1);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Heim() + "/melv/TEX/Keinname.TeX")));
}

// The callbacks get field 341 with the title, 342 with an empty text here, and 343 once per
// movement name, plus one percentage per movement: 50 and 100 for two. abgebrochen says yes from
// the call after abbruchAb calls on.
TEST_F(DokumentTest, FortschrittUndAbbruch) {
    std::strcpy(partitur.HoleStueck().titel, "Gr\x81\xE1");
    Satz({{STIMMBAU().N("c1", 4).N("d1", 4).noten}}, "Erster");
    Satz({{STIMMBAU().N("e1", 4).noten}}, "Zweiter");
    std::vector<std::string> texte;
    std::vector<int> prozente;
    int abfragen = 0, abbruchAb = 1000;
    ERZEUGEN_BEGLEITUNG begleitung;
    begleitung.zeigeText = [&](int feld, const std::string& text) {
        texte.push_back(std::to_string(feld) + ":" + text);
    };
    begleitung.zeigeFortschritt = [&](int prozent) { prozente.push_back(prozent); };
    begleitung.abgebrochen = [&] { return ++abfragen > abbruchAb; };
    MarkiereAlles(*ausgabe);
    ASSERT_EQ(ErzeugeTeX(*ausgabe, begleitung), 1);
    EXPECT_EQ(texte, (std::vector<std::string>{"341:Grüß", "342:", "343:Erster", "343:Zweiter"}));
    EXPECT_EQ(prozente, (std::vector<int>{50, 100}));
    const int alleAbfragen = abfragen;

    // cancelled at once: the preamble only
    abfragen = 0;
    abbruchAb = 0;
    EXPECT_EQ(ErzeugeTeX(*ausgabe, begleitung), 0);
    EXPECT_EQ(LiesDatei(), Praeambel(Layout()));

    // cancelled after the first note group: that movement is closed, the file is not
    abfragen = 0;
    abbruchAb = 3;
    EXPECT_EQ(ErzeugeTeX(*ausgabe, begleitung), 0);
    const std::string text = LiesDatei();
    EXPECT_TRUE(Enthaelt(text, "\\qu{!c}\\enotes\n\\setdoubleBAR\\stoppiece\n\n\\end{music}\n}\n"));
    EXPECT_FALSE(Enthaelt(text, "{!d}"));
    EXPECT_FALSE(Enthaelt(text, "Zweiter"));
    EXPECT_FALSE(Enthaelt(text, "\\end{document}"));
    EXPECT_GT(alleAbfragen, 3);
}

} // namespace
