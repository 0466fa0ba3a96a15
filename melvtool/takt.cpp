#include "melvtool/befehle.h"
#include "model/ausgabe.h"
#include "model/mvf.h"
#include "model/mvf_datei.h"
#include "platform/meldung.h"
#include "tools/bearbeit.h"
#include "tools/takt_jobs.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace {

struct TAKTAUFRUF {
    std::string datei;
    std::string ziel; // empty: back into `datei`
    bool loeschen = false;
};

std::optional<TAKTAUFRUF> LiesAufruf(const std::vector<std::string>& argumente) {
    TAKTAUFRUF aufruf;
    for (size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        if (a == "--loeschen")
            aufruf.loeschen = true;
        else if (a == "-o" && i + 1 < argumente.size() && aufruf.ziel.empty())
            aufruf.ziel = argumente[++i];
        else if (a.empty() || a[0] == '-' || !aufruf.datei.empty())
            return std::nullopt;
        else
            aufruf.datei = a;
    }
    if (aufruf.datei.empty()) return std::nullopt;
    return aufruf;
}

// Only a completely read score is written back: saving what survived a damaged file would
// throw away the rest of it.
int Takt(const std::vector<std::string>& argumente) {
    auto aufruf = LiesAufruf(argumente);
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
                   aufruf->loeschen ? TaktLoeschenThread : TaktThread, ausgabe.get());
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
