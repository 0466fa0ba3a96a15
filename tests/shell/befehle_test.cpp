/*
 * Tests BEFEHLSTABELLE, which maps command numbers to functions. A range registration shares one
 * function across its numbers, a single registration overrides one number within it, and Entferne
 * removes one number of either kind. FuehreAus returns whether a function ran. The change callback
 * fires once for each registration and removal made after it is set.
 */
#include "model/mvf.h"
#include "shell/befehle.h"

#include <gtest/gtest.h>

namespace {

TEST(Befehlstabelle, BereichTeiltEineFunktionUndEinzelneUeberschreiben) {
    BEFEHLSTABELLE tabelle;
    std::vector<std::pair<char, int>> gelaufen;
    // The range includes both ends: 955 runs and 956 does not.
    tabelle.Registriere(700, 955, [&](FENSTER, int b, PARTITUR&) { gelaufen.push_back({'b', b}); });
    tabelle.Registriere(701, [&](FENSTER, int b, PARTITUR&) { gelaufen.push_back({'e', b}); });
    PARTITUR keine;
    // The numbers 699 and 956 lie outside every registration and run nothing.
    for (int befehl : {699, 700, 701, 955, 956}) tabelle.FuehreAus(nullptr, befehl, keine);
    EXPECT_EQ(gelaufen, (std::vector<std::pair<char, int>>{{'b', 700}, {'e', 701}, {'b', 955}}));
    EXPECT_FALSE(tabelle.Vorhanden(956));
    // Removing 955 takes only that number out of the range; 954 stays registered.
    tabelle.Entferne(955);
    EXPECT_FALSE(tabelle.Vorhanden(955));
    EXPECT_TRUE(tabelle.Vorhanden(954));
}

TEST(Befehlstabelle, MeldetAenderungenUndUeberstehtUmbauWaehrendDesLaufs) {
    BEFEHLSTABELLE tabelle;
    int aenderungen = 0;
    tabelle.BeiAenderung([&] { ++aenderungen; });
    int laeufe = 0;
    // The function removes itself and adds 112 while it runs. The first call still completes and
    // returns true, and the second finds nothing. That makes three changes: two registrations and
    // one removal.
    tabelle.Registriere(111, [&](FENSTER, int, PARTITUR&) {
        ++laeufe;
        tabelle.Entferne(111); // the running function goes away while it runs
        tabelle.Registriere(112, [](FENSTER, int, PARTITUR&) {});
    });
    PARTITUR keine;
    EXPECT_TRUE(tabelle.FuehreAus(nullptr, 111, keine));
    EXPECT_FALSE(tabelle.FuehreAus(nullptr, 111, keine));
    EXPECT_EQ(laeufe, 1);
    EXPECT_TRUE(tabelle.Vorhanden(112));
    EXPECT_EQ(aenderungen, 3);
}

} // namespace
