#include "melvtool/befehle.h"
#include "melvtool/dateiaufruf.h"
#include "model/ausgabe.h"
#include "model/mvf.h"
#include "model/mvf_datei.h"
#include "platform/meldung.h"
#include "tools/bearbeit.h"
#include "tools/takt_jobs.h"

#include <cstdio>
#include <memory>

namespace {

// Only a completely read score is written back: saving what survived a damaged file would
// throw away the rest of it.
int Takt(const std::vector<std::string>& argumente) {
    auto aufruf = LiesDateiAufruf(argumente, "--loeschen");
    if (!aufruf) {
        std::fprintf(stderr, "Aufruf: melvtool takt DATEI [--loeschen] [-o AUSGABE]\n");
        return 2;
    }
    MVF partitur(nullptr, nullptr);
    if (LiesPartitur(partitur, nullptr, aufruf->datei) != LESEERGEBNIS::Gelesen) return 1;

    auto ausgabe = std::make_unique<AUSGABE>();
    ausgabe->partitur = &partitur;
    MarkiereAlles(*ausgabe);
    Bearbeiten job(bearbeitDialog, iconWerkzeuge,
                   aufruf->schalter ? TaktLoeschenThread : TaktThread, ausgabe.get());
    if (!job.bearbeite(nullptr)) return 1;

    if (!aufruf->ziel.empty()) partitur.SetzeDateiName(aufruf->ziel);
    if (!partitur.Sichern()) {
        Meldung(nullptr, 558, MELDUNGSART::Fehler, KNOEPFE::Abbruch);
        return 1;
    }
    return 0;
}

BEFEHLS_EINTRAG eintrag({"takt", "takt DATEI [--loeschen] [-o AUSGABE]",
                         "berechnet die Taktstriche aller Stimmen (--loeschen: entfernt die "
                         "berechneten) und sichert die Partitur, ohne -o in DATEI",
                         &Takt});

} // namespace
