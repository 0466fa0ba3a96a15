/*
 * Drives the tool dialogs on a two-voice score in one movement. Octave, transpose and split each
 * run on a selection of both voices when Ok is pressed. The rests dialog and its note-value page
 * edit a MIDIIMPORT set instead. The fixture rebuilds the score for each test and clears its
 * changed flag, so IstVeraendert shows whether a run touched the score. Cases cover run results,
 * cancelling before and during a run, the interval field and list following each other, clipboard
 * output and the checkbox grid.
 */
#include "model/ausgabe.h"
#include "model/mvf.h"
#include "model/zwischenablage.h"
#include "platform/ui/werte_drehfeld.h"
#include "tests/support/noten_text.h"
#include "tests/support/profil_umgebung.h"
#include "tests/support/sicht_rekorder.h"
#include "tools/ui/notenwerte_seite.h"
#include "tools/ui/oktave_dialog.h"
#include "tools/ui/pausen_dialog.h"
#include "tools/ui/teilen_dialog.h"
#include "tools/ui/transponieren_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

// Expected voice texts are built from this shared head, so only the entries after it need spelling
// out.
const std::string anfang = "s k0 t m4/4 ";

class WerkzeugDialogTest : public PROFIL_TEST {
protected:
    // sicht is declared before partitur, so it already exists when its address is handed to the
    // score.
    WerkzeugDialogTest() : partitur(&sicht, nullptr) {
        partitur.NeuerSatz(nullptr, 0);
        partitur.NeueStimme(nullptr, 0, 0);
        partitur.NeueStimme(nullptr, 0, 1);
        partitur.SetzeNoten(0, 0, Noten(anfang + "c1/4 e1/4:1/4 g1/4:1/4"));
        partitur.SetzeNoten(0, 1, Noten(anfang + "c/2"));
        // Cleared last so that building the fixture itself does not count as a change.
        partitur.LoescheVeraendert();
    }

    // Both voices chosen.
    std::unique_ptr<AUSGABE> Auswahl() {
        // Each call builds a new selection over the fixture's score.
        auto auswahl = std::make_unique<AUSGABE>();
        auswahl->partitur = &partitur;
        MarkiereAlles(*auswahl);
        return auswahl;
    }

    std::string Stimme(uint8_t v) const {
        // Text of voice v in movement 0, built from the score's stored entries and count.
        return NotenText({partitur.HoleNoten(0, v), partitur.HoleNotenAnzahl(0, v)});
    }

    // Presses "~Ok" on the shown dialog and waits until it has closed.
    static void OkUndWarten(WERKZEUG_DIALOG& dialog) {
        dialog.show();
        dialog.OkKnopf()->click();
        // qWaitFor spins the event loop for up to ten seconds, so a dialog that closes only after
        // its run can finish; a timeout fails the check.
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }, 10000));
    }

    SICHT_REKORDER sicht;
    MVF partitur;
};

TEST_F(WerkzeugDialogTest, OktaveLaeuftUndSchliesst) {
    OKTAVE_DIALOG dialog(Auswahl(), nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Oktave verändern");
    EXPECT_EQ(dialog.OktavFeld()->value(), 1);
    EXPECT_EQ(dialog.OktavFeld()->minimum(), -15);
    EXPECT_EQ(dialog.OktavFeld()->maximum(), 15);
    // Two octaves down turn c1 into C in voice 0 and c into C1 in voice 1, with no message.
    dialog.OktavFeld()->setValue(-2);
    OkUndWarten(dialog);
    EXPECT_TRUE(dialog.Gelaufen());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Stimme(0), anfang + "C/4 E/4:1/4 G/4:1/4");
    EXPECT_EQ(Stimme(1), anfang + "C1/2");
    EXPECT_TRUE(partitur.IstVeraendert());
    EXPECT_TRUE(meldungen.meldungen.empty());
}

TEST_F(WerkzeugDialogTest, NullSchliesstOhneAenderung) {
    TRANSPONIEREN_DIALOG dialog(Auswahl(), nullptr);
    EXPECT_EQ(dialog.HalbtonFeld()->value(), 0);
    // With zero semitones the dialog closes without running, and the changed flag stays clear.
    OkUndWarten(dialog);
    EXPECT_FALSE(dialog.Gelaufen());
    EXPECT_EQ(Stimme(0), anfang + "c1/4 e1/4:1/4 g1/4:1/4");
    EXPECT_FALSE(partitur.IstVeraendert());
}

TEST_F(WerkzeugDialogTest, IntervallFeldUndListeFolgenEinander) {
    TRANSPONIEREN_DIALOG dialog(Auswahl(), nullptr);
    QListWidget* liste = dialog.IntervallListe();
    // Row 0 is +12 and row 24 is -12, so row r stands for 12 - r semitones. Row 15 therefore gives
    // -3, shown as "-3 HT.".
    ASSERT_EQ(liste->count(), 25);
    EXPECT_EQ(liste->item(0)->text(), "+reine Oktave");
    EXPECT_EQ(liste->item(24)->text(), "-reine Oktave");
    EXPECT_EQ(liste->currentItem()->text(), "reine Prim");
    EXPECT_TRUE(dialog.TonartFeld()->isChecked());
    dialog.HalbtonFeld()->setValue(4);
    EXPECT_EQ(liste->currentItem()->text(), "+große Terz");
    liste->setCurrentRow(15);
    EXPECT_EQ(dialog.HalbtonFeld()->value(), -3);
    EXPECT_EQ(dialog.HalbtonFeld()->text(), "-3 HT.");

    dialog.TonartFeld()->setChecked(false);
    OkUndWarten(dialog);
    // With the key box cleared, the head keeps k0, and c1 e1 g1 down a minor third read a cis1 e1.
    EXPECT_EQ(Stimme(0), anfang + "a/4 cis1/4:1/4 e1/4:1/4");
}

TEST_F(WerkzeugDialogTest, AbbruchHaeltDenLaufendenJobAn) {
    std::vector<NOTE> lang = Noten(anfang);
    // Three million copies of one c1 entry keep the run going while reject is called; the voice
    // keeps its head in front.
    lang.resize(3'000'000, Noten("c1/4:1/4")[0]);
    partitur.SetzeNoten(0, 0, lang);
    TRANSPONIEREN_DIALOG dialog(Auswahl(), nullptr);
    dialog.HalbtonFeld()->setValue(1);
    dialog.show();
    dialog.OkKnopf()->click();
    // While the run goes on, Ok and the semitone field are disabled.
    EXPECT_FALSE(dialog.OkKnopf()->isEnabled());
    EXPECT_FALSE(dialog.HalbtonFeld()->isEnabled());
    dialog.reject();
    EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }, 20000));
    // Cancelling mid-run yields message 599 only, and Gelaufen stays true because the run did
    // start.
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{599});
    EXPECT_TRUE(dialog.Gelaufen());
    // stopped before the end of the first voice: its last entry and the second voice stay
    EXPECT_EQ(NotenText({&partitur.HoleNoten(0, 0)[lang.size() - 1], 1}), "c1/4:1/4");
    EXPECT_EQ(Stimme(1), anfang + "c/2");
}

TEST_F(WerkzeugDialogTest, AbbruchVorOkAendertNichts) {
    TEILEN_DIALOG dialog(Auswahl(), nullptr);
    dialog.show();
    dialog.reject();
    // Rejecting before Ok runs nothing.
    EXPECT_FALSE(dialog.Gelaufen());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Stimme(0), anfang + "c1/4 e1/4:1/4 g1/4:1/4");
}

TEST_F(WerkzeugDialogTest, TeilenLegtDenBlockInDieZwischenablage) {
    TEILEN_DIALOG dialog(Auswahl(), nullptr);
    EXPECT_EQ(dialog.TonFeld()->Text(), "c1");
    EXPECT_TRUE(dialog.HoehereFeld()->isChecked());
    dialog.TonFeld()->setValue(dialog.TonFeld()->value() + 4); // e1
    EXPECT_EQ(dialog.TonFeld()->Text(), "e1");
    // With the lower part chosen, c1 below e1 goes to the clipboard, while e1 and g1 stay in voice
    // 0.
    dialog.TiefereFeld()->setChecked(true);
    OkUndWarten(dialog);
    const std::string neu = "s:0/2 k0:0/2 t:0/2 m4/4:0/2 ";
    EXPECT_EQ(Stimme(0), neu + "e1/4:1/4 g1/4:1/4");
    auto block = HoleNotenAusZwischenablage();
    ASSERT_TRUE(block);
    // The head entries of the voice and of the block are rewritten the same way.
    EXPECT_EQ(NotenText(*block), neu + "c1/4:0/2");
    // only the first chosen voice is split
    EXPECT_EQ(Stimme(1), anfang + "c/2");
    EXPECT_TRUE(partitur.IstVeraendert());
}

TEST_F(WerkzeugDialogTest, PausenSeiteUndDialog) {
    MIDIIMPORT werte = StandardMIDIImport();
    const MIDIIMPORT vorher = werte;
    {
        PAUSEN_DIALOG dialog(werte, nullptr);
        EXPECT_EQ(dialog.windowTitle(), "Pausen ausrechnen");
        NOTENWERTE_SEITE* seite = dialog.Seite();
        EXPECT_EQ(seite->Kaestchen(1, 0), nullptr); // no whole-note triplets
        EXPECT_EQ(seite->Kaestchen(3, 6), nullptr); // no double-dotted 1/64
        // Checkboxes carry numeric object names, one per row and column.
        EXPECT_EQ(seite->Kaestchen(0, 0)->objectName(), "13102");
        EXPECT_EQ(seite->Kaestchen(1, 1)->objectName(), "13109");
        EXPECT_EQ(seite->Kaestchen(3, 5)->objectName(), "13127");
        EXPECT_TRUE(seite->Kaestchen(0, 4)->isChecked());
        EXPECT_FALSE(seite->Kaestchen(0, 5)->isChecked());
        EXPECT_TRUE(seite->Kaestchen(1, 2)->isChecked());
        EXPECT_TRUE(seite->Kaestchen(0, 0)->isEnabled());
        seite->findChild<QPushButton*>("13101")->click();
        seite->Kaestchen(0, 0)->setChecked(false);
        // Rejecting leaves werte as it was; the inner scope then ends this first dialog before the
        // second one opens.
        dialog.reject();
        EXPECT_EQ(werte.erlaubteNoten, vorher.erlaubteNoten); // Abbruch stores nothing
    }
    PAUSEN_DIALOG dialog(werte, nullptr);
    dialog.Seite()->findChild<QPushButton*>("13101")->click();
    dialog.Seite()->Kaestchen(0, 0)->setChecked(false);
    dialog.show();
    // Return accepts the dialog through its default button.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Each row is a bitmask with column c as bit c. After the button named 13101 and clearing
    // (0,0), the notes read 0x7E, with bit 0 off.
    EXPECT_EQ(werte.erlaubteNoten, 0x7E);
    // Triplets lack bit 0 and double-dotted notes lack bit 6 only because those boxes do not
    // exist, so every existing box was checked.
    EXPECT_EQ(werte.erlaubteTriolen, 0x7E);
    EXPECT_EQ(werte.erlaubtePunktierte, 0x7F);
    EXPECT_EQ(werte.erlaubteDoppeltPunktierte, 0x3F);
    // Fields the page does not show keep their value.
    EXPECT_EQ(werte.positionsNenner, vorher.positionsNenner);
}

TEST_F(WerkzeugDialogTest, NotenSeiteLaesstGanzeImmerZu) {
    MIDIIMPORT werte = StandardMIDIImport();
    werte.erlaubteNoten = 0x04;
    NOTENWERTE_SEITE seite(werte, NOTENWERTE_SEITE::ART::Noten);
    // The whole-note box is disabled and still checked, even though erlaubteNoten starts at 0x04
    // without bit 0.
    EXPECT_FALSE(seite.Kaestchen(0, 0)->isEnabled());
    EXPECT_TRUE(seite.Kaestchen(0, 0)->isChecked());
    seite.Standard();
    EXPECT_TRUE(seite.Kaestchen(0, 3)->isChecked());
    // Widerrufen brings back the state at construction, where bit 3 was off.
    seite.Widerrufen();
    EXPECT_FALSE(seite.Kaestchen(0, 3)->isChecked());
    seite.Speichern();
    // Saving sets bit 0 as well: 0x04 becomes 0x05.
    EXPECT_EQ(werte.erlaubteNoten, 0x05);
}

} // namespace
