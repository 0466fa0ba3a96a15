#include "tools/abstaende.h"

#include "model/ausgabe.h"
#include "tools/takt_jobs.h"
#include "tools/werkzeug.h"
#include "tools/zeitwert.h"

std::vector<NOTE> NotenAbstaendeKorrigiert(std::span<const NOTE> noten) {
    std::vector<NOTE> neu(noten.begin(), noten.end());
    int32_t offenZaehler = 0, offenNenner = 1;
    for (size_t i = 0; i < neu.size(); ++i) {
        NOTE& eintrag = neu[i];
        if (eintrag.typ() == TYP_LIEDTEXT) {
            eintrag.abstandZaehler(0);
            eintrag.abstandNenner(1);
        } else if (eintrag.abstandZaehler() != 0 || (i > 0 && neu[i - 1].typ() == TYP_LIEDTEXT)) {
            eintrag.abstandZaehler(static_cast<uint16_t>(offenZaehler));
            eintrag.abstandNenner(static_cast<uint16_t>(offenNenner));
            offenZaehler = 0, offenNenner = 1;
        }
        if (eintrag.IstNoteOderPause()) LaengenBruch(eintrag, offenZaehler, offenNenner);
    }
    return neu;
}

bool NotenAbstaendeKorrigierenThread(Bearbeiten& job) {
    return BearbeiteStimmen(job, [](std::span<const NOTE> noten, const Bearbeiten&) {
        return UMBAUERGEBNIS{NotenAbstaendeKorrigiert(noten), {}};
    });
}

bool NotenAbstaendeKorrigieren(FENSTER fenster, MVF& partitur) {
    auto ausgabe = WerkzeugAusgabe(fenster, partitur);
    if (!ausgabe) return false;
    BearbeiteWerkzeug(fenster, *ausgabe, NotenAbstaendeKorrigierenThread);
    BearbeiteWerkzeug(fenster, *ausgabe, TaktThread);
    return true;
}
