/*
 * Tests LiesUmgebungsDatei, which reads an environment file into a list of NAME=value entries,
 * against a message recorder. It covers line endings, continuation lines, the length limit, and
 * files that are missing, not regular or too large.
 */
#include "platform/umgebung.h"
#include "tests/support/meldungs_rekorder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

class UMGEBUNGSTEST : public ::testing::Test {
protected:
    // Each call overwrites the same TEXENV.DAT in the temporary folder; binary mode keeps the \r\n
    // cases byte for byte.
    std::string Datei(const std::string& inhalt) {
        const std::string datei = ordner.path().toStdString() + "/TEXENV.DAT";
        std::ofstream(datei, std::ios::binary | std::ios::trunc) << inhalt;
        return datei;
    }

    QTemporaryDir ordner;
    MELDUNGS_REKORDER meldungen;
};

TEST_F(UMGEBUNGSTEST, ZeilenUndFortsetzungen) {
    using LISTE = std::vector<std::string>;
    // A line starting with + continues the previous one, joined with ;;, so "A=1\n+B" becomes
    // "A=1;;B".
    const struct {
        std::string inhalt;
        LISTE variablen;
    } faelle[] = {
        {"A=1\n+B\nC=2\n", {"A=1;;B", "C=2"}},
        {"PATH=A\n+B\n+C", {"PATH=A;;B;;C"}},        // last line without line feed
        {"A=1\r\n+B\r\nC=2\r\n", {"A=1;;B", "C=2"}}, // written with carriage returns
        {"+X=1\nB=2\n", {"+X=1", "B=2"}},            // the first line continues nothing
        {"\nKEINE VARIABLE\n=leer\nA=\n", {"A="}},   // lines that set nothing are left out
        {"", {}},
    };
    for (const auto& fall : faelle) {
        const auto variablen = LiesUmgebungsDatei(nullptr, Datei(fall.inhalt));
        ASSERT_TRUE(variablen) << fall.inhalt;
        EXPECT_EQ(*variablen, fall.variablen) << fall.inhalt;
    }
    // None of the cases may raise a message.
    EXPECT_TRUE(meldungen.meldungen.empty());
}

TEST_F(UMGEBUNGSTEST, HoechstensViertausendsechsundneunzigZeichen) {
    // one variable of n characters takes n + 2 places: its terminator and the block's
    const std::string passt = "A=" + std::string(maxUmgebungsLaenge - 4, 'x');
    EXPECT_TRUE(LiesUmgebungsDatei(nullptr, Datei(passt + "\n")));
    EXPECT_TRUE(meldungen.meldungen.empty());

    std::string vieleZeilen;
    // With a limit of 4096, 1100 short variables take 1100 × 4 + 1 = 4401 places, too many even
    // though each line is tiny.
    for (int i = 0; i < 1100; ++i) vieleZeilen += "A=1\n";
    // A 100000-character line without = is still refused with 507, although such a line sets
    // nothing.
    for (const std::string& zuLang : {passt + "y\n", std::string(100000, 'x'), vieleZeilen}) {
        meldungen.meldungen.clear();
        EXPECT_FALSE(LiesUmgebungsDatei(nullptr, Datei(zuLang)));
        ASSERT_EQ(meldungen.Nummern(), std::vector<int>{507});
        EXPECT_EQ(meldungen.meldungen[0].text, "Umgebungsdatei zu lang!");
    }
}

TEST_F(UMGEBUNGSTEST, FehlendeDateiUndOrdnerGebenMeldung506) {
    // A missing file and a folder both give warning 506.
    for (const std::string& datei :
         {ordner.path().toStdString() + "/FEHLT.DAT", ordner.path().toStdString()}) {
        meldungen.meldungen.clear();
        EXPECT_FALSE(LiesUmgebungsDatei(nullptr, datei)) << datei;
        ASSERT_EQ(meldungen.Nummern(), std::vector<int>{506});
        EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Warnung);
    }
}

// A FIFO would block the reader for ever and a device never end: neither is opened. A huge
// file is refused by its size, without being read.
TEST_F(UMGEBUNGSTEST, PipeGeraetUndRiesigeDateiWerdenNichtGelesen) {
    const std::string fifo = ordner.path().toStdString() + "/FIFO.DAT";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& datei : {fifo, std::string("/dev/zero")}) {
        meldungen.meldungen.clear();
        EXPECT_FALSE(LiesUmgebungsDatei(nullptr, datei));
        ASSERT_EQ(meldungen.meldungen.size(), 1u);
        EXPECT_EQ(meldungen.meldungen[0].text,
                  "Die Umgebungsdatei „" + datei +
                      "“ ist keine gewöhnliche Datei (etwa eine Pipe oder ein Gerät) und wird "
                      "nicht gelesen.");
        EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Warnung);
    }

    const std::string riesig = Datei("");
    // 800u << 20 is 838,860,800 bytes; the file is refused with 507 by its size alone.
    std::filesystem::resize_file(riesig, 800u << 20);
    meldungen.meldungen.clear();
    EXPECT_FALSE(LiesUmgebungsDatei(nullptr, riesig));
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{507});
}

} // namespace
