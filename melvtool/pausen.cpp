#include "tools/pausen.h"
#include "melvtool/befehle.h"
#include "melvtool/werkzeugaufruf.h"
#include "settings/inirecords.h"

#include <cstdio>

namespace {

int Pausen(const std::vector<std::string>& argumente) {
    auto aufruf = LiesWerkzeugAufruf(argumente, 0, {});
    if (!aufruf) {
        std::fprintf(stderr, "Aufruf: melvtool pausen DATEI [-o AUSGABE]\n");
        return 2;
    }
    // Read before the tool runs: a broken profile is told once and its defaults serve, which
    // is no voice left as it was.
    MIDIIMPORT werte = StandardMIDIImport();
    HoleIniPausen(nullptr, werte);
    return BearbeiteDatei(*aufruf, [&werte](MVF& partitur) {
        return BearbeiteAlleStimmen(partitur, PausenThread,
                                    AlsWerkzeugParameter(ErlaubtePausen(werte)));
    });
}

BEFEHLS_EINTRAG eintrag({"pausen", "pausen DATEI [-o AUSGABE]",
                         "füllt die Lücken aller Stimmen mit Pausen der im Profil zulässigen "
                         "Werte und sichert die Partitur, ohne -o in DATEI",
                         &Pausen});

} // namespace
