/*
 * Runs the melvtool command-line tool against small two-voice scores and checks the voices read
 * back from the rewritten file, the exit status and the error text. Each test writes a fresh score
 * with Schreibe, calls Melvtool with a command, the file and its arguments, then reads the result
 * with Stimmen as one "name: entries" string per voice. Exit status 0 means everything was done, 1
 * means a voice was left as it was or a file could not be handled, and 2 means a wrong call. Tests
 * that change the pause profile write it before the score is processed. The last test also sets
 * the results with TeX and skips itself when those programs are absent.
 */
#include "model/mvf.h"
#include "model/mvf_datei.h"
#include "platform/texte.h"
#include "platform/textfeld.h"
#include "settings/inirecords.h"
#include "tests/support/melvtool_lauf.h"
#include "tests/support/noten_text.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

// Opening entries of every voice as the tests write them; results of the tool repeat this text
// unchanged unless the command rewrote the voice.
const std::string anfang = "s k0 t m4/4 ";
// How the same opening entries read back, each with ":0/2", in the voices that "teilen" produced
// in the expected results below.
const std::string anfangNeu = "s:0/2 k0:0/2 t:0/2 m4/4:0/2 ";

// One movement with the voices "Sopran" and "Alt", written as given.
class WerkzeugBefehlTest : public PARTITUR_TEST {
protected:
    // Builds one movement with two voices, names them and fills them from note text, saves the
    // score and returns its path; systeme sets the number of staves, which decides where a
    // split-off voice can go.
    std::string Schreibe(const std::string& name, const std::string& sopran,
                         const std::string& alt = anfang + "c/2", int systeme = 2) {
        MVF& p = NeuePartitur();
        // The staff count is narrowed to uint8_t, so only small positive values are meaningful
        // here.
        p.HoleStueck().systeme.anzahlSysteme = static_cast<uint8_t>(systeme);
        p.NeuerSatz(nullptr, 0);
        for (uint8_t v = 0; v < 2; ++v) {
            p.NeueStimme(nullptr, 0, v);
            SetzeTextfeld(p.HoleStimme(0, v)->name, v == 0 ? "Sopran" : "Alt");
            p.SetzeNoten(0, v, Noten(v == 0 ? sopran : alt));
        }
        p.SetzeDateiName(Pfad(name));
        // A failed save only marks the test as failed; the path is still returned, so later checks
        // report what they find.
        EXPECT_TRUE(p.Sichern());
        return Pfad(name);
    }

    // Name and entries of every voice of the file, or why it could not be read.
    std::vector<std::string> Stimmen(const std::string& datei) {
        MVF& p = NeuePartitur();
        if (LiesPartitur(p, nullptr, datei) != LESEERGEBNIS::Gelesen) return {"nicht lesbar"};
        std::vector<std::string> stimmen;
        for (uint8_t v = 0; v < p.HoleStimmenAnzahl(0); ++v)
            stimmen.push_back(HoleTextfeld(p.HoleStimme(0, v)->name) + ": " +
                              NotenText({p.HoleNoten(0, v), p.HoleNotenAnzahl(0, v)}));
        return stimmen;
    }
};

// Each command runs in place on the file and must exit with 0 and no error text, leave the
// expected voices and keep the previous bytes as lied.BAK.
TEST_F(WerkzeugBefehlTest, JederBefehlSichertMitSicherung) {
    struct FALL {
        const char* name;
        QStringList argumente; // after the file
        std::string vorher;
        std::vector<std::string> nachher;
    } faelle[] = {
        {"oktave abwaerts",
         {"-1"},
         anfang + "c1/4 p/4:1/4 e1/4:1/4",
         {"Sopran: " + anfang + "c/4 p/4:1/4 e/4:1/4", "Alt: " + anfang + "C/2"}},
        {"transponieren mit Tonart",
         {"2", "--tonart"},
         "s k-1 t m4/4 f1/4 b1/4:1/4",
         {"Sopran: s k1 t m4/4 g1/4 c2/4:1/4", "Alt: s k2 t m4/4 d/2"}},
        {"transponieren ohne Tonart",
         {"-1"},
         "s k-1 t m4/4 f1/4 b1/4:1/4",
         {"Sopran: s k-1 t m4/4 fes1/4 bes1/4:1/4", "Alt: " + anfang + "ces/2"}},
        {"abstaende mit Taktstrichen",
         {},
         anfang + "c1/4 d1/4:1/8 e1/4:1/8 f1/4:1/8 g1/4:1/8",
         {"Sopran: " + anfang + "c1/4 d1/4:1/4 |9:1/4 e1/4 f1/4:1/4 |0:1/4 g1/4",
          "Alt: " + anfang + "c/2"}},
        {"teilen ueber c1",
         {"1", "1", "c1"},
         anfang + "c1/4 e1/4:1/4 g1/4:1/4",
         {"Sopran: " + anfangNeu + "c1/4:0/2",
          "Sopran (geteilt): " + anfangNeu + "e1/4:1/4 g1/4:1/4", "Alt: " + anfang + "c/2"}},
        {"teilen unter e1",
         {"1", "1", "e1", "--unten"},
         anfang + "c1/4 e1/4:1/4 g1/4:1/4",
         {"Sopran: " + anfangNeu + "e1/4:1/4 g1/4:1/4",
          "Sopran (geteilt): " + anfangNeu + "c1/4:0/2", "Alt: " + anfang + "c/2"}},
    };
    // Commands for the cases above, matched by position through i: a new case needs its command at
    // the same index.
    const char* befehle[] = {"oktave",    "transponieren", "transponieren",
                             "abstaende", "teilen",        "teilen"};
    int i = 0;
    for (const FALL& f : faelle) {
        SCOPED_TRACE(f.name);
        // The file is rewritten for every case, so each command starts from its own input and not
        // from the previous case's result.
        std::string datei = Schreibe("lied.MVF", f.vorher);
        std::string vorher = LiesBytes(datei);
        LAUF lauf = Melvtool(QStringList{befehle[i++], Q(datei)} + f.argumente);
        EXPECT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_EQ(lauf.fehler, "");
        EXPECT_EQ(Stimmen(datei), f.nachher);
        // The backup must hold exactly the bytes the file had before this command ran.
        EXPECT_TRUE(LiesBytes(Pfad("lied.BAK")) == vorher);
    }
}

// The rests that "pausen" inserts follow the stored profile, and with -o the result goes to
// another file while the input stays byte for byte the same.
TEST_F(WerkzeugBefehlTest, PausenNachDemProfil) {
    MIDIIMPORT pausen = StandardMIDIImport();
    // With only eighths allowed, the quarter gap between c1 and d1 (d1 stands 1/2 after c1) is
    // filled by two eighth rests: 1/4 + 1/8 + 1/8 = 1/2, as the expected text shows.
    pausen.erlaubteNoten = 0x08; // eighths only
    ASSERT_TRUE(SchreibeIniPausen(nullptr, pausen));
    std::string datei = Schreibe("lied.MVF", anfang + "c1/4 d1/4:1/2");
    std::string vorher = LiesBytes(datei);

    LAUF lauf = Melvtool({"pausen", Q(datei), "-o", Q(Pfad("mit.MVF"))});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(Stimmen(Pfad("mit.MVF"))[0], "Sopran: " + anfang + "c1/4 p/8:1/4 p/8:1/8 d1/4:1/8");
    EXPECT_TRUE(LiesBytes(datei) == vorher);
}

// A profile that cannot be read lends its defaults and is named once; the tool did all it was
// asked, so the status is 0.
TEST_F(WerkzeugBefehlTest, PausenMitKaputtemProfil) {
    std::string datei = Schreibe("lied.MVF", anfang + "c1/4 d1/4:1/2");
    // Removing the profile and putting a directory at its path makes it unreadable, whatever the
    // test started with.
    QFile::remove(Q(ProfilDatei()));
    ASSERT_TRUE(QDir().mkpath(Q(ProfilDatei())));
    LAUF lauf = Melvtool({"pausen", Q(datei), "-o", Q(Pfad("mit.MVF"))});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.fehler, "Melvora: 4400 " + HoleText(4400) + "\n");
    // With the defaults the same quarter gap becomes one quarter rest instead of two eighths.
    EXPECT_EQ(Stimmen(Pfad("mit.MVF"))[0], "Sopran: " + anfang + "c1/4 p/4:1/4 d1/4:1/4");
}

// The typesetting prints one voice per staff: the new voice takes the first free one, and
// without one it shares the staff of the split voice, which melvtool points out.
TEST_F(WerkzeugBefehlTest, TeilenSuchtEinFreiesSystem) {
    // With one staff there is no free staff and the hint is printed; with two the new voice lands
    // on staff 2. Either way it is the third voice and its untersystem is 1.
    for (int systeme : {1, 2}) {
        SCOPED_TRACE(systeme);
        std::string datei = Schreibe("lied.MVF", anfang + "c1/4 e1/4:1/4", anfang + "c/2", systeme);
        LAUF lauf = Melvtool({"teilen", Q(datei), "1", "2", "H"});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_EQ(lauf.fehler, systeme == 1 ? "melvtool: Hinweis: kein Notensystem ist frei, die "
                                              "neue Stimme steht im System der geteilten\n"
                                            : "");
        MVF& p = NeuePartitur();
        ASSERT_EQ(LiesPartitur(p, nullptr, datei), LESEERGEBNIS::Gelesen);
        ASSERT_EQ(p.HoleStimmenAnzahl(0), 3);
        EXPECT_EQ(p.HoleStimme(0, 2)->system, systeme);
        EXPECT_EQ(p.HoleStimme(0, 2)->untersystem, 1);
    }
}

// A voice the tool has to leave as it was is named, the others are saved, and the status says
// that not everything was done.
TEST_F(WerkzeugBefehlTest, UnveraenderteStimmeGibtStatusEins) {
    // the bar line would stand 667/384 after the third note: no field holds that
    const std::string unmoeglich = "s k0 t m7/4 c1/4 d1/4:1/128 e1/4:1/192 f1/4:2/1";
    // Only the Sopran is impossible; the Alt has to receive its bar lines, which proves the other
    // voice is still processed and saved.
    std::string datei = Schreibe("lied.MVF", unmoeglich, anfang + "c/2 d/2:1/2 e/2:1/2");
    LAUF lauf = Melvtool({"takt", Q(datei)});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_NE(lauf.fehler.find("Satz 1, Stimme 1 bleibt unverändert"), std::string::npos)
        << lauf.fehler;
    EXPECT_EQ(Stimmen(datei),
              (std::vector<std::string>{"Sopran: " + unmoeglich,
                                        "Alt: " + anfang + "c/2 |9:1/2 d/2 |0:1/2 e/2"}));
    // A backup is written even though the status is 1, since the Alt was changed.
    EXPECT_TRUE(QFile::exists(Q(Pfad("lied.BAK"))));
}

// At the edges of what an entry can hold the tools leave the voice as it was rather than move a
// note to another pitch or time; the other voice is done, the status is 1.
TEST_F(WerkzeugBefehlTest, GrenzenLassenDieStimmeUnveraendert) {
    // A profile that allows only 1/64 rests makes the gap-filling case below impossible.
    MIDIIMPORT pausen = StandardMIDIImport();
    pausen.erlaubteNoten = 0x40; // 1/64 only
    ASSERT_TRUE(SchreibeIniPausen(nullptr, pausen));
    std::string lueckenVoll = anfang + "c1/64";
    // Each gap of 511/1 would need 511 × 64 = 32704 rests of 1/64, three times over.
    for (int i = 0; i < 3; ++i) lueckenVoll += " c1/64:511/1";
    const struct {
        const char* name;
        QStringList aufruf; // after the file
        std::string sopran;
        std::string grund;
    } faelle[] = {
        {"oktave ueber h9", {"oktave", "1"}, anfang + "c1/4 h9/4:1/4", "Tonumfang"},
        {"oktave unter C5", {"oktave", "-1"}, anfang + "C5/4 c1/4:1/4", "Tonumfang"},
        {"transponieren ueber h9", {"transponieren", "2"}, anfang + "his9/4", "Tonumfang"},
        {"transponieren unter C5", {"transponieren", "-2"}, anfang + "C5/4", "Tonumfang"},
        {"abstaende doppelt punktierte 1/128",
         {"abstaende"},
         anfang + "c1/128.. d1/4:1/4",
         "Notenwert"},
        {"abstaende beschaedigter Notenwert",
         {"abstaende"},
         anfang + "c1/127 d1/4:1/4",
         "Notenwert"},
        {"teilen ueber eine lange Spanne",
         {"teilen", "1", "1", "c1"},
         anfang + "c1/4 e1/4:1/4 e1/4:127/1 e1/4:127/1 c1/4:1/128",
         "genau speichern"},
        {"pausen ohne Ende", {"pausen"}, lueckenVoll, "neue Pausen"},
    };
    // Every case expects status 1, the notice about movement 1, voice 1, and its own reason text,
    // with the Sopran read back exactly as before.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string datei = Schreibe("lied.MVF", f.sopran);
        const std::vector<std::string> vorher = Stimmen(datei);
        // The command goes first, then the file, then the rest of the case's arguments.
        LAUF lauf = Melvtool(QStringList{f.aufruf[0], Q(datei)} + f.aufruf.mid(1));
        EXPECT_EQ(lauf.status, 1);
        EXPECT_NE(lauf.fehler.find("Satz 1, Stimme 1 bleibt unverändert"), std::string::npos)
            << lauf.fehler;
        EXPECT_NE(lauf.fehler.find(f.grund), std::string::npos) << lauf.fehler;
        EXPECT_EQ(Stimmen(datei)[0], vorher[0]);
    }
}

// Wrong calls give status 2 and the usage text of their command, runtime errors give 1; none of
// them may change the file or leave a backup.
TEST_F(WerkzeugBefehlTest, FehlerSchreibenNichts) {
    std::string datei = Schreibe("lied.MVF", anfang + "c1/4");
    const std::string ganz = LiesBytes(datei);
    struct FALL {
        QStringList argumente;
        int status;
        std::string fehler; // start of the error text
    } faelle[] = {
        {{"oktave", Q(datei)}, 2, "Aufruf: melvtool oktave"},
        {{"oktave", Q(datei), "16"}, 2, "Aufruf: melvtool oktave"},
        {{"oktave", Q(datei), "eins"}, 2, "Aufruf: melvtool oktave"},
        {{"oktave", Q(datei), "1", "2"}, 2, "Aufruf: melvtool oktave"},
        {{"transponieren", Q(datei), "-13"}, 2, "Aufruf: melvtool transponieren"},
        {{"transponieren", Q(datei), "1", "--alles"}, 2, "Aufruf: melvtool transponieren"},
        {{"pausen", Q(datei), "-o"}, 2, "Aufruf: melvtool pausen"},
        {{"abstaende"}, 2, "Aufruf: melvtool abstaende"},
        {{"teilen", Q(datei), "1", "1", "Cis1"}, 2, "Aufruf: melvtool teilen"},
        {{"teilen", Q(datei), "0", "1", "c1"}, 2, "Aufruf: melvtool teilen"},
        {{"teilen", Q(datei), "1", "1"}, 2, "Aufruf: melvtool teilen"},
        {{"teilen", Q(datei), "2", "1", "c1"}, 1, "melvtool: Satz 2, Stimme 1 gibt es nicht"},
        {{"teilen", Q(datei), "1", "3", "c1"}, 1, "melvtool: Satz 1, Stimme 3 gibt es nicht"},
        {{"oktave", Q(Pfad("fehlt.MVF")), "1"}, 1, "Melvora: 502 "},
        {{"pausen", Q(datei), "-o", Q(Pfad("gibt/es/nicht.MVF"))}, 1, "Melvora: 558 "},
    };
    for (const FALL& f : faelle) {
        SCOPED_TRACE(f.argumente.join(' ').toStdString());
        LAUF lauf = Melvtool(f.argumente);
        EXPECT_EQ(lauf.status, f.status);
        // Only the start of the error text is compared, so the rest of the message may vary.
        EXPECT_EQ(lauf.fehler.substr(0, f.fehler.size()), f.fehler) << lauf.fehler;
    }
    // Checked once after every case, so a single failed call that wrote anything makes this fail.
    EXPECT_TRUE(LiesBytes(datei) == ganz);
    EXPECT_FALSE(QFile::exists(Q(Pfad("lied.BAK"))));
}

// Every tool's result of the sample song goes through LaTeX, MusiXflx and LaTeX without an
// error.
TEST_F(WerkzeugBefehlTest, ErgebnisseLassenSichSetzen) {
    // A missing latex, musixflx or pdflatex skips the whole test rather than failing it.
    for (const char* programm : {"latex", "musixflx", "pdflatex"})
        if (QStandardPaths::findExecutable(programm).isEmpty())
            GTEST_SKIP() << programm << " ist nicht installiert (TeX Live fehlt)";
    const QStringList aufrufe[] = {
        {"oktave", "-1"}, {"transponieren", "3", "--tonart"}, {"pausen"},
        {"abstaende"},    {"teilen", "1", "1", "a1"},
    };
    int i = 0;
    for (const QStringList& aufruf : aufrufe) {
        SCOPED_TRACE(aufruf.join(' ').toStdString());
        // Each command writes its own numbered target with -o; the sample song is never changed.
        const std::string ziel = Pfad("werkzeug" + std::to_string(i++) + ".MVF");
        LAUF lauf = Melvtool(QStringList{aufruf[0], Q(Testdatei("lied.MVF"))} + aufruf.mid(1) +
                             QStringList{"-o", Q(ziel)});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        // The same status and an empty error text are then required of the "pdf" command on that
        // result.
        lauf = Melvtool({"pdf", Q(ziel)});
        EXPECT_EQ(lauf.status, 0) << lauf.fehler;
        // The song has a single staff; the split-off voice shares it and prints there too.
        EXPECT_EQ(lauf.fehler, "");
    }
}

} // namespace
