#pragma once

#include "platform/druckerliste.h"
#include "platform/fenster.h"

class MVF;
class NOTIZBUCH;
class PROGRAMMSEITE;
class UMGEBUNGSSEITE;
class VERZEICHNISSEITE;
struct OPTIONSRECORDS;

#include <array>
#include <optional>

// What the lines of the options notebook's page table build their pages on: the notebook, its
// working records, and the pages that hear of changed directories.
struct OPTIONEN {
    NOTIZBUCH& buch;
    OPTIONSRECORDS& records;
    VERZEICHNISSEITE* verzeichnisse = nullptr;
    UMGEBUNGSSEITE* umgebung = nullptr;
    std::array<PROGRAMMSEITE*, 7> programme{};
    // CUPS is asked once for both printer pages; it may take seconds to answer
    std::optional<DRUCKERLISTE> drucker;
};

// "Einstellungen": the notebook of every system-wide setting, run modally over `besitzer`. It
// reads its records from the profile when it opens and writes them all back when it closes
// with OK, Escape or the close button; "Abbrechen" leaves the profile and the environment
// file as they were. On the first start it opens on the viewer's program page.
void ZeigeOptionen(FENSTER besitzer);

// The commands of the "Optionen" menu: 150 the notebook, 181 deleting the window positions
// (after asking), 182 the profile's folder.
void ClientWndProcOptionen(FENSTER fenster, int befehl, MVF* partitur);
