#include "midi/export.h"

#include "midi/midi_exp.h"
#include "model/ausgabe.h"
#include "model/exportdatei.h"
#include "model/mvf.h"
#include "platform/bearbeit.h"
#include "platform/textfeld.h"
#include "tools/werkzeug.h"

#include <sys/resource.h>
#include <unistd.h>

#include <memory>
#include <string>

namespace {

// The export yields the processor to everything the user does meanwhile.
void SenkePrioritaet() {
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
}

} // namespace

bool Export(FENSTER fenster, AUSGABE* ausgabe) {
    static std::string gemerkt;
    const auto gewaehlt = FrageExportDatei(fenster, gemerkt, "*.MID", ".mid");
    if (!gewaehlt) return false;
    ausgabe->name = *gewaehlt;
    return true;
}

bool MidiExport2Thread(Bearbeiten& job) {
    AUSGABE& ausgabe = job.Daten<AUSGABE>();
    const STUECK& stueck = ausgabe.partitur->HoleStueck();
    job.SetzeText(feldTitel, HoleTextfeldUtf8(stueck.titel));
    job.SetzeText(feldKomponist, HoleTextfeldUtf8(stueck.komponist));
    SenkePrioritaet();
    const bool fertig = Midi_Export(&ausgabe, &job);
    job.MeldeFortschritt(100);
    return fertig;
}

bool MidiExportieren(FENSTER fenster, MVF& partitur, uint8_t modus, bool ausDemBaum) {
    std::unique_ptr<AUSGABE> ausgabe = AusgabeAuswahl(fenster, partitur, ausDemBaum);
    if (!ausgabe) return false;
    ausgabe->ausgabeArt = modus;
    if (!Export(fenster, ausgabe.get())) return false;
    // Modal: the export reads the score without a lock, so nothing may change or close it
    // meanwhile. An export takes moments.
    Bearbeiten job(bearbeitDialog, iconMidi, MidiExport2Thread, ausgabe.get());
    return job.bearbeite(fenster);
}
