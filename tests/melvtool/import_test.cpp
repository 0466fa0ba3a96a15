/*
 * Tests the "melvtool import" command on 1.x score files, each run as a separate process. Kopiere
 * puts the fixture folder mvf1 into the test's own folder. The score the command writes is read
 * back with Gelesen and compared, as bytes from PartiturBytes, with what Erwartet gets from
 * Lade_MVF1 on the same source in this process. In these cases status 0 means success, 1 a file
 * error with a numbered message, and 2 a wrong call or a refused target.
 */
#include "model/mvf1_laden.h"
#include "model/mvf_datei.h"
#include "tests/support/melvtool_lauf.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

class ImportBefehlTest : public PARTITUR_TEST {
protected:
    // The fixture's files in the test's own folder.
    std::string Kopiere(const char* haupt) {
        // Every file of the fixture folder is copied, not only the named one. QFile::copy does not
        // overwrite an existing file, so the second call in a loop leaves the first copies in
        // place.
        for (const QString& name :
             QDir(QString::fromStdString(Testdatei("mvf1"))).entryList(QDir::Files))
            QFile::copy(QString::fromStdString(Testdatei("mvf1/")) + name,
                        Q(Pfad(name.toStdString())));
        return Pfad(haupt);
    }
    // The score file as the import in this process makes it.
    std::string Erwartet(const std::string& haupt) {
        // The expected bytes come from the in-process loader, so each check compares the command's
        // output with that loader rather than with a fixed byte image.
        MVF& p = NeuePartitur();
        Lade_MVF1(p, nullptr, haupt);
        return PartiturBytes(p);
    }
    std::string Gelesen(const std::string& datei) {
        MVF& p = NeuePartitur();
        // EXPECT_EQ does not stop the test, so a file that reads back only in part fails here but
        // still returns the bytes of what was read.
        EXPECT_EQ(LiesPartitur(p, nullptr, datei), LESEERGEBNIS::Gelesen);
        return PartiturBytes(p);
    }
};

TEST_F(ImportBefehlTest, WandeltInDieGenannteDatei) {
    for (const char* haupt : {"SONATE.MVF", "LIED.MVF"}) {
        SCOPED_TRACE(haupt);
        const std::string quelle = Kopiere(haupt), ziel = Pfad(std::string("neu-") + haupt);
        const LAUF lauf = Melvtool({"import", Q(quelle), "-o", Q(ziel)});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        // Standard output carries only the target path and a newline.
        EXPECT_EQ(lauf.aus, ziel + "\n");
        EXPECT_EQ(lauf.fehler, "");
        // EXPECT_TRUE on the comparison keeps the long binary strings out of a failure message.
        EXPECT_TRUE(Gelesen(ziel) == Erwartet(quelle));
    }
}

TEST_F(ImportBefehlTest, OhneAusgabeInDenNotenordner) {
    const std::string quelle = Kopiere("SONATE.MVF");
    // Without -o the score goes to melv/MVF2 under the home folder, keeping the source's file
    // name.
    const std::string ziel = Heim() + "/melv/MVF2/SONATE.MVF";
    const LAUF lauf = Melvtool({"import", Q(quelle)});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, ziel + "\n");
    EXPECT_TRUE(Gelesen(ziel) == Erwartet(quelle));

    // the score folder is where the 1.x files lie: the main file is not overwritten
    const std::string vorher = LiesBytes(quelle);
    // The "/./" makes the path differ as text from quelle, so the refusal must come from comparing
    // the resolved paths. It is a call error (status 2), and the source bytes stay the same.
    const LAUF selbst = Melvtool({"import", Q(quelle), "-o", Q(Ordner() + "/./SONATE.MVF")});
    EXPECT_EQ(selbst.status, 2);
    EXPECT_NE(selbst.fehler.find("die importierte Datei selbst"), std::string::npos);
    EXPECT_EQ(LiesBytes(quelle), vorher);
}

TEST_F(ImportBefehlTest, FehlerUndBeschaedigteDateien) {
    const std::string quelle = Kopiere("SONATE.MVF");
    // The first 2000 bytes of a good score make a file that breaks off partway through.
    SchreibeBytes(Pfad("kaputt.MVF"), LiesBytes(quelle).substr(0, 2000));
    // A directory named like a score fails with 502, the same as a missing file.
    QDir().mkpath(Q(Pfad("ordner.MVF")));
    struct FALL {
        QStringList argumente;
        int status;
        std::string meldung;
        bool geschrieben;
    } faelle[] = {
        {{"import", Q(Pfad("fehlt.MVF")), "-o", Q(Pfad("x.MVF"))}, 1, "Melvora: 502 ", false},
        {{"import", Q(Pfad("ordner.MVF")), "-o", Q(Pfad("x.MVF"))}, 1, "Melvora: 502 ", false},
        {{"import", Testdatei("lied.MVF").c_str(), "-o", Q(Pfad("x.MVF"))},
         1,
         "Melvora: 515 ",
         false},
        {{"import"}, 2, "Aufruf: melvtool import", false},
        {{"import", Q(quelle), "-o"}, 2, "Aufruf: melvtool import", false},
        {{"import", Q(quelle), "--midi"}, 2, "Aufruf: melvtool import", false},
        // what was read before the damage is kept, but the run fails
        {{"import", Q(Pfad("kaputt.MVF")), "-o", Q(Pfad("x.MVF"))}, 1, "Melvora: 509 ", true},
    };
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(fall.argumente.join(" ").toStdString());
        // x.MVF is removed before each case so that fall.geschrieben reflects only this run.
        QFile::remove(Q(Pfad("x.MVF")));
        const LAUF lauf = Melvtool(fall.argumente);
        EXPECT_EQ(lauf.status, fall.status);
        // rfind with position 0 tests that standard error begins with the expected prefix.
        EXPECT_EQ(lauf.fehler.rfind(fall.meldung, 0), 0u) << lauf.fehler;
        EXPECT_EQ(QFile::exists(Q(Pfad("x.MVF"))), fall.geschrieben);
    }
    // After the loop, x.MVF is what the last case (the damaged file) left behind. It must equal
    // what the in-process loader makes of the same cut-off file.
    EXPECT_TRUE(Gelesen(Pfad("x.MVF")) == Erwartet(Pfad("kaputt.MVF")));
}

// The imported score typeset through LaTeX, MusiXflx and LaTeX again without an error.
TEST_F(ImportBefehlTest, ImportiertGesichertUndGesetzt) {
    // Typesetting needs all three programs, so the test is skipped if any of them is absent.
    for (const char* programm : {"latex", "musixflx", "pdflatex"})
        if (QStandardPaths::findExecutable(programm).isEmpty())
            GTEST_SKIP() << programm << " ist nicht installiert (TeX Live fehlt)";
    for (const char* haupt : {"SONATE.MVF", "LIED.MVF"}) {
        SCOPED_TRACE(haupt);
        const std::string ziel = Pfad(std::string("neu-") + haupt);
        ASSERT_EQ(Melvtool({"import", Q(Kopiere(haupt)), "-o", Q(ziel)}).status, 0);
        // Removing the last four characters (".MVF") gives the base name that the PDF and the TeX
        // log share.
        const std::string pdf = ziel.substr(0, ziel.size() - 4) + ".pdf";
        const LAUF lauf = Melvtool({"pdf", Q(ziel), "-o", Q(pdf)});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        EXPECT_EQ(LiesBytes(pdf).substr(0, 5), "%PDF-");
        const std::string log = LiesBytes(ziel.substr(0, ziel.size() - 4) + ".log");
        // TeX starts each error line with "! ", so any such line start in the log counts as an
        // error.
        EXPECT_EQ(log.find("\n! "), std::string::npos) << "a TeX error";
    }
}

} // namespace
