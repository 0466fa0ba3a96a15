/*
 * Turns the installer's argument list into an INSTALLATION for unattended runs, and supplies the
 * usage text printed when that fails. Parsing starts from the caller's proposal, so the TeX tree,
 * TeX system and flags keep their proposed values unless an option sets them. Each folder given is
 * made absolute against the current directory before it is stored.
 */
#include "installer/befehlszeile.h"

#include <QDir>

namespace {

// Relative names resolve against the process's current folder, and cleanPath folds ".", ".." and
// doubled separators: "../x/" run from /home/u/melv becomes /home/u/x.
std::string Absolut(const std::string& pfad) {
    return QDir::cleanPath(QDir::current().absoluteFilePath(QString::fromStdString(pfad)))
        .toStdString();
}

} // namespace

std::string Aufruf() {
    return "Aufruf: melv-install --quelle ORDNER --programm ORDNER [--tex ORDNER] "
           "[--ohne-objekte]\n"
           "       melv-install --help\n"
           "Ohne Argumente öffnet sich der Dialog \"Melvora Installation\".\n"
           "  --quelle ORDNER    der Ordner mit melv26.zip (und mv_musix.zip, mv_tdoc.zip)\n"
           "  --programm ORDNER  wohin Melvora kommt, etwa ~/melv\n"
           "  --tex ORDNER       der eigene TeX-Baum für Makros und Handbuch, etwa ~/texmf\n"
           "  --ohne-objekte     keine Menüeinträge und Dateitypen anlegen\n";
}

std::optional<INSTALLATION> LiesBefehlszeile(const std::vector<std::string>& argumente,
                                             const INSTALLATION& vorschlag, std::string& fehler) {
    // Source and program folders are cleared, so a missing option is caught after the loop instead
    // of falling back to a proposed folder.
    INSTALLATION installation = vorschlag;
    installation.quelle.clear();
    installation.programm.clear();
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        if (a == "--ohne-objekte") {
            installation.objekte = false;
            continue;
        }
        std::string* ziel = a == "--quelle"     ? &installation.quelle
                            : a == "--programm" ? &installation.programm
                            : a == "--tex"      ? &installation.tex
                                                : nullptr;
        if (!ziel) {
            fehler = "Unbekanntes Argument: " + a;
            return std::nullopt;
        }
        // The value is the next argument; the ++i below consumes it so the loop does not read it
        // again as an option.
        if (i + 1 >= argumente.size() || argumente[i + 1].empty()) {
            fehler = a + " braucht einen Ordner.";
            return std::nullopt;
        }
        *ziel = Absolut(argumente[++i]);
        // Giving --tex turns on both the manual and the macros; without it both keep the
        // proposal's values.
        if (a == "--tex") installation.dokumentation = installation.musixtex = true;
    }
    // Checked only after the loop, so options may come in any order; a repeated option keeps its
    // last value.
    if (installation.quelle.empty() || installation.programm.empty()) {
        fehler = "--quelle und --programm sind nötig.";
        return std::nullopt;
    }
    return installation;
}
