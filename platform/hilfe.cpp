/*
 * Forwards help requests to the installed HILFEANZEIGE. With none installed, every request shows
 * nothing and returns false.
 */
#include "platform/hilfe.h"

namespace {
HILFEANZEIGE* aktuelleHilfe = nullptr;
}

void SetzeHilfeAnzeige(HILFEANZEIGE* anzeige) {
    aktuelleHilfe = anzeige;
}

bool HilfeVorhanden() {
    return aktuelleHilfe != nullptr;
}

bool HilfeMsg(HILFEMSG nachricht, int panel) {
    if (!aktuelleHilfe) return false;
    // Every message other than Index shows a panel; `panel` is ignored for the index.
    if (nachricht == HILFEMSG::Index)
        aktuelleHilfe->ZeigeIndex();
    else
        aktuelleHilfe->ZeigePanel(panel);
    return true;
}
