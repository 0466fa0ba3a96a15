#include "tests/support/melvtool_lauf.h"
#include "tests/support/partitur_test.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class MelvtoolMusicXmlTest : public PARTITUR_TEST {};

// Each movement gets its file, named on standard output; the file imports again; a broken
// one ends with status 1 and writes nothing.
TEST_F(MelvtoolMusicXmlTest, ExportUndImport) {
    std::filesystem::create_directories(Ordner());
    std::filesystem::copy_file(Testdatei("zwei_saetze.MVF"), Pfad("zwei.MVF"));
    LAUF aus = Melvtool({"musicxml", Q(Pfad("zwei.MVF"))});
    EXPECT_EQ(aus.status, 0) << aus.fehler;
    EXPECT_EQ(aus.aus, Pfad("zwei-1.musicxml") + "\n" + Pfad("zwei-2.musicxml") + "\n");
    aus = Melvtool({"musicxml", Q(Pfad("zwei.MVF")), "--satz", "2", "-o", Q(Pfad("z.mxl"))});
    EXPECT_EQ(aus.status, 0) << aus.fehler;
    EXPECT_EQ(aus.aus, Pfad("z.mxl") + "\n");
    EXPECT_EQ(Melvtool({"musicxml", Q(Pfad("zwei.MVF")), "--satz", "3"}).status, 2);

    LAUF ein = Melvtool({"import", Q(Pfad("z.mxl")), "-o", Q(Pfad("z.MVF"))});
    EXPECT_EQ(ein.status, 0) << ein.fehler;
    EXPECT_TRUE(std::filesystem::is_regular_file(Pfad("z.MVF")));

    SchreibeBytes(Pfad("kaputt.xml"), "<?xml version=\"1.0\"?><score-partwise><part");
    ein = Melvtool({"import", Q(Pfad("kaputt.xml")), "-o", Q(Pfad("k.MVF"))});
    EXPECT_EQ(ein.status, 1);
    EXPECT_NE(ein.fehler.find("beschädigt"), std::string::npos) << ein.fehler;
    EXPECT_FALSE(std::filesystem::exists(Pfad("k.MVF")));
}

// Another program's MusicXML goes to a PDF in one step, as a MIDI file does; a damaged one
// stops with status 1 and no PDF.
TEST_F(MelvtoolMusicXmlTest, PdfDirektAusDerMusicXmlDatei) {
    for (const char* programm : {"pdftex", "musixflx"})
        if (QStandardPaths::findExecutable(programm).isEmpty())
            GTEST_SKIP() << programm << " ist nicht installiert (TeX Live fehlt)";
    std::filesystem::create_directories(Ordner());
    std::filesystem::copy_file(Testdatei("zwei_saetze.MVF"), Pfad("zwei.MVF"));
    ASSERT_EQ(
        Melvtool({"musicxml", Q(Pfad("zwei.MVF")), "--satz", "1", "-o", Q(Pfad("Lied.musicxml"))})
            .status,
        0);
    LAUF lauf = Melvtool({"pdf", Q(Pfad("Lied.musicxml"))});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler << lauf.aus;
    EXPECT_EQ(lauf.aus, Pfad("Lied.pdf") + "\n");
    EXPECT_EQ(LiesBytes(Pfad("Lied.pdf")).substr(0, 5), "%PDF-");

    SchreibeBytes(Pfad("kaputt.xml"), "<?xml version=\"1.0\"?><score-partwise><part");
    EXPECT_EQ(Melvtool({"pdf", Q(Pfad("kaputt.xml"))}).status, 1);
    EXPECT_FALSE(std::filesystem::exists(Pfad("kaputt.pdf")));
}

} // namespace
