/*
 * Tests of the main window's menus. '~' texts become Qt mnemonics, and an item is enabled exactly
 * while a handler is registered for its command. Shortcut keys send their commands. A cascade item
 * runs its default entry on a click or Enter, but its arrow only opens the submenu. Recall entries
 * are added to the file menu, and player devices fill their submenus. The fixture shows one window
 * per test, and Attrappe installs handlers that only append the command number to `gelaufen`.
 */
#include "settings/inirecords.h"
#include "shell/menuetabelle.h"
#include "shell/ui/hauptfenster.h"
#include "shell/ui/kaskadenmenue.h"
#include "shell/ui/menues.h"
#include "tests/support/profil_umgebung.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class MenueTest : public PROFIL_TEST {
protected:
    // `fenster` is a member and is constructed before this body writes the records. This is why
    // GesperrteTasteTutNichts also accepts message 605.
    MenueTest() {
        // a set-up profile: the first start would open the options notebook
        SchreibeIniMusicTeX(nullptr, StandardMusicTeX());
        SchreibeIniRTMidi(nullptr, StandardRTMidi());
        fenster.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        fenster.activateWindow();
    }

    // Registers a stand-in that only records that it ran.
    void Attrappe(int befehl) {
        // Registering a handler is what enables the command's menu items.
        fenster.Befehle().Registriere(befehl,
                                      [this](FENSTER, int b, PARTITUR&) { gelaufen.push_back(b); });
    }

    QAction* Eintrag(int befehl) {
        // A command can have several items, for example in the menu bar and in a pop-up; the first
        // one is used, or nullptr if there is none.
        auto eintraege = fenster.Menues()->Eintraege(befehl);
        return eintraege.empty() ? nullptr : eintraege.front();
    }

    QMenu* Zeige(QMenu* menue) {
        // The menu is opened at a point inside the window, and the wait for exposure ensures
        // actionGeometry gives real positions for the mouse clicks.
        menue->popup(fenster.mapToGlobal(QPoint(20, 20)));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menue));
        return menue;
    }

    HAUPTFENSTER fenster;
    std::vector<int> gelaufen;
};

TEST(MenueText, TildeWirdMnemonikUndUndBleibtUnd) {
    struct FALL {
        const char* ein;
        const char* aus;
    };
    // '~' turns into the '&' mnemonic, a literal '&' is doubled so Qt shows it, and text without
    // either stays as it is.
    for (auto [ein, aus] : {FALL{"~Neu", "&Neu"}, FALL{"Sichern ~als...", "Sichern &als..."},
                            FALL{"Im-/Export & mehr", "Im-/Export && mehr"}, FALL{"ohne", "ohne"}})
        EXPECT_EQ(MenueText(ein), QString(aus)) << ein;
}

TEST_F(MenueTest, MenueleisteTraegtDieDeutschenTitel) {
    QStringList titel;
    for (QAction* a : fenster.menuBar()->actions()) titel << a->text();
    EXPECT_EQ(titel, (QStringList{"&Datei", "&Bearbeiten", "&Stück", "&Ausgabe", "&MusiXTeX",
                                  "&Optionen", "&Hilfe"}));
    EXPECT_EQ(Eintrag(BEFEHL::SichernAls)->text(), "Sichern &als...");
    EXPECT_EQ(Eintrag(BEFEHL::PositionenLoeschen)->text(), "&Fensterpositionen löschen");
}

TEST_F(MenueTest, EinEintragIstAktivGenauWennEinBefehlDafuerDaIst) {
    for (int befehl : {BEFEHL::TeXErzeugen, BEFEHL::LaTeX1, BEFEHL::MusiXflx, BEFEHL::LaTeX2})
        fenster.Befehle().Entferne(befehl);
    QAction* erzeugen = Eintrag(BEFEHL::TeXErzeugen);
    ASSERT_TRUE(erzeugen);
    EXPECT_FALSE(erzeugen->isEnabled());
    // With all four commands removed, this submenu has no enabled item and is disabled itself. The
    // menu bar title at index 4 stays enabled although TeXErzeugen is gone.
    QMenu* setzen = fenster.Menues()->Untermenue(5);
    EXPECT_FALSE(setzen->menuAction()->isEnabled()) << "a submenu without any command is disabled";
    EXPECT_TRUE(fenster.Menues()->Untermenue(4)->menuAction()->isEnabled())
        << "the menu bar keeps its titles, so that the disabled items can be seen";

    Attrappe(BEFEHL::TeXErzeugen);
    EXPECT_TRUE(erzeugen->isEnabled());
    Attrappe(BEFEHL::MusiXflx);
    // One registered command, MusiXflx, is enough to enable the submenu again.
    EXPECT_TRUE(setzen->menuAction()->isEnabled());
    erzeugen->trigger();
    EXPECT_EQ(gelaufen, std::vector<int>{BEFEHL::TeXErzeugen});

    fenster.Befehle().Entferne(BEFEHL::TeXErzeugen);
    EXPECT_FALSE(erzeugen->isEnabled());
    // Befehl on a command without a handler returns without running anything.
    fenster.Befehl(BEFEHL::TeXErzeugen);
    EXPECT_EQ(gelaufen.size(), 1u) << "a command without a handler does nothing";
}

TEST_F(MenueTest, TastenSendenIhreBefehle) {
    struct FALL {
        int befehl;
        Qt::Key taste;
        Qt::KeyboardModifiers umschalt;
    };
    const FALL faelle[] = {
        {BEFEHL::Neu, Qt::Key_N, Qt::ControlModifier},
        {BEFEHL::ImportMidi, Qt::Key_I, Qt::ControlModifier},
        {BEFEHL::TeXErzeugen, Qt::Key_F6, Qt::NoModifier},
        {BEFEHL::LaTeX1Taste, Qt::Key_F7, Qt::NoModifier},
        {BEFEHL::MusiXflxTaste, Qt::Key_F7, Qt::ShiftModifier},
        {BEFEHL::LaTeX2Taste, Qt::Key_F7, Qt::ControlModifier},
        {BEFEHL::TextEditorTaste, Qt::Key_F11, Qt::NoModifier},
        {BEFEHL::LiedtextEditorTaste, Qt::Key_F11, Qt::ShiftModifier},
        {BEFEHL::InternerSpieler, Qt::Key_F5, Qt::NoModifier},
        {BEFEHL::ExternerSpieler, Qt::Key_F5, Qt::ShiftModifier},
    };
    for (const FALL& f : faelle) Attrappe(f.befehl);
    // LaTeX1 has a handler too, yet F7 must reach only LaTeX1Taste, as the table expects.
    Attrappe(BEFEHL::LaTeX1); // the menu item only names F7; the key sends 166
    for (const FALL& f : faelle) {
        // Cleared per case, so each key must send exactly one command.
        gelaufen.clear();
        QTest::keyClick(&fenster, f.taste, f.umschalt);
        EXPECT_EQ(gelaufen, std::vector<int>{f.befehl}) << f.befehl;
    }
}

TEST_F(MenueTest, GesperrteTasteTutNichts) {
    fenster.Befehle().Entferne(BEFEHL::TeXErzeugen);
    fenster.Befehle().Entferne(BEFEHL::InternerSpieler);
    QTest::keyClick(&fenster, Qt::Key_F5);
    QTest::keyClick(&fenster, Qt::Key_F6);
    EXPECT_TRUE(gelaufen.empty());
    // The constructor may still have queued message 605; no other message may appear.
    EXPECT_TRUE(meldungen.meldungen.empty() || meldungen.Nummern() == std::vector<int>{605});
}

TEST_F(MenueTest, KlickAufKaskadeFuehrtDenStandardeintragAus) {
    Attrappe(BEFEHL::NeuerSatz);
    QMenu* stueck = Zeige(fenster.Menues()->Untermenue(2));
    QAction* erstellen = nullptr;
    // The cascade item is found by its text and by having a submenu.
    for (QAction* a : stueck->actions())
        if (a->menu() && a->text() == "E&rstellen") erstellen = a;
    ASSERT_TRUE(erstellen);
    ASSERT_TRUE(KASKADENMENUE::StandardEintrag(erstellen));

    QRect feld = stueck->actionGeometry(erstellen);
    // The click lands 10 pixels into the item, on its text rather than its arrow, so it runs the
    // default entry NeuerSatz.
    QTest::mouseClick(stueck, Qt::LeftButton, {}, QPoint(feld.left() + 10, feld.center().y()));
    EXPECT_EQ(gelaufen, std::vector<int>{BEFEHL::NeuerSatz});
    EXPECT_FALSE(stueck->isVisible()) << "the menus close as after any command";
}

TEST_F(MenueTest, KlickAufKaskadeBeiOffenemUntermenue) {
    Attrappe(BEFEHL::NeuerSatz);
    QMenu* stueck = Zeige(fenster.Menues()->Untermenue(2));
    QMenu* erstellen = fenster.Menues()->Untermenue(BEFEHL::Erstellen);
    stueck->setActiveAction(erstellen->menuAction());
    erstellen->popup(
        stueck->mapToGlobal(stueck->actionGeometry(erstellen->menuAction()).topRight()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(erstellen));
    // the open submenu receives the click that lands on its parent item
    QRect feld = stueck->actionGeometry(erstellen->menuAction());
    QPoint global = stueck->mapToGlobal(QPoint(feld.left() + 10, feld.center().y()));
    // The click point is mapped from the parent's item to the submenu's coordinates, because the
    // open submenu receives the event.
    QTest::mouseClick(erstellen, Qt::LeftButton, {}, erstellen->mapFromGlobal(global));
    EXPECT_EQ(gelaufen, std::vector<int>{BEFEHL::NeuerSatz});
    EXPECT_FALSE(stueck->isVisible());
}

TEST_F(MenueTest, PfeilDerKaskadeOeffnetNurDasUntermenue) {
    Attrappe(BEFEHL::ExportMidi0);
    QMenu* datei = Zeige(fenster.Menues()->Untermenue(dateiMenue));
    QAction* export_ = fenster.Menues()->Untermenue(BEFEHL::Export)->menuAction();
    QRect feld = datei->actionGeometry(export_);
    // 5 pixels from the right edge hits the arrow; the short wait lets the submenu open before the
    // checks.
    QTest::mouseClick(datei, Qt::LeftButton, {}, QPoint(feld.right() - 5, feld.center().y()));
    QTest::qWait(50);
    EXPECT_TRUE(gelaufen.empty());
    EXPECT_TRUE(export_->menu()->isVisible());
    datei->close();
}

TEST_F(MenueTest, EnterAufKaskadeFuehrtDenStandardeintragAus) {
    Attrappe(BEFEHL::GraphikEditor);
    QMenu* popup = Zeige(fenster.Menues()->Popup(recordPopupMenue));
    QAction* oeffnen = fenster.Menues()->Untermenue(BEFEHL::Oeffnen)->menuAction();
    popup->setActiveAction(oeffnen);
    // Enter on the active cascade item of the record pop-up runs its default entry, GraphikEditor.
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_EQ(gelaufen, std::vector<int>{BEFEHL::GraphikEditor});
}

TEST_F(MenueTest, KaskadenUndIhreStandardeintraege) {
    struct FALL {
        int kaskade;
        int standard;
    };
    for (auto [kaskade, standard] :
         {FALL{BEFEHL::Import, BEFEHL::ImportMidi}, FALL{BEFEHL::Export, BEFEHL::ExportMidi0},
          FALL{BEFEHL::Erstellen, BEFEHL::NeuerSatz}, FALL{BEFEHL::Oeffnen, BEFEHL::GraphikEditor},
          FALL{BEFEHL::ErstellenRecord, BEFEHL::NeueStimme},
          FALL{BEFEHL::ExportRecord, BEFEHL::ExportRecordMidi0}}) {
        QAction* eltern = fenster.Menues()->Untermenue(kaskade)->menuAction();
        // A default entry's data holds the number of the command it runs.
        QAction* std = KASKADENMENUE::StandardEintrag(eltern);
        ASSERT_TRUE(std) << kaskade;
        EXPECT_EQ(std->data().toInt(), standard) << kaskade;
    }
}

TEST_F(MenueTest, RecallEintraegeWerdenAngehaengtUndUmbenannt) {
    QMenu* datei = fenster.Menues()->Untermenue(dateiMenue);
    int vorher = static_cast<int>(datei->actions().size());
    // Slot 0, then slot 1, then slot 0 again: the third call renames the first item instead of
    // adding one. The first entry also adds a separator, giving vorher + 3.
    fenster.Menues()->SetzeRecallEintrag(0, "/noten/a.MVF");
    fenster.Menues()->SetzeRecallEintrag(1, "/noten/~b & c.MVF");
    fenster.Menues()->SetzeRecallEintrag(0, "/noten/c.MVF");
    ASSERT_EQ(datei->actions().size(), vorher + 3) << "one separator and two items";
    // The number prefix is the only mnemonic: '~' stays literal and '&' is doubled.
    EXPECT_EQ(datei->actions().back()->text(), "&2 /noten/~b && c.MVF")
        << "only the number is a mnemonic";
    EXPECT_EQ(datei->actions()[vorher + 1]->text(), "&1 /noten/c.MVF");
}

TEST_F(MenueTest, SpielerGeraeteFuellenDieUntermenues) {
    QMenu* haupt = fenster.Menues()->Untermenue(BEFEHL::InternerSpieler);
    ASSERT_EQ(haupt->actions().size(), 1);
    EXPECT_TRUE(haupt->actions()[0]->text().startsWith("Interner Synthesizer"));
    EXPECT_TRUE(haupt->menuAction()->isEnabled()) << "the internal synthesizer is always there";
    // With these four commands removed, the submenu has no enabled entry left and is disabled.
    for (int b : {700, 701, 1700, 1701}) fenster.Befehle().Entferne(b);
    EXPECT_FALSE(haupt->menuAction()->isEnabled()) << "no player, no device: disabled";

    // One handler covers the whole range from InternerSpieler to InternerSpielerLetzter.
    fenster.Befehle().Registriere(BEFEHL::InternerSpieler, BEFEHL::InternerSpielerLetzter,
                                  [this](FENSTER, int b, PARTITUR&) { gelaufen.push_back(b); });
    // Two devices with index 1 as default. As checked here, the second device item carries 702 and
    // becomes the bold default.
    fenster.Menues()->SetzeSpielerGeraete({"Synthesizer", "Port 2"}, 1);
    ASSERT_EQ(haupt->actions().size(), 2);
    EXPECT_EQ(haupt->actions()[0]->text(), "Synthesizer");
    EXPECT_EQ(haupt->actions()[1]->data().toInt(), 702);
    EXPECT_EQ(KASKADENMENUE::StandardEintrag(haupt->menuAction()), haupt->actions()[1]);
    EXPECT_TRUE(haupt->menuAction()->isEnabled());
    ASSERT_EQ(fenster.Menues()->Eintraege(1701).size(), 1u);
    // The record pop-up's item 1701 lies outside the registered range, so it stays disabled.
    EXPECT_FALSE(fenster.Menues()->Eintraege(1701).front()->isEnabled())
        << "the record pop-up's range is not registered";

    // F5 sends 700 and the first device item sends 701, which gives the expected order in
    // `gelaufen`.
    QTest::keyClick(&fenster, Qt::Key_F5);
    haupt->actions()[0]->trigger();
    EXPECT_EQ(gelaufen, (std::vector<int>{700, 701}));
}

// The default entry of a cascade is drawn bold; with a key after a tab its place must grow by
// what bold takes more, or its text is cut ("Interner…thesizer").
TEST_F(MenueTest, FetterStandardEintragMitTastePasstHinein) {
    KASKADENMENUE eltern;
    QMenu* untermenue = eltern.addMenu("Interner MIDI-Spieler");
    QAction* eintrag = untermenue->addAction("Interner Synthesizer\tF5");
    const int normal = untermenue->sizeHint().width();
    // SetzeBedingteKaskade makes `eintrag` the default, drawn bold. The size hint must grow by at
    // least the extra width of the bold text.
    eltern.SetzeBedingteKaskade(untermenue, eintrag);
    QFont fett = untermenue->font();
    fett.setBold(true);
    const int mehr = QFontMetrics(fett).horizontalAdvance("Interner Synthesizer") -
                     QFontMetrics(untermenue->font()).horizontalAdvance("Interner Synthesizer");
    // If bold took no extra width in this font, the width check below would prove nothing.
    ASSERT_GT(mehr, 0);
    EXPECT_GE(untermenue->sizeHint().width(), normal + mehr);
}

} // namespace
