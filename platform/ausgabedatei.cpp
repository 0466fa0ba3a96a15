/*
 * Sorts an output path by HoleDateiArt into allowed or refused with a German reason, which
 * AusgabeErlaubt shows to the user; GleicheDatei compares device and inode numbers.
 */
#include "platform/ausgabedatei.h"

#include "platform/dateiart.h"
#include "platform/meldung.h"

#include <sys/stat.h>

std::string AusgabeHindernis(const std::string& pfad) {
    switch (HoleDateiArt(pfad)) {
    case DATEIART::Fehlt:
    case DATEIART::Datei:
        return {};
    case DATEIART::Ordner:
        return "„" + pfad + "“ ist ein Ordner; dorthin wird keine Datei geschrieben.";
    case DATEIART::Sonderdatei:
        // Falls through to the reason after the switch, which also answers any value not listed.
        break;
    }
    return "„" + pfad +
           "“ ist keine gewöhnliche Datei (etwa eine Pipe oder ein Gerät); dorthin wird nichts "
           "geschrieben.";
}

bool AusgabeErlaubt(FENSTER besitzer, const std::string& pfad) {
    const std::string hindernis = AusgabeHindernis(pfad);
    if (hindernis.empty()) return true;
    MeldungText(besitzer, hindernis, MELDUNGSART::Fehler, KNOEPFE::Abbruch);
    return false;
}

bool GleicheDatei(const std::string& a, const std::string& b) {
    struct stat x {
    }, y{};
    // If either name cannot be stat'ed, for instance because it does not exist, the answer is
    // false.
    return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev &&
           x.st_ino == y.st_ino;
}
