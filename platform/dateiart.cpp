/*
 * Classifies a path with stat, which follows links and opens nothing, so a FIFO or device is
 * recognised before any attempt to read it. It also words the message about such a file.
 */
#include "platform/dateiart.h"

#include <sys/stat.h>

DATEIART HoleDateiArt(const std::string& pfad, std::int64_t* groesse) {
    struct stat daten {};
    // An empty path or any failure of stat counts as missing; `groesse` is written only for a
    // plain file.
    if (pfad.empty() || ::stat(pfad.c_str(), &daten) != 0) return DATEIART::Fehlt;
    if (S_ISDIR(daten.st_mode)) return DATEIART::Ordner;
    if (!S_ISREG(daten.st_mode)) return DATEIART::Sonderdatei;
    if (groesse) *groesse = static_cast<std::int64_t>(daten.st_size);
    return DATEIART::Datei;
}

std::string SonderdateiText(const std::string& was, const std::string& pfad) {
    return was + " „" + pfad +
           "“ ist keine gewöhnliche Datei (etwa eine Pipe oder ein Gerät) und wird nicht gelesen.";
}
