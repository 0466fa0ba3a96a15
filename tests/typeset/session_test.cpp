#include "platform/pfade.h"
#include "platform/pfadteile.h"
#include "platform/textfeld.h"
#include "settings/texoptio_records.h"
#include "tests/support/meldungs_rekorder.h"
#include "tests/support/programm_ordner.h"
#include "tests/support/qt_warten.h"
#include "typeset/erzeugen.h"
#include "typeset/session.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace {

// --- text and path helpers ---------------------------------------------------------------

TEST(PfadHelfer, TrennePfad) {
    // A 60-character name checks that the split never shortens the file name.
    const std::string langerName(60, 'n');
    const struct {
        std::string pfad, ordner, name;
    } faelle[] = {
        {"/home/anna/TEX/LIED.TeX", "/home/anna/TEX", "LIED.TeX"},
        {"/LIED.TeX", "/", "LIED.TeX"},
        {"LIED.TeX", "", "LIED.TeX"},
        {"TEX/", "TEX", ""},
        {"", "", ""},
        {"/noten/" + langerName, "/noten", langerName}, // long names are not cut
    };
    for (const auto& fall : faelle) {
        // The name starts as "alt" so the test proves Trenne_Pfad overwrites it even when the name
        // part is empty, as with "TEX/" or "".
        std::string pfad = fall.pfad, name = "alt";
        Trenne_Pfad(pfad, &name);
        EXPECT_EQ(pfad, fall.ordner) << fall.pfad;
        EXPECT_EQ(name, fall.name) << fall.pfad;
    }
}

// A separator is inserted only when the folder is nonempty and does not already end in '/', so "/"
// plus "LIED" gives "/LIED", not "//LIED".
TEST(PfadHelfer, VerbindePfad) {
    const struct {
        std::string pfad, name, ergebnis;
    } faelle[] = {
        {"", "LIED", "LIED"},
        {"/", "LIED", "/LIED"},
        {"/home/anna", "LIED", "/home/anna/LIED"},
        {"/home/anna/", "LIED", "/home/anna/LIED"},
    };
    for (const auto& fall : faelle) {
        std::string pfad = fall.pfad;
        Verbinde_Pfad(pfad, fall.name);
        EXPECT_EQ(pfad, fall.ergebnis);
    }
}

// Only a dot in the last path component starts an extension, so "/home/DIR.X/FILE" keeps its dot.
// The last dot wins ("lied.v2.mvf" gives "mvf"), and a trailing dot is removed with an empty
// extension.
TEST(PfadHelfer, TrenneExtension) {
    const struct {
        std::string pfad, rest, ext;
    } faelle[] = {
        {"/home/anna/LIED.TeX", "/home/anna/LIED", "TeX"},
        {"/home/DIR.X/FILE", "/home/DIR.X/FILE", ""},
        {"LIED", "LIED", ""},
        {"lied.v2.mvf", "lied.v2", "mvf"},
        {"/tmp/mv-play.", "/tmp/mv-play", ""},
    };
    for (const auto& fall : faelle) {
        std::string pfad = fall.pfad, ext = "alt";
        Trenne_Extension(pfad, &ext);
        EXPECT_EQ(pfad, fall.rest) << fall.pfad;
        EXPECT_EQ(ext, fall.ext) << fall.pfad;
    }
    // Without a target for the extension it is still cut off the path.
    std::string ohneZiel = "/a/b.c";
    Trenne_Extension(ohneZiel);
    EXPECT_EQ(ohneZiel, "/a/b");
}

// Only the first placeholder is replaced and true is returned. Without one, false is returned and
// the text is left as it was.
TEST(PfadHelfer, ErsetzeNurPlatzhalterErsetztNurDenErsten) {
    std::string text = "a%1b%1";
    EXPECT_TRUE(ErsetzeNurPlatzhalter("%1", text, "XYZ"));
    EXPECT_EQ(text, "aXYZb%1");
    std::string ohne = "abc";
    EXPECT_FALSE(ErsetzeNurPlatzhalter("%1", ohne, "XYZ"));
    EXPECT_EQ(ohne, "abc");
}

// Splitting follows shell rules. Blanks and tabs separate words, single quotes are taken
// literally, and inside double quotes a backslash escapes " and \. Outside quotes a backslash
// keeps a blank in the word, '' yields an empty argument, and an unclosed quote runs to the end of
// the line.
TEST(Parameterzeile, WirdWieVonEinerShellGeteilt) {
    using LISTE = std::vector<std::string>;
    const struct {
        std::string zeile;
        LISTE argumente;
    } faelle[] = {
        {"/ms16000 &latex", {"/ms16000", "&latex"}},
        {"  -a \t -b  ", {"-a", "-b"}},
        {"-o 'a b' \"c d\" e\\ f", {"-o", "a b", "c d", "e f"}},
        {"--transform='R90 FV'", {"--transform=R90 FV"}},
        {"\"zitat \\\" und \\\\\"", {"zitat \" und \\"}},
        {"'' x", {"", "x"}},
        {"'offen bis zum Ende", {"offen bis zum Ende"}},
        {"", {}},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(TeileParameter(fall.zeile), fall.argumente) << fall.zeile;
}

// The file takes the place of the first %1 together with the rest of its word ("%1.DVI" becomes
// ".../LIED.DVI"), and later %1 stay literal. Without a %1 the file is appended as the last
// argument; an empty line and an empty file give no arguments at all.
TEST(Parameterzeile, DateiArgumentAmErstenPlatzhalterOderAmEnde) {
    using LISTE = std::vector<std::string>;
    const struct {
        std::string zeile, datei;
        LISTE argumente;
    } faelle[] = {
        {"/ms16000 &latex", "LIED", {"/ms16000", "&latex", "LIED"}},
        {"%1.DVI", "/home/anna/TEX/LIED", {"/home/anna/TEX/LIED.DVI"}},
        {"-x %1 -y %1", "LIED", {"-x", "LIED", "-y", "%1"}},
        {"@lj.cnf /fb /b2 /e4", "LIED", {"@lj.cnf", "/fb", "/b2", "/e4", "LIED"}},
        // a file name with blanks stays one argument
        {"-o !lp", "/home/anna/Meine Noten/LIED", {"-o", "!lp", "/home/anna/Meine Noten/LIED"}},
        {"", "", {}},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(BaueArgumente(fall.zeile, fall.datei), fall.argumente) << fall.zeile;
}

// --- starting real programs ---------------------------------------------------------------

// What the test program reported about one run.
struct BERICHT {
    std::string programm, ordner;
    std::vector<std::string> argumente;
    // Environment variables as the started program saw them, keyed by name.
    std::map<std::string, std::string> umgebung;
};

// Each report line is "kind=value", and a bare "ende" line closes one run's record and begins the
// next, so a run without its "ende" line is not returned. A missing file gives an empty list.
std::vector<BERICHT> LiesBerichte(const std::string& datei) {
    std::vector<BERICHT> berichte;
    std::ifstream ein(datei);
    BERICHT bericht;
    for (std::string zeile; std::getline(ein, zeile);) {
        const auto gleich = zeile.find('=');
        const std::string art = zeile.substr(0, gleich), wert = zeile.substr(gleich + 1);
        // The whole line is compared first because "ende" carries no '=' to split on.
        if (zeile == "ende") {
            berichte.push_back(bericht);
            bericht = {};
        } else if (art == "programm") {
            bericht.programm = wert;
        } else if (art == "ordner") {
            bericht.ordner = wert;
        } else if (art == "arg") {
            bericht.argumente.push_back(wert);
        } else if (art == "env") {
            // An env value is split at its first '=', so a value that itself contains '=' stays
            // whole.
            const auto g = wert.find('=');
            bericht.umgebung[wert.substr(0, g)] = wert.substr(g + 1);
        }
    }
    return berichte;
}

// Collects every end notification in arrival order together with the handle of the program that
// ended.
class ENDE_REKORDER : public PROGRAMMENDE {
public:
    void ProgrammBeendet(PROGRAMM programm, const PROGRAMMERGEBNIS& ergebnis) override {
        enden.emplace_back(programm, ergebnis);
    }
    std::vector<std::pair<PROGRAMM, PROGRAMMERGEBNIS>> enden;
};

// Builds a LaTeX-kind start record. The later tests show that session type 321 runs in a terminal
// when a display is set, 322 and 323 always write a log, and 324, 327 and 0 are refused.
PROG_PAR Programm(const std::string& programm, const std::string& parameter,
                  int32_t sitzungsTyp = 323) {
    PROG_PAR par{};
    par.art = artLaTeX;
    SetzeUtf8Textfeld(par.programm, programm);
    SetzeUtf8Textfeld(par.parameter, parameter);
    par.sitzungsTyp = sitzungsTyp;
    return par;
}

// Reported working folders are compared in canonical form, because the temporary folder may lie
// behind a symbolic link; Qt returns an empty string for a path that does not exist.
std::string Kanonisch(const std::string& pfad) {
    return QFileInfo(QString::fromStdString(pfad)).canonicalFilePath().toStdString();
}

class STARTTEST : public ::testing::Test {
protected:
    STARTTEST() {
        SichereQtAnwendung();
        // A test machine may have a display; text sessions must not open terminals here.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        // Each test writes its reports into its own work folder, so Berichte sees only that test's
        // runs.
        setenv("MELV_BERICHT", BerichtDatei().c_str(), 1);
        // The document folder has to exist because several runs use it as their working folder.
        QDir().mkpath(QString::fromStdString(TeXOrdner()));
    }
    ~STARTTEST() override {
        // The report variable and the library path set by some tests are cleared so the next test
        // starts from the default.
        unsetenv("MELV_BERICHT");
        SetzeBibliotheksPfad("");
    }

    std::string Arbeit() const { return arbeit.path().toStdString(); }
    std::string TeXOrdner() const { return Arbeit() + "/TEX"; }
    std::string BerichtDatei() const { return Arbeit() + "/bericht.txt"; }
    std::vector<BERICHT> Berichte() const { return LiesBerichte(BerichtDatei()); }

    // Writes the content exactly as given, with no newline added, and returns the file's path for
    // the umgebung argument.
    std::string Umgebungsdatei(const std::string& inhalt) const {
        const std::string datei = Arbeit() + "/TEXENV.DAT";
        std::ofstream(datei) << inhalt;
        return datei;
    }

    // Starts and waits for the end; the end as reported, or nothing when none came.
    std::optional<PROGRAMMERGEBNIS> StarteUndWarte(const PROG_PAR& par, const std::string& zusatz,
                                                   const std::string& datei, bool programmVz,
                                                   const std::string& umgebung = {},
                                                   STARTWEISE weise = STARTWEISE::Sitzung) {
        // The recorder lives on this stack frame, so this helper must not return before the end
        // arrives or the wait gives up.
        ENDE_REKORDER ende;
        const PROGRAMM programm =
            TeX_Aufrufen(nullptr, &ende, par, umgebung, zusatz, datei, programmVz, weise);
        // Handle 0 means the start was refused; a wait that times out also yields nothing.
        if (programm == 0 || !WarteBis([&] { return !ende.enden.empty(); })) return std::nullopt;
        // The first end reported must belong to the program just started.
        EXPECT_EQ(ende.enden.front().first, programm);
        return ende.enden.front().second;
    }

    // Deleted together with everything in it when the fixture is destroyed.
    QTemporaryDir arbeit;
    PROGRAMM_ORDNER programme;
    MELDUNGS_REKORDER meldungen;
};

TEST_F(STARTTEST, ImOrdnerDerDateiMitIhremNamen) {
    const std::string latex = programme.Lege("latex");
    auto ende = StarteUndWarte(Programm(latex, "-interaction=nonstopmode", 322), "",
                               TeXOrdner() + "/LIED", false);
    ASSERT_TRUE(ende);
    EXPECT_TRUE(ende->normal);
    EXPECT_EQ(ende->status, 0);

    const auto berichte = Berichte();
    ASSERT_EQ(berichte.size(), 1u);
    EXPECT_EQ(berichte[0].programm, "latex");
    EXPECT_EQ(berichte[0].ordner, Kanonisch(TeXOrdner()));
    EXPECT_EQ(berichte[0].argumente,
              (std::vector<std::string>{"-interaction=nonstopmode", "LIED"}));
    // without a terminal a text session's output is kept next to the document
    EXPECT_EQ(ende->protokoll, TeXOrdner() + "/LIED-latex.log");
    std::ifstream protokoll(ende->protokoll);
    std::stringstream inhalt;
    inhalt << protokoll.rdbuf();
    EXPECT_NE(inhalt.str().find("arg=LIED\n"), std::string::npos);
}

// With the program-folder flag the run works where the program lies and needs the full document
// path. Here it fills "%1.DVI", and the extra text " /b2 /e4" is split and appended after it.
TEST_F(STARTTEST, ImProgrammOrdnerMitDerGanzenDatei) {
    const std::string dvi = programme.Lege("DVI");
    auto ende = StarteUndWarte(Programm(dvi, "%1.DVI"), " /b2 /e4", TeXOrdner() + "/LIED", true);
    ASSERT_TRUE(ende);
    const auto berichte = Berichte();
    ASSERT_EQ(berichte.size(), 1u);
    EXPECT_EQ(berichte[0].ordner, Kanonisch(programme.Pfad()));
    EXPECT_EQ(berichte[0].argumente,
              (std::vector<std::string>{TeXOrdner() + "/LIED.DVI", "/b2", "/e4"}));
    EXPECT_EQ(ende->protokoll, TeXOrdner() + "/LIED-DVI.log");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(ende->protokoll)));
}

// Quoted blanks from the parameter line and blanks in the folder and document names stay inside
// their arguments; the extra text is split into "-t" and "landscape".
TEST_F(STARTTEST, LeerzeichenInOrdnerUndParameternBleibenInIhremArgument) {
    const std::string ordner = Arbeit() + "/Meine Noten";
    QDir().mkpath(QString::fromStdString(ordner));
    auto ende = StarteUndWarte(Programm(programme.Lege("dvips"), "-o '!lp -d Drucker 2'"),
                               " -t landscape", ordner + "/Das Lied", false);
    ASSERT_TRUE(ende);
    const auto berichte = Berichte();
    ASSERT_EQ(berichte.size(), 1u);
    EXPECT_EQ(berichte[0].ordner, Kanonisch(ordner));
    EXPECT_EQ(berichte[0].argumente,
              (std::vector<std::string>{"-o", "!lp -d Drucker 2", "-t", "landscape", "Das Lied"}));
    EXPECT_EQ(ende->protokoll, ordner + "/Das Lied-dvips.log");
}

// A bare program name is looked up in the PATH given by the environment file. Even with the
// program-folder flag the run then works in the document's folder, but it gets the full path.
TEST_F(STARTTEST, ProgrammAusDemPathDerUmgebungsdateiStartetImOrdnerDerDatei) {
    programme.Lege("xdvi");
    const std::string umgebung = Umgebungsdatei("PATH=" + programme.Pfad() + "\n");
    auto ende = StarteUndWarte(Programm("xdvi", ""), "", TeXOrdner() + "/LIED", true, umgebung);
    ASSERT_TRUE(ende);
    const auto berichte = Berichte();
    ASSERT_EQ(berichte.size(), 1u);
    EXPECT_EQ(berichte[0].programm, "xdvi");
    EXPECT_EQ(berichte[0].ordner, Kanonisch(TeXOrdner()));
    EXPECT_EQ(berichte[0].argumente, (std::vector<std::string>{TeXOrdner() + "/LIED"}));
}

// The environment file wins over inherited variables, while unmentioned ones such as HOME are
// passed through. The "+B" line continues A's value, giving "1;;B". The library path's semicolons
// become colons ahead of the inherited LD_LIBRARY_PATH, and an unset TEXINPUTS gets "." and the
// macro folder.
TEST_F(STARTTEST, UmgebungsdateiLiegtUeberDerEigenenUmgebung) {
    setenv("MELV_GEERBT", "ja", 1);
    setenv("LD_LIBRARY_PATH", "/usr/lib/alt", 1);
    unsetenv("TEXINPUTS");
    SetzeBibliotheksPfad("/opt/dll;/opt/mehr;");
    const std::string umgebung = Umgebungsdatei("A=1\n+B\nC=2\nMELV_GEERBT=ueberschrieben\n");
    ASSERT_TRUE(StarteUndWarte(Programm(programme.Lege("latex"), ""), "", TeXOrdner() + "/LIED",
                               false, umgebung));
    // These can be removed at once because the child received its environment when it started.
    unsetenv("MELV_GEERBT");
    unsetenv("LD_LIBRARY_PATH");

    const auto berichte = Berichte();
    ASSERT_EQ(berichte.size(), 1u);
    const auto& env = berichte[0].umgebung;
    EXPECT_EQ(env.at("A"), "1;;B");
    EXPECT_EQ(env.at("C"), "2");
    EXPECT_EQ(env.at("MELV_GEERBT"), "ueberschrieben");
    EXPECT_EQ(env.at("HOME"), std::getenv("HOME"));
    EXPECT_EQ(env.at("TEXINPUTS"), ".:" + TeXMakroOrdner() + ":");
    EXPECT_EQ(env.at("LD_LIBRARY_PATH"), "/opt/dll:/opt/mehr:/usr/lib/alt");
}

TEST_F(STARTTEST, EndeMeldetStatusUndAbgemeldeteBeobachterHoerenNichts) {
    const std::string latex = programme.Lege("latex");
    setenv("MELV_EXIT_latex", "3", 1);
    auto ende = StarteUndWarte(Programm(latex, "", 322), "", TeXOrdner() + "/LIED", false);
    ASSERT_TRUE(ende);
    EXPECT_TRUE(ende->normal);
    EXPECT_EQ(ende->status, 3);

    // an observer that is gone before the program ends is not called
    int gestartet = 0;
    {
        // The recorder is destroyed as this block ends, while the program is probably still
        // running.
        ENDE_REKORDER fluechtig;
        gestartet = TeX_Aufrufen(nullptr, &fluechtig, Programm(latex, ""), "", "",
                                 TeXOrdner() + "/LIED", false);
        ASSERT_NE(gestartet, 0);
    }
    // The second report proves the program really ran after its observer was gone.
    EXPECT_TRUE(WarteBis([&] { return Berichte().size() == 2; }));
    // The condition never becomes true, so this simply lets events flow for 500 ms, giving the
    // late end notification time to arrive and reach no one.
    WarteBis([] { return false; }, 500); // lets its end arrive, and reach nobody
    unsetenv("MELV_EXIT_latex");
}

TEST_F(STARTTEST, BeendenMeldetEinUnnormalesEnde) {
    const std::string musixflx = programme.Lege("musixflx");
    setenv("MELV_WARTE_musixflx", "1", 1);
    ENDE_REKORDER ende;
    const PROGRAMM programm = TeX_Aufrufen(nullptr, &ende, Programm(musixflx, ""), "", "",
                                           TeXOrdner() + "/LIED", false, STARTWEISE::Protokolliert);
    unsetenv("MELV_WARTE_musixflx");
    ASSERT_NE(programm, 0u);
    ASSERT_TRUE(WarteBis([&] { return Berichte().size() == 1; }));
    // Stopping the program from outside must be reported as an end that is not normal, and the
    // logged run still names its log file.
    HoleProgrammStarter().Beende(programm);
    ASSERT_TRUE(WarteBis([&] { return !ende.enden.empty(); }));
    EXPECT_FALSE(ende.enden[0].second.normal);
    EXPECT_EQ(ende.enden[0].second.protokoll, TeXOrdner() + "/LIED-musixflx.log");
}

// Type 321 with a DISPLAY in the environment file and a terminal program on PATH starts the
// terminal with "-e", the program path and its arguments. Such a run keeps no log, so protokoll is
// empty.
TEST_F(STARTTEST, ImTerminalOeffnetEinTerminalWennEinBildschirmDaIst) {
    const std::string latex = programme.Lege("latex");
    programme.Lege("x-terminal-emulator");
    const std::string umgebung =
        Umgebungsdatei("DISPLAY=:99\nPATH=" + programme.Pfad() + ":/usr/bin:/bin\n");
    auto ende = StarteUndWarte(Programm(latex, "-interaction=nonstopmode", 321), "",
                               TeXOrdner() + "/LIED", false, umgebung);
    ASSERT_TRUE(ende);
    const auto berichte = Berichte();
    ASSERT_EQ(berichte.size(), 1u);
    EXPECT_EQ(berichte[0].programm, "x-terminal-emulator");
    EXPECT_EQ(berichte[0].ordner, Kanonisch(TeXOrdner()));
    EXPECT_EQ(berichte[0].argumente,
              (std::vector<std::string>{"-e", latex, "-interaction=nonstopmode", "LIED"}));
    EXPECT_EQ(ende->protokoll, "");

    // the output chain reads the log, so a logged run never goes to a terminal
    ASSERT_TRUE(StarteUndWarte(Programm(latex, "", 321), "", TeXOrdner() + "/LIED", false, umgebung,
                               STARTWEISE::Protokolliert));
    ASSERT_EQ(Berichte().size(), 2u);
    EXPECT_EQ(Berichte()[1].programm, "latex");

    // "Im Hintergrund" and "Eigenes Fenster" never open a terminal; their output goes to the log
    for (int32_t typ : {322, 323}) {
        auto hinten =
            StarteUndWarte(Programm(latex, "", typ), "", TeXOrdner() + "/LIED", false, umgebung);
        ASSERT_TRUE(hinten) << typ;
        EXPECT_EQ(Berichte().back().programm, "latex") << typ;
        EXPECT_EQ(hinten->protokoll, TeXOrdner() + "/LIED-latex.log") << typ;
    }
}

// Every refused start returns handle 0, shows exactly one warning with the expected message number
// and only an abort button, and starts nothing. A 5000-character environment file counts as too
// long (507), and a missing file gives 506.
TEST_F(STARTTEST, FehlerMeldenUndStartenNichts) {
    const std::string latex = programme.Lege("latex");
    const std::string zuLang = Umgebungsdatei(std::string(5000, 'x'));
    const struct {
        const char* fall;
        PROG_PAR par;
        std::string umgebung;
        int meldung;
    } faelle[] = {
        {"Umgebungsdatei fehlt", Programm(latex, ""), Arbeit() + "/FEHLT.DAT", 506},
        {"Umgebungsdatei zu lang", Programm(latex, ""), zuLang, 507},
        {"Programm fehlt", Programm(programme.Pfad() + "/gibtsnicht", ""), "", 508},
        {"Programm nicht im PATH", Programm("melv-gibt-es-nicht", ""), "", 508},
        {"DOS Gesamtbildschirm", Programm(latex, "", 324), "", 508},
        {"DOS Fenster", Programm(latex, "", 327), "", 508},
        {"unbekannte Sitzung", Programm(latex, "", 0), "", 508},
        {"kein Programm", Programm("", ""), "", 508},
    };
    for (const auto& fall : faelle) {
        // Messages from the previous case are cleared so each case sees only its own.
        meldungen.meldungen.clear();
        EXPECT_EQ(TeX_Aufrufen(nullptr, nullptr, fall.par, fall.umgebung, "", TeXOrdner() + "/LIED",
                               false),
                  0u)
            << fall.fall;
        ASSERT_EQ(meldungen.Nummern(), std::vector<int>{fall.meldung}) << fall.fall;
        EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Warnung);
        EXPECT_EQ(meldungen.meldungen[0].knoepfe, KNOEPFE::Abbruch);
    }
    // Pending events are processed so that any run that had slipped through would have written its
    // report before the check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Berichte().empty());
}

} // namespace
