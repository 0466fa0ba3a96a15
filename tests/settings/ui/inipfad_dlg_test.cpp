/*
 * Drives the dialog that asks for the profile directory through its Qt widgets. The fixture
 * installs a QT_INIPFADFRAGE as the active question for the fixture's lifetime and removes it
 * afterwards. Input is queued on a zero-delay timer before IniPfadDlg runs: the dialog is modal,
 * so the timer only fires inside its event loop, while the dialog is showing.
 */
#include "settings/inifile.h"
#include "settings/ui/inipfad_dlg.h"
#include "tests/support/profil_umgebung.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class IniPfadDialogTest : public PROFIL_TEST {
protected:
    // IniPfadDlg asks through the installed question, so it must be set before any test body runs.
    IniPfadDialogTest() { SetzeIniPfadFrage(&frage); }
    // Resetting to nullptr keeps later tests from reaching this fixture's destroyed member.
    ~IniPfadDialogTest() override { SetzeIniPfadFrage(nullptr); }
    QT_INIPFADFRAGE frage;
};

// Types `eingaben` one after the other into the dialog, pressing Enter after each.
void TippeInDenDialog(std::vector<QString> eingaben) {
    // The inputs are captured by value because the lambda runs after this function has returned.
    QTimer::singleShot(0, [eingaben] {
        auto* dialog = qobject_cast<INIPFADDIALOG*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        for (const QString& text : eingaben) {
            dialog->Feld()->setText(text);
            // Return submits each text. A refused text leaves the dialog open for the next one.
            QTest::keyClick(dialog->Feld(), Qt::Key_Return);
        }
    });
}

// The first path does not exist, so message 4401 is shown and the dialog waits. The second path
// exists and is accepted.
TEST_F(IniPfadDialogTest, FehlendesVerzeichnisMeldet4401UndBleibtOffen) {
    std::string anderes = Heim() + "/anderes";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(anderes)));
    TippeInDenDialog(
        {QString::fromStdString(Heim() + "/gibt/es/nicht"), QString::fromStdString(anderes)});
    std::string pfad;
    IniPfadDlg(nullptr, &pfad);
    EXPECT_EQ(pfad, anderes);
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{4401});
    // Refusing a path does not create any part of it.
    EXPECT_FALSE(QDir(QString::fromStdString(Heim() + "/gibt")).exists());

    // the profile now lies there
    ASSERT_TRUE(SchreibeIni(nullptr, "TEST", "x", 1));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(anderes + "/MELV.INI")));
}

TEST_F(IniPfadDialogTest, DerVorschlagWirdAngelegt) {
    // The suggested directory is removed first, so the test shows that entering it creates it
    // without any message.
    ASSERT_TRUE(QDir(QString::fromStdString(ProfilOrdner())).removeRecursively());
    TippeInDenDialog({QString::fromStdString(ProfilOrdner())});
    std::string pfad;
    IniPfadDlg(nullptr, &pfad);
    EXPECT_EQ(pfad, ProfilOrdner());
    EXPECT_TRUE(QDir(QString::fromStdString(ProfilOrdner())).exists());
    EXPECT_TRUE(meldungen.meldungen.empty());
}

} // namespace
