/*
 * The oktave command takes the file and one value OKTAVEN from -15 to 15. It then loads the score,
 * shifts every voice by that many octaves with OktaveThread and saves it through BearbeiteDatei.
 */
#include "tools/oktave.h"
#include "melvtool/befehle.h"
#include "melvtool/werkzeugaufruf.h"

#include <cstdio>

namespace {

int Oktave(const std::vector<std::string>& argumente) {
    auto aufruf = LiesWerkzeugAufruf(argumente, 1, {});
    // A failed argument read, a non-number or a value outside -15..15 all end as nothing here, and
    // all lead to the usage message.
    auto oktaven = aufruf ? GanzeZahl(aufruf->werte[0], -15, 15) : std::nullopt;
    if (!oktaven) {
        std::fprintf(stderr, "Aufruf: melvtool oktave DATEI OKTAVEN [-o AUSGABE]   "
                             "(OKTAVEN von -15 bis 15)\n");
        return 2;
    }
    // The lambda captures oktaven by reference; it runs inside BearbeiteDatei while oktaven is
    // still in scope.
    return BearbeiteDatei(*aufruf, [&](MVF& partitur) {
        return BearbeiteAlleStimmen(partitur, OktaveThread, *oktaven);
    });
}

BEFEHLS_EINTRAG eintrag({"oktave", "oktave DATEI OKTAVEN [-o AUSGABE]",
                         "verschiebt alle Noten aller Stimmen um OKTAVEN Oktaven (negativ: "
                         "abwärts) und sichert die Partitur, ohne -o in DATEI",
                         &Oktave});

} // namespace
