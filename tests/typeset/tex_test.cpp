/*
 * Tests how typesetting, viewing, printing, graphics export and editor launches become program
 * calls. The profiles come from SetzeTeXProgramme, and a starter records each request instead of
 * running it. The GraphikAufruf tests inspect the GRAPHIKAUFRUF that BaueGraphikAufruf returns.
 * The TEXSTARTTEST fixture hands its musicTeX record to the Starte functions through Start() and
 * reads the recorded orders back through Letzter(). Messages raised along the way are checked
 * through the inherited meldungen, and a test that expects a refusal also checks that no order was
 * recorded.
 */
#include "model/mvf.h"
#include "platform/pfade.h"
#include "platform/textfeld.h"
#include "settings/texoptio.h"
#include "tests/support/profil_umgebung.h"
#include "tests/support/starter_rekorder.h"
#include "typeset/session.h"
#include "typeset/tex.h"

#include <gtest/gtest.h>

#include <QFile>

#include <fstream>
#include <memory>

namespace {

using LISTE = std::vector<std::string>;

// Builds a program record of the given kind and profile number with the MusiXTeX path set to
// /emtex, so SetzeTeXProgramme fills program and parameters from that profile; every
// /emtex/BIN/... expectation below rests on this path.
PROG_PAR Profil(int32_t art, uint16_t profilNummer, uint16_t port = 0) {
    PROG_PAR record{};
    record.art = art;
    record.profilNummer = profilNummer;
    record.port = port;
    VERZEICHNISSE verzeichnisse{};
    SetzeUtf8Textfeld(verzeichnisse.musixtexPfad, "/emtex");
    SetzeTeXProgramme(record, verzeichnisse);
    return record;
}

// With emTeX profile 7 the output file goes into the file argument as po=, and the page becomes
// /b4 /e4 in zusatz; the graphics type name is put ahead of the parameters of the call only.
TEST(GraphikAufruf, EmTeXNimmtDieGraphikdateiAlsSchalterAmDateiargument) {
    GRAPHIK_WERTE werte;
    werte.seite = 4;
    werte.typ = GRAPHIKTYP::BMPWIN;
    werte.graphikDatei = "SEITE4";
    const PROG_PAR profil = Profil(artGraphik, 7);
    const GRAPHIKAUFRUF aufruf = BaueGraphikAufruf(profil, werte, "/tex/LIED");
    EXPECT_EQ(HoleTextfeld(aufruf.programm.parameter), "bmpwin @lj.cnf /fl=-1 /fb /fa-");
    EXPECT_EQ(HoleTextfeld(aufruf.programm.programm), "/emtex/BIN/DVIDOT.EXE");
    EXPECT_EQ(aufruf.zusatz, " /b4 /e4");
    EXPECT_EQ(aufruf.datei, "/tex/LIED/po=SEITE4");
    // the profile itself stays as it was
    EXPECT_EQ(HoleTextfeld(profil.parameter), "@lj.cnf /fl=-1 /fb /fa-");

    // Orientation 2 adds /tr2 after the page switches, and the free options come last; with no
    // graphics file the file argument is the bare base path.
    werte.optionen = "/x /y";
    werte.orientierung = 2;
    werte.graphikDatei.clear();
    const GRAPHIKAUFRUF mitOptionen = BaueGraphikAufruf(profil, werte, "/tex/LIED");
    EXPECT_EQ(mitOptionen.zusatz, " /b4 /e4 /tr2 /x /y");
    EXPECT_EQ(mitOptionen.datei, "/tex/LIED");
}

TEST(GraphikAufruf, TeXLiveSchreibtInDieGraphikdateiMitIhrerEndung) {
    // One case per TeX Live profile: profile number, the type the dialog remembered, page, target
    // file, and the expected parameters and zusatz.
    const struct {
        uint16_t profil;
        GRAPHIKTYP gemerkt;
        int seite;
        std::string graphikDatei, parameter, zusatz;
    } faelle[] = {
        // PCX is what the dialog remembers at first; no TeX Live program writes it, and the
        // first type offered is PDF, which dvipdfmx writes whatever the profile names
        {13, GRAPHIKTYP::PCX, 4, "/home/anna/Meine Noten/SEITE4", "",
         " -s 4 -o '/home/anna/Meine Noten/SEITE4.pdf'"},
        {13, GRAPHIKTYP::PNG, 4, "/home/anna/Meine Noten/SEITE4", "--png -D 300",
         " -p =4 -l =4 -o '/home/anna/Meine Noten/SEITE4.png'"},
        {12, GRAPHIKTYP::GIF, 1, "bild", "--gif -D 150", " -p =1 -l =1 -o bild.gif"},
        {15, GRAPHIKTYP::PNG, 2, "seite.svg", "", " -s 2 -o seite.svg"},
        {15, GRAPHIKTYP::SVG, 2, "seite.svg", "--no-fonts", " -p 2 -o seite.svg"},
        {16, GRAPHIKTYP::PCX, 0, "", "", ""},
        // the fast PDF profile keeps its own program: pdfTeX, no converter behind it
        {17, GRAPHIKTYP::PDF, 2, "/home/anna/LIED", "-interaction=nonstopmode -cnf-line=hash_extra=50000", ""},
    };
    // Each case builds a fresh profile, so nothing one case changes reaches the next.
    for (const auto& fall : faelle) {
        GRAPHIK_WERTE werte;
        werte.seite = fall.seite;
        werte.typ = fall.gemerkt;
        werte.graphikDatei = fall.graphikDatei;
        const GRAPHIKAUFRUF aufruf =
            BaueGraphikAufruf(Profil(artGraphik, fall.profil), werte, "/t/L");
        EXPECT_EQ(HoleTextfeld(aufruf.programm.parameter), fall.parameter) << fall.profil;
        EXPECT_EQ(aufruf.zusatz, fall.zusatz) << fall.profil;
        // For TeX Live the target goes through -o in zusatz, so the file argument stays the base
        // path in every case; a target with a blank is quoted, and "bild" gains the extension of
        // the type written.
        EXPECT_EQ(aufruf.datei, "/t/L");
    }
}

// The typesetting commands against a recording starter: which program, in which folder,
// with which arguments.
class TEXSTARTTEST : public PROFIL_TEST {
protected:
    // Uses the standard MusiXTeX record without an environment file and creates HOME/TEX, so the
    // base path HOME/TEX/LIED has an existing folder to start in.
    TEXSTARTTEST() {
        musicTeX = StandardMusicTeX();
        SetzeUtf8Textfeld(musicTeX.umgebungsDatei, ""); // none: the recorder starts nothing anyway
        ordner = Heim() + "/TEX";
        basis = ordner + "/LIED";
        ErstelleOrdner(ordner);
    }
    // Built anew on each call, so a change a test makes to musicTeX.programme takes effect on the
    // next start.
    TEXSTART Start() { return TEXSTART{nullptr, musicTeX, nullptr, STARTWEISE::Sitzung}; }
    // Needs at least one recorded order; back() on an empty vector is undefined.
    const STARTAUFTRAG& Letzter() { return starter.auftraege.back(); }
    bool Existiert(const std::string& datei) {
        return QFile::exists(QString::fromStdString(datei));
    }

    STARTER_REKORDER starter;
    MUSICTEX musicTeX;
    std::string ordner, basis;
};

// Run 2 is musixflx and runs 1 and 3 are latex; each starts in the file's folder and gets only the
// bare name, here LIED.
TEST_F(TEXSTARTTEST, SatzlaeufeStartenImOrdnerDerDateiMitIhremNamen) {
    // Leftovers of an earlier pass, so the test can see which of them run 1 deletes.
    for (const char* ext : {".mx1", ".mx2", ".dvi"}) std::ofstream(basis + ext) << "alt";

    ASSERT_NE(StarteSatzlauf(Start(), 2, basis), 0u);
    EXPECT_EQ(Letzter().programm, "musixflx");
    EXPECT_EQ(Letzter().argumente, LISTE{"LIED"});
    EXPECT_EQ(Letzter().startVerzeichnis, ordner);
    EXPECT_TRUE(Existiert(basis + ".mx1")); // only the first run clears them

    ASSERT_NE(StarteSatzlauf(Start(), 1, basis), 0u);
    EXPECT_EQ(Letzter().programm, "latex");
    EXPECT_EQ(Letzter().argumente, (LISTE{"-interaction=nonstopmode", "LIED"}));
    EXPECT_EQ(Letzter().sitzungsTyp, 322);
    EXPECT_FALSE(Existiert(basis + ".mx1"));
    EXPECT_FALSE(Existiert(basis + ".mx2"));
    // Run 1 removes the .mx1 and .mx2 files but keeps the .dvi.
    EXPECT_TRUE(Existiert(basis + ".dvi"));

    // nothing to clear is no obstacle
    ASSERT_NE(StarteSatzlauf(Start(), 1, basis), 0u);
    // Run 3 is latex again; four calls leave four orders.
    ASSERT_NE(StarteSatzlauf(Start(), 3, basis), 0u);
    EXPECT_EQ(Letzter().programm, "latex");
    EXPECT_EQ(starter.auftraege.size(), 4u);
}

// ansehen holds 2, 0, 1: the 2 becomes +2 for xdvi and /b2 for the emTeX viewer, and the 1 becomes
// /tr1. xdvi gets the full path and starts in the file's folder.
TEST_F(TEXSTARTTEST, AnsehenUndDruckenMitDenSchalternDerFamilie) {
    ANSEHEN_WERTE ansehen{2, 0, 1};
    ASSERT_NE(StarteAnsehen(Start(), ansehen, basis), 0u);
    EXPECT_EQ(Letzter().programm, "xdvi");
    EXPECT_EQ(Letzter().argumente, (LISTE{"+2", basis}));
    EXPECT_EQ(Letzter().startVerzeichnis, ordner);

    // Swaps the viewer for emTeX profile 7, which starts in its own BIN folder instead.
    musicTeX.programme[programmAnsehen] = Profil(artAnsehen, 7);
    ASSERT_NE(StarteAnsehen(Start(), ansehen, basis), 0u);
    EXPECT_EQ(Letzter().programm, "/emtex/BIN/DVIPM.EXE");
    EXPECT_EQ(Letzter().argumente.back(), basis);
    // Only the two switches just before the path are compared, so whatever the profile puts ahead
    // of them does not matter.
    EXPECT_EQ(LISTE(Letzter().argumente.end() - 3, Letzter().argumente.end() - 1),
              (LISTE{"/b2", "/tr1"}));
    EXPECT_EQ(Letzter().startVerzeichnis, "/emtex/BIN");

    // three copies of the even pages, on printer 2
    DRUCKEN_WERTE drucken;
    drucken.exemplare = 3;
    drucken.seiten = SEITENWAHL::Gerade;
    drucken.drucker = 2;
    // Printer 2 gets emTeX profile 2 on port 1, which the expected arguments show as /po=LPT2.
    musicTeX.programme[programmDrucker2] = Profil(artDrucker2, 2, 1);
    ASSERT_NE(StarteDrucken(Start(), drucken, basis), 0u);
    EXPECT_EQ(Letzter().programm, "/emtex/BIN/DVIDOT.EXE");
    EXPECT_EQ(Letzter().argumente,
              (LISTE{"fx80", "@fx.cnf", "/h=12", "/fb", "/fa-", "/po=LPT2", "/nf3", "/de", basis}));

    // Printer 1 keeps the standard dvips profile: output is piped to lp, -C gives the three copies
    // and -B the even pages.
    drucken.drucker = 1;
    ASSERT_NE(StarteDrucken(Start(), drucken, basis), 0u);
    EXPECT_EQ(Letzter().programm, "dvips");
    EXPECT_EQ(Letzter().argumente, (LISTE{"-o", "!lp", "-C", "3", "-B", basis}));
}

// Without basis.TeX the editor reports message 502 naming the missing file and records no order;
// once the file exists, xdg-open gets its full path.
TEST_F(TEXSTARTTEST, EditorOeffnetDieTeXDatei) {
    EXPECT_EQ(StarteEditor(Start(), basis), 0u);
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{502});
    EXPECT_EQ(meldungen.meldungen[0].text, basis + ".TeX nicht gefunden!");
    EXPECT_TRUE(starter.auftraege.empty());

    std::ofstream(basis + ".TeX") << "\\relax\n";
    ASSERT_NE(StarteEditor(Start(), basis), 0u);
    EXPECT_EQ(Letzter().programm, "xdg-open");
    EXPECT_EQ(Letzter().argumente, LISTE{basis + ".TeX"});
}

// Basispfad prefers AUSGABE::name, then the score's output name, and falls back to
// HOME/melv/TEX/Keinname when neither is set.
TEST_F(TEXSTARTTEST, BasispfadIstDerNameDerAnfrageOderDerDesStuecks) {
    MVF partitur(nullptr, nullptr);
    auto ausgabe = std::make_unique<AUSGABE>();
    ausgabe->partitur = &partitur;
    EXPECT_EQ(Basispfad(*ausgabe), Heim() + "/melv/TEX/Keinname");
    partitur.SetzeAusgabeName("/anders/LIED");
    EXPECT_EQ(Basispfad(*ausgabe), "/anders/LIED");
    ausgabe->name = "/eigen/NAME";
    EXPECT_EQ(Basispfad(*ausgabe), "/eigen/NAME");
}

// A failed run yields one error message that starts with the step name and exit status, names the
// log and quotes its last 15 lines: of 40 lines, Zeile 26 to Zeile 40 appear and Zeile 25 does
// not.
TEST_F(TEXSTARTTEST, FehlschlagZeigtDasEndeDesProtokolls) {
    const std::string protokoll = basis + "-latex.log";
    {
        std::ofstream aus(protokoll);
        for (int zeile = 1; zeile <= 40; ++zeile) aus << "Zeile " << zeile << "\n";
    }
    const PROGRAMM latex = StarteSatzlauf(Start(), 1, basis);
    // The report is registered before the run ends and only appears when LasseEnden finishes it
    // with status 1 and the log path.
    BerichteFehlschlag(latex, nullptr, "1. LaTeX");
    starter.LasseEnden(latex, 1, protokoll);
    ASSERT_EQ(meldungen.meldungen.size(), 1u);
    const std::string text = meldungen.meldungen[0].text;
    EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Fehler);
    EXPECT_EQ(text.rfind("„1. LaTeX“ ist mit dem Rückgabewert 1 beendet worden.", 0), 0u);
    EXPECT_NE(text.find(protokoll), std::string::npos);
    EXPECT_NE(text.find("Zeile 26\n"), std::string::npos);
    // The text ends exactly on the last log line, with no newline after the eight characters of
    // "Zeile 40".
    EXPECT_EQ(text.substr(text.size() - 8), "Zeile 40");
    EXPECT_EQ(text.find("Zeile 25\n"), std::string::npos);

    // success, and failures without a log (they ran in a terminal), say nothing
    for (const auto& [status, log] : {std::pair{0, protokoll}, std::pair{2, std::string()}}) {
        const PROGRAMM noch = StarteSatzlauf(Start(), 3, basis);
        BerichteFehlschlag(noch, nullptr, "3. LaTeX");
        starter.LasseEnden(noch, status, log);
    }
    // Still only the message of the first failure.
    EXPECT_EQ(meldungen.meldungen.size(), 1u);

    // With the first field false, the text reports an early end instead of an exit status and
    // still heads the log tail with "Ende des Protokolls".
    const std::string abgebrochen = ProgrammFehlerText("3. LaTeX", {false, 0, protokoll});
    EXPECT_EQ(
        abgebrochen.rfind("„3. LaTeX“ ist vorzeitig beendet worden.\n\nEnde des Protokolls", 0),
        0u);
}

} // namespace

namespace {

// A fresh installation has not written its generated environment file yet: TeX still starts,
// with the inherited environment. A user's own file must exist.
TEST_F(TEXSTARTTEST, FehlendeErzeugteUmgebungsdateiHindertDenStartNicht) {
    // This path does not exist under the fixture's home.
    SetzeUtf8Textfeld(musicTeX.umgebungsDatei, Heim() + "/TEX/TEXENV.DAT");
    // 0 marks the file as the generated one, whose absence is tolerated silently.
    musicTeX.benutzerUmgebung = 0;
    EXPECT_NE(StarteSatzlauf(Start(), 1, basis), 0u);
    EXPECT_TRUE(meldungen.meldungen.empty());

    // Marked as the user's own, the same missing file stops the start with message 506.
    musicTeX.benutzerUmgebung = 1;
    EXPECT_EQ(StarteSatzlauf(Start(), 1, basis), 0u);
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{506});
}

} // namespace

namespace {

// A file name is never taken for an option or a TeX format by the program it is given to.
TEST_F(TEXSTARTTEST, DateinameWirdNieZurOption) {
    const struct {
        std::string name;
        bool programmVerzeichnis;
        LISTE argumente;
    } faelle[] = {
        {"-shell-escape", false, {"-interaction=nonstopmode", "./-shell-escape"}},
        {"&plain", false, {"-interaction=nonstopmode", "./&plain"}},
        {"LIED-2", false, {"-interaction=nonstopmode", "LIED-2"}},
        {"-o", true, {"-interaction=nonstopmode", "./-o"}}, // a relative path as given
    };
    for (const auto& fall : faelle) {
        // With programmVerzeichnis the relative name is passed as given, otherwise under the
        // fixture folder; either way the program sees the bare name, and one that starts with - or
        // & gets ./ in front while LIED-2 stays as it is.
        const std::string datei = fall.programmVerzeichnis ? fall.name : ordner + "/" + fall.name;
        ASSERT_NE(TeX_Aufrufen(nullptr, nullptr, musicTeX.programme[programmLaTeX], "", "", datei,
                               fall.programmVerzeichnis),
                  0u);
        EXPECT_EQ(Letzter().argumente, fall.argumente) << fall.name;
    }
    // inside a parameter line's own argument the name still begins it
    PROG_PAR dvi = musicTeX.programme[programmAnsehen];
    // %1 in the parameter line takes the file name, and the ./ goes in front of the whole
    // argument, giving ./-x.dvi.
    SetzeUtf8Textfeld(dvi.parameter, "%1.dvi");
    ASSERT_NE(TeX_Aufrufen(nullptr, nullptr, dvi, "", "", "-x", true), 0u);
    EXPECT_EQ(Letzter().argumente, LISTE{"./-x.dvi"});
}

// Names TeX would run as code or read as another file start no program; what an earlier run
// left stays untouched.
TEST_F(TEXSTARTTEST, NamenDieTeXNichtLesenKannStartenNichts) {
    const struct {
        std::string name, grund;
    } faelle[] = {
        {"\\message{X}\\relax", "das Zeichen „\\“"},
        {"50%", "das Zeichen „%“"},
        {"\"Lied\"", "das Zeichen „\"“"},
        {"a~b", "das Zeichen „~“"},
        {"a^^41b", "„^^“"},
        {"zwei  Blanks", "zwei Leerzeichen hintereinander"},
        {"Zeile\nneu", "ein Steuerzeichen"},
    };
    for (const auto& fall : faelle) {
        const std::string name = ordner + "/" + fall.name;
        // A leftover that run 1 would delete if it started, so its survival shows nothing ran.
        std::ofstream(name + ".mx1") << "alt";
        // Cleared per case so that message 0 belongs to this name.
        meldungen.meldungen.clear();
        // Every one of the three runs refuses on its own, so each name yields three messages.
        for (int lauf : {1, 2, 3}) EXPECT_EQ(StarteSatzlauf(Start(), lauf, name), 0u) << fall.name;
        ASSERT_EQ(meldungen.meldungen.size(), 3u) << fall.name;
        const std::string& text = meldungen.meldungen[0].text;
        EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Fehler);
        // The message names the .TeX file and the reason, and says that no program was started.
        EXPECT_EQ(text.rfind("Der Dateiname „" + fall.name + ".TeX“ enthält " + fall.grund, 0), 0u)
            << text;
        EXPECT_NE(text.find("es wurde kein Programm gestartet"), std::string::npos);
        EXPECT_TRUE(Existiert(name + ".mx1")) << fall.name;
    }
    // No order was recorded for any of the refused names.
    EXPECT_TRUE(starter.auftraege.empty());
    // a single blank, umlauts and TeX's other special characters are plain file names to it
    for (const char* gut : {"Mein Lied", "Lied für Öl", "a#b&c$d_e^f{g}h'i", " x"})
        EXPECT_NE(StarteSatzlauf(Start(), 1, ordner + "/" + gut), 0u) << gut;
    // The accepted names add no messages; the three are those of the last refused case.
    EXPECT_EQ(meldungen.meldungen.size(), 3u);
}

} // namespace
