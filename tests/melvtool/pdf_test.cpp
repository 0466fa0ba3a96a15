#include "tests/support/melvtool_lauf.h"
#include "tests/support/partitur_test.h"
#include "tests/support/programm_ordner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstdlib>

namespace {

class PdfTest : public PARTITUR_TEST {
protected:
    void SetUp() override {
        for (const char* programm : {"pdftex", "musixflx"})
            if (QStandardPaths::findExecutable(programm).isEmpty())
                GTEST_SKIP() << programm << " ist nicht installiert (TeX Live fehlt)";
    }
    LAUF Pdf() {
        return Melvtool({"pdf", QString::fromStdString(Testdatei("lied.MVF")), "-o",
                         QString::fromStdString(Basis())});
    }
    std::string Basis() const { return Pfad("lied"); }
    static bool Existiert(const std::string& datei) {
        return QFile::exists(QString::fromStdString(datei));
    }
};

TEST_F(PdfTest, SetztDiePartiturZurPdfDatei) {
    const LAUF lauf = Pdf();
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, Basis() + ".pdf\n");
    EXPECT_EQ(lauf.fehler, "");
    EXPECT_EQ(LiesBytes(Basis() + ".pdf").substr(0, 5), "%PDF-");
    // musixflx has run between plain pdfTeX's two passes, the last of which wrote the PDF
    // itself: neither LaTeX nor the converter ran
    EXPECT_TRUE(Existiert(Basis() + ".mx2"));
    EXPECT_TRUE(Existiert(Basis() + "-pdftex.log"));
    EXPECT_FALSE(Existiert(Basis() + "-latex.log"));
    EXPECT_FALSE(Existiert(Basis() + "-dvipdfmx.log"));
}

TEST_F(PdfTest, AusgabeMitEndungIstDiePdfDatei) {
    const LAUF lauf = Melvtool({"pdf", QString::fromStdString(Testdatei("lied.MVF")), "-o",
                                QString::fromStdString(Basis() + ".PDF")});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, Basis() + ".pdf\n");
    EXPECT_TRUE(Existiert(Basis() + ".TeX"));
}

// A relative name with a folder means the folder melvtool was started in, although the TeX
// programs run in the folder of the file.
TEST_F(PdfTest, RelativerNameMitOrdner) {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Pfad("ordner"))));
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(Ordner())));
    const LAUF lauf =
        Melvtool({"pdf", QString::fromStdString(Testdatei("lied.MVF")), "-o", "ordner/name.pdf"});
    QDir::setCurrent(vorher);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, Pfad("ordner/name.pdf") + "\n");
    EXPECT_EQ(LiesBytes(Pfad("ordner/name.pdf")).substr(0, 5), "%PDF-");
}

TEST_F(PdfTest, EinScheiterndesProgrammZeigtSeinProtokoll) {
    PROGRAMM_ORDNER programme;
    programme.Lege("pdftex");
    const std::string pfad = std::getenv("PATH");
    setenv("PATH", (programme.Pfad() + ":" + pfad).c_str(), 1);
    setenv("MELV_EXIT_pdftex", "1", 1);
    const LAUF lauf = Pdf();
    setenv("PATH", pfad.c_str(), 1);
    unsetenv("MELV_EXIT_pdftex");

    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.aus, "");
    EXPECT_NE(lauf.fehler.find("„1. pdftex“ ist mit dem Rückgabewert 1 beendet worden."),
              std::string::npos)
        << lauf.fehler;
    EXPECT_NE(lauf.fehler.find("Ende des Protokolls " + Basis() + "-pdftex.log"),
              std::string::npos);
    EXPECT_FALSE(Existiert(Basis() + ".pdf"));
    EXPECT_FALSE(Existiert(Basis() + "-musixflx.log")); // nothing ran after it
}

TEST_F(PdfTest, OhneLesbarePartiturLaeuftKeinProgramm) {
    const LAUF lauf = Melvtool(
        {"pdf", QString::fromStdString(Pfad("fehlt.MVF")), "-o", QString::fromStdString(Basis())});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_NE(lauf.fehler, "");
    EXPECT_FALSE(Existiert(Basis() + "-pdftex.log"));
    EXPECT_EQ(Melvtool({"pdf"}).status, 2);
}

// Score names that look like options or TeX code are typeset as plain file names by the real
// TeX programs, and nothing of them is run.
TEST_F(PdfTest, FeindlicheNamenWerdenNurAlsDateinamenGesetzt) {
    const struct {
        std::string partitur, basis; // score file, base name of what is generated
    } faelle[] = {
        {"-shell-escape.mvf", "-shell-escape"},
        {"&plain.mvf", "&plain"},
        {"Lied für Anna's Öl #1 & {2} $3_4^5.mvf", "Lied_für_Anna's_Öl_#1_&_{2}_$3_4^5"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.partitur);
        SchreibeBytes(Pfad(fall.partitur), LiesBytes(Testdatei("lied.MVF")));
        const LAUF lauf = Melvtool({"pdf", QString::fromStdString(Pfad(fall.partitur))});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        const std::string basis = Pfad(fall.basis);
        EXPECT_EQ(lauf.aus, basis + ".pdf\n");
        EXPECT_EQ(LiesBytes(basis + ".pdf").substr(0, 5), "%PDF-");
        EXPECT_TRUE(Existiert(basis + ".mx2"));
        // TeX took the name as its file and runs with shell escape off
        const std::string log = LiesBytes(basis + ".log");
        EXPECT_EQ(log.find("\\write18 enabled"), std::string::npos) << log;
    }
    // a blank inside a name given with -o stays one name
    const LAUF mitBlank = Melvtool({"pdf", QString::fromStdString(Testdatei("lied.MVF")), "-o",
                                    QString::fromStdString(Pfad("Mein Lied"))});
    ASSERT_EQ(mitBlank.status, 0) << mitBlank.fehler;
    EXPECT_EQ(LiesBytes(Pfad("Mein Lied.pdf")).substr(0, 5), "%PDF-");
}

// Names TeX would read as code, a comment or a quote stop the chain before any program runs.
TEST_F(PdfTest, NamenDieTeXNichtLesenKannStartenKeinProgramm) {
    for (const std::string name :
         {"\\message{X}\\relax", "50%", "\"Lied\"", "a~b", "zwei  Blanks"}) {
        SCOPED_TRACE(name);
        const LAUF lauf = Melvtool({"pdf", QString::fromStdString(Testdatei("lied.MVF")), "-o",
                                    QString::fromStdString(Pfad(name))});
        EXPECT_EQ(lauf.status, 1);
        EXPECT_NE(lauf.fehler.find("Der Dateiname „" + name + ".TeX“ enthält"), std::string::npos)
            << lauf.fehler;
        EXPECT_FALSE(Existiert(Pfad(name) + "-pdftex.log"));
        EXPECT_FALSE(Existiert(Pfad(name) + ".log"));
        EXPECT_FALSE(Existiert(Pfad("texput.log")));
    }
}

} // namespace
