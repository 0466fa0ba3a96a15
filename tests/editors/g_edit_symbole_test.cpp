/*
 * Tests the loading of the symbol bitmap files from the program's data folder. The first test
 * checks that each file's size on disk matches its declared cells and height. It also checks that
 * every cell has some ink but never fills a third of itself. The second test confirms that rows
 * are stored bottom first by comparing the ink centres of a stem-up note and a stem-down note. The
 * last test loads from a temporary copy to show that a short or missing file makes the whole load
 * fail.
 */
#include "editors/g_edit_symbole.h"
#include "platform/pfade.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Sums `Tinte` over the columns of cell `zelle`, from `zelle * symbolZellenBreite` up to the next
// cell's start, across all rows.
int TintenPixel(const SYMBOLSTREIFEN& streifen, int zelle) {
    int anzahl = 0;
    for (int y = 0; y < streifen.Hoehe(); ++y)
        for (int x = zelle * symbolZellenBreite; x < (zelle + 1) * symbolZellenBreite; ++x)
            anzahl += streifen.Tinte(x, y);
    return anzahl;
}

TEST(GEditSymbole, JedeDateiHatIhreGroesseUndJedeZelleTinte) {
    const std::string ordner = ProgrammDatenPfad();
    for (int i = 0; i < symbolDateiAnzahl; ++i) {
        const auto datei = static_cast<SYMBOLDATEI>(i);
        const SYMBOLDATEI_ART& art = SymbolDateiArt(datei);
        SCOPED_TRACE(art.name);
        // The file on disk must be exactly as long as `SymbolDateiGroesse` says, and that size
        // must equal cells × 8 × height.
        EXPECT_EQ(QFile(QString::fromStdString(ordner + "/" + art.name)).size(),
                  SymbolDateiGroesse(datei));
        EXPECT_EQ(SymbolDateiGroesse(datei), art.zellen * 8 * art.hoehe);
    }
    // Fixed numbers for three files catch a change made to both the table and the size function
    // together.
    EXPECT_EQ(SymbolDateiGroesse(SYMBOLDATEI::Schluessel), 3840);
    EXPECT_EQ(SymbolDateiGroesse(SYMBOLDATEI::Ornament), 35840);
    EXPECT_EQ(SymbolDateiGroesse(SYMBOLDATEI::Taktart), 2048);

    const auto symbole = LadeSymbole(ordner);
    ASSERT_TRUE(symbole);
    for (int i = 0; i < symbolDateiAnzahl; ++i) {
        const SYMBOLSTREIFEN& streifen = (*symbole)[i];
        const SYMBOLDATEI_ART& art = SymbolDateiArt(static_cast<SYMBOLDATEI>(i));
        ASSERT_EQ(streifen.Breite(), art.zellen * symbolZellenBreite);
        for (int zelle = 0; zelle < art.zellen; ++zelle) {
            const int tinte = TintenPixel(streifen, zelle);
            // A dot is the smallest symbol; nothing fills a cell.
            EXPECT_GT(tinte, 25) << art.name << " cell " << zelle;
            EXPECT_LT(tinte, symbolZellenBreite * art.hoehe / 3) << art.name << " cell " << zelle;
        }
    }
}

TEST(GEditSymbole, BilderStehenAufrecht) {
    const auto symbole = LadeSymbole(ProgrammDatenPfad());
    ASSERT_TRUE(symbole);
    // Rows are stored bottom first: a stem-up note has its head in the lowest rows and its
    // stem above, a stem-down note the other way round.
    auto schwerpunkt = [](const SYMBOLSTREIFEN& s, int zelle) {
        double summe = 0;
        int anzahl = 0;
        for (int y = 0; y < s.Hoehe(); ++y)
            for (int x = zelle * symbolZellenBreite; x < (zelle + 1) * symbolZellenBreite; ++x)
                if (s.Tinte(x, y)) summe += y, ++anzahl;
        // The mean row of the inked pixels. With rows bottom first, a low mean means the ink sits
        // near the bottom.
        return summe / anzahl;
    };
    const auto& auf = (*symbole)[static_cast<int>(SYMBOLDATEI::HNoten)];
    const auto& ab = (*symbole)[static_cast<int>(SYMBOLDATEI::RNoten)];
    // Cell 2 is the same value in both files. The stem-up head pulls its centre below row 40,
    // while the stem-down note's centre lies above row 88.
    EXPECT_LT(schwerpunkt(auf, 2), 40);
    EXPECT_GT(schwerpunkt(ab, 2), 88);
}

TEST(GEditSymbole, FehlendeOderKurzeDateiLaedtNichts) {
    QTemporaryDir ordner;
    const std::string quelle = ProgrammDatenPfad();
    // Works on copies so that the real data files stay untouched while files are cut short or
    // removed.
    for (int i = 0; i < symbolDateiAnzahl; ++i) {
        const char* name = SymbolDateiArt(static_cast<SYMBOLDATEI>(i)).name;
        ASSERT_TRUE(
            QFile::copy(QString::fromStdString(quelle + "/" + name), ordner.filePath(name)));
    }
    EXPECT_TRUE(LadeSymbole(ordner.path().toStdString()));
    QFile kurz(ordner.filePath("taktstr.grp"));
    // Making this file shorter than its stated size fails the load of the whole set.
    ASSERT_TRUE(kurz.resize(10239));
    EXPECT_FALSE(LadeSymbole(ordner.path().toStdString()));
    ASSERT_TRUE(kurz.resize(10300)); // longer is fine: only the stated bytes are read
    EXPECT_TRUE(LadeSymbole(ordner.path().toStdString()));
    ASSERT_TRUE(QFile::remove(ordner.filePath("schluess.grp")));
    // A missing file, and likewise a missing folder, also yields nothing.
    EXPECT_FALSE(LadeSymbole(ordner.path().toStdString()));
    EXPECT_FALSE(LadeSymbole(ordner.path().toStdString() + "/fehlt"));
}

} // namespace
