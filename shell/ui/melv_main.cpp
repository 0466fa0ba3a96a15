#include "platform/ui/qt_meldung.h"
#include "shell/ui/hauptfenster.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {
// Without a display QApplication would abort with a message about plugins; say it plainly.
bool AnzeigeVorhanden() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* wert = std::getenv(name); wert && *wert) return true;
    return false;
}
} // namespace

int main(int argc, char** argv) {
    if (!AnzeigeVorhanden()) {
        std::fprintf(stderr,
                     "melv: Keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt).\n");
        return 1;
    }
    QApplication app(argc, argv);
    QT_MELDUNGSANZEIGE meldungen;
    SetzeMeldungsAnzeige(&meldungen);
    HAUPTFENSTER fenster;
    fenster.show();
    int ergebnis = app.exec();
    SetzeMeldungsAnzeige(nullptr);
    return ergebnis;
}
