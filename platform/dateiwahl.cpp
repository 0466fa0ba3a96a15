/*
 * Routes file dialog requests to the installed DATEIWAHL. Until one is installed, or after
 * nullptr, KEINE_WAHL answers every request with nothing, as a cancel would.
 */
#include "platform/dateiwahl.h"

namespace {

class KEINE_WAHL : public DATEIWAHL {
public:
    std::optional<std::string> Waehle(FENSTER, ART, const std::string&, const std::string&,
                                      const std::string&) override {
        return std::nullopt;
    }
};

KEINE_WAHL keineWahl;
// Never null, since it falls back to the static default, so WaehleDatei calls it without a check.
DATEIWAHL* aktuelleWahl = &keineWahl;

} // namespace

void SetzeDateiWahl(DATEIWAHL* wahl) {
    aktuelleWahl = wahl ? wahl : &keineWahl;
}

std::optional<std::string> WaehleDatei(FENSTER besitzer, DATEIWAHL::ART art,
                                       const std::string& titel, const std::string& filter,
                                       const std::string& anfang) {
    return aktuelleWahl->Waehle(besitzer, art, titel, filter, anfang);
}
