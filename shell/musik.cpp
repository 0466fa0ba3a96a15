/*
 * Helpers for starting up and saving: the file named on the command line, absolute file names, the
 * library path from the directory settings, the first-start check and the auto-save timer.
 */
#include "shell/musik.h"

#include "model/mvf.h"
#include "platform/meldung.h"
#include "platform/programmaufruf.h"
#include "platform/textfeld.h"
#include "settings/inidatei.h"
#include "settings/inifile.h"
#include "settings/inirecords.h"
#include "shell/datei.h"

#include <QFileInfo>

#include <algorithm>

std::string DateiAusArgumenten(const std::vector<std::string>& argumente) {
    std::string zeile;
    // Joining with spaces rebuilds a name that the command line split at its spaces. Example:
    // {"\"Mein", "Lied.mvf\""} gives "Mein Lied.mvf" once the quotes are removed.
    for (const std::string& argument : argumente) zeile += (zeile.empty() ? "" : " ") + argument;
    size_t anfang = zeile.find_first_not_of(' ');
    // Empty arguments, or arguments of spaces only, give an empty name.
    if (anfang == std::string::npos) return {};
    zeile.erase(0, anfang);
    // At most one quote is removed from each end.
    if (zeile.front() == '"') zeile.erase(0, 1);
    if (!zeile.empty() && zeile.back() == '"') zeile.pop_back();
    return zeile;
}

std::string AbsoluterDateiName(const std::string& name) {
    // An empty name stays empty instead of being resolved against the working folder.
    if (name.empty()) return name;
    return QFileInfo(QString::fromStdString(name)).absoluteFilePath().toStdString();
}

void SetzeDllVerzeichnis(FENSTER fenster) {
    VERZEICHNISSE verzeichnisse = StandardVerzeichnisse();
    HoleIniVerzeichnisse(fenster, verzeichnisse);
    SetzeBibliotheksPfad(HoleTextfeld(verzeichnisse.libPfad));
}

namespace {

bool ProgrammRecordsVorhanden(FENSTER fenster, INIPROFIL* profil) {
    return IniSchluesselVorhanden(fenster, musicTeXSchluessel, profil) &&
           IniSchluesselVorhanden(fenster, rtMidiSchluessel, profil);
}

} // namespace

bool ErsterStartStehtBevor() {
    // No INI path yet counts as a first start. An INI file that cannot be opened does not.
    if (HoleIniDateiPfad().empty()) return true;
    INIPROFIL* profil = OeffneIni(nullptr);
    if (!profil) return false;
    const bool vorhanden = ProgrammRecordsVorhanden(nullptr, profil);
    SchliesseIni(profil);
    return !vorhanden;
}

ERSTSTART PruefeErstenStart(FENSTER fenster) {
    INIPROFIL* profil = OeffneIni(fenster);
    if (!profil) return ERSTSTART::KeinProfil;
    const bool vorhanden = ProgrammRecordsVorhanden(fenster, profil);
    SchliesseIni(profil);
    // The library path is set only when both program records exist. Otherwise message 605 is
    // shown.
    if (vorhanden) {
        SetzeDllVerzeichnis(fenster);
        return ERSTSTART::Eingerichtet;
    }
    Meldung(fenster, 605, MELDUNGSART::Information, KNOEPFE::Ok);
    return ERSTSTART::ErsterAufruf;
}

void AutoSichern(FENSTER fenster, MVF& partitur, DATEIBEFEHLE& datei) {
    PARTITURSICHT* sicht = partitur.HoleSicht();
    // The timer is stopped first. An unmodified score returns without restarting it, and so does a
    // successful save.
    sicht->StoppeTimer(autoSichernTimer);
    if (!partitur.IstVeraendert()) return;
    SICHERN sichern = StandardSichern();
    HoleIniSichern(fenster, sichern);
    bool sichernJa = !sichern.bestaetigen ||
                     Meldung(fenster, 557, MELDUNGSART::Frage, KNOEPFE::JaNein) == ANTWORT::Ja;
    if (sichernJa && datei.Sichere(fenster, partitur) == SICHERUNG::Gesichert) return;
    // A refused, cancelled or failed save restarts the timer. Example: 0 minutes becomes 1 (60000
    // ms) and 300 becomes 240 (14400000 ms).
    uint32_t minuten = std::clamp<uint32_t>(sichern.minuten, 1, 240);
    sicht->StarteTimer(autoSichernTimer, minuten * 60000u);
}
