#include "midi/export.h"

#include "midi/midi_exp.h"
#include "model/ausgabe.h"
#include "model/mvf.h"
#include "platform/bearbeit.h"
#include "platform/dateiwahl.h"
#include "platform/meldung.h"
#include "platform/pfade.h"
#include "platform/texte.h"
#include "platform/textfeld.h"
#include "settings/inirecords.h"
#include "tools/werkzeug.h"

#include <sys/resource.h>
#include <unistd.h>

#include <memory>
#include <string>

namespace {

constexpr int titelExport = 606;

std::string& GemerkterName() {
    static std::string name;
    return name;
}

std::string Anfang(FENSTER fenster) {
    if (!GemerkterName().empty()) return GemerkterName();
    VERZEICHNISSE verzeichnisse = StandardVerzeichnisse();
    HoleIniVerzeichnisse(fenster, verzeichnisse);
    const std::string ordner = verzeichnisse.imExportPfad;
    ErstelleOrdner(ordner);
    return ordner + "/*.MID";
}

// The filter shows MIDI files only; a name typed without an extension gets the usual one.
std::string MitEndung(std::string name) {
    const size_t schnitt = name.find_last_of('/');
    const std::string letzter = name.substr(schnitt == std::string::npos ? 0 : schnitt + 1);
    if (letzter.find('.') == std::string::npos) name += ".mid";
    return name;
}

// The export yields the processor to everything the user does meanwhile.
void SenkePrioritaet() {
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
}

} // namespace

bool Export(FENSTER fenster, AUSGABE* ausgabe) {
    const auto gewaehlt = WaehleDatei(fenster, DATEIWAHL::ART::SichernAls, HoleText(titelExport),
                                      "*.MID", Anfang(fenster));
    if (!gewaehlt) return false;
    GemerkterName() = MitEndung(*gewaehlt);
    ausgabe->name = GemerkterName();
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
