/*
 * Program entry: checks for a display, creates the application, and installs the Qt versions of
 * the message, ini-path, file-choice, editing-dialog and clipboard services. It then runs the main
 * window. After the main window is gone, the services are reset to null in reverse order before
 * their objects on main's stack are destroyed.
 */
#include "platform/anzeige.h"
#include "platform/schreibgrenze.h"
#include "platform/ui/bearbeit_dialog.h"
#include "platform/ui/deutsch.h"
#include "platform/ui/fensterposition.h"
#include "platform/ui/qt_dateiwahl.h"
#include "platform/ui/qt_meldung.h"
#include "platform/ui/qt_zwischenablage.h"
#include "settings/ui/inipfad_dlg.h"
#include "shell/musik.h"
#include "shell/ui/hauptfenster.h"
#include "shell/ui/produktinfo.h"

#include <QApplication>
#include <QIcon>

#include "settings/positionsschluessel.h"
#include <cstdio>

int main(int argc, char** argv) {
    // Checked before QApplication is created, since it cannot start without a display; the exit
    // code is 1.
    if (!AnzeigeVorhanden()) {
        std::fprintf(stderr,
                     "melv: Keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt).\n");
        return 1;
    }
    IgnoriereDateigroessenSignal();
    QApplication app(argc, argv);
    app.setApplicationName("Melvora");
    app.setWindowIcon(ProgrammSymbol());
    SetzeDeutsch(app);
    QT_MELDUNGSANZEIGE meldungen;
    SetzeMeldungsAnzeige(&meldungen);
    QT_INIPFADFRAGE pfadFrage;
    SetzeIniPfadFrage(&pfadFrage);
    QT_DATEIWAHL dateiWahl;
    SetzeDateiWahl(&dateiWahl);
    QT_BEARBEITUNGSDIALOGE bearbeitungsDialoge;
    SetzeBearbeitungsDialoge(&bearbeitungsDialoge);
    QT_ZWISCHENABLAGE zwischenablage;
    SetzeZwischenablage(&zwischenablage);

    // Once is enough; later it is at hand under "Hilfe" → "Produktinformation".
    if (ErsterStartStehtBevor()) ZeigeProduktinfo(nullptr);
    // The arguments after the program name.
    std::vector<std::string> argumente(argv + 1, argv + argc);
    int ergebnis = 0;
    {
        // The inner scope destroys the main window before the services are reset, so its teardown
        // can still reach them.
        HAUPTFENSTER fenster(DateiAusArgumenten(argumente));
        HoleIniFenster(fenster.Fenster(), hauptfensterPosition);
        fenster.show();
        ergebnis = app.exec();
    }
    SetzeZwischenablage(nullptr);
    SetzeBearbeitungsDialoge(nullptr);
    SetzeDateiWahl(nullptr);
    SetzeIniPfadFrage(nullptr);
    SetzeMeldungsAnzeige(nullptr);
    return ergebnis;
}
