#include "musicxml/export_befehl.h"

#include "model/ausgabe.h"
#include "model/exportdatei.h"
#include "musicxml/export.h"
#include "tools/werkzeug.h"

#include <string>

// The export takes moments even for the largest scores, so it runs without a progress dialog.
bool MusicXmlExportieren(FENSTER fenster, MVF& partitur, bool ausDemBaum) {
    std::unique_ptr<AUSGABE> ausgabe = AusgabeAuswahl(fenster, partitur, ausDemBaum);
    if (!ausgabe) return false;
    static std::string gemerkt;
    const auto gewaehlt = FrageExportDatei(fenster, gemerkt, "*.musicxml", ".musicxml");
    if (!gewaehlt) return false;
    ausgabe->name = *gewaehlt;
    std::vector<std::string> geschrieben;
    return ExportiereMusicXml(*ausgabe, geschrieben);
}
