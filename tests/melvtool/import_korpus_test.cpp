#include "tests/support/melvtool_lauf.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>

#include <regex>

namespace {

// MIDI files other programs wrote, from Debian packages the set-up script installs; whether
// they play drums (a band with its kit and Latin percussion, one with toms and cymbals).
constexpr struct {
    const char* datei;
    bool schlagzeug;
} echteDateien[] = {
    {"/usr/share/doc/chuck-data/examples/midi/bwv772.mid", false},
    {"/usr/share/doc/texlive-doc/latex/latex4musicians/jingle.midi", false},
    {"/usr/share/doc/mma/examples/aria/bossa.mid", true},
    {"/usr/share/doc/mma/examples/midi-inc/frankie.mid", true},
};

class ImportKorpusTest : public PARTITUR_TEST {};

TEST_F(ImportKorpusTest, EchteDateienGebenStimmenUndLassenSichSetzen) {
    for (const char* programm : {"latex", "musixflx", "pdflatex"})
        if (QStandardPaths::findExecutable(programm).isEmpty())
            GTEST_SKIP() << programm << " ist nicht installiert (TeX Live fehlt)";
    int gelesen = 0;
    for (const auto& [datei, schlagzeug] : echteDateien) {
        if (!QFile::exists(datei)) continue;
        SCOPED_TRACE(datei);
        ++gelesen;
        const QString partitur = QString::fromStdString(Pfad("echt.MVF"));
        LAUF lauf = Melvtool({"import", datei, "-o", partitur});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        const std::string info = Melvtool({"info", partitur}).aus;
        // every movement has voices, and every voice has notes beyond its four opening entries
        std::regex stimmen("Stimmen: (\\d+)");
        for (auto it = std::sregex_iterator(info.begin(), info.end(), stimmen);
             it != std::sregex_iterator(); ++it)
            EXPECT_GT(std::stoi((*it)[1]), 0) << info;
        std::regex eintraege("Einträge: (\\d+)");
        for (auto it = std::sregex_iterator(info.begin(), info.end(), eintraege);
             it != std::sregex_iterator(); ++it)
            EXPECT_GE(std::stoi((*it)[1]), 5) << info;
        // the drums on percussion staffs of their own, the other instruments without
        ASSERT_EQ(Melvtool({"tex", partitur}).status, 0);
        const std::string tex = LiesBytes(Pfad("echt.TeX"));
        EXPECT_EQ(tex.find("\\mvschlagzeug") != std::string::npos, schlagzeug);
        lauf = Melvtool({"pdf", datei, "-o", QString::fromStdString(Pfad("echt.pdf"))});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler << lauf.aus;
        EXPECT_EQ(LiesBytes(Pfad("echt.pdf")).substr(0, 5), "%PDF-");
    }
    if (!gelesen) GTEST_SKIP() << "keine der Dateien ist installiert (scripts/abhaengigkeiten.sh)";
}

} // namespace
