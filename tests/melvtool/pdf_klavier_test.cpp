#include "tests/midi/midi_bytes.h"
#include "tests/support/melvtool_lauf.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

namespace {

// A piano as sequencers write it: after the title track, the right hand in one track and the
// left in another, both named "Piano"; the right hand runs in sixteenths, the left in
// quarters, for 24 bars.
std::string Klavier() {
    const std::string titel = MetaE(0, 3, "Etude") + MetaE(0, 0x58, Bytes({4, 2, 24, 8}));
    std::string rechts = MetaE(0, 3, "Piano");
    std::string links = MetaE(0, 3, "Piano");
    const int lauf[] = {72, 74, 76, 77, 79, 77, 76, 74};
    for (int takt = 0; takt < 24; ++takt) {
        for (int i = 0; i < 16; ++i) {
            const int taste = lauf[i % 8] + (takt % 3 == 2 ? 2 : 0);
            rechts += An(0, 0, taste) + Aus(120, 0, taste);
        }
        for (int taste : {48, 55, 52, 55}) links += An(0, 1, taste) + Aus(480, 1, taste);
    }
    return Kopf(1, 3) + Spur(titel + Ende()) + Spur(rechts + Ende()) + Spur(links + Ende());
}

class PdfKlavierTest : public PARTITUR_TEST {
protected:
    void SetUp() override {
        for (const char* programm : {"latex", "musixflx", "dvipdfmx", "pdftotext"})
            if (QStandardPaths::findExecutable(programm).isEmpty())
                GTEST_SKIP() << programm << " ist nicht installiert (TeX Live fehlt)";
    }
};

TEST_F(PdfKlavierTest, ZweiSpurenSindEinGeklammertesKlavierAufVollenZeilen) {
    SchreibeBytes(Pfad("klavier.mid"), Klavier());
    const LAUF lauf = Melvtool({"pdf", QString::fromStdString(Pfad("klavier.mid"))});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;

    // one instrument of two staffs, which MusiXTeX braces, under one name
    const std::string tex = LiesBytes(Pfad("klavier.TeX"));
    EXPECT_NE(tex.find("\\setname1{Piano}%\n\\setstaffs1{2}%\n\\instrumentnumber{1}%"),
              std::string::npos)
        << tex.substr(0, 1200);
    EXPECT_NE(tex.find("\\setdoubleBAR\\stoppiece"), std::string::npos);

    // musixflx's lines: every line but the last holds two bars or more
    const QString zeilen = QString::fromStdString(LiesBytes(Pfad("klavier.mx2")));
    QRegularExpression lineset(R"(\\lineset\{\s*(\d+)\}\{\s*(\d+)\})");
    std::vector<int> takte;
    for (auto treffer = lineset.globalMatch(zeilen); treffer.hasNext();)
        takte.push_back(treffer.next().captured(2).toInt());
    ASSERT_GE(takte.size(), 2u) << zeilen.toStdString();
    for (size_t i = 0; i + 1 < takte.size(); ++i)
        EXPECT_GE(takte[i], 2) << "Zeile " << i + 1 << "\n" << zeilen.toStdString();

    QProcess text;
    text.start("pdftotext", {"-enc", "UTF-8", QString::fromStdString(Pfad("klavier.pdf")), "-"});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString seiten = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_EQ(seiten.count("Piano"), 1) << seiten.toStdString();
}

} // namespace
