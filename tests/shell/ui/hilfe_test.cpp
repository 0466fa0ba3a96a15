/*
 * Tests of the help window returned by HoleHilfeFenster. Menu items open fixed panels, with the
 * page title and the index selection matching. Links and index clicks change the page and keep a
 * back history. A help file missing from the program path gives message 608 and disables only the
 * help items. The help window's lifetime follows the main window's. Panels are identified by the
 * numbers the help window reports.
 */
#include "platform/hilfe.h"
#include "platform/pfade.h"
#include "settings/inirecords.h"
#include "shell/ui/hilfe.h"
#include "shell/ui/menues.h"
#include "tests/shell/ui/fenster_umgebung.h"

#include <QAction>
#include <QListWidget>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <cstring>

namespace {

class HilfeTest : public FENSTER_TEST {};

TEST_F(HilfeTest, MenueZeigtDieDreiPanelsUndDenIndex) {
    Fenster();
    // The help window exists, hidden, as soon as the main window exists.
    HILFEFENSTER* hilfe = HoleHilfeFenster();
    ASSERT_TRUE(hilfe);
    EXPECT_EQ(hilfe->windowTitle(), "Melvora Hilfe");
    EXPECT_FALSE(hilfe->isVisible());
    struct FALL {
        int befehl;
        int panel;
        const char* ueberschrift;
    };
    for (auto [befehl, panel, ueberschrift] :
         {FALL{BEFEHL::HilfeAllgemein, 4, "Allgemeine Hilfe"},
          FALL{BEFEHL::HilfeFuerHilfe, 0, "Hilfe für die Hilfefunktion"},
          FALL{BEFEHL::HilfeTasten, 90, "Hilfe für Tasten"}}) {
        // Each case triggers the menu action itself rather than calling Befehl, so the menu's
        // wiring to the command is covered too.
        Fenster().Menues()->Eintraege(befehl).front()->trigger();
        EXPECT_TRUE(hilfe->isVisible());
        EXPECT_EQ(hilfe->AktuellesPanel(), panel);
        EXPECT_EQ(hilfe->Seite()->documentTitle(), ueberschrift);
        // ASSERT, because the next check dereferences the current index item.
        ASSERT_TRUE(hilfe->Index()->currentItem());
        EXPECT_EQ(hilfe->Index()->currentItem()->text(), ueberschrift);
    }
    Fenster().Befehl(BEFEHL::HilfeIndex);
    // The index holds one entry per page that LiesHilfeDatei reads from melv.hlp in the program
    // data path.
    EXPECT_EQ(hilfe->Index()->count(),
              static_cast<int>(LiesHilfeDatei(ProgrammDatenPfad() + "/melv.hlp")->size()));
    EXPECT_TRUE(hilfe->isVisible());
}

TEST_F(HilfeTest, VerweiseUndIndexSchlagenSeitenAuf) {
    Fenster();
    HILFEFENSTER* hilfe = HoleHilfeFenster();
    HilfeMsg(HILFEMSG::Panel, 4);
    // as a click on a link does: relative to the page shown
    hilfe->Seite()->setSource(hilfe->Seite()->source().resolved(QUrl("tasten.html")));
    EXPECT_EQ(hilfe->AktuellesPanel(), 90) << "a link inside a page";
    EXPECT_EQ(hilfe->Index()->currentItem()->text(), "Hilfe für Tasten");

    // A click is emitted for the entry with this text; if no entry has it, nothing is emitted and
    // the panel check below fails.
    for (int i = 0; i < hilfe->Index()->count(); ++i)
        if (hilfe->Index()->item(i)->text() == "Stimmeneinstellungen: Stimme")
            emit hilfe->Index()->itemClicked(hilfe->Index()->item(i));
    EXPECT_EQ(hilfe->AktuellesPanel(), 38);
    // Going back returns to panel 90, so navigating from the index is recorded in the browser's
    // history.
    hilfe->Seite()->backward();
    EXPECT_EQ(hilfe->AktuellesPanel(), 90);
}

TEST_F(HilfeTest, FehlendeHilfedateiMeldet608UndSperrtDieHilfe) {
    VERZEICHNISSE verzeichnisse = StandardVerzeichnisse();
    // The program path is pointed at the home folder, which has no melv.hlp. It is written before
    // Fenster, so the window reads this path when it is created.
    std::strcpy(verzeichnisse.programmPfad, Heim().c_str()); // no melv.hlp here
    ASSERT_TRUE(SchreibeIniVerzeichnisse(nullptr, verzeichnisse));
    Fenster();
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{608});
    EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Information);
    EXPECT_FALSE(HilfeVorhanden());
    for (int befehl :
         {BEFEHL::HilfeIndex, BEFEHL::HilfeAllgemein, BEFEHL::HilfeFuerHilfe, BEFEHL::HilfeTasten})
        EXPECT_FALSE(Fenster().Menues()->Eintraege(befehl).front()->isEnabled()) << befehl;
    // Only help items are disabled; product information does not depend on the help file.
    EXPECT_TRUE(Fenster().Menues()->Eintraege(BEFEHL::Produktinformation).front()->isEnabled());
}

TEST_F(HilfeTest, DieHilfeGehtMitDemHauptfenster) {
    Fenster().Befehl(BEFEHL::HilfeTasten);
    EXPECT_TRUE(HoleHilfeFenster()->isVisible());
    // Closing the main window hides the help as well.
    Fenster().close();
    EXPECT_FALSE(HoleHilfeFenster()->isVisible()) << "an open help would keep the program alive";
    EXPECT_TRUE(HilfeVorhanden());
    // Destroying the main window also removes the help window, so HoleHilfeFenster returns null.
    fenster.reset();
    EXPECT_FALSE(HilfeVorhanden());
    EXPECT_FALSE(HoleHilfeFenster());
}

} // namespace
