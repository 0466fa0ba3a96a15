/*
 * Checks the MIDI import notebook that FrageMidiImport shows, with its import and dynamics tabs.
 * ImNaechstenDialog runs a lambda inside the next NOTIZBUCH that opens; the lambda changes widgets
 * found by their object names and closes the dialog. Afterwards the test checks FrageMidiImport's
 * result, the edited records, and the notebook position stored in the profile.
 */
#include "midi/ui/dynamikseite.h"
#include "midi/ui/midiimport_notizbuch.h"
#include "platform/ui/notizbuch.h"
#include "settings/inifile.h"
#include "tests/support/profil_umgebung.h"
#include "tests/support/ui/elemente.h"
#include "tests/support/ui/modal.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace {

class MidiImportNotizbuchTest : public PROFIL_TEST {};

// Finds the push button whose text is exactly the given one, ampersand included.
QPushButton* Knopf(NOTIZBUCH* buch, const QString& text) {
    return KnopfMitText<QPushButton>(*buch, text);
}

// Ok goes on with the import; cancel, Escape and the close button stop it. Every way out
// leaves the edited values in the records, and the notebook's place in the profile.
TEST_F(MidiImportNotizbuchTest, OkFuehrtWeiterAbbruchNicht) {
    // Each case closes the dialog in another way and says whether the import should continue.
    const struct FALL {
        const char* name;
        std::function<void(NOTIZBUCH*)> schliessen;
        bool weiter;
    } faelle[] = {
        {"Ok", [](NOTIZBUCH* b) { Knopf(b, "OK")->click(); }, true},
        {"Abbruch", [](NOTIZBUCH* b) { Knopf(b, "&Abbruch")->click(); }, false},
        {"Esc", [](NOTIZBUCH* b) { QTest::keyClick(b, Qt::Key_Escape); }, false},
        {"Schließen", [](NOTIZBUCH* b) { b->close(); }, false},
    };
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(fall.name);
        MIDIIMPORT optionen = StandardMIDIImport();
        DYNAMIK dynamik = StandardDynamik();
        ImNaechstenDialog<NOTIZBUCH>([&fall](NOTIZBUCH* b) {
            EXPECT_EQ(b->windowTitle(), "MIDI-Import");
            ASSERT_EQ(b->Reiter()->count(), 2);
            EXPECT_EQ(b->Reiter()->tabText(0), "&MIDI-Import");
            EXPECT_EQ(b->Reiter()->tabText(1), "&Dynamik");
            // Unchecking 13051 gives dynamikAusDatei 0, the radio button 13153 gives
            // positionsNenner 4, and unchecking 13106 gives erlaubteNoten 0x0F, as checked below.
            Element<QCheckBox>(*b, "13051")->setChecked(false);
            Element<QRadioButton>(*b, "13153")->setChecked(true);
            Element<QCheckBox>(*b, "13106")->setChecked(false); // 1/16
            fall.schliessen(b);
        });
        // FrageMidiImport returns true only for Ok; the records are written back in every case.
        EXPECT_EQ(FrageMidiImport(nullptr, optionen, dynamik), fall.weiter);
        EXPECT_EQ(optionen.dynamikAusDatei, 0);
        EXPECT_EQ(optionen.positionsNenner, 4);
        EXPECT_EQ(optionen.erlaubteNoten, 0x0F);
    }
    // Checked once after all four cases.
    EXPECT_TRUE(IniSchluesselVorhanden(nullptr, "POSITION MIDI IMPORT NOTEBOOK 2.02"));
}

// While dynamikAusDatei is 0, the dynamics sliders are disabled; checking 13051 enables ff, but
// decrescendo stays disabled.
TEST_F(MidiImportNotizbuchTest, DynamikseiteNurMitDynamikAusDerDatei) {
    MIDIIMPORT optionen = StandardMIDIImport();
    optionen.dynamikAusDatei = 0;
    DYNAMIK dynamik = StandardDynamik();
    ImNaechstenDialog<NOTIZBUCH>([](NOTIZBUCH* b) {
        auto* seite = b->findChild<DYNAMIKSEITE*>();
        ASSERT_NE(seite, nullptr);
        EXPECT_FALSE(Element<QSlider>(*seite, "ff")->isEnabled());
        Element<QCheckBox>(*b, "13051")->setChecked(true);
        EXPECT_TRUE(Element<QSlider>(*seite, "ff")->isEnabled());
        EXPECT_FALSE(Element<QSlider>(*seite, "decrescendo")->isEnabled());
        b->accept();
    });
    EXPECT_TRUE(FrageMidiImport(nullptr, optionen, dynamik));
}

} // namespace
