/*
 * Tests the MusiXTeX page, which edits a LAYOUT record's paper format, font size, class, page
 * numbering, bar numbers and spacing switches together with a NOTENABSTAND, and leaves the margins
 * to the layout page. Widgets change nothing until Speichern; Widerrufen fills them again from the
 * record and Standard from the defaults. The tests also fix how texts are cut to their fixed
 * fields and stored in code page 850, and how note spacing moves between stored hundredths and the
 * decimal text shown.
 */
#include "platform/textfeld.h"
#include "tests/support/ui/elemente.h"
#include "tests/support/ui/tippen.h"
#include "typeset/ui/musictexseite.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cstring>

namespace {

// A record far from the defaults in every field the page shows, with margins the page must
// leave alone.
LAYOUT EigenesLayout() {
    LAYOUT l = StandardLayout();
    SetzeTextfeld(l.format, "a5paper,landscape");
    SetzeTextfeld(l.stil, "book");
    SetzeTextfeld(l.seitenStil, "empty");
    // Size index 0 shows as 10pt.
    l.schriftGroesse = 0;
    l.taktnummernAlle = 4;
    l.zeilenabstandAn = 1;
    l.zeilenabstand = 7;
    l.systemabstandAn = 1;
    l.systemabstand = -3;
    l.neueSeiteNachSatz = 1;
    l.geschwindigkeitAusgeben = 1;
    l.randGerade = 12;
    l.fussAbstand = 30;
    // Margin bits, which the page must carry over unchanged.
    l.randAn = 0x0101;
    return l;
}

class MusicTeXSeite : public ::testing::Test {
protected:
    QLineEdit* Feld(const char* name) { return Element<QLineEdit>(seite, name); }
    QComboBox* Liste(const char* name) { return Element<QComboBox>(seite, name); }
    QCheckBox* Kaestchen(const char* name) { return Element<QCheckBox>(seite, name); }
    QRadioButton* Seitennummern(const QString& text) {
        return KnopfMitText<QRadioButton>(seite, text);
    }
    // Overloads so a combo box is typed into through its line edit, like a plain field.
    void Ueberschreibe(QLineEdit* feld, const QString& text) { ::Ueberschreibe(feld, text); }
    void Ueberschreibe(QComboBox* liste, const QString& text) {
        ::Ueberschreibe(liste->lineEdit(), text);
    }

    LAYOUT layout = EigenesLayout();
    // Spacing switched on with 254 hundredths, which the page shows as 2.5.
    NOTENABSTAND abstand{1, 254};
    // Declared after the records it edits, so both exist when the page is built.
    MUSICTEXSEITE seite{layout, abstand};
};

TEST_F(MusicTeXSeite, ShowsTheRecord) {
    EXPECT_EQ(Liste("format")->currentText(), "a5paper,landscape");
    EXPECT_EQ(Liste("schriftGroesse")->currentText(), "10pt");
    EXPECT_EQ(Liste("stil")->currentText(), "book");
    // Page style "empty" shows as Keine.
    EXPECT_TRUE(Seitennummern("Keine")->isChecked());
    EXPECT_EQ(Feld("taktnummernAlle")->text(), "4");
    EXPECT_TRUE(Kaestchen("notenabstandAn")->isChecked());
    EXPECT_EQ(Feld("notenabstand")->text(), "2.5");
    EXPECT_TRUE(Kaestchen("zeilenabstandAn")->isChecked());
    EXPECT_EQ(Feld("zeilenabstand")->text(), "7");
    EXPECT_TRUE(Kaestchen("systemabstandAn")->isChecked());
    EXPECT_EQ(Feld("systemabstand")->text(), "-3");
    EXPECT_TRUE(Kaestchen("neueSeiteNachSatz")->isChecked());
    EXPECT_TRUE(Kaestchen("geschwindigkeitAusgeben")->isChecked());
}

TEST_F(MusicTeXSeite, StoresItsFieldsOnlyWhenClosedAndLeavesTheMarginsAlone) {
    Ueberschreibe(Liste("format"), "letterpaper");
    // Index 1 is stored as schriftGroesse 1.
    Liste("schriftGroesse")->setCurrentIndex(1);
    Ueberschreibe(Liste("stil"), "report");
    // Kopfzeile is stored as page style "headings".
    Seitennummern("Kopfzeile")->click();
    Ueberschreibe(Feld("taktnummernAlle"), "-1");
    Kaestchen("notenabstandAn")->click();
    Kaestchen("zeilenabstandAn")->click();
    Ueberschreibe(Feld("zeilenabstand"), "12");
    Kaestchen("systemabstandAn")->click();
    Ueberschreibe(Feld("systemabstand"), "8");
    Kaestchen("neueSeiteNachSatz")->click();
    Kaestchen("geschwindigkeitAusgeben")->click();

    // Before Speichern neither the record nor the spacing has changed.
    const LAYOUT vorher = EigenesLayout();
    EXPECT_EQ(std::memcmp(&layout, &vorher, sizeof layout), 0);
    EXPECT_EQ(abstand.an, 1);

    seite.Speichern();
    LAYOUT erwartet = vorher;
    SetzeTextfeld(erwartet.format, "letterpaper");
    SetzeTextfeld(erwartet.stil, "report");
    SetzeTextfeld(erwartet.seitenStil, "headings");
    erwartet.schriftGroesse = 1;
    erwartet.taktnummernAlle = -1;
    erwartet.zeilenabstandAn = 0;
    erwartet.zeilenabstand = 12;
    erwartet.systemabstandAn = 0;
    erwartet.systemabstand = 8;
    erwartet.neueSeiteNachSatz = 0;
    erwartet.geschwindigkeitAusgeben = 0;
    EXPECT_EQ(std::memcmp(&layout, &erwartet, sizeof layout), 0);
    EXPECT_EQ(abstand.an, 0);
    // The spacing field was not retyped, so its 254 hundredths survive.
    EXPECT_EQ(abstand.abstand, 254);
}

// A page style that is neither "empty" nor the footer style shows as Kopfzeile and is rewritten as
// "headings", with the remaining bytes of the 14-byte field zeroed.
TEST_F(MusicTeXSeite, AnyOtherPageStyleShowsKopfzeileAndIsStoredAsHeadings) {
    SetzeTextfeld(layout.seitenStil, "myheadings");
    seite.Widerrufen();
    EXPECT_TRUE(Seitennummern("Kopfzeile")->isChecked());
    seite.Speichern();
    EXPECT_EQ(HoleTextfeld(layout.seitenStil), "headings");
    EXPECT_EQ(std::string(layout.seitenStil, sizeof layout.seitenStil),
              std::string("headings\0\0\0\0\0\0", 14));
}

TEST_F(MusicTeXSeite, TypedNoteSpacingIsStoredInTruncatedHundredths) {
    // Hundredths are truncated, not rounded: 2.55 as a double lies just below 2.55, so times 100
    // it gives 254. A comma counts as a decimal point, an empty field gives 0, and 0.019 gives 1.9
    // and then 1.
    const std::pair<const char*, int32_t> faelle[] = {
        {"2.5", 250}, {"2.55", 254}, {"2,5", 250}, {"12", 1200}, {"", 0}, {"0.019", 1},
    };
    for (auto [getippt, hundertstel] : faelle) {
        Ueberschreibe(Feld("notenabstand"), getippt);
        seite.Speichern();
        EXPECT_EQ(abstand.abstand, hundertstel) << getippt;
    }
}

// The field shows 2.5 for 254, but storing without retyping keeps 254; typing and then Widerrufen
// counts as not retyped.
TEST_F(MusicTeXSeite, NoteSpacingNotRetypedKeepsItsHundredths) {
    seite.Speichern();
    EXPECT_EQ(abstand.abstand, 254);

    Ueberschreibe(Feld("notenabstand"), "3");
    seite.Widerrufen();
    EXPECT_EQ(Feld("notenabstand")->text(), "2.5");
    seite.Speichern();
    EXPECT_EQ(abstand.abstand, 254);
}

TEST_F(MusicTeXSeite, StyleKeepsEightCharactersAndTextsAreStoredInCodePage850) {
    // The box shows the full text, but the stored style is cut to eight characters and a NUL.
    Ueberschreibe(Liste("stil"), "scrartcl-lang");
    EXPECT_EQ(Liste("stil")->currentText(), "scrartcl-lang");
    // The € is refused as it is typed.
    Ueberschreibe(Liste("format"), QString::fromUtf8("Größe€"));
    EXPECT_EQ(Liste("format")->currentText(), QString::fromUtf8("Größe"));
    seite.Speichern();
    EXPECT_EQ(std::string(layout.stil, sizeof layout.stil), std::string("scrartcl\0", 9));
    // Stored in code page 850, one byte per letter.
    EXPECT_EQ(HoleTextfeld(layout.format), "Gr\x94\xE1"
                                           "e");

    // A code page 850 byte in the record is shown again as its Unicode letter.
    SetzeTextfeld(layout.stil, "\x81"
                               "ber");
    seite.Widerrufen();
    EXPECT_EQ(Liste("stil")->currentText(), QString::fromUtf8("über"));
}

TEST_F(MusicTeXSeite, FormatTakesFortyNineCharacters) {
    // Sixty characters typed, forty-nine stored.
    Ueberschreibe(Liste("format"), QString(60, 'x'));
    seite.Speichern();
    EXPECT_EQ(HoleTextfeld(layout.format), std::string(49, 'x'));

    // A field without a NUL is still read as at most 49 characters.
    std::memset(layout.format, 'y', sizeof layout.format); // damaged: no NUL
    seite.Widerrufen();
    seite.Speichern();
    EXPECT_EQ(HoleTextfeld(layout.format), std::string(49, 'y'));
}

TEST_F(MusicTeXSeite, NumberFieldsTakeFiveCharactersWithoutLetters) {
    // Digits are kept and cut to five characters.
    Ueberschreibe(Feld("taktnummernAlle"), "1a2b345678");
    EXPECT_EQ(Feld("taktnummernAlle")->text(), "12345");
    // The letter is dropped and only the first decimal point is kept.
    Ueberschreibe(Feld("notenabstand"), "x1.5.5");
    EXPECT_EQ(Feld("notenabstand")->text(), "1.55");
}

TEST_F(MusicTeXSeite, StandardShowsTheDefaultsWithoutStoring) {
    seite.Standard();
    EXPECT_EQ(Liste("format")->currentText(), "a4paper");
    EXPECT_EQ(Liste("schriftGroesse")->currentText(), "12pt");
    EXPECT_EQ(Liste("stil")->currentText(), "article");
    EXPECT_TRUE(Seitennummern(QString::fromUtf8("Fußzeile"))->isChecked());
    EXPECT_EQ(Feld("taktnummernAlle")->text(), "5");
    EXPECT_FALSE(Kaestchen("notenabstandAn")->isChecked());
    EXPECT_EQ(Feld("notenabstand")->text(), "0.0");
    EXPECT_FALSE(Kaestchen("zeilenabstandAn")->isChecked());
    EXPECT_FALSE(Kaestchen("neueSeiteNachSatz")->isChecked());
    // Showing the defaults leaves the record and the spacing untouched.
    const LAYOUT vorher = EigenesLayout();
    EXPECT_EQ(std::memcmp(&layout, &vorher, sizeof layout), 0);
    EXPECT_EQ(abstand.abstand, 254);

    // Storing writes StandardLayout's values except for the margin fields, and switches the
    // spacing off at 0.
    seite.Speichern();
    LAYOUT erwartet = StandardLayout();
    erwartet.randGerade = vorher.randGerade;
    erwartet.fussAbstand = vorher.fussAbstand;
    erwartet.randAn = vorher.randAn;
    EXPECT_EQ(std::memcmp(&layout, &erwartet, sizeof layout), 0);
    EXPECT_EQ(abstand.an, 0);
    EXPECT_EQ(abstand.abstand, 0);
}

TEST_F(MusicTeXSeite, WiderrufenShowsTheRecordAgain) {
    Ueberschreibe(Liste("format"), "legalpaper");
    Seitennummern("Kopfzeile")->click();
    Ueberschreibe(Feld("zeilenabstand"), "99");
    Kaestchen("geschwindigkeitAusgeben")->click();
    seite.Widerrufen();
    EXPECT_EQ(Liste("format")->currentText(), "a5paper,landscape");
    EXPECT_TRUE(Seitennummern("Keine")->isChecked());
    EXPECT_EQ(Feld("zeilenabstand")->text(), "7");
    EXPECT_TRUE(Kaestchen("geschwindigkeitAusgeben")->isChecked());
}

// A size index beyond the list shows 12pt and is stored as index 2.
TEST_F(MusicTeXSeite, DamagedSizeIndexShowsAndStoresTwelvePoint) {
    layout.schriftGroesse = 9;
    seite.Widerrufen();
    EXPECT_EQ(Liste("schriftGroesse")->currentText(), "12pt");
    seite.Speichern();
    EXPECT_EQ(layout.schriftGroesse, 2);
}

} // namespace
