/*
 * Lists printers by running lpstat, found on the search path: first with -e, then with -a if that
 * run fails. The first word of each output line is taken as a printer name. Each run waits at most
 * `wartezeit`, and an empty result comes with a one-line hint.
 */
#include "platform/druckerliste.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

// Milliseconds, as QProcess::waitForFinished counts.
constexpr int wartezeit = 3000;

// The first word of each line: "lpstat -e" gives only names, "lpstat -a" adds "accepting ...".
std::vector<std::string> ErsteWorte(const QByteArray& ausgabe) {
    std::vector<std::string> namen;
    for (const QByteArray& zeile : ausgabe.split('\n')) {
        const QByteArray name = zeile.trimmed().split(' ').value(0);
        if (!name.isEmpty()) namen.push_back(name.toStdString());
    }
    return namen;
}

bool Frage(const QString& lpstat, const char* schalter, std::vector<std::string>& namen) {
    QProcess prozess;
    // Standard input comes from the null device, so lpstat cannot sit waiting for input.
    prozess.setStandardInputFile(QProcess::nullDevice());
    prozess.start(lpstat, {schalter});
    if (!prozess.waitForFinished(wartezeit)) {
        // After the kill, the wait lets the process end before the QProcess goes out of scope.
        prozess.kill();
        prozess.waitForFinished();
        return false;
    }
    // A nonzero exit, such as an unknown option, leaves `namen` untouched and sends HoleDrucker on
    // to -a.
    if (prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0) return false;
    namen = ErsteWorte(prozess.readAllStandardOutput());
    return true;
}

} // namespace

DRUCKERLISTE HoleDrucker() {
    DRUCKERLISTE liste;
    const QString lpstat = QStandardPaths::findExecutable("lpstat");
    if (lpstat.isEmpty()) {
        liste.hinweis = "Keine Druckerliste: lpstat fehlt (Paket cups-client)";
        return liste;
    }
    // -a is tried only when -e failed. An -e run that succeeds but lists nothing is not retried.
    if (!Frage(lpstat, "-e", liste.namen)) Frage(lpstat, "-a", liste.namen);
    // The hint is set both when lpstat ran and listed nothing and when both runs failed.
    if (liste.namen.empty()) liste.hinweis = "Kein Drucker eingerichtet (CUPS)";
    return liste;
}
