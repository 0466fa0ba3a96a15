/*
 * Hooks the bar-line computation and removal into the voice-by-voice job: each thread hands one
 * run, through an adapter, to BearbeiteStimmen, and each menu entry starts its thread over the
 * selection.
 */
#include "tools/takt_jobs.h"

#include "model/ausgabe.h"
#include "tools/takt.h"
#include "tools/werkzeug.h"

namespace {

// False when no AUSGABE comes back for the selection, otherwise whatever the job itself returns.
bool AufAuswahl(FENSTER fenster, MVF& partitur, Bearbeiten::FUNKTION funktion) {
    auto ausgabe = WerkzeugAusgabe(fenster, partitur);
    return ausgabe && BearbeiteWerkzeug(fenster, *ausgabe, funktion);
}

// The job's cancel flag becomes the run's cancel question, and the failure reason becomes user
// text, empty when done or cancelled.
template <TAKTERGEBNIS (*lauf)(std::span<const NOTE>, const ABBRUCHFRAGE&)>
UMBAUERGEBNIS AlsUmbau(std::span<const NOTE> noten, const Bearbeiten& job) {
    TAKTERGEBNIS ergebnis = lauf(noten, [&job] { return job.Abgebrochen(); });
    return {std::move(ergebnis.noten), TaktFehlerText(ergebnis.fehler)};
}

} // namespace

bool TaktThread(Bearbeiten& job) {
    return BearbeiteStimmen(job, AlsUmbau<NotenMitTaktstrichen>);
}

bool TaktLoeschenThread(Bearbeiten& job) {
    return BearbeiteStimmen(job, AlsUmbau<NotenOhneTaktstriche>);
}

bool TaktstricheAusrechnen(FENSTER fenster, MVF& partitur) {
    return AufAuswahl(fenster, partitur, TaktThread);
}

bool TaktstricheLoeschen(FENSTER fenster, MVF& partitur) {
    return AufAuswahl(fenster, partitur, TaktLoeschenThread);
}
