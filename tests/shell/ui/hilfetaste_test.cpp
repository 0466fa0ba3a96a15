/*
 * Tests that F1 opens the help panel belonging to the widget with focus: the tree, the text
 * editor, a lyrics page, the graphic editor, the lyrics distribution dialog and the open page of
 * the options notebook. Help asked from the modal notebook is shown as a child window of it. Once
 * the notebook closes, the help becomes a top-level window again and stays open.
 */
#include "editors/ui/autotexter_dialog.h"
#include "editors/ui/graphikedit.h"
#include "editors/ui/liedtext_editor.h"
#include "editors/ui/textedit.h"
#include "platform/ui/einstellungsseite.h"
#include "platform/ui/notizbuch.h"
#include "platform/ui/qt_fenster.h"
#include "shell/ui/hilfe.h"
#include "tests/shell/ui/fenster_umgebung.h"
#include "tests/support/ui/modal.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

class HilfetasteTest : public FENSTER_TEST {
protected:
    // F1 where the user works; the panel the help window shows then (−1: none shown).
    int F1(QWidget* fokus) {
        // The help is hidden first, so its visibility afterwards shows that this key press opened
        // it; -1 means F1 showed nothing.
        HILFEFENSTER* hilfe = HoleHilfeFenster();
        hilfe->hide();
        QTest::keyClick(fokus, Qt::Key_F1);
        return hilfe->isVisible() ? hilfe->AktuellesPanel() : -1;
    }
    // Returns the first visible descendant of type T in findChildren order, or nullptr when none
    // is visible.
    template <class T> static T* Erstes(QWidget* fenster) {
        for (T* feld : fenster->findChildren<T*>())
            if (feld->isVisible()) return feld;
        return nullptr;
    }
};

TEST_F(HilfetasteTest, F1ZeigtDieSeiteDesFensters) {
    Baue({2});
    EXPECT_EQ(F1(Baum()->Ansicht()), 4);

    // The second voice is selected, so the text editor opens for it.
    Baum()->Ansicht()->setCurrentItem(Baum()->Eintrag({0, 1}));
    Fenster().Befehl(BEFEHL::TextEditorTaste);
    TEXTEDIT* text = OffenerTextEditor(Partitur());
    ASSERT_TRUE(text);
    EXPECT_EQ(F1(Erstes<QLineEdit>(text)), 51);

    Fenster().Befehl(BEFEHL::LiedtextEditorTaste);
    auto* lied = qobject_cast<LIEDTEXTEDITOR*>(AlsWidget(Partitur().liedtextEditor));
    ASSERT_TRUE(lied);
    // The second tab is opened so that the verse text field is visible and can take the key.
    lied->Notizbuch()->setCurrentIndex(1);
    EXPECT_EQ(F1(lied->StrophentextSeite()->Feld()), 59);

    Fenster().Befehl(BEFEHL::GraphikEditorTaste);
    GRAPHIKEDITOR* graphik = OffenerGraphikEditor(Partitur());
    ASSERT_TRUE(graphik);
    EXPECT_EQ(F1(graphik->Flaeche()), 41);
    graphik->close();

    // -2 tells "handler never ran" apart from -1, "F1 showed no help".
    int autotexter = -2;
    ImNaechstenDialog<AUTOTEXTER_DIALOG>([&](AUTOTEXTER_DIALOG* dialog) {
        autotexter = F1(Erstes<QWidget>(dialog));
        dialog->reject();
    });
    Baum()->SetzeKontext({0});
    Fenster().Befehl(BEFEHL::LiedtextVerteilen);
    EXPECT_EQ(autotexter, 68);
}

TEST_F(HilfetasteTest, F1ImNotizbuchZeigtDieAufgeschlageneSeiteUeberDemDialog) {
    Fenster();
    std::vector<std::pair<int, int>> gezeigt; // page's panel, panel shown
    HILFEFENSTER* hilfe = HoleHilfeFenster();
    bool ueberDemDialog = false;
    ImNaechstenDialog<NOTIZBUCH>([&](NOTIZBUCH* buch) {
        // Tabs 0, 2 and the last one. Each is opened with SchlageAuf, and the visible page is then
        // looked up.
        for (int reiter : {0, 2, buch->Reiter()->count() - 1}) {
            buch->SchlageAuf(reiter);
            EINSTELLUNGSSEITE* seite = nullptr;
            for (EINSTELLUNGSSEITE* s : buch->Seiten())
                if (s->isVisible()) seite = s;
            ASSERT_TRUE(seite) << reiter;
            QWidget* feld = Erstes<QWidget>(seite);
            // If the page has no visible child, the key goes to the page itself.
            gezeigt.emplace_back(seite->HilfePanel(), F1(feld ? feld : seite));
        }
        // help asked from a modal window must be usable: it belongs to that window
        ueberDemDialog = hilfe->isVisible() && hilfe->isWindow() && hilfe->parentWidget() == buch;
        buch->close();
    });
    Fenster().Befehl(BEFEHL::Optionen);
    ASSERT_EQ(gezeigt.size(), 3u);
    for (auto [seite, panel] : gezeigt) EXPECT_EQ(panel, seite);
    EXPECT_TRUE(ueberDemDialog);
    // the notebook is gone, the help stays, a window of its own again
    ASSERT_EQ(HoleHilfeFenster(), hilfe);
    EXPECT_FALSE(hilfe->parentWidget());
    EXPECT_TRUE(hilfe->isVisible());
}

} // namespace
