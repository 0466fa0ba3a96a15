/*
 * Registers the subcommand "abstaende", which reads one score, sets the spacing of every voice,
 * then computes its bar lines and saves it.
 */
#include "tools/abstaende.h"
#include "melvtool/befehle.h"
#include "melvtool/werkzeugaufruf.h"
#include "tools/takt_jobs.h"

#include <cstdio>

namespace {

int Abstaende(const std::vector<std::string>& argumente) {
    auto aufruf = LiesWerkzeugAufruf(argumente, 0, {});
    if (!aufruf) {
        std::fprintf(stderr, "Aufruf: melvtool abstaende DATEI [-o AUSGABE]\n");
        return 2;
    }
    // The bar-line pass runs only when the spacing pass returned true, since && stops at the first
    // false.
    return BearbeiteDatei(*aufruf, [](MVF& partitur) {
        return BearbeiteAlleStimmen(partitur, NotenAbstaendeKorrigierenThread) &&
               BearbeiteAlleStimmen(partitur, TaktThread);
    });
}

BEFEHLS_EINTRAG eintrag({"abstaende", "abstaende DATEI [-o AUSGABE]",
                         "setzt die Abstände aller Stimmen nach den Notenwerten neu, berechnet "
                         "die Taktstriche und sichert die Partitur, ohne -o in DATEI",
                         &Abstaende});

} // namespace
