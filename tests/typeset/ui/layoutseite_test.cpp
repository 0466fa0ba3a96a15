/*
 * Tests the page-layout page, which shows nine margin rows over a LAYOUT record it edits in place,
 * each row a check box randAn<n> and a field rand<n>. Typing and clicking change only the widgets:
 * Speichern writes the margins and their bits to the record, Standard fills the widgets with
 * zeros, and Widerrufen fills them again from the record.
 */
#include "tests/support/ui/elemente.h"
#include "tests/support/ui/tippen.h"
#include "typeset/ui/layoutseite.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>

#include <cstring>

namespace {

// Margins 10, 11, ... 18 with every other one switched on, and fields of the MusiXTeX page that
// this page must leave alone.
LAYOUT EigenesLayout() {
    LAYOUT l = StandardLayout();
    for (int rand = 0; rand < RAND_ANZAHL; ++rand) SetzeRand(l, rand, 10 + rand);
    // Bits 0, 2, 4, 6 and 8 are set, so the even rows start checked.
    l.randAn = 0b1000'0001'0101'0101; // bit 15 lies beyond the nine margins
    l.taktnummernAlle = 9;
    l.systemabstand = 4;
    l.reserviert = 77;
    return l;
}

class LayoutSeite : public ::testing::Test {
protected:
    // Widgets are found by their object names, randAn<n> and rand<n>.
    QCheckBox* RandAn(int rand) { return Element<QCheckBox>(seite, QString("randAn%1").arg(rand)); }
    QLineEdit* Rand(int rand) { return Element<QLineEdit>(seite, QString("rand%1").arg(rand)); }

    // Declared before seite so that the record exists when the page is built on it.
    LAYOUT layout = EigenesLayout();
    LAYOUTSEITE seite{layout};
};

TEST_F(LayoutSeite, NineRowsInTheOrderOfTheRecord) {
    const char* const texte[RAND_ANZAHL] = {
        "Linker Rand bei geraden Seiten",
        "Linker Rand bei ungeraden Seiten",
        "Textbreite",
        "Oberer Blattrand",
        "Seitenkopfhöhe",
        "Abstand zwischen Kopf und Text",
        "Abstand der ersten Zeile",
        "Texthöhe",
        "Abstand zwischen Text und Fuß",
    };
    for (int rand = 0; rand < RAND_ANZAHL; ++rand) {
        EXPECT_EQ(RandAn(rand)->text(), QString::fromUtf8(texte[rand]));
        EXPECT_EQ(RandAn(rand)->isChecked(), rand % 2 == 0) << rand;
        EXPECT_EQ(Rand(rand)->text(), QString::number(10 + rand));
    }
    EXPECT_EQ(seite.windowTitle(), "Seitenlayout");
}

// Only rows 0, 2 and 8 and bits 1 and 2 may change: clicking row 1 sets bit 1, clicking row 2
// clears bit 2, an empty field stores 0, and bit 15 and all other fields survive.
TEST_F(LayoutSeite, StoresOnlyTheMarginsAndTheirBits) {
    Ueberschreibe(Rand(0), "-12");
    Ueberschreibe(Rand(2), "160");
    Ueberschreibe(Rand(8), "");
    RandAn(1)->click();
    RandAn(2)->click();
    // Still row 2's original value 10 + 2, since nothing is stored before Speichern.
    EXPECT_EQ(layout.textbreite, 12);

    seite.Speichern();
    LAYOUT erwartet = EigenesLayout();
    erwartet.randGerade = -12;
    erwartet.textbreite = 160;
    erwartet.fussAbstand = 0;
    erwartet.randAn = 0b1000'0001'0101'0011;
    EXPECT_EQ(std::memcmp(&layout, &erwartet, sizeof layout), 0);
}

TEST_F(LayoutSeite, FieldsTakeFiveCharactersWithoutLetters) {
    // Letters are dropped and the text is cut to five characters: 2x0mm123456 keeps 20123456 and
    // then 20123.
    Ueberschreibe(Rand(3), "2x0mm123456");
    EXPECT_EQ(Rand(3)->text(), "20123");
    // Only one minus sign is kept.
    Ueberschreibe(Rand(3), "--5");
    EXPECT_EQ(Rand(3)->text(), "-5");
}

TEST_F(LayoutSeite, StandardClearsAllNineWithoutStoring) {
    seite.Standard();
    for (int rand = 0; rand < RAND_ANZAHL; ++rand) {
        EXPECT_FALSE(RandAn(rand)->isChecked());
        EXPECT_EQ(Rand(rand)->text(), "0");
    }
    // Standard leaves the record as it was until Speichern.
    EXPECT_EQ(layout.randGerade, 10);

    seite.Speichern();
    for (int rand = 0; rand < RAND_ANZAHL; ++rand) EXPECT_EQ(HoleRand(layout, rand), 0);
    // Bit 15 lies outside the nine rows and keeps its value.
    EXPECT_EQ(layout.randAn, 0b1000'0000'0000'0000);
    EXPECT_EQ(layout.taktnummernAlle, 9);
}

TEST_F(LayoutSeite, WiderrufenShowsTheRecordAgain) {
    Ueberschreibe(Rand(4), "99");
    RandAn(4)->click();
    seite.Widerrufen();
    // Row 4 shows its stored 10 + 4 and, with bit 4 set, is checked again.
    EXPECT_EQ(Rand(4)->text(), "14");
    EXPECT_TRUE(RandAn(4)->isChecked());
}

} // namespace
