/*
 * Tests the settings notebooks for the piece, a movement and a voice by opening them through the
 * main window's commands. Each test first arms ImNaechstenDialog with a callback, then issues the
 * command that opens the next NOTIZBUCH. The callback edits its pages and then accepts or closes
 * it. The checks after the command read the score to see what the notebook stored. For a movement
 * or voice, Baum()->SetzeKontext picks the tree entry before BEFEHL::Einstellungen, and that entry
 * decides which pages the notebook gets.
 */
#include "midi/ui/dynamikseite.h"
#include "midi/ui/kanalseiten.h"
#include "platform/ui/einstellungsseite.h"
#include "platform/ui/notizbuch.h"
#include "shell/ui/eigenschaftsseiten.h"
#include "tests/shell/ui/fenster_umgebung.h"
#include "tests/support/ui/elemente.h"
#include "tests/support/ui/modal.h"
#include "tests/support/ui/tippen.h"
#include "typeset/ui/layoutseite.h"
#include "typeset/ui/musictexseite.h"
#include "typeset/ui/systemeseite.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Fixture on the main-window environment that adds a shortcut for the notebooks that are closed
// rather than accepted.
class NotizbuchTest : public FENSTER_TEST {
protected:
    // Runs `handlung` in the next notebook, then closes it as the user would.
    void ImNotizbuch(std::function<void(NOTIZBUCH*)> handlung) {
        // Closing is enough to store: the tests that use this helper find their edits in the score
        // afterwards.
        ImNaechstenDialog<NOTIZBUCH>([handlung](NOTIZBUCH* buch) {
            handlung(buch);
            buch->close();
        });
    }
};

// Even a notebook closed untouched leaves the score marked changed, and the title stays an empty C
// string.
TEST_F(NotizbuchTest, StueckNotizbuchOhneAenderungMarkiertDiePartiturAlsVeraendert) {
    ImNaechstenDialog<NOTIZBUCH>([](NOTIZBUCH* buch) { buch->close(); });
    // The command opens the notebook, and the callback armed above runs inside it.
    Fenster().Befehl(BEFEHL::StueckEinstellungen);
    EXPECT_TRUE(Partitur().IstVeraendert());
    EXPECT_STREQ(Partitur().HoleStueck().titel, "");
}

// Title and composer go into the STUECK record and the tree's title; only the dynamics switch was
// set, so only standardDynamik becomes 1.
TEST_F(NotizbuchTest, StueckNotizbuchSpeichertSeineSeiteUndSetztDenTitel) {
    ImNaechstenDialog<NOTIZBUCH>([](NOTIZBUCH* buch) {
        auto* seite = buch->findChild<SEITE_TITEL*>();
        EXPECT_EQ(buch->windowTitle(), "Stückeinstellungen");
        // The ampersand in tab texts marks the Qt keyboard mnemonic, so it is part of the expected
        // text.
        EXPECT_EQ(buch->Reiter()->tabText(0), "&Stück");
        seite->titel->setText("Kleine Nachtmusik");
        seite->komponist->setText("W. A. Mozart");
        seite->Schalter(GruppeDynamik)->setChecked(true);
        buch->accept();
    });
    Fenster().Befehl(BEFEHL::StueckEinstellungen);
    const STUECK& stueck = Partitur().HoleStueck();
    EXPECT_STREQ(stueck.titel, "Kleine Nachtmusik");
    EXPECT_STREQ(stueck.komponist, "W. A. Mozart");
    EXPECT_EQ(stueck.standardDynamik, 1);
    EXPECT_EQ(stueck.standardLayout, 0);
    EXPECT_EQ(Baum()->Titel(), "Kleine Nachtmusik");
}

// "widerrufen" brings the page back to the stored values, here the empty composer; "standard" sets
// all three use-the-piece switches.
TEST_F(NotizbuchTest, SatzNotizbuchStandardUndWiderrufen) {
    Baue({1});
    // With stueckSysteme 0 the systems switch must start unchecked, which the first check inside
    // the callback relies on.
    Partitur().HoleSatz(0)->stueckSysteme = 0;
    ImNaechstenDialog<NOTIZBUCH>([](NOTIZBUCH* buch) {
        auto* seite = buch->findChild<SEITE_TITEL*>();
        EXPECT_FALSE(seite->Schalter(GruppeSysteme)->isChecked());
        seite->komponist->setText("Bach");
        Element<QPushButton>(*seite, "widerrufen")->click();
        EXPECT_EQ(seite->komponist->text(), "");
        Element<QPushButton>(*seite, "standard")->click();
        EXPECT_TRUE(seite->Schalter(GruppeSysteme)->isChecked());
        EXPECT_TRUE(seite->Schalter(GruppeDynamik)->isChecked());
        EXPECT_TRUE(seite->Schalter(GruppeKanaele)->isChecked());
        buch->accept();
    });
    // Selecting movement 0 makes BEFEHL::Einstellungen open that movement's notebook instead of
    // the piece's.
    Baum()->SetzeKontext({0});
    Fenster().Befehl(BEFEHL::Einstellungen);
    EXPECT_EQ(Partitur().HoleSatz(0)->stueckSysteme, 1);
    // The tree entry's background must be back to Qt::NoBrush once the notebook is gone.
    EXPECT_FALSE(Baum()->Eintrag({0})->background(0).style() != Qt::NoBrush)
        << "the in-use emphasis is gone after the notebook closed";
}

// Typing the name of a new movement or voice works at once: the notebook opens with the focus
// in the first page's name field.
TEST_F(NotizbuchTest, FokusImNamensfeld) {
    // One movement is needed for the movement, voice and new-voice cases to have an entry to point
    // at.
    Baue({1});
    const struct {
        std::optional<BAUMRECORD> record;
        int befehl;
    } faelle[] = {{std::nullopt, BEFEHL::StueckEinstellungen},
                  {BAUMRECORD{0}, BEFEHL::Einstellungen},
                  {BAUMRECORD{0, 0}, BEFEHL::Einstellungen},
                  {std::nullopt, BEFEHL::NeuerSatz},
                  {BAUMRECORD{0}, BEFEHL::NeueStimme}};
    // A case without a record sets no context, so the tree keeps the one the previous case left
    // behind.
    for (const auto& fall : faelle) {
        QWidget* fokus = nullptr;
        QWidget* erwartet = nullptr;
        ImNaechstenDialog<NOTIZBUCH>([&](NOTIZBUCH* buch) {
            fokus = buch->focusWidget();
            // The expected widget is the name field of whichever page the notebook has: the title
            // page's titel, or the voice page's name.
            if (auto* titel = buch->findChild<SEITE_TITEL*>()) erwartet = titel->titel;
            if (auto* stimme = buch->findChild<SEITE_STIMME*>()) erwartet = stimme->name;
            buch->close();
        });
        if (fall.record) Baum()->SetzeKontext(*fall.record);
        Fenster().Befehl(fall.befehl);
        // Without either page the comparison below would be meaningless, so the loop stops here,
        // naming the command.
        ASSERT_TRUE(erwartet) << fall.befehl;
        EXPECT_EQ(fokus, erwartet) << fall.befehl;
    }
}

// The voice page shows the voice's stored values and keeps the system and subsystem limits in step
// with the movement. Its standard button resets everything except the interval.
TEST_F(NotizbuchTest, StimmenNotizbuch) {
    Baue({1});
    STIMME& stimme = *Partitur().HoleStimme(0, 0);
    // -3 semitones must appear as "-kleine Terz" in the interval list.
    stimme.intervall = -3;
    stimme.midiKanal = 9;
    SATZ& satz = *Partitur().HoleSatz(0);
    satz.stueckSysteme = 0;
    // Two systems with 1 and 3 subsystems, so the subsystem limit visibly changes when the system
    // changes.
    satz.systeme.anzahlSysteme = 2;
    satz.systeme.untersysteme[0] = 1;
    satz.systeme.untersysteme[1] = 3;
    ImNaechstenDialog<NOTIZBUCH>([](NOTIZBUCH* buch) {
        auto* seite = buch->findChild<SEITE_STIMME*>();
        EXPECT_EQ(seite->intervall->value(), -3);
        EXPECT_EQ(seite->intervallListe->currentItem()->text(), "-kleine Terz");
        // The list holds 25 entries and starts at "+reine Oktave"; choosing row 5, five rows below
        // the octave, gives the value 7.
        EXPECT_EQ(seite->intervallListe->count(), 25);
        EXPECT_EQ(seite->intervallListe->item(0)->text(), "+reine Oktave");
        // MIDI channel 9 is shown as 10; in the other direction, setting 16 below stores 15.
        EXPECT_EQ(seite->kanal->value(), 10) << "channels are shown from 1";
        seite->intervallListe->setCurrentRow(5);
        EXPECT_EQ(seite->intervall->value(), 7);
        // The system spin box ends at anzahlSysteme (2), and the subsystem limit follows the
        // chosen system: system 1 gives untersysteme[0] = 1, system 2 gives untersysteme[1] = 3.
        EXPECT_EQ(seite->system->maximum(), 2);
        EXPECT_EQ(seite->untersystem->maximum(), 1);
        seite->system->setValue(2);
        EXPECT_EQ(seite->untersystem->maximum(), 3);
        seite->untersystem->setValue(3);
        // Stem-direction button 2 is set only so that "standard" can be seen to put it back to id
        // 0.
        seite->halsRichtung->button(2)->setChecked(true);
        seite->wavInstrument->setText("Geige");
        Element<QPushButton>(*seite, "standard")->click();
        EXPECT_EQ(seite->intervall->value(), 7) << "the interval stays";
        EXPECT_EQ(seite->kanal->value(), 1);
        EXPECT_EQ(seite->system->value(), 1);
        EXPECT_EQ(seite->untersystem->value(), 1);
        EXPECT_EQ(seite->halsRichtung->checkedId(), 0);
        EXPECT_EQ(seite->wavInstrument->text(), "");
        EXPECT_TRUE(seite->satzDynamik->isChecked());
        seite->kanal->setValue(16);
        seite->system->setValue(2);
        seite->untersystem->setValue(2);
        buch->accept();
    });
    // Context {0, 0} is voice 0 of movement 0, so the notebook gets the voice page.
    Baum()->SetzeKontext({0, 0});
    Fenster().Befehl(BEFEHL::Einstellungen);
    EXPECT_EQ(stimme.intervall, 7);
    EXPECT_EQ(stimme.midiKanal, 15);
    EXPECT_EQ(stimme.system, 2);
    EXPECT_EQ(stimme.untersystem, 2);
    EXPECT_EQ(stimme.halsRichtung, 0);
    EXPECT_EQ(stimme.notenAnzahl, 4u) << "the entries are not the page's business";
}

// A piece with standardLayout 1 shows its layout pages read-only until the layout switch is
// cleared. The systems switch makes the systems page read-only in the same way.
TEST_F(NotizbuchTest, StandardlayoutMachtDieLayoutSeitenNurLesbar) {
    Partitur().HoleStueck().standardLayout = 1;
    ImNotizbuch([](NOTIZBUCH* buch) {
        QStringList reiter;
        for (int i = 0; i < buch->Reiter()->count(); ++i) reiter << buch->Reiter()->tabText(i);
        // Four tabs in this order: the title page, then the layout, systems and dynamics pages.
        EXPECT_EQ(reiter, (QStringList{"&Stück", "&Layout", "&Notensysteme", "&Dynamik"}));
        auto* musictex = buch->findChild<MUSICTEXSEITE*>();
        auto* layout = buch->findChild<LAYOUTSEITE*>();
        auto* systeme = buch->findChild<SYSTEMESEITE*>();
        EXPECT_FALSE(Element<QLineEdit>(*musictex, "notenabstand")->isEnabled());
        EXPECT_FALSE(Element<QPushButton>(*layout, "standard")->isEnabled());
        // standardSysteme is not set here, so the systems page's standard button starts enabled.
        EXPECT_TRUE(Element<QPushButton>(*systeme, "standard")->isEnabled());
        // The layout tab holds two pages, so turning to it reports page 1 of 2.
        buch->SchlageAuf(1);
        EXPECT_EQ(buch->StatusText(), "Seite 1 von 2");

        buch->findChild<SEITE_TITEL*>()->Schalter(GruppeLayout)->setChecked(false);
        EXPECT_TRUE(Element<QLineEdit>(*musictex, "notenabstand")->isEnabled());
        EXPECT_TRUE(Element<QPushButton>(*layout, "standard")->isEnabled());
        buch->findChild<SEITE_TITEL*>()->Schalter(GruppeSysteme)->setChecked(true);
        EXPECT_FALSE(Element<QPushButton>(*systeme, "standard")->isEnabled());
    });
    // The cleared layout switch and the set systems switch are stored by the close.
    Fenster().Befehl(BEFEHL::StueckEinstellungen);
    EXPECT_EQ(Partitur().HoleStueck().standardLayout, 0);
    EXPECT_EQ(Partitur().HoleStueck().standardSysteme, 1);
}

// The note spacing on the MusiXTeX page is stored in hundredths: "2.5" becomes 250.
TEST_F(NotizbuchTest, NotenabstandDerLayoutSeiteKommtInDiePartitur) {
    ImNotizbuch([](NOTIZBUCH* buch) {
        auto* musictex = buch->findChild<MUSICTEXSEITE*>();
        // The spacing field only counts once its check box is on, and that is also stored as
        // notenabstandAn.
        Element<QCheckBox>(*musictex, "notenabstandAn")->setChecked(true);
        Ueberschreibe(Element<QLineEdit>(*musictex, "notenabstand"), "2.5");
    });
    Fenster().Befehl(BEFEHL::StueckEinstellungen);
    EXPECT_TRUE(Partitur().notenabstandAn());
    EXPECT_EQ(Partitur().notenabstand(), 250);
}

// A movement with stueckSysteme 1 gets three tabs, and its systems page is read-only until the
// switch is cleared.
TEST_F(NotizbuchTest, SatzNotizbuchMitEigenenNotensystemen) {
    Baue({1});
    SATZ& satz = *Partitur().HoleSatz(0);
    satz.stueckSysteme = 1;
    ImNotizbuch([](NOTIZBUCH* buch) {
        EXPECT_EQ(buch->Reiter()->count(), 3);
        auto* systeme = buch->findChild<SYSTEMESEITE*>();
        EXPECT_FALSE(Element<QPushButton>(*systeme, "standard")->isEnabled());
        buch->findChild<SEITE_TITEL*>()->Schalter(GruppeSysteme)->setChecked(false);
        // Cleared names printing must reach the movement's own systems record, not the piece's.
        Element<QCheckBox>(*systeme, "namenDrucken")->setChecked(false);
    });
    Baum()->SetzeKontext({0});
    Fenster().Befehl(BEFEHL::Einstellungen);
    EXPECT_EQ(satz.stueckSysteme, 0);
    EXPECT_EQ(satz.systeme.namenDrucken, 0);
}

// The channel tabs share their two pages: turning to a tab shows that channel; the pages are
// read-only while the movement uses the piece's channel settings.
TEST_F(NotizbuchTest, SatzNotizbuchMitKanalSeiten) {
    Baue({1});
    SATZ& satz = *Partitur().HoleSatz(0);
    satz.stueckKanaele = 1;
    ImNotizbuch([](NOTIZBUCH* buch) {
        // Sub-tab 3 is MIDI channel 3, stored as kanal[2]; sub-tab 5 below is kanal[4].
        buch->SchlageAuf(2, 3); // "MIDI-Kanal 3"
        EXPECT_EQ(buch->StatusText(), "Seite 1 von 2");
        auto* instrument = buch->findChild<INSTRUMENTSEITE*>();
        auto* liste = Element<QListWidget>(*instrument, "instrument");
        // Row 16 is channel 3's instrument from the piece settings, which the movement uses while
        // stueckKanaele is 1.
        EXPECT_EQ(liste->currentRow(), 16);
        EXPECT_FALSE(liste->isEnabled());
        buch->findChild<SEITE_TITEL*>()->Schalter(GruppeKanaele)->setChecked(false);
        EXPECT_TRUE(liste->isEnabled());
        liste->setCurrentRow(73); // flute
        // Turning to channel 5 must keep row 73 for channel 3 and show channel 5's own row 32.
        buch->SchlageAuf(2, 5);
        EXPECT_EQ(liste->currentRow(), 32);
        // The ff slider on the dynamics page goes into the movement's dynamikEinst.
        Element<QSlider>(*buch->findChild<DYNAMIKSEITE*>(), "ff")->setValue(100);
    });
    Baum()->SetzeKontext({0});
    Fenster().Befehl(BEFEHL::Einstellungen);
    EXPECT_EQ(satz.stueckKanaele, 0);
    EXPECT_EQ(satz.kanaele.kanal[2].instrument, 73);
    EXPECT_EQ(satz.kanaele.kanal[4].instrument, 32);
    EXPECT_EQ(satz.dynamikEinst.ff, 100);
}

} // namespace
