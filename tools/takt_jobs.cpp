#include "tools/takt_jobs.h"

#include "model/ausgabe.h"
#include "tools/takt.h"
#include "tools/werkzeug.h"

namespace {

bool AufAuswahl(FENSTER fenster, MVF& partitur, Bearbeiten::FUNKTION funktion) {
    auto ausgabe = WerkzeugAusgabe(fenster, partitur);
    return ausgabe && BearbeiteWerkzeug(fenster, *ausgabe, funktion);
}

} // namespace

bool TaktThread(Bearbeiten& job) {
    return BearbeiteStimmen(job, NotenMitTaktstrichen);
}

bool TaktLoeschenThread(Bearbeiten& job) {
    return BearbeiteStimmen(job, NotenOhneTaktstriche);
}

bool TaktstricheAusrechnen(FENSTER fenster, MVF& partitur) {
    return AufAuswahl(fenster, partitur, TaktThread);
}

bool TaktstricheLoeschen(FENSTER fenster, MVF& partitur) {
    return AufAuswahl(fenster, partitur, TaktLoeschenThread);
}
