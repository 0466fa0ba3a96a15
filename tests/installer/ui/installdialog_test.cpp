/*
 * Drives the installation dialog through its widgets, found by their visible texts, and checks its
 * initial state, cancelling, a failed and a successful install, and the progress dialog of the
 * unpacking. The fixture builds one proposed INSTALLATION below the test home and registers a
 * QT_BEARBEITUNGSDIALOGE for the length of each test. Replies to messages are scripted through
 * meldungen from PROFIL_TEST.
 */
#include "installer/ui/installdialog.h"
#include "platform/protokolldialog.h"
#include "platform/ui/bearbeit_dialog.h"
#include "settings/inidatei.h"
#include "settings/inifile.h"
#include "tests/support/profil_umgebung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <atomic>
#include <thread>

namespace {

// Returns the first child of type T whose text matches exactly, including the mnemonic ampersand
// as in "&Installieren". With no match it records a non-fatal failure and returns nullptr.
template <class T> T* Element(QWidget* dialog, const QString& text) {
    for (T* element : dialog->findChildren<T*>())
        if (element->text() == text) return element;
    ADD_FAILURE() << "kein Element " << text.toStdString();
    return nullptr;
}

class InstallDialogTest : public PROFIL_TEST {
protected:
    InstallDialogTest() {
        vorschlag.quelle = MELV_DIST_ORDNER;
        vorschlag.programm = Heim() + "/p";
        vorschlag.tex = Heim() + "/texmf";
        SetzeBearbeitungsDialoge(&dialoge);
    }
    // Unregisters the dialogs before the member dialoge is destroyed, so no pointer to it stays
    // registered.
    ~InstallDialogTest() override { SetzeBearbeitungsDialoge(nullptr); }

    INSTALLATION vorschlag;
    QT_BEARBEITUNGSDIALOGE dialoge;
};

TEST_F(InstallDialogTest, AnfangszustandUndTeXWahl) {
    INSTALLATIONSDIALOG dialog(vorschlag);
    EXPECT_EQ(dialog.windowTitle(), "Melvora Installation");
    for (QLineEdit* feld : dialog.findChildren<QLineEdit*>()) EXPECT_EQ(feld->maxLength(), 250);
    auto* texLive = Element<QRadioButton>(&dialog, "TeX Live (Debian) bereits installiert");
    EXPECT_TRUE(texLive->isChecked());
    for (const char* text :
         {"emTeX installieren", "emTeX bereits installiert", "OS/2TeX bereits installiert"})
        EXPECT_FALSE(Element<QRadioButton>(&dialog, text)->isEnabled()) << text;
    auto* doku = Element<QCheckBox>(&dialog, "Dokumentation installieren");
    EXPECT_FALSE(doku->isChecked());
    EXPECT_TRUE(doku->isEnabled());

    INSTALLATION auswahl = dialog.Auswahl();
    EXPECT_EQ(auswahl.programm, vorschlag.programm);
    EXPECT_EQ(auswahl.tex, vorschlag.tex);
    EXPECT_TRUE(auswahl.installieren && auswahl.konfigurieren && auswahl.objekte);
    EXPECT_EQ(auswahl.texSystem, TEXSYSTEM::TeXLive);

    // a profile written for OS/2TeX comes back with its choice; the TeX archives are then off
    vorschlag.texSystem = TEXSYSTEM::OS2TeX;
    INSTALLATIONSDIALOG alt(vorschlag);
    // With OS/2TeX chosen the documentation box is disabled; choosing TeX Live enables it again,
    // so the box follows the radio buttons while the dialog is open.
    EXPECT_FALSE(Element<QCheckBox>(&alt, "Dokumentation installieren")->isEnabled());
    Element<QRadioButton>(&alt, "TeX Live (Debian) bereits installiert")->setChecked(true);
    EXPECT_TRUE(Element<QCheckBox>(&alt, "Dokumentation installieren")->isEnabled());
}

TEST_F(InstallDialogTest, AbbrechenInstalliertNichts) {
    INSTALLATIONSDIALOG dialog(vorschlag);
    dialog.show();
    Element<QPushButton>(&dialog, "Abbrechen")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(meldungen.meldungen.empty());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(vorschlag.programm)));
    // The ini path must not point at the program folder, since nothing was installed.
    EXPECT_TRUE(HoleIniDateiPfad() != vorschlag.programm);
}

TEST_F(InstallDialogTest, FehlschlagLaesstDenDialogOffen) {
    // An empty source folder gives the installation nothing to unpack, so it fails.
    vorschlag.quelle = Heim() + "/leer";
    QDir().mkpath(QString::fromStdString(vorschlag.quelle));
    // The one scripted reply answers the message the failure raises.
    meldungen.antworten = {ANTWORT::Abbruch};
    INSTALLATIONSDIALOG dialog(vorschlag);
    dialog.show();
    Element<QPushButton>(&dialog, "&Installieren")->click();
    EXPECT_EQ(meldungen.Nummern(), (std::vector<int>{30400, 599}));
    // After the failure the dialog stays visible and no ini path was recorded.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(HoleIniDateiPfad().empty());
}

TEST_F(InstallDialogTest, ErfolgSchliesstDenDialog) {
    INSTALLATIONSDIALOG dialog(vorschlag);
    Element<QCheckBox>(&dialog, "Objekte auf Arbeitsoberfläche anlegen")->setChecked(false);
    dialog.show();
    Element<QPushButton>(&dialog, "&Installieren")->click();
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{30402});
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(vorschlag.programm + "/melv")));
}

// Shared between the job and the timer checks; it is atomic because the job reads it in its own
// loop while the timer callback sets it.
std::atomic<bool> weiter{false};

// Posts two lines to the protocol field, then waits until the check has seen them, so the dialog
// is still open while it is inspected.
bool ProtokollJob(Bearbeiten& job) {
    job.SetzeText(feldProtokoll, "Archiv: a.zip\n");
    job.SetzeText(feldProtokoll, "  entpacke: melv\n");
    while (!weiter) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

// The unpacking's progress dialog collects the texts of the job in its text field.
TEST_F(InstallDialogTest, FortschrittsdialogSammeltDieTexte) {
    Bearbeiten job(installationsDialog, 0, ProtokollJob, nullptr);
    std::function<void()> schau;
    // 2000 tries at 5 ms apart give the dialog at least ten seconds to show both lines.
    int versuche = 2000;
    schau = [&] {
        // Looks at whatever modal widget is active; the text field is found by its object name
        // "30421".
        auto* dialog = qobject_cast<BEARBEIT_DIALOG*>(QApplication::activeModalWidget());
        auto* feld = dialog ? dialog->findChild<QPlainTextEdit*>("30421") : nullptr;
        if (feld && feld->toPlainText() == "Archiv: a.zip\n  entpacke: melv\n") {
            EXPECT_EQ(dialog->windowTitle(), "Melvora Installation");
            EXPECT_TRUE(feld->isReadOnly());
            weiter = true;
        } else if (--versuche > 0) {
            QTimer::singleShot(5, schau);
        } else {
            ADD_FAILURE() << "kein Fortschrittsdialog mit den Texten";
            // Releasing the job on failure too lets bearbeite return, so the test ends instead of
            // waiting for ever.
            weiter = true;
        }
    };
    // The first check is queued before the job starts; the checks run from the event loop while
    // bearbeite has the dialog open.
    QTimer::singleShot(0, schau);
    EXPECT_TRUE(job.bearbeite(nullptr));
}

} // namespace
