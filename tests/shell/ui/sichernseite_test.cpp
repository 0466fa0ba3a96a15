/*
 * Tests SICHERNSEITE directly on a SICHERN record, without a notebook. It checks how the page
 * shows the record and whether "widerrufen" and "standard" write anything. Only Speichern writes
 * the record.
 */
#include "shell/ui/sichernseite.h"
#include "tests/support/ui/elemente.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

TEST(Sichernseite, ZeigtDenRecordUndSpeichertErstAmEnde) {
    // Braced in the order the checks read them: sicherungskopie, autoSichern, minuten,
    // bestaetigen.
    SICHERN sichern{0, 1, 42, 0};
    SICHERNSEITE seite(sichern);
    EXPECT_FALSE(seite.sicherungskopie->isChecked());
    EXPECT_TRUE(seite.autoSichern->isChecked());
    EXPECT_EQ(seite.minuten->value(), 42);
    EXPECT_FALSE(seite.bestaetigen->isChecked());

    seite.minuten->setValue(5);
    seite.sicherungskopie->setChecked(true);
    EXPECT_EQ(sichern.minuten, 42) << "nothing is stored before the notebook closes";
    Element<QPushButton>(seite, "widerrufen")->click();
    EXPECT_EQ(seite.minuten->value(), 42);
    EXPECT_FALSE(seite.sicherungskopie->isChecked());

    seite.minuten->setValue(240);
    seite.bestaetigen->setChecked(true);
    // Speichern writes every field, including the unchanged sicherungskopie 0.
    seite.Speichern();
    EXPECT_EQ(sichern.minuten, 240);
    EXPECT_EQ(sichern.bestaetigen, 1);
    EXPECT_EQ(sichern.sicherungskopie, 0);
}

TEST(Sichernseite, AutomatischSchaltetMinutenUndBestaetigung) {
    // With autoSichern 0, the minutes and the confirmation box are disabled until it is checked.
    SICHERN sichern{1, 0, 15, 1};
    SICHERNSEITE seite(sichern);
    EXPECT_FALSE(seite.minuten->isEnabled());
    EXPECT_FALSE(seite.bestaetigen->isEnabled());
    seite.autoSichern->setChecked(true);
    EXPECT_TRUE(seite.minuten->isEnabled());
    EXPECT_TRUE(seite.bestaetigen->isEnabled());
}

TEST(Sichernseite, StandardUndGrenzen) {
    SICHERN sichern{0, 0, 0, 0}; // minutes 0 from a damaged profile
    SICHERNSEITE seite(sichern);
    // The spin box clamps the stored 0 to its minimum of 1.
    EXPECT_EQ(seite.minuten->value(), 1);
    EXPECT_EQ(seite.minuten->maximum(), 240);
    Element<QPushButton>(seite, "standard")->click();
    EXPECT_TRUE(seite.sicherungskopie->isChecked());
    EXPECT_TRUE(seite.autoSichern->isChecked());
    EXPECT_EQ(seite.minuten->value(), 15);
    EXPECT_TRUE(seite.bestaetigen->isChecked());
    // "standard" changes only the controls and leaves the record as it was.
    EXPECT_EQ(sichern.autoSichern, 0);

    QSignalSpy hilfe(&seite, &EINSTELLUNGSSEITE::HilfeAngefordert);
    Element<QPushButton>(seite, "hilfe")->click();
    ASSERT_EQ(hilfe.count(), 1);
    // The help button emits HilfeAngefordert once, with 26 as its first argument.
    EXPECT_EQ(hilfe[0][0].toInt(), 26);
}

} // namespace
