/*
 * Holds the INIPFADFRAGE in use. The default asks nobody: it takes the proposed folder and creates
 * it.
 */
#include "platform/inipfad.h"

#include "platform/pfade.h"

namespace {

class VORSCHLAG_NEHMEN : public INIPFADFRAGE {
public:
    std::optional<std::string> FragePfad(FENSTER, const std::string& vorschlag) override {
        // When ErstelleOrdner fails, the result is nothing, the same answer as a user cancelling
        // the dialog.
        if (!ErstelleOrdner(vorschlag)) return std::nullopt;
        return vorschlag;
    }
};

VORSCHLAG_NEHMEN vorschlagNehmen;
INIPFADFRAGE* aktuelleFrage = &vorschlagNehmen;

} // namespace

void SetzeIniPfadFrage(INIPFADFRAGE* frage) {
    aktuelleFrage = frage ? frage : &vorschlagNehmen;
}

INIPFADFRAGE& HoleIniPfadFrage() {
    return *aktuelleFrage;
}
