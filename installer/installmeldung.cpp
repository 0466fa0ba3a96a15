/*
 * Adapts message display for the installer: number 599 gets the installer's own text, then the
 * message goes to the wrapped display when there is one. Otherwise it is printed to stderr and
 * answered without asking anyone.
 */
#include "installer/installmeldung.h"

#include "platform/texte.h"

#include <cstdio>

namespace {

std::string InstallationsText(int nummer, const std::string& text) {
    return nummer == 599 ? "Installation abgebrochen!" : text;
}

// Ok for a plain notice, No for a yes/no question, Abbruch for every other button set.
ANTWORT OhneBenutzer(KNOEPFE knoepfe) {
    switch (knoepfe) {
    case KNOEPFE::Ok:
        return ANTWORT::Ok;
    case KNOEPFE::JaNein:
        return ANTWORT::Nein;
    default:
        return ANTWORT::Abbruch;
    }
}

} // namespace

ANTWORT INSTALL_MELDUNGEN::Zeige(FENSTER besitzer, int nummer, const std::string& text,
                                 MELDUNGSART art, KNOEPFE knoepfe) {
    const std::string eigener = InstallationsText(nummer, text);
    if (weiter) return weiter->Zeige(besitzer, nummer, eigener, art, knoepfe);
    std::fprintf(stderr, "%s: %d %s\n", HoleText(30410).c_str(), nummer, eigener.c_str());
    return OhneBenutzer(knoepfe);
}
