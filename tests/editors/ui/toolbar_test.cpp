/*
 * Drives the note toolbar against a one-movement score and checks how keys, commands, field
 * buttons and their pop-ups change the shared selection. The fixture builds the score, points the
 * SYMBOLWAHL at it, loads the symbols from the program data folder and shows a TOOLBAR over that
 * selection. Every test reads its results back from that one selection object. Pop-ups open and
 * close through the field arrows, and Verarbeite must run after each click before Zweig() shows
 * the new state.
 */
#include "editors/ui/toolbar.h"

#include "editors/ui/toolbar_zweig.h"
#include "model/mvf.h"
#include "platform/pfade.h"
#include "platform/ui/werte_drehfeld.h"
#include "tests/support/profil_umgebung.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ToolbarTest : public PROFIL_TEST {
protected:
    // Movement 0 gets lyrics so the word boxes on the lyrics page have entries to offer. The
    // selection is pointed at this score before the toolbar is built on it.
    ToolbarTest() : partitur(nullptr, nullptr) {
        partitur.NeuerSatz(nullptr, 0);
        partitur.SetzeNotentext(0, "Al le V\x94 gel");
        wahl.partitur = &partitur;
        symbole = LadeSymbole(ProgrammDatenPfad());
        EXPECT_TRUE(symbole);
        toolbar = std::make_unique<TOOLBAR>(wahl, *symbole, nullptr);
        toolbar->show();
    }

    // processEvents leaves DeferredDelete events queued, so the second call runs them. Without it,
    // a closed pop-up scheduled with deleteLater could still be returned by Zweig().
    static void Verarbeite() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void KlickePfeil(TOOLFELD feld) {
        toolbar->Pfeil(feld)->click();
        Verarbeite();
    }

    MVF partitur;
    SYMBOLWAHL wahl;
    std::optional<SYMBOLE> symbole;
    std::unique_ptr<TOOLBAR> toolbar;
};

TEST_F(ToolbarTest, AnfangUndArtSeiten) {
    EXPECT_EQ(toolbar->windowTitle(), "Toolbar");
    // This is the start value of zeiger; F5 and the 'r' key below change it.
    EXPECT_EQ(wahl.zeiger, 3103);
    EXPECT_TRUE(toolbar->Knopf(TOOLFELD::Art)->isChecked());
    EXPECT_TRUE(toolbar->Knopf(TOOLFELD::Wert)->isChecked());
    EXPECT_FALSE(toolbar->Knopf(TOOLFELD::Dynamik)->isChecked());
    EXPECT_TRUE(toolbar->Knopf(TOOLFELD::Ornament)->isVisible());
    EXPECT_FALSE(toolbar->Knopf(TOOLFELD::Schluessel)->isVisible());
    // F5 chooses the clef: only its controls show
    QSignalSpy zeiger(toolbar.get(), &TOOLBAR::ZeigerGeaendert);
    // The key is sent to the toolbar window itself, not to a child, so the toolbar's own key
    // handling is what gets checked.
    QTest::keyClick(toolbar.get(), Qt::Key_F5);
    EXPECT_EQ(wahl.symbolArt, ART_SCHLUESSEL);
    EXPECT_EQ(wahl.zeiger, 3100);
    EXPECT_GE(zeiger.count(), 1);
    EXPECT_TRUE(toolbar->Knopf(TOOLFELD::Schluessel)->isVisible());
    EXPECT_FALSE(toolbar->Knopf(TOOLFELD::Ornament)->isVisible());
    // the toolbar itself leaves digits alone; the editor's keys arrive as commands
    QTest::keyClick(toolbar.get(), Qt::Key_F4);
    // The digit reaches the toolbar but leaves the note value at its start value of 2. Command
    // 11514 then sets 3, and the letter 'r', which the toolbar does handle, gives 10.
    QTest::keyClick(toolbar.get(), '8');
    EXPECT_EQ(wahl.notenWert, 2);
    toolbar->Befehl(11514);
    EXPECT_EQ(wahl.notenWert, 3);
    QTest::keyClick(toolbar.get(), 'r');
    EXPECT_EQ(wahl.notenWert, 10);
    EXPECT_EQ(wahl.zeiger, 3111);
}

TEST_F(ToolbarTest, NichtZuSchliessen) {
    // Neither Escape nor close() may hide the toolbar or an open pop-up; close() returns false
    // because the close is refused.
    QTest::keyClick(toolbar.get(), Qt::Key_Escape);
    EXPECT_TRUE(toolbar->isVisible());
    EXPECT_FALSE(toolbar->close());
    EXPECT_TRUE(toolbar->isVisible());
    KlickePfeil(TOOLFELD::Dynamik);
    ASSERT_NE(toolbar->Zweig(), nullptr);
    QTest::keyClick(toolbar->Zweig(), Qt::Key_Escape);
    EXPECT_FALSE(toolbar->Zweig()->close());
    EXPECT_TRUE(toolbar->Zweig()->isVisible());
    // Schliessen is the way shown here that closes both. After the deferred deletes the pop-up is
    // gone.
    toolbar->Schliessen();
    Verarbeite();
    EXPECT_FALSE(toolbar->isVisible());
    EXPECT_EQ(toolbar->Zweig(), nullptr);
}

TEST_F(ToolbarTest, Popups) {
    // opened and closed again without a pick: nothing changes
    KlickePfeil(TOOLFELD::Ornament);
    ASSERT_NE(toolbar->Zweig(), nullptr);
    // Button 1 is marked as the current choice when the pop-up opens.
    EXPECT_TRUE(toolbar->Zweig()->Knopf(1)->isChecked());
    KlickePfeil(TOOLFELD::Ornament);
    EXPECT_EQ(toolbar->Zweig(), nullptr);
    EXPECT_EQ(wahl.mitOrnament, 0);
    // a pick closes it and switches the attribute on
    KlickePfeil(TOOLFELD::Ornament);
    // Picking button 11 closes the pop-up, stores 11 as the choice and checks the field's own
    // button.
    toolbar->Zweig()->Knopf(11)->click();
    Verarbeite();
    EXPECT_EQ(toolbar->Zweig(), nullptr);
    EXPECT_EQ(wahl.ornamentWahl, 11);
    EXPECT_EQ(wahl.mitOrnament, 1);
    EXPECT_TRUE(toolbar->Knopf(TOOLFELD::Ornament)->isChecked());
    // another arrow closes the open pop-up and opens its own
    KlickePfeil(TOOLFELD::Punkt);
    KlickePfeil(TOOLFELD::Bindung);
    ASSERT_NE(toolbar->Zweig(), nullptr);
    EXPECT_EQ(toolbar->Zweig()->Feld(), TOOLFELD::Bindung);
    EXPECT_EQ(wahl.mitPunkt, 0);
    KlickePfeil(TOOLFELD::Bindung);
    // the mode: text buttons
    toolbar->Befehl(11504);
    KlickePfeil(TOOLFELD::Modus);
    // Item 7 of the mode pop-up carries text rather than a symbol.
    EXPECT_EQ(toolbar->Zweig()->Knopf(7)->text(), "äolisch");
    toolbar->Zweig()->Knopf(1)->click();
    Verarbeite();
    EXPECT_EQ(wahl.modusWahl, 1);
}

TEST_F(ToolbarTest, Taktfelder) {
    toolbar->Befehl(11505);
    toolbar->AllaBreve()->click();
    EXPECT_EQ(wahl.allaBreve, 1);
    toolbar->CTakt()->click();
    EXPECT_EQ(wahl.allaBreve, 0);
    EXPECT_EQ(wahl.cTakt, 1);
    // selectAll makes the typed digits replace the current numerator instead of being appended to
    // it.
    toolbar->Zaehler()->selectAll();
    QTest::keyClicks(toolbar->Zaehler(), "300");
    // "300" is refused with message 522: the stored numerator keeps 4 while the field still shows
    // what was typed. "7" is then accepted and switches the C time off.
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{522});
    EXPECT_EQ(wahl.taktZaehlerWahl, 4);
    EXPECT_EQ(toolbar->Zaehler()->text(), "300");
    toolbar->Zaehler()->selectAll();
    QTest::keyClicks(toolbar->Zaehler(), "7");
    EXPECT_EQ(wahl.taktZaehlerWahl, 7);
    EXPECT_EQ(wahl.cTakt, 0);
    // One step up from the starting denominator gives 6.
    toolbar->Nenner()->stepUp();
    EXPECT_EQ(wahl.taktNennerWahl, 6);
    toolbar->Befehl(11507);
    toolbar->Tempo()->setValue(96);
    EXPECT_EQ(wahl.tempoWahl, 96);
}

TEST_F(ToolbarTest, Liedtext) {
    toolbar->Befehl(11508);
    ASSERT_EQ(toolbar->ErstesWort()->count(), 5);
    EXPECT_EQ(toolbar->ErstesWort()->itemText(3), "Vö");
    toolbar->ErstesWort()->setCurrentIndex(3);
    // setCurrentIndex alone does not emit activated, which only follows a user's choice, so the
    // signal is emitted by hand to reach the toolbar's handler.
    emit toolbar->ErstesWort()->activated(3);
    toolbar->LetztesWort()->setCurrentIndex(4);
    emit toolbar->LetztesWort()->activated(4);
    // The word count is derived from both boxes: first index 3 and last index 4 give 4 − 3 + 1 = 2
    // words.
    EXPECT_EQ(wahl.erstesWortWahl, 3);
    EXPECT_EQ(wahl.wortAnzahlWahl, 2);
    // automatic lyrics: no position, alignment or words to choose
    KlickePfeil(TOOLFELD::TextTyp);
    // Type 2 is the automatic kind: the position button and the first-word box become disabled.
    toolbar->Zweig()->Knopf(2)->click();
    Verarbeite();
    EXPECT_FALSE(toolbar->Knopf(TOOLFELD::TextPosition)->isEnabled());
    EXPECT_FALSE(toolbar->ErstesWort()->isEnabled());
    // a position above hides the alignment
    KlickePfeil(TOOLFELD::TextTyp);
    // Type 0 makes the position button usable again, and position 1 is then picked.
    toolbar->Zweig()->Knopf(0)->click();
    Verarbeite();
    KlickePfeil(TOOLFELD::TextPosition);
    ASSERT_NE(toolbar->Zweig(), nullptr);
    toolbar->Zweig()->Knopf(1)->click();
    Verarbeite();
    EXPECT_TRUE(toolbar->Knopf(TOOLFELD::TextPosition)->isEnabled());
    EXPECT_FALSE(toolbar->Knopf(TOOLFELD::TextAusrichtung)->isVisible());
}

TEST_F(ToolbarTest, NachEingefuegterNote) {
    // '#' and '<' check the accidental field. Command 11540 then clears it and checks the dynamics
    // field.
    QTest::keyClick(toolbar.get(), '#');
    QTest::keyClick(toolbar.get(), '<');
    EXPECT_TRUE(toolbar->Knopf(TOOLFELD::Vorzeichen)->isChecked());
    toolbar->Befehl(11540);
    EXPECT_FALSE(toolbar->Knopf(TOOLFELD::Vorzeichen)->isChecked());
    EXPECT_TRUE(toolbar->Knopf(TOOLFELD::Dynamik)->isChecked());
}

} // namespace
