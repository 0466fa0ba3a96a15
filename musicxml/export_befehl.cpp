#include "musicxml/export_befehl.h"

#include "model/ausgabe.h"
#include "model/exportdatei.h"
#include "model/mvf.h"
#include "musicxml/export.h"
#include "platform/bearbeit.h"
#include "platform/textfeld.h"
#include "tools/werkzeug.h"

#include <string>

namespace {

bool MusicXmlThread(Bearbeiten& job) {
    AUSGABE& ausgabe = job.Daten<AUSGABE>();
    const STUECK& stueck = ausgabe.partitur->HoleStueck();
    job.SetzeText(feldTitel, HoleTextfeldUtf8(stueck.titel));
    job.SetzeText(feldKomponist, HoleTextfeldUtf8(stueck.komponist));
    std::vector<std::string> geschrieben;
    const bool fertig = ExportiereMusicXml(ausgabe, geschrieben, &job);
    job.MeldeFortschritt(100);
    return fertig;
}

} // namespace

// Modal, as the MIDI export: the job reads the score without a lock, so nothing may change or
// close it meanwhile; the dialog shows the movement and offers to cancel.
bool MusicXmlExportieren(FENSTER fenster, MVF& partitur, bool ausDemBaum) {
    std::unique_ptr<AUSGABE> ausgabe = AusgabeAuswahl(fenster, partitur, ausDemBaum);
    if (!ausgabe) return false;
    static std::string gemerkt;
    const auto gewaehlt = FrageExportDatei(fenster, gemerkt, "*.musicxml", ".musicxml");
    if (!gewaehlt) return false;
    ausgabe->name = *gewaehlt;
    Bearbeiten job(bearbeitDialog, iconMidi, MusicXmlThread, ausgabe.get());
    return job.bearbeite(fenster);
}
