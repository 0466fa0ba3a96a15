#include "musicxml/export_befehl.h"

#include "model/ausgabe.h"
#include "musicxml/export.h"
#include "platform/dateiwahl.h"
#include "platform/pfade.h"
#include "platform/texte.h"
#include "settings/inirecords.h"
#include "tools/werkzeug.h"

#include <QFileInfo>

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
    return ordner + "/*.musicxml";
}

std::string MitEndung(std::string name) {
    if (QFileInfo(QString::fromStdString(name)).suffix().isEmpty()) name += ".musicxml";
    return name;
}

} // namespace

// The export takes moments even for the largest scores, so it runs without a progress dialog.
bool MusicXmlExportieren(FENSTER fenster, MVF& partitur, bool ausDemBaum) {
    std::unique_ptr<AUSGABE> ausgabe = AusgabeAuswahl(fenster, partitur, ausDemBaum);
    if (!ausgabe) return false;
    const auto gewaehlt = WaehleDatei(fenster, DATEIWAHL::ART::SichernAls, HoleText(titelExport),
                                      "*.musicxml", Anfang(fenster));
    if (!gewaehlt) return false;
    GemerkterName() = MitEndung(*gewaehlt);
    ausgabe->name = GemerkterName();
    std::vector<std::string> geschrieben;
    return ExportiereMusicXml(*ausgabe, geschrieben);
}
