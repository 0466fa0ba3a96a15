/*
 * Tests UnZip on archives written by SchreibeZip or altered byte by byte. It covers extracting
 * files and folders, overwriting, the fixed file modes, rejecting entries that would land outside
 * the target or go through links, and the result codes for unknown compression, damage,
 * truncation, cancelling and unwritable targets. Each run goes through Entpacke, which collects
 * the progress texts in texte so failures can print them. Dateien lists what was written, so a
 * rejected archive can be checked to leave nothing behind. All paths lie in a QTemporaryDir that
 * is removed with the fixture.
 */
#include "installer/unzip.h"
#include "tests/installer/zip_archiv.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class UnZipTest : public ::testing::Test {
protected:
    std::string Pfad(const std::string& name) const {
        return ordner.path().toStdString() + "/" + name;
    }
    // Clears the texts of the previous run first; the cancel callback returns the same fixed
    // answer on every call.
    int Entpacke(const std::string& archiv, const std::string& ziel, bool abbrechen = false) {
        texte.clear();
        return UnZip(
            archiv, ziel, [this](const std::string& t) { texte += t; },
            [abbrechen] { return abbrechen; });
    }
    // Every file below a folder, relative to it.
    std::vector<std::string> Dateien(const std::string& wurzel) const {
        std::vector<std::string> liste;
        // A target that was never created counts as empty, so the nothing-written checks hold
        // whether or not UnZip made the folder.
        if (!std::filesystem::exists(wurzel)) return liste;
        for (const auto& e : std::filesystem::recursive_directory_iterator(wurzel))
            liste.push_back(std::filesystem::relative(e.path(), wurzel).string());
        // The list is sorted because the directory iterator's order is unspecified.
        std::sort(liste.begin(), liste.end());
        return liste;
    }

    QTemporaryDir ordner;
    std::string texte;
};

TEST(EintragBleibtImZiel, Namen) {
    const struct {
        const char* name;
        bool bleibt;
    } faelle[] = {
        {"melv", true},
        {"hilfe/seite.html", true},
        {"./tex/mv_musix.sty", true},
        {"..punkte/datei", true},
        {"a/..b", true},
        {"../raus", false},
        {"a/../../raus", false},
        {"a/..", false},
        {"/etc/passwd", false},
        {"..\\raus", false},
        {"a\\..\\..\\raus", false},
        {"\\abs", false},
        {"", false},
    };
    // Only a whole ".." component escapes: "..punkte" and "a/..b" stay, while "a/.." is refused
    // even though it resolves to the target itself. A backslash counts as a separator just like a
    // slash, and an empty name is refused.
    for (const auto& f : faelle) EXPECT_EQ(EintragBleibtImZiel(f.name), f.bleibt) << f.name;
}

TEST_F(UnZipTest, EntpacktOrdnerRechteUndUeberschreibt) {
    // 0100755 is a regular file with execute bits, and 040755 is a folder entry with an empty
    // body.
    ASSERT_TRUE(SchreibeZip(Pfad("a.zip"), {{"melv", "programm", 0100755},
                                            {"hilfe/", "", 040755},
                                            {"hilfe/seite.html", "<p>neu</p>"},
                                            {"tex/mv_musix.sty", "\\relax"}}));
    const std::string ziel = Pfad("ziel/tief");
    QDir().mkpath(QString::fromStdString(ziel + "/hilfe"));
    // The old content is longer than the new one, so reading the file back shows it was truncated,
    // not overwritten in place.
    SchreibeBytes(ziel + "/hilfe/seite.html", "<p>alt und länger</p>");
    // a link lying where a file goes is replaced, never followed
    SchreibeBytes(Pfad("draussen"), "unberührt");
    ASSERT_EQ(symlink(Pfad("draussen").c_str(), (ziel + "/melv").c_str()), 0);

    EXPECT_EQ(Entpacke(Pfad("a.zip"), ziel), unzipErfolg) << texte;
    EXPECT_EQ(LiesBytes(ziel + "/hilfe/seite.html"), "<p>neu</p>");
    EXPECT_EQ(LiesBytes(ziel + "/tex/mv_musix.sty"), "\\relax");
    EXPECT_EQ(LiesBytes(ziel + "/melv"), "programm");
    EXPECT_FALSE(QFileInfo(QString::fromStdString(ziel + "/melv")).isSymLink());
    EXPECT_EQ(LiesBytes(Pfad("draussen")), "unberührt");
    struct stat info {};
    ASSERT_EQ(stat((ziel + "/melv").c_str(), &info), 0);
    // S_IXUSR confirms that the 0755 entry came out executable.
    EXPECT_TRUE(info.st_mode & S_IXUSR);
    EXPECT_NE(texte.find("entpacke: tex/mv_musix.sty"), std::string::npos) << texte;
    // The exact list also shows that no temporary file or link is left beside the entries.
    EXPECT_EQ(Dateien(ziel), (std::vector<std::string>{"hilfe", "hilfe/seite.html", "melv", "tex",
                                                       "tex/mv_musix.sty"}));
}

// A doctored archive leaves nothing behind, not even its harmless entries.
TEST_F(UnZipTest, AbgelehnteEintraegeSchreibenNichts) {
    const struct {
        const char* fall;
        ZIP_EINTRAG boese;
    } faelle[] = {
        {"zurück", {"../raus.txt", "x"}},
        {"tief zurück", {"hilfe/../../raus.txt", "x"}},
        {"absolut", {"", "x"}},
        {"Link", {"verweis", "../raus.txt", 0120777}},
    };
    for (const auto& f : faelle) {
        // Mode 0120777 marks an entry as a symbolic link whose body, here "../raus.txt", is the
        // link target.
        ZIP_EINTRAG boese = f.boese;
        // An absolute name depends on the temporary folder, so it is filled in here; it points at
        // the same file the other bad names reach from ziel.
        if (boese.name.empty()) boese.name = Pfad("raus.txt");
        // gut.txt comes first and is still never written, so every entry is checked before the
        // first write. b.zip is rewritten each round, and the same target is reused.
        ASSERT_TRUE(SchreibeZip(Pfad("b.zip"), {{"gut.txt", "gut"}, boese})) << f.fall;
        EXPECT_EQ(Entpacke(Pfad("b.zip"), Pfad("ziel")), unzipAbgelehnt) << f.fall;
        EXPECT_NE(texte.find("abgelehnt: " + boese.name), std::string::npos) << texte;
        EXPECT_TRUE(Dateien(Pfad("ziel")).empty()) << f.fall;
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Pfad("raus.txt")))) << f.fall;
    }
}

// The archive's modes are not taken over: programs get 0755, everything else 0644.
TEST_F(UnZipTest, RechteNurNullSechsVierVierOderNullSiebenFuenfFuenf) {
    ASSERT_TRUE(SchreibeZip(
        Pfad("a.zip"),
        {{"programm", "p", 0100777}, {"offen.txt", "o", 0100666}, {"privat.txt", "x", 0100600}}));
    ASSERT_EQ(Entpacke(Pfad("a.zip"), Pfad("ziel")), unzipErfolg) << texte;
    const struct {
        const char* name;
        mode_t modus;
    } faelle[] = {{"programm", 0755}, {"offen.txt", 0644}, {"privat.txt", 0644}};
    for (const auto& f : faelle) {
        struct stat info {};
        ASSERT_EQ(stat(Pfad(std::string("ziel/") + f.name).c_str(), &info), 0);
        // Masking with 07777 keeps the setuid, setgid and sticky bits in the comparison, so these
        // must be clear too.
        EXPECT_EQ(info.st_mode & 07777, f.modus) << f.name;
    }
}

// An entry whose name is that of another entry's temporary file is not lost to it.
TEST_F(UnZipTest, EintragMitDemNamenDerZwischendatei) {
    // The first entry carries the name X's temporary file would get; it is written first and must
    // survive X being extracted after it.
    ASSERT_TRUE(SchreibeZip(Pfad("a.zip"), {{"X.melv-entpacken", "eins"}, {"X", "zwei"}}));
    ASSERT_EQ(Entpacke(Pfad("a.zip"), Pfad("ziel")), unzipErfolg) << texte;
    EXPECT_EQ(LiesBytes(Pfad("ziel/X.melv-entpacken")), "eins");
    EXPECT_EQ(LiesBytes(Pfad("ziel/X")), "zwei");
    EXPECT_EQ(Dateien(Pfad("ziel")), (std::vector<std::string>{"X", "X.melv-entpacken"}));
}

// A link already lying in the target as one of the entry's folders is never written through.
TEST_F(UnZipTest, LinkImZielWirdNichtGefolgt) {
    ASSERT_TRUE(SchreibeZip(Pfad("a.zip"), {{"melv", "p"}, {"tex/mv_musix.sty", "\\relax"}}));
    QDir().mkpath(QString::fromStdString(Pfad("ziel")));
    QDir().mkpath(QString::fromStdString(Pfad("anderswo")));
    // ziel/tex is a link to anderswo, so writing tex/mv_musix.sty would land there.
    ASSERT_EQ(symlink(Pfad("anderswo").c_str(), Pfad("ziel/tex").c_str()), 0);
    EXPECT_EQ(Entpacke(Pfad("a.zip"), Pfad("ziel")), unzipAbgelehnt);
    EXPECT_NE(texte.find("abgelehnt: tex/mv_musix.sty"), std::string::npos) << texte;
    EXPECT_TRUE(Dateien(Pfad("anderswo")).empty());
    // melv comes first in the archive and is harmless, yet it is missing too, because the whole
    // archive is refused.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Pfad("ziel/melv"))));
}

// Compression method 99 (an AES-encrypted entry) cannot be read: code 81, nothing written.
TEST_F(UnZipTest, UnbekannteKompressionGibtEinundachtzig) {
    ASSERT_TRUE(SchreibeZip(Pfad("a.zip"), {{"a.txt", "a"}, {"b.txt", "b"}}));
    std::string bytes = LiesBytes(Pfad("a.zip"));
    // the method in every local and central header of the second entry
    size_t lokal = bytes.find("PK\x03\x04", 1), zentral = bytes.find("PK\x01\x02");
    zentral = bytes.find("PK\x01\x02", zentral + 1);
    ASSERT_NE(lokal, std::string::npos);
    ASSERT_NE(zentral, std::string::npos);
    // The compression method is a little-endian 16-bit field at offset 8 of a local header and at
    // offset 10 of a central header, so both are set to 99.
    bytes[lokal + 8] = 99, bytes[lokal + 9] = 0;
    bytes[zentral + 10] = 99, bytes[zentral + 11] = 0;
    SchreibeBytes(Pfad("m99.zip"), bytes);
    EXPECT_EQ(Entpacke(Pfad("m99.zip"), Pfad("ziel")), unzipNichtUnterstuetzt) << texte;
    EXPECT_TRUE(Dateien(Pfad("ziel")).empty());
}

TEST_F(UnZipTest, KaputteArchive) {
    std::string daten;
    // A linear congruential sequence yields 20000 varied letters, the same on every run, so the
    // packed data is long enough for byte 200 to lie inside it.
    for (unsigned zahl = 1; daten.size() < 20000; zahl = zahl * 1103515245u + 12345u)
        daten += static_cast<char>('a' + (zahl >> 16) % 26);
    ASSERT_TRUE(SchreibeZip(Pfad("gut.zip"), {{"daten.txt", daten}}));
    std::string bytes = LiesBytes(Pfad("gut.zip"));
    // a damaged byte in the packed data: the checksum no longer matches
    std::string beschaedigt = bytes;
    beschaedigt[200] ^= 0x55;
    SchreibeBytes(Pfad("beschaedigt.zip"), beschaedigt);
    // Cutting the file in half removes the central directory at its end, so the input is no longer
    // recognised as an archive.
    SchreibeBytes(Pfad("abgeschnitten.zip"), bytes.substr(0, bytes.size() / 2));
    SchreibeBytes(Pfad("text.zip"), "kein Archiv");

    EXPECT_EQ(Entpacke(Pfad("beschaedigt.zip"), Pfad("z1")), unzipBeschaedigt) << texte;
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Pfad("z1/daten.txt"))));
    EXPECT_TRUE(Dateien(Pfad("z1")).empty());
    EXPECT_EQ(Entpacke(Pfad("abgeschnitten.zip"), Pfad("z2")), unzipKeinArchiv);
    EXPECT_EQ(Entpacke(Pfad("text.zip"), Pfad("z3")), unzipKeinArchiv);
}

TEST_F(UnZipTest, AbbruchVorDemErstenEintrag) {
    ASSERT_TRUE(SchreibeZip(Pfad("a.zip"), {{"a.txt", "a"}}));
    // The cancel callback answers true from its first call, so nothing is extracted.
    EXPECT_EQ(Entpacke(Pfad("a.zip"), Pfad("ziel"), true), unzipAbgebrochen);
    EXPECT_TRUE(Dateien(Pfad("ziel")).empty());
}

TEST_F(UnZipTest, ZielNichtBeschreibbar) {
    // Root ignores the permission bits, so the write error could not occur.
    if (geteuid() == 0) GTEST_SKIP() << "root darf überall schreiben";
    ASSERT_TRUE(SchreibeZip(Pfad("a.zip"), {{"a/b.txt", "a"}}));
    QDir().mkpath(QString::fromStdString(Pfad("fest")));
    chmod(Pfad("fest").c_str(), 0555);
    EXPECT_EQ(Entpacke(Pfad("a.zip"), Pfad("fest")), unzipSchreibfehler);
    // Restores write permission so QTemporaryDir can remove the folder; a failed EXPECT does not
    // return early, so this line still runs.
    chmod(Pfad("fest").c_str(), 0755);
}

} // namespace
