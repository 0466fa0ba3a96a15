/*
 * Asks for the target of an export through a "save as" dialog. The dialog starts at the last name
 * chosen or, when there is none, at the pattern in the configured import/export folder, which is
 * created first. The chosen name, given the usual extension if it had none, is remembered in
 * `gemerkt` and returned.
 */
#include "model/exportdatei.h"

#include "platform/dateiwahl.h"
#include "platform/pfade.h"
#include "platform/texte.h"
#include "settings/inirecords.h"

namespace {

constexpr int titelExport = 606;

std::string Anfang(FENSTER fenster, const std::string& gemerkt, const std::string& muster) {
    if (!gemerkt.empty()) return gemerkt;
    VERZEICHNISSE verzeichnisse = StandardVerzeichnisse();
    HoleIniVerzeichnisse(fenster, verzeichnisse);
    const std::string ordner = verzeichnisse.imExportPfad;
    // The folder is created before the dialog opens so that its starting path exists.
    ErstelleOrdner(ordner);
    return ordner + "/" + muster;
}

// The filter shows one kind of file only; a name typed without an extension gets the usual one.
std::string MitEndung(std::string name, const std::string& endung) {
    const size_t schnitt = name.find_last_of('/');
    // Only the last path part is searched for a dot: "/a.b/lied" still gets the extension,
    // "/a/lied.mid" does not.
    const std::string letzter = name.substr(schnitt == std::string::npos ? 0 : schnitt + 1);
    if (letzter.find('.') == std::string::npos) name += endung;
    return name;
}

} // namespace

std::optional<std::string> FrageExportDatei(FENSTER fenster, std::string& gemerkt,
                                            const std::string& muster, const std::string& endung) {
    const auto gewaehlt = WaehleDatei(fenster, DATEIWAHL::ART::SichernAls, HoleText(titelExport),
                                      muster, Anfang(fenster, gemerkt, muster));
    if (!gewaehlt) return std::nullopt;
    // `gemerkt` changes only on a choice; a cancelled dialog keeps the previous name.
    gemerkt = MitEndung(*gewaehlt, endung);
    return gemerkt;
}
