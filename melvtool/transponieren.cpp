/*
 * The transponieren command takes a file and one semitone count between -maxHalbtoene and
 * maxHalbtoene. It runs TransponierenThread over every voice with that count and saves the score
 * through BearbeiteDatei. The --tonart switch is passed on as 1, otherwise 0.
 */
#include "tools/transponieren.h"
#include "melvtool/befehle.h"
#include "melvtool/werkzeugaufruf.h"

#include <cstdio>

namespace {

int Transponieren(const std::vector<std::string>& argumente) {
    auto aufruf = LiesWerkzeugAufruf(argumente, 1, {"--tonart"});
    // Only maxHalbtoene bounds the value here; the usage text states the range separately.
    auto halbtoene =
        aufruf ? GanzeZahl(aufruf->werte[0], -maxHalbtoene, maxHalbtoene) : std::nullopt;
    if (!halbtoene) {
        std::fprintf(stderr, "Aufruf: melvtool transponieren DATEI HALBTOENE [--tonart] "
                             "[-o AUSGABE]   (HALBTOENE von -12 bis 12)\n");
        return 2;
    }
    // This value reaches the tool as the ausgabeArt argument of BearbeiteAlleStimmen.
    const uint8_t tonart = aufruf->schalter.count("--tonart") ? 1 : 0;
    return BearbeiteDatei(*aufruf, [&](MVF& partitur) {
        return BearbeiteAlleStimmen(partitur, TransponierenThread, *halbtoene, tonart);
    });
}

BEFEHLS_EINTRAG eintrag({"transponieren", "transponieren DATEI HALBTOENE [--tonart] [-o AUSGABE]",
                         "transponiert alle Stimmen um HALBTOENE Halbtöne (--tonart: die "
                         "Vorzeichen wandern mit) und sichert die Partitur, ohne -o in DATEI",
                         &Transponieren});

} // namespace
