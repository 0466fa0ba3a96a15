// Every help panel that a window of the program asks for has its own German page: a missing
// page would show the general help instead, which says nothing about the window.

#include "editors/ui/autotexter_dialog.h"
#include "editors/ui/liedtext_editor.h"
#include "editors/ui/textedit.h"
#include "midi/ui/pauseseite.h"
#include "midi/ui/rtmidiseite.h"
#include "platform/hilfe.h"
#include "platform/pfade.h"
#include "platform/ui/einstellungsseite.h"
#include "platform/ui/notizbuch.h"
#include "platform/ui/qt_fenster.h"
#include "settings/ui/inipfad_dlg.h"
#include "shell/hilfe.h"
#include "shell/ui/hilfe.h"
#include "tests/shell/ui/fenster_umgebung.h"
#include "tests/support/ui/modal.h"
#include "typeset/ui/texdialog.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QListWidget>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <set>

namespace {

// HILFEANZEIGE that records the requested panel numbers instead of showing them. The set collapses
// repeated requests for the same panel.
class HILFE_REKORDER : public HILFEANZEIGE {
public:
    void ZeigePanel(int panel) override { panels.insert(panel); }
    // Index requests are ignored; only panels are checked.
    void ZeigeIndex() override {}
    std::set<int> panels;
};

class HilfeseitenTest : public FENSTER_TEST {
protected:
    // Clicks every "~Hilfe" button of a window, those of hidden notebook pages too.
    static int KlickeHilfe(QWidget* fenster) {
        int geklickt = 0;
        for (QAbstractButton* knopf : fenster->findChildren<QAbstractButton*>()) {
            if (QString(knopf->text()).remove('&') != "Hilfe") continue;
            knopf->click();
            ++geklickt;
        }
        return geklickt;
    }
    // Opens a modal window with `befehl`, asks all its help and closes it.
    template <class T> void ImDialog(int befehl) {
        int geklickt = 0;
        ImNaechstenDialog<T>([&](T* dialog) {
            geklickt = KlickeHilfe(dialog);
            dialog->done(QDialog::Rejected);
        });
        Fenster().Befehl(befehl);
        EXPECT_GT(geklickt, 0) << "command " << befehl;
    }

    HILFE_REKORDER rekorder;
};

TEST_F(HilfeseitenTest, JedesErfragtePanelHatEineSeite) {
    // One movement with two voices, so the contexts {0} and {0, 1} used below exist.
    Baue({2});
    // From here on, every help request of the program goes to the recorder.
    SetzeHilfeAnzeige(&rekorder);
    for (int befehl : {BEFEHL::HilfeAllgemein, BEFEHL::HilfeFuerHilfe, BEFEHL::HilfeTasten})
        Fenster().Befehl(befehl);
    ImDialog<NOTIZBUCH>(BEFEHL::StueckEinstellungen);
    // SetzeKontext picks the record that Einstellungen opens its notebook for: first the movement,
    // then its second voice.
    Baum()->SetzeKontext({0});
    ImDialog<NOTIZBUCH>(BEFEHL::Einstellungen);
    Baum()->SetzeKontext({0, 1});
    ImDialog<NOTIZBUCH>(BEFEHL::Einstellungen);
    ImDialog<AUTOTEXTER_DIALOG>(BEFEHL::LiedtextVerteilen);
    QT_INIPFADFRAGE frage;
    SetzeIniPfadFrage(&frage);
    ImDialog<INIPFADDIALOG>(BEFEHL::IniPfad);
    SetzeIniPfadFrage(nullptr);
    for (int befehl : {161, 165, 167, 169, 171, 172, 173, 137, 138, 139})
        ImDialog<TEXDIALOG>(befehl);

    // Voice 1.1 is selected so that the editor key opens an editor for it.
    Baum()->Ansicht()->setCurrentItem(Baum()->Eintrag({0, 0}));
    Fenster().Befehl(BEFEHL::TextEditorTaste);
    ASSERT_TRUE(OffenerTextEditor(Partitur()));
    // The text editor has exactly one help button; the lyrics editor below has two.
    EXPECT_EQ(KlickeHilfe(OffenerTextEditor(Partitur())), 1);
    Fenster().Befehl(BEFEHL::LiedtextEditorTaste);
    ASSERT_TRUE(Partitur().liedtextEditor);
    EXPECT_EQ(KlickeHilfe(AlsWidget(Partitur().liedtextEditor)), 2);

    // the pages of the options notebook
    ImNaechstenDialog<NOTIZBUCH>([this](NOTIZBUCH* buch) {
        // The options notebook's pages are not clicked; each page's panel number is taken directly
        // from HilfePanel.
        for (EINSTELLUNGSSEITE* seite : buch->Seiten()) rekorder.panels.insert(seite->HilfePanel());
        buch->close();
    });
    Fenster().Befehl(BEFEHL::Optionen);
    // The real help window is restored before `rekorder`, a member, is destroyed.
    SetzeHilfeAnzeige(HoleHilfeFenster());

    auto seiten = LiesHilfeDatei(ProgrammDatenPfad() + "/melv.hlp");
    ASSERT_TRUE(seiten);
    std::set<int> vorhanden;
    for (const HILFESEITE& seite : *seiten) vorhanden.insert(seite.panel);
    // Both directions are checked: every listed panel was requested by some window, and every
    // requested panel has a page in melv.hlp.
    for (int panel : {0,  4, 90, 34, 37, 38,    11,    12,    13,    51,    59,    68,
                      18, 8, 9,  10, 26, 10000, 10101, 10102, 10103, 10104, 10105, 10200})
        EXPECT_TRUE(rekorder.panels.contains(panel)) << "nothing asked for panel " << panel;
    for (int panel : rekorder.panels)
        EXPECT_TRUE(vorhanden.contains(panel)) << "panel " << panel << " has no page";
}

TEST_F(HilfeseitenTest, EscSchliesstDasHilfefenster) {
    Fenster().Befehl(BEFEHL::HilfeTasten);
    HILFEFENSTER* hilfe = HoleHilfeFenster();
    ASSERT_TRUE(hilfe->isVisible());
    // Esc closes the help both from the page view and, after the index is opened, from the index
    // list.
    QTest::keyClick(hilfe->Seite(), Qt::Key_Escape);
    EXPECT_FALSE(hilfe->isVisible());
    HilfeMsg(HILFEMSG::Index);
    QTest::keyClick(hilfe->Index(), Qt::Key_Escape);
    EXPECT_FALSE(hilfe->isVisible());
}

} // namespace
