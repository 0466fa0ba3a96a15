/*
 * Builds the default records: directories below HeimPfad()/melv plus the program's data folder and
 * /usr, save options, and an empty list of recent files.
 */
#include "settings/verzeichnisse.h"

#include "platform/pfade.h"

#include <cstring>
#include <string>

namespace {
void Kopiere(char (&ziel)[260], const std::string& quelle) {
    // Copies at most 259 bytes; the last byte stays NUL from the zeroed record, so a longer path
    // is cut but stays terminated.
    std::strncpy(ziel, quelle.c_str(), sizeof ziel - 1);
}
} // namespace

VERZEICHNISSE StandardVerzeichnisse() {
    VERZEICHNISSE v{};
    const std::string melv = HeimPfad() + "/melv";
    Kopiere(v.programmPfad, ProgrammDatenPfad());
    Kopiere(v.notenPfad, melv + "/MVF2");
    Kopiere(v.imExportPfad, melv + "/IMPEXP");
    Kopiere(v.tempPfad, melv + "/TEMP");
    Kopiere(v.texPfad, melv + "/TEX");
    Kopiere(v.musixtexPfad, "/usr");
    return v;
}

SICHERN StandardSichern() {
    return SICHERN{1, 1, 15, 1};
}

RECALL StandardRecall() {
    return RECALL{};
}
