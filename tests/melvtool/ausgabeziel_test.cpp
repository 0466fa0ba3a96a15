#include "tests/midi/midi_bytes.h"
#include "tests/support/melvtool_lauf.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>

#include <filesystem>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

using AusgabeZielTest = PARTITUR_TEST;

// Every output refuses a name where a FIFO or a folder stands, before it reads or writes
// anything: a FIFO would block the run for ever, and a save would replace it by a file.
TEST_F(AusgabeZielTest, KeineAusgabeAufEineSonderdatei) {
    const std::string lied = Pfad("lied.MVF");
    fs::copy_file(Testdatei("lied.MVF"), lied);
    const std::string vorher = LiesBytes(lied);
    SchreibeBytes(Pfad("song.mid"), Kopf(0, 1) + Spur(An(0, 0, 60) + Aus(480, 0, 60) + Ende()));
    const std::string fifo = Pfad("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(Pfad("basis.TeX").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(Pfad("seite.pdf").c_str(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(Q(Pfad("ordner"))));
    const QStringList aufrufe[] = {
        {"oktave", Q(lied), "1", "-o", Q(fifo)},
        {"takt", Q(lied), "-o", Q(Pfad("ordner"))},
        {"midi", Q(lied), "-o", Q(fifo)},
        {"midi", Q(lied), "-o", Q(Pfad("ordner"))},
        {"wav", Q(lied), "-o", Q(fifo)},
        {"tex", Q(lied), "-o", Q(Pfad("basis"))},
        {"pdf", Q(lied), "-o", Q(Pfad("seite.pdf"))},
        {"import", Q(Pfad("song.mid")), "-o", Q(fifo)},
    };
    for (const QStringList& aufruf : aufrufe) {
        SCOPED_TRACE(aufruf.join(' ').toStdString());
        const LAUF lauf = Melvtool(aufruf);
        EXPECT_EQ(lauf.status, 1);
        EXPECT_TRUE(lauf.fehler.find("keine gewöhnliche Datei") != std::string::npos ||
                    lauf.fehler.find("ist ein Ordner") != std::string::npos)
            << lauf.fehler;
    }
    for (const char* name : {"fifo", "basis.TeX", "seite.pdf"})
        EXPECT_EQ(fs::status(Pfad(name)).type(), fs::file_type::fifo) << name;
    EXPECT_TRUE(fs::is_directory(Pfad("ordner")));
    EXPECT_TRUE(LiesBytes(lied) == vorher);
    EXPECT_FALSE(fs::exists(Pfad("fifo.BAK")));
}

// A backup name taken by a FIFO stops the save before the score is read or replaced.
TEST_F(AusgabeZielTest, SicherungskopieAufEinerPipe) {
    const std::string lied = Pfad("lied.MVF");
    fs::copy_file(Testdatei("lied.MVF"), lied);
    const std::string vorher = LiesBytes(lied);
    ASSERT_EQ(mkfifo(Pfad("lied.BAK").c_str(), 0600), 0);
    const LAUF lauf = Melvtool({"oktave", Q(lied), "1"});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_NE(lauf.fehler.find(Pfad("lied.BAK") + "“ ist keine gewöhnliche Datei"),
              std::string::npos)
        << lauf.fehler;
    EXPECT_EQ(lauf.fehler.rfind("Melvora: „", 0), 0u) << "no number of its own, so none quoted";
    EXPECT_TRUE(LiesBytes(lied) == vorher);
    EXPECT_EQ(fs::status(Pfad("lied.BAK")).type(), fs::file_type::fifo);
}

// A link to a regular file is followed: the file gets the output, the link stays.
TEST_F(AusgabeZielTest, LinkAufEineDateiWirdGefolgt) {
    const std::string lied = Pfad("lied.MVF");
    fs::copy_file(Testdatei("lied.MVF"), lied);
    SchreibeBytes(Pfad("alt.mid"), "alt");
    fs::create_symlink(Pfad("alt.mid"), Pfad("link.mid"));
    const LAUF lauf = Melvtool({"midi", Q(lied), "-o", Q(Pfad("link.mid"))});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_TRUE(fs::is_symlink(Pfad("link.mid")));
    EXPECT_EQ(LiesBytes(Pfad("alt.mid")).substr(0, 4), "MThd");
}

} // namespace
