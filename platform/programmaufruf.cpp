/*
 * Turns a program profile's call into a start order for the program starter. Programm_Aufrufen
 * picks the start folder and the file argument, lets BaueArgumente split the parameter line,
 * builds the environment with ProgrammUmgebung from melv's own, an optional environment file and
 * fixed TeX limits, and names the log with ProtokollDatei. Library folders given once through
 * SetzeBibliotheksPfad are kept file-wide and put in front of LD_LIBRARY_PATH on every later
 * start.
 */
#include "platform/programmaufruf.h"

#include "platform/meldung.h"
#include "platform/pfade.h"
#include "platform/pfadteile.h"
#include "platform/umgebung.h"

#include <QFileInfo>
#include <QProcessEnvironment>

#include <utility>

namespace {

// Kept raw as last given; Bibliotheken parses it again on each start.
std::string bibliotheksPfad;

void SetzeVariable(std::vector<std::pair<std::string, std::string>>& umgebung,
                   const std::string& name, const std::string& wert) {
    // A name already present is replaced in place, so no name appears twice and the first order is
    // kept.
    for (auto& [n, w] : umgebung)
        if (n == name) {
            w = wert;
            return;
        }
    umgebung.emplace_back(name, wert);
}

std::string HoleVariable(const std::vector<std::pair<std::string, std::string>>& umgebung,
                         const std::string& name) {
    for (const auto& [n, w] : umgebung)
        if (n == name) return w;
    return {};
}

std::string VorneAn(const std::string& vorn, const std::string& bisher) {
    return bisher.empty() ? vorn : vorn + ":" + bisher;
}

// OS/2 separated library folders by ";"; both separators are taken, empty parts dropped.
std::string Bibliotheken() {
    std::string ergebnis, teil;
    // The appended ";" flushes the last part. Example: "a;;b:c" gives "a:b:c".
    for (char zeichen : bibliotheksPfad + ";") {
        if (zeichen != ';' && zeichen != ':') {
            teil += zeichen;
        } else if (!teil.empty()) {
            ergebnis += (ergebnis.empty() ? "" : ":") + teil;
            teil.clear();
        }
    }
    return ergebnis;
}

// A file argument that begins like an option ("-shell-escape") or like a TeX format
// ("&plain") would be read as one; "./" in front keeps it the same file and plainly a file.
std::string AlsDateiArgument(const std::string& datei) {
    if (!datei.empty() && (datei.front() == '-' || datei.front() == '&')) return "./" + datei;
    return datei;
}

} // namespace

std::string ProtokollDatei(const std::string& datei, const std::string& programm) {
    // Without a document there is no log; the starter then sends the output nowhere.
    if (datei.empty()) return {};
    std::string dokument = datei, dokumentName, programmName;
    Trenne_Pfad(dokument, &dokumentName);
    Trenne_Extension(dokumentName);
    std::string programmOrdner = programm;
    Trenne_Pfad(programmOrdner, &programmName);
    Trenne_Extension(programmName);
    // Example: datei "/n/lied.tex" and programm "/usr/bin/latex" give "/n/lied-latex.log";
    // absoluteFilePath anchors a relative document to the current folder.
    Verbinde_Pfad(dokument, dokumentName + "-" + programmName + ".log");
    return QFileInfo(QString::fromStdString(dokument)).absoluteFilePath().toStdString();
}

PROGRAMM Programm_Aufrufen(FENSTER eigner, PROGRAMMENDE* benachrichtigen,
                           const PROGRAMMAUFRUF& aufruf, const std::string& umgebungsDatei,
                           const std::string& datei, bool programmVerzeichnis) {
    STARTAUFTRAG auftrag;
    auftrag.programm = aufruf.programm;
    auftrag.sitzungsTyp = aufruf.sitzungsTyp;
    auftrag.weise = aufruf.weise;

    std::string dateiArgument = datei;
    // Example: "/n/lied.tex" starts in "/n" and the program gets "lied.tex".
    if (!programmVerzeichnis) {
        auftrag.startVerzeichnis = datei;
        Trenne_Pfad(auftrag.startVerzeichnis, &dateiArgument);
    } else {
        auftrag.startVerzeichnis = auftrag.programm;
        Trenne_Pfad(auftrag.startVerzeichnis);
        // A bare program name has no folder, so the document's folder is used, while the argument
        // stays the full datei.
        if (auftrag.startVerzeichnis.empty()) {
            auftrag.startVerzeichnis = datei;
            Trenne_Pfad(auftrag.startVerzeichnis);
        }
    }
    // An empty datei adds no argument at the end, but a "%1" is still replaced, by nothing.
    auftrag.argumente = BaueArgumente(aufruf.parameter, AlsDateiArgument(dateiArgument));

    std::vector<std::string> variablen;
    if (!umgebungsDatei.empty()) {
        auto gelesen = LiesUmgebungsDatei(eigner, umgebungsDatei);
        // An environment file that cannot be read stops the start with 0 before anything is
        // launched.
        if (!gelesen) return 0;
        variablen = std::move(*gelesen);
    }
    auftrag.umgebung = ProgrammUmgebung(variablen);
    auftrag.protokollDatei = ProtokollDatei(datei, auftrag.programm);

    const PROGRAMM gestartet = HoleProgrammStarter().Starte(auftrag, benachrichtigen);
    if (gestartet == 0) Meldung(eigner, 508, MELDUNGSART::Warnung, KNOEPFE::Abbruch);
    return gestartet;
}

void SetzeBibliotheksPfad(const std::string& libPfad) {
    bibliotheksPfad = libPfad;
}

std::vector<std::string> ProgrammUmgebung(const std::vector<std::string>& variablen) {
    std::vector<std::pair<std::string, std::string>> umgebung;
    const QProcessEnvironment eigene = QProcessEnvironment::systemEnvironment();
    for (const QString& name : eigene.keys())
        umgebung.emplace_back(name.toStdString(), eigene.value(name).toStdString());
    for (const std::string& variable : variablen) {
        const auto gleich = variable.find('=');
        // Entries without "=" or with an empty name are skipped; a later entry for a name
        // overwrites an earlier one.
        if (gleich != std::string::npos && gleich > 0)
            SetzeVariable(umgebung, variable.substr(0, gleich), variable.substr(gleich + 1));
    }

    // A score's text reaches TeX: TeX may read and write only beside the document and along
    // its search paths, and run no other program, whatever the environment file says.
    SetzeVariable(umgebung, "openin_any", "p");
    SetzeVariable(umgebung, "openout_any", "p");
    SetzeVariable(umgebung, "shell_escape", "f");

    // The trailing ":" of an empty TEXINPUTS keeps TeX's own search path behind ours.
    const std::string makros = ".:" + TeXMakroOrdner();
    // Example: TEXINPUTS unset gives ".:<macros>:", and "/x" gives ".:<macros>:/x", so the
    // document's folder and the macros are searched before the user's entries.
    SetzeVariable(umgebung, "TEXINPUTS", makros + ":" + HoleVariable(umgebung, "TEXINPUTS"));
    const std::string bibliotheken = Bibliotheken();
    if (!bibliotheken.empty())
        SetzeVariable(umgebung, "LD_LIBRARY_PATH",
                      VorneAn(bibliotheken, HoleVariable(umgebung, "LD_LIBRARY_PATH")));

    std::vector<std::string> ergebnis;
    // Inherited names come first, then names that are new from the file or the fixed settings.
    for (const auto& [name, wert] : umgebung) ergebnis.push_back(name + "=" + wert);
    return ergebnis;
}

std::vector<std::string> TeileParameter(const std::string& zeile) {
    std::vector<std::string> argumente;
    std::string argument;
    bool begonnen = false;
    // anfuehrung holds the open quote, 0 outside quotes; begonnen makes an empty quoted argument
    // ("") count while plain blanks give none.
    char anfuehrung = 0;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const char zeichen = zeile[i];
        if (anfuehrung == '\'') {
            if (zeichen == '\'')
                anfuehrung = 0;
            else
                argument += zeichen;
        } else if (anfuehrung == '"') {
            if (zeichen == '"')
                anfuehrung = 0;
            else if (zeichen == '\\' && i + 1 < zeile.size() &&
                     (zeile[i + 1] == '"' || zeile[i + 1] == '\\'))
                argument += zeile[++i];
            else
                argument += zeichen;
        } else if (zeichen == ' ' || zeichen == '\t') {
            if (begonnen) argumente.push_back(std::move(argument));
            argument.clear();
            begonnen = false;
        } else {
            begonnen = true;
            if (zeichen == '\'' || zeichen == '"')
                anfuehrung = zeichen;
            else if (zeichen == '\\' && i + 1 < zeile.size())
                argument += zeile[++i];
            else
                argument += zeichen;
        }
    }
    // An unclosed quote runs to the end of the line, and what it collected is still the last
    // argument.
    if (begonnen) argumente.push_back(std::move(argument));
    return argumente;
}

std::vector<std::string> BaueArgumente(const std::string& parameterZeile,
                                       const std::string& dateiArgument) {
    std::vector<std::string> argumente = TeileParameter(parameterZeile);
    // Only the first argument holding "%1" changes, and only there: "-o%1.pdf" with "lied" gives
    // "-olied.pdf".
    for (std::string& argument : argumente)
        if (ErsetzeNurPlatzhalter("%1", argument, dateiArgument)) return argumente;
    if (!dateiArgument.empty()) argumente.push_back(dateiArgument);
    return argumente;
}

bool ErsetzeNurPlatzhalter(const std::string& suche, std::string& text, const std::string& ersatz) {
    const auto stelle = text.find(suche);
    // An empty search text would be found at 0 in any text, so it counts as not found.
    if (suche.empty() || stelle == std::string::npos) return false;
    text.replace(stelle, suche.size(), ersatz);
    return true;
}
