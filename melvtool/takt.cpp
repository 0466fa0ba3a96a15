/*
 * The takt command runs TaktThread over every voice, or TaktLoeschenThread with --loeschen, and
 * saves the score through BearbeiteDatei, to the -o target when one is given.
 */
#include "melvtool/befehle.h"
#include "melvtool/werkzeugaufruf.h"
#include "tools/takt_jobs.h"

#include <cstdio>

namespace {

int Takt(const std::vector<std::string>& argumente) {
    // The file takes no values, and --loeschen is the only switch accepted.
    auto aufruf = LiesWerkzeugAufruf(argumente, 0, {"--loeschen"});
    if (!aufruf) {
        std::fprintf(stderr, "Aufruf: melvtool takt DATEI [--loeschen] [-o AUSGABE]\n");
        return 2;
    }
    const bool loeschen = aufruf->schalter.count("--loeschen") != 0;
    return BearbeiteDatei(*aufruf, [loeschen](MVF& partitur) {
        return BearbeiteAlleStimmen(partitur, loeschen ? TaktLoeschenThread : TaktThread);
    });
}

BEFEHLS_EINTRAG eintrag({"takt", "takt DATEI [--loeschen] [-o AUSGABE]",
                         "berechnet die Taktstriche aller Stimmen (--loeschen: entfernt die "
                         "berechneten) und sichert die Partitur, ohne -o in DATEI",
                         &Takt});

} // namespace
