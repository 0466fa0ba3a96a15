/*
 * Checks the MIDI import page on its own. MIDIIMPORT_SEITE is built over a MIDIIMPORT record and
 * shows it in widgets named by numeric ids. Speichern writes the widgets back into the record, and
 * Standard resets the widgets to the defaults. Each "from the file" checkbox disables the fields
 * it covers. Also covered are the page's link to a DYNAMIKSEITE and message 522, caught by
 * MELDUNGS_REKORDER, when an invalid numerator is typed.
 */
#include "midi/ui/dynamikseite.h"
#include "midi/ui/midiimport_seite.h"
#include "tests/support/meldungs_rekorder.h"
#include "tests/support/ui/elemente.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <cstddef>
#include <cstring>

namespace {

// The widget whose object name is the id in decimal.
template <class T> T* Id(MIDIIMPORT_SEITE& seite, int id) {
    return Element<T>(seite, QString::number(id));
}

TEST(MidiImportSeite, StandardZeigtAllesAusDerDatei) {
    MIDIIMPORT r = StandardMIDIImport();
    MIDIIMPORT_SEITE seite(r);
    // The four "from the file" boxes are checked by default.
    for (int box : {13051, 13052, 13055, 13058})
        EXPECT_TRUE(Id<QCheckBox>(seite, box)->isChecked());
    // So the fields they govern start disabled.
    for (int feld : {13053, 13054, 13057, 13059})
        EXPECT_FALSE(Id<QComboBox>(seite, feld)->isEnabled()) << feld;
    EXPECT_FALSE(Id<QLineEdit>(seite, 13056)->isEnabled());
    EXPECT_FALSE(Id<QSpinBox>(seite, 13060)->isEnabled());
    EXPECT_EQ(Id<QComboBox>(seite, 13053)->currentText(), "0#");
    EXPECT_EQ(Id<QComboBox>(seite, 13054)->currentText(), "Dur");
    EXPECT_EQ(Id<QLineEdit>(seite, 13056)->text(), "4");
    EXPECT_EQ(Id<QComboBox>(seite, 13057)->currentText(), "4");
    EXPECT_EQ(Id<QComboBox>(seite, 13059)->currentText(), "4");
    EXPECT_EQ(Id<QSpinBox>(seite, 13060)->value(), 120);
    Id<QCheckBox>(seite, 13052)->setChecked(false);
    // Unchecking 13052 frees the key field 13053.
    EXPECT_TRUE(Id<QComboBox>(seite, 13053)->isEnabled());

    // Storing the shown defaults gives the default bytes back, up to the note values and
    // positions that the other pages keep.
    std::memset(&r, 0xAA, sizeof r);
    // With the record filled with 0xAA, only what Speichern writes can match the defaults.
    seite.Standard();
    seite.Speichern();
    const MIDIIMPORT standard = StandardMIDIImport();
    // Compares every byte before erlaubteNoten, so all fields this page stores must sit in front
    // of it.
    EXPECT_EQ(std::memcmp(&r, &standard, offsetof(MIDIIMPORT, erlaubteNoten)), 0);
    // A field kept by another page is left untouched.
    EXPECT_EQ(r.positionsNenner, 0xAA);
}

// In each case shown, a letter in either field stores its code in both fields, 254 for C or c and
// 255 for A or a, whatever the other field holds; "3" over "8" is stored as is.
TEST(MidiImportSeite, TaktartAusZaehlerUndNenner) {
    const struct FALL {
        const char *zaehler, *nenner;
        int gespeichertZ, gespeichertN;
    } faelle[] = {
        {"3", "8", 3, 8},     {"C", "8", 254, 254}, {"c", "A", 254, 254},
        {"3", "A", 255, 255}, {"a", "4", 255, 255}, {"250", "C", 254, 254},
    };
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(std::string(fall.zaehler) + "/" + fall.nenner);
        MIDIIMPORT r = StandardMIDIImport();
        MIDIIMPORT_SEITE seite(r);
        Id<QLineEdit>(seite, 13056)->setText(fall.zaehler);
        Id<QComboBox>(seite, 13057)->setCurrentText(fall.nenner);
        seite.Speichern();
        EXPECT_EQ(r.standardZaehler, fall.gespeichertZ);
        EXPECT_EQ(r.standardNenner, fall.gespeichertN);
    }
    MIDIIMPORT r = StandardMIDIImport();
    r.standardZaehler = 255;
    r.standardNenner = 4;
    r.standardVorzeichen = -3;
    r.standardModus = 1;
    MIDIIMPORT_SEITE seite(r);
    // Read back the other way: 255 shows as "A" in both fields, -3 as "3b" and mode 1 as "Moll".
    EXPECT_EQ(Id<QLineEdit>(seite, 13056)->text(), "A");
    EXPECT_EQ(Id<QComboBox>(seite, 13057)->currentText(), "A");
    EXPECT_EQ(Id<QComboBox>(seite, 13053)->currentText(), "3b");
    EXPECT_EQ(Id<QComboBox>(seite, 13054)->currentText(), "Moll");
}

TEST(MidiImportSeite, FalscherZaehlerMeldet522BeimTippen) {
    MELDUNGS_REKORDER meldungen;
    MIDIIMPORT r = StandardMIDIImport();
    // With this flag off, the numerator field is enabled and takes typing.
    r.taktartAusDatei = 0;
    MIDIIMPORT_SEITE seite(r);
    auto* feld = Id<QLineEdit>(seite, 13056);
    feld->clear();
    QTest::keyClicks(feld, "25");
    // "25" raises no message.
    EXPECT_TRUE(meldungen.meldungen.empty());
    QTest::keyClicks(feld, "1");
    QTest::keyClick(feld, Qt::Key_Backspace);
    QTest::keyClick(feld, Qt::Key_Backspace);
    QTest::keyClicks(feld, "x");
    // "251" gives the first 522; deleting back to "2" gives none; "2x" gives the second.
    EXPECT_EQ(meldungen.Nummern(), (std::vector<int>{522, 522}));
    EXPECT_EQ(meldungen.meldungen[0].knoepfe, KNOEPFE::Abbruch);
    EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Fehler);
}

TEST(MidiImportSeite, DynamikHaeltDieDynamikseiteBedienbar) {
    MIDIIMPORT r = StandardMIDIImport();
    DYNAMIK d{};
    DYNAMIKSEITE dynamikSeite(d);
    MIDIIMPORT_SEITE seite(r);
    seite.SetzeDynamikSeite(&dynamikSeite);
    // With dynamics from the file, mf can be used, while crescendo stays disabled.
    EXPECT_TRUE(Element<QSlider>(dynamikSeite, "mf")->isEnabled());
    EXPECT_FALSE(Element<QSlider>(dynamikSeite, "crescendo")->isEnabled());
    Id<QCheckBox>(seite, 13051)->setChecked(false);
    EXPECT_FALSE(Element<QSlider>(dynamikSeite, "mf")->isEnabled());
    // Standard sets the box back to checked and enables the slider again.
    seite.Standard();
    EXPECT_TRUE(Element<QSlider>(dynamikSeite, "mf")->isEnabled());
}

} // namespace
