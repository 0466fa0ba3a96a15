/*
 * Tests SYSTEMESEITE, the page that edits a SYSTEME record: name printing, indentation, number of
 * systems, staff size, and a sub-system count and size percent for each of up to MAX_SYSTEME
 * systems. The parameterised suite runs each test with a spin box and again with a line edit for
 * the number of systems, and the fixture hides that difference in Anzahl and SetzeAnzahl. The page
 * reads the record when built and on Widerrufen, shows defaults on Standard, and writes the record
 * only in Speichern. The number of systems decides which per-system controls are usable, and the
 * staff size sets the lowest allowed percent.
 */
#include "tests/support/ui/elemente.h"
#include "tests/support/ui/tippen.h"
#include "typeset/ui/systemeseite.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Differs from the defaults in every shown field and sets a reserved byte the page never shows, so
// byte comparisons prove Speichern keeps it.
SYSTEME EigeneSysteme() {
    SYSTEME s = StandardSysteme();
    s.namenDrucken = 0;
    s.einrueckung = 30;
    s.anzahlSysteme = 3;
    s.groesse = 24;
    const uint8_t untersysteme[6] = {2, 4, 1, 3, 1, 1};
    const uint8_t prozent[6] = {60, 80, 100, 90, 70, 65};
    std::memcpy(s.untersysteme, untersysteme, 6);
    std::memcpy(s.systemGroesse, prozent, 6);
    s.reserviert[0] = 0xAB;
    return s;
}

class SystemeSeite : public ::testing::TestWithParam<ANZAHLEINGABE> {
protected:
    // seite is built from the parameter, so each test runs against both number-entry variants.
    SystemeSeite() : seite(std::make_unique<SYSTEMESEITE>(systeme, GetParam())) {}

    QSpinBox* Drehfeld(const QString& name) { return Element<QSpinBox>(*seite, name); }
    QSpinBox* Untersysteme(int system) { return Drehfeld(QString("untersysteme%1").arg(system)); }
    QSpinBox* Prozent(int system) { return Drehfeld(QString("systemGroesse%1").arg(system)); }
    QRadioButton* Groesse(const char* text) { return KnopfMitText<QRadioButton>(*seite, text); }
    QCheckBox* NamenDrucken() { return Element<QCheckBox>(*seite, "namenDrucken"); }

    // The number of systems as shown, whichever control shows it.
    QString Anzahl() {
        if (GetParam() == ANZAHLEINGABE::Drehfeld) return Drehfeld("anzahlSysteme")->text();
        return Element<QLineEdit>(*seite, "anzahlSysteme")->text();
    }
    // Enters a number of systems the way the control takes it.
    void SetzeAnzahl(const QString& text) {
        if (GetParam() == ANZAHLEINGABE::Drehfeld)
            Drehfeld("anzahlSysteme")->setValue(text.toInt());
        else
            Ueberschreibe(Element<QLineEdit>(*seite, "anzahlSysteme"), text);
    }
    // The systems whose controls can be used, as marks: "xxx..." for systems 1 to 3.
    std::string Einstellbar() {
        // For three planned systems the result is "xxx...".
        std::string muster;
        for (int system = 0; system < MAX_SYSTEME; ++system) {
            const bool an = Untersysteme(system)->isEnabled();
            // A system's count and percent must be usable together; a mismatch fails here.
            EXPECT_EQ(Prozent(system)->isEnabled(), an) << system;
            muster += an ? 'x' : '.';
        }
        return muster;
    }

    // Declared before seite, so it is initialised before the page's constructor reads it.
    SYSTEME systeme = EigeneSysteme();
    std::unique_ptr<SYSTEMESEITE> seite;
};

TEST_P(SystemeSeite, ShowsTheRecordWithOnlyThePlannedSystemsAdjustable) {
    EXPECT_FALSE(NamenDrucken()->isChecked());
    EXPECT_EQ(Drehfeld("einrueckung")->value(), 30);
    EXPECT_EQ(Anzahl(), "3");
    EXPECT_TRUE(Groesse("24pt")->isChecked());
    for (int system = 0; system < MAX_SYSTEME; ++system) {
        EXPECT_EQ(Untersysteme(system)->value(), systeme.untersysteme[system]);
        EXPECT_EQ(Prozent(system)->value(), systeme.systemGroesse[system]);
    }
    EXPECT_EQ(Einstellbar(), "xxx...");
}

TEST_P(SystemeSeite, StoresTheControlsWhenClosed) {
    NamenDrucken()->click();
    // 299 is the highest indentation, as the clamping test shows.
    Drehfeld("einrueckung")->setValue(299);
    SetzeAnzahl("5");
    Groesse("28.8pt")->click();
    Untersysteme(4)->setValue(4);
    Prozent(4)->setValue(61);
    EXPECT_EQ(Einstellbar(), "xxxxx.");
    // Nothing reaches the record before Speichern.
    EXPECT_EQ(systeme.anzahlSysteme, 3);

    seite->Speichern();
    SYSTEME erwartet = EigeneSysteme();
    erwartet.namenDrucken = 1;
    erwartet.einrueckung = 299;
    erwartet.anzahlSysteme = 5;
    // "28.8pt" is stored as 28.
    erwartet.groesse = 28;
    erwartet.untersysteme[4] = 4;
    erwartet.systemGroesse[4] = 61;
    EXPECT_EQ(std::memcmp(&systeme, &erwartet, sizeof systeme), 0);
}

TEST_P(SystemeSeite, SixteenPointAllowsNoSystemBelowSeventyFivePercent) {
    // 16pt raises every percent minimum to 75; the 60 of system 0 and the 65 of system 5 rise to
    // 75, while 80 stays.
    Groesse("16pt")->click();
    EXPECT_EQ(Prozent(0)->minimum(), 75);
    EXPECT_EQ(Prozent(0)->value(), 75);
    EXPECT_EQ(Prozent(5)->value(), 75);
    EXPECT_EQ(Prozent(1)->value(), 80);
    Prozent(1)->setValue(60);
    EXPECT_EQ(Prozent(1)->value(), 75);

    // 24pt lowers the minimum back to 60, but system 0 keeps the 75 it was raised to, and
    // Speichern stores it.
    Groesse("24pt")->click();
    EXPECT_EQ(Prozent(1)->minimum(), 60);
    Prozent(1)->setValue(60);
    seite->Speichern();
    EXPECT_EQ(systeme.systemGroesse[1], 60);
    EXPECT_EQ(systeme.systemGroesse[0], 75);
}

TEST_P(SystemeSeite, StoredValuesOutsideTheLimitsAreShownAtTheLimit) {
    // Out-of-range values: 1000 shows as 299, 9 as 6, 0 as 1, 7 as 4, 20 as 75 under 16pt, and 200
    // as 100.
    systeme.einrueckung = 1000;
    systeme.anzahlSysteme = 9;
    systeme.groesse = 16;
    systeme.untersysteme[0] = 0;
    systeme.untersysteme[1] = 7;
    systeme.systemGroesse[2] = 20;
    systeme.systemGroesse[3] = 200;
    seite->Widerrufen();
    EXPECT_EQ(Drehfeld("einrueckung")->value(), 299);
    EXPECT_EQ(Anzahl(), "6");
    EXPECT_EQ(Untersysteme(0)->value(), 1);
    EXPECT_EQ(Untersysteme(1)->value(), 4);
    EXPECT_EQ(Prozent(2)->value(), 75);
    EXPECT_EQ(Prozent(3)->value(), 100);

    systeme.anzahlSysteme = 0;
    // 17 is not an offered size; the page selects 20pt for it.
    systeme.groesse = 17;
    seite->Widerrufen();
    EXPECT_EQ(Anzahl(), "1");
    EXPECT_TRUE(Groesse("20pt")->isChecked());
}

TEST_P(SystemeSeite, StandardShowsTheDefaultsWithoutStoring) {
    seite->Standard();
    // The defaults: names printed, indentation 15, one system at 20pt, every system with count 1
    // at 100 percent.
    EXPECT_TRUE(NamenDrucken()->isChecked());
    EXPECT_EQ(Drehfeld("einrueckung")->value(), 15);
    EXPECT_EQ(Anzahl(), "1");
    EXPECT_TRUE(Groesse("20pt")->isChecked());
    for (int system = 0; system < MAX_SYSTEME; ++system) {
        EXPECT_EQ(Untersysteme(system)->value(), 1);
        EXPECT_EQ(Prozent(system)->value(), 100);
    }
    EXPECT_EQ(Einstellbar(), "x.....");
    // Standard changes only the controls; the record still matches EigeneSysteme.
    const SYSTEME vorher = EigeneSysteme();
    EXPECT_EQ(std::memcmp(&systeme, &vorher, sizeof systeme), 0);

    seite->Speichern();
    SYSTEME erwartet = StandardSysteme();
    // The reserved byte survives, since the page writes only the fields it shows.
    erwartet.reserviert[0] = 0xAB;
    EXPECT_EQ(std::memcmp(&systeme, &erwartet, sizeof systeme), 0);
}

TEST_P(SystemeSeite, WiderrufenShowsTheRecordAgain) {
    SetzeAnzahl("6");
    Groesse("16pt")->click();
    Untersysteme(0)->setValue(1);
    // Reloads every control from the record, undoing the three changes and restoring "xxx...".
    seite->Widerrufen();
    EXPECT_EQ(Anzahl(), "3");
    EXPECT_TRUE(Groesse("24pt")->isChecked());
    EXPECT_EQ(Prozent(0)->value(), 60);
    EXPECT_EQ(Untersysteme(0)->value(), 2);
    EXPECT_EQ(Einstellbar(), "xxx...");
}

INSTANTIATE_TEST_SUITE_P(, SystemeSeite,
                         ::testing::Values(ANZAHLEINGABE::Drehfeld, ANZAHLEINGABE::Zahlenfeld),
                         [](const auto& info) {
                             // Names the two instantiations after the variant.
                             return info.param == ANZAHLEINGABE::Drehfeld ? "Drehfeld"
                                                                          : "Zahlenfeld";
                         });

// The number field of the variant without a spin button corrects what is typed at once.
class SystemAnzahlFeld : public ::testing::Test {
protected:
    QLineEdit* Feld() { return Element<QLineEdit>(seite, "anzahlSysteme"); }
    bool Einstellbar(int system) {
        return Element<QSpinBox>(seite, QString("untersysteme%1").arg(system))->isEnabled();
    }

    SYSTEME systeme = EigeneSysteme();
    SYSTEMESEITE seite{systeme, ANZAHLEINGABE::Zahlenfeld};
};

TEST_F(SystemAnzahlFeld, TypedValuesOutsideOneToSixAreReplacedWhileTyping) {
    // 9 is replaced by 6 while typing, and then every system is usable.
    Ueberschreibe(Feld(), "9");
    EXPECT_EQ(Feld()->text(), "6");
    for (int system = 0; system < MAX_SYSTEME; ++system) EXPECT_TRUE(Einstellbar(system));

    // 0 is replaced by 1, and only system 0 stays usable.
    Ueberschreibe(Feld(), "0");
    EXPECT_EQ(Feld()->text(), "1");
    EXPECT_TRUE(Einstellbar(0));
    for (int system = 1; system < MAX_SYSTEME; ++system) EXPECT_FALSE(Einstellbar(system));

    // Non-digits are dropped; typing "2" after "4" makes 42, which is replaced by 6.
    Ueberschreibe(Feld(), "4x");
    EXPECT_EQ(Feld()->text(), "4");
    Tippe(Feld(), "2");
    EXPECT_EQ(Feld()->text(), "6");
}

TEST_F(SystemAnzahlFeld, AnEmptyFieldBecomesOneWhenThePageCloses) {
    // An empty field is allowed while typing and counts as one system; Speichern stores 1 and
    // writes it into the field.
    Ueberschreibe(Feld(), "");
    EXPECT_EQ(Feld()->text(), "");
    EXPECT_FALSE(Einstellbar(1));
    seite.Speichern();
    EXPECT_EQ(systeme.anzahlSysteme, 1);
    EXPECT_EQ(Feld()->text(), "1");
}

} // namespace
