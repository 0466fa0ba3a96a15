// After a voice tool or the auto-texter has run behind its dialogs, the keys of the main window
// work at once: Ctrl+S saves, without the user first opening a menu with the mouse.

#include "editors/ui/autotexter_dialog.h"
#include "tests/shell/ui/fenster_umgebung.h"
#include "tests/support/noten_text.h"
#include "tests/support/ui/modal.h"
#include "tools/ui/oktave_dialog.h"
#include "tools/ui/pausen_dialog.h"
#include "tools/ui/teilen_dialog.h"
#include "tools/ui/transponieren_dialog.h"

#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

class TastenNachWerkzeugenTest : public FENSTER_TEST {
protected:
    // Waits until the tool's dialogs and jobs are gone, then types Ctrl+S where the keys go.
    bool SichertMitStrgS() {
        EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 10000));
        QApplication::processEvents();
        QWidget* ziel = QApplication::focusWidget();
        if (!ziel) ziel = QApplication::activeWindow();
        if (!ziel || !ziel->isVisible()) return false;
        QTest::keyClick(ziel, Qt::Key_S, Qt::ControlModifier);
        return std::filesystem::exists(datei);
    }

    std::string datei;
};

template <class T> std::function<void()> DrueckeOk() {
    return [] { ImNaechstenDialog<T>([](T* dialog) { dialog->OkKnopf()->click(); }); };
}

TEST_F(TastenNachWerkzeugenTest, StrgSSichertNachJedemWerkzeug) {
    Baue({2});
    Partitur().SetzeNoten(0, 0, Noten("s k0 t m4/4 c1/4 e1/4:1/4 g1/4:1/4"));
    Partitur().SetzeNoten(0, 1, Noten("s k0 t m4/4 c/2"));
    datei = Heim() + "/lied.MVF";
    Partitur().SetzeDateiName(datei);

    struct FALL {
        int befehl;
        std::function<void()> dialog; // answers the tool's own dialog, if it has one
    };
    const std::vector<FALL> faelle = {
        {BEFEHL::Oktavieren, DrueckeOk<OKTAVE_DIALOG>()},
        {BEFEHL::Transponieren,
         [] {
             ImNaechstenDialog<TRANSPONIEREN_DIALOG>([](TRANSPONIEREN_DIALOG* dialog) {
                 dialog->HalbtonFeld()->setValue(2);
                 dialog->OkKnopf()->click();
             });
         }},
        {BEFEHL::AbstaendeUndTakte, {}},
        {BEFEHL::TakteBerechnen, {}},
        {BEFEHL::TakteLoeschen, {}},
        {BEFEHL::PausenBerechnen,
         [] { ImNaechstenDialog<PAUSEN_DIALOG>([](PAUSEN_DIALOG* dialog) { dialog->accept(); }); }},
        {BEFEHL::StimmeTeilen, DrueckeOk<TEILEN_DIALOG>()},
        {BEFEHL::LiedtextVerteilen,
         [] {
             ImNaechstenDialog<AUTOTEXTER_DIALOG>([](AUTOTEXTER_DIALOG* dialog) {
                 for (QPushButton* knopf : dialog->findChildren<QPushButton*>())
                     if (knopf->text() == "&Ok") knopf->click();
             });
         }},
    };
    for (const FALL& fall : faelle) {
        std::filesystem::remove(datei);
        Partitur().SetzeVeraendert();
        Baum()->SetzeKontext({0});
        if (fall.dialog) fall.dialog();
        Fenster().Befehl(fall.befehl);
        EXPECT_TRUE(SichertMitStrgS()) << "command " << fall.befehl;
        EXPECT_FALSE(Partitur().IstVeraendert()) << "command " << fall.befehl;
    }
}

} // namespace
