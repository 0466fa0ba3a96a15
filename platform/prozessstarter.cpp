/*
 * Starts a STARTAUFTRAG as a QProcess: it looks the program up against the start folder or the
 * order's own PATH, wraps a text session in a terminal when one is found, and sends output to the
 * log file or the null device. Each process gets a rising number and stays in laufend until its
 * finished signal removes it, schedules its deletion and reports through MeldeProgrammende.
 */
#include "platform/prozessstarter.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QProcessEnvironment Umgebung(const std::vector<std::string>& variablen) {
    QProcessEnvironment umgebung;
    for (const std::string& variable : variablen) {
        const auto gleich = variable.find('=');
        if (gleich == std::string::npos || gleich == 0) continue;
        umgebung.insert(Text(variable.substr(0, gleich)), Text(variable.substr(gleich + 1)));
    }
    return umgebung;
}

// The program is looked up in the PATH the program will see, not in melv's own, so that an
// environment file can bring its own programs along.
QString FindeProgramm(const std::string& programm, const QString& startVerzeichnis,
                      const QProcessEnvironment& umgebung) {
    if (programm.empty()) return {};
    // A name with a slash is a path, resolved against the start folder and taken only if it is an
    // executable file.
    if (programm.find('/') != std::string::npos) {
        QFileInfo datei(QDir(startVerzeichnis), Text(programm));
        return datei.isFile() && datei.isExecutable() ? datei.absoluteFilePath() : QString();
    }
    // Without PATH the system's own search is used; a PATH that is set but empty finds nothing.
    if (!umgebung.contains("PATH")) return QStandardPaths::findExecutable(Text(programm));
    const QStringList pfade = umgebung.value("PATH").split(':', Qt::SkipEmptyParts);
    return pfade.isEmpty() ? QString() : QStandardPaths::findExecutable(Text(programm), pfade);
}

QString FindeTerminal(const QProcessEnvironment& umgebung) {
    // Without a display no terminal window can open, so the program runs plainly and logs instead.
    if (umgebung.value("DISPLAY").isEmpty() && umgebung.value("WAYLAND_DISPLAY").isEmpty())
        return {};
    for (const char* terminal : {"x-terminal-emulator", "xterm"}) {
        QString gefunden = FindeProgramm(terminal, {}, umgebung);
        if (!gefunden.isEmpty()) return gefunden;
    }
    return {};
}

// 321 "Im Terminal", 322 "Im Hintergrund", 323 "Eigenes Fenster"; the DOS types start nothing.
bool BekannteSitzung(int32_t typ) {
    return typ >= 321 && typ <= 323;
}

} // namespace

PROGRAMM PROZESSSTARTER::Starte(const STARTAUFTRAG& auftrag, PROGRAMMENDE* beobachter) {
    if (!BekannteSitzung(auftrag.sitzungsTyp)) return 0;
    const QProcessEnvironment umgebung = Umgebung(auftrag.umgebung);
    const QString verzeichnis = Text(auftrag.startVerzeichnis);
    QString programm = FindeProgramm(auftrag.programm, verzeichnis, umgebung);
    if (programm.isEmpty()) return 0;
    QStringList argumente;
    for (const std::string& argument : auftrag.argumente) argumente << Text(argument);

    const bool text = auftrag.sitzungsTyp == 321;
    const QString terminal =
        text && auftrag.weise == STARTWEISE::Sitzung ? FindeTerminal(umgebung) : QString();
    if (!terminal.isEmpty()) {
        // Example: "/usr/bin/vi" with "lied.tex" becomes the terminal with "-e", "/usr/bin/vi",
        // "lied.tex".
        argumente.prepend(programm);
        argumente.prepend("-e");
        programm = terminal;
    }
    const bool protokoll = terminal.isEmpty() && !auftrag.protokollDatei.empty();

    auto* prozess = new QProcess;
    prozess->setProgram(programm);
    prozess->setArguments(argumente);
    prozess->setWorkingDirectory(verzeichnis);
    prozess->setProcessEnvironment(umgebung);
    // No pipes to melv: the program must run on undisturbed when melv ends before it.
    prozess->setStandardInputFile(QProcess::nullDevice());
    if (protokoll) {
        // Merged channels put error output into the same truncated log, one file per run.
        prozess->setProcessChannelMode(QProcess::MergedChannels);
        prozess->setStandardOutputFile(Text(auftrag.protokollDatei), QIODevice::Truncate);
    } else {
        prozess->setStandardOutputFile(QProcess::nullDevice());
        prozess->setStandardErrorFile(QProcess::nullDevice());
    }
    prozess->start();
    // On a failed start no number is used up.
    if (!prozess->waitForStarted()) {
        delete prozess;
        return 0;
    }

    // Numbers start at 1 and only rise, leaving 0 for "nothing started".
    const PROGRAMM nummer = ++letzte;
    laufend[nummer] = prozess;
    BeobachteProgramm(nummer, beobachter);
    const std::string protokollDatei = protokoll ? auftrag.protokollDatei : std::string();
    QObject::connect(
        prozess, &QProcess::finished, prozess,
        [this, nummer, prozess, protokollDatei](int status, QProcess::ExitStatus art) {
            laufend.erase(nummer);
            prozess->deleteLater();
            MeldeProgrammende(nummer, {art == QProcess::NormalExit, status, protokollDatei});
        });
    return nummer;
}

void PROZESSSTARTER::Beende(PROGRAMM programm) {
    auto it = laufend.find(programm);
    // Unknown or ended numbers are ignored; a killed process is reported by finished with normal
    // false.
    if (it != laufend.end()) it->second->kill();
}
