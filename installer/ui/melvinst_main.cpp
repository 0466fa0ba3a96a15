/*
 * Starts the installer in one of three ways: a single argument --help or -h prints the usage text,
 * any other arguments run the installation from the command line, and no arguments open the
 * installation dialog, which needs a graphical display or ends with status 1. Both install paths
 * set their message display before installing and reset it to null afterwards, so no display is
 * used after its object is gone.
 */
#include "installer/befehlszeile.h"
#include "installer/installmeldung.h"
#include "installer/ui/installdialog.h"
#include "platform/anzeige.h"
#include "platform/meldung.h"
#include "platform/texte.h"
#include "platform/ui/bearbeit_dialog.h"
#include "platform/ui/deutsch.h"
#include "platform/ui/qt_meldung.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

namespace {

// The command-line form: the same installation without the dialog, messages on stderr.
int Befehlszeile(const std::vector<std::string>& argumente) {
    INSTALL_MELDUNGEN meldungen;
    SetzeMeldungsAnzeige(&meldungen);
    std::string fehler;
    auto installation = LiesBefehlszeile(argumente, VorschlagInstallation(nullptr), fehler);
    // Status 2 is kept for a call that cannot be read; a readable call gives 0 when Installiere
    // succeeds and 1 when it fails.
    int status = 2;
    if (!installation)
        std::fprintf(stderr, "melv-install: %s\n%s", fehler.c_str(), Aufruf().c_str());
    else
        status = Installiere(nullptr, *installation) ? 0 : 1;
    SetzeMeldungsAnzeige(nullptr);
    return status;
}

int Dialog(QApplication& app) {
    app.setApplicationName("Melvora Installation");
    app.setWindowIcon(QIcon(":/icons/werkzeuge_32.png"));
    SetzeDeutsch(app);
    QT_MELDUNGSANZEIGE fenster(HoleText(30410));
    INSTALL_MELDUNGEN meldungen(&fenster);
    SetzeMeldungsAnzeige(&meldungen);
    QT_BEARBEITUNGSDIALOGE bearbeitungsDialoge;
    SetzeBearbeitungsDialoge(&bearbeitungsDialoge);
    {
        // The block destroys the dialog before the edit dialogs and the message display are reset
        // below.
        INSTALLATIONSDIALOG dialog(VorschlagInstallation(nullptr));
        dialog.exec();
    }
    SetzeBearbeitungsDialoge(nullptr);
    SetzeMeldungsAnzeige(nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> argumente(argv + 1, argv + argc);
    if (argumente.size() == 1 && (argumente[0] == "--help" || argumente[0] == "-h")) {
        std::fputs(Aufruf().c_str(), stdout);
        return 0;
    }
    if (!argumente.empty()) {
        // A core application without widgets, so the command-line form runs without a display.
        QCoreApplication app(argc, argv);
        return Befehlszeile(argumente);
    }
    if (!AnzeigeVorhanden()) {
        std::fprintf(stderr,
                     "melv-install: Keine grafische Anzeige gefunden (DISPLAY ist nicht "
                     "gesetzt).\n%s",
                     Aufruf().c_str());
        return 1;
    }
    QApplication app(argc, argv);
    return Dialog(app);
}
