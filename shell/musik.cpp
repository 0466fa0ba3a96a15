#include "shell/musik.h"

#include "platform/meldung.h"
#include "settings/inifile.h"

std::string DateiAusArgumenten(const std::vector<std::string>& argumente) {
    std::string zeile;
    for (const std::string& argument : argumente) zeile += (zeile.empty() ? "" : " ") + argument;
    size_t anfang = zeile.find_first_not_of(' ');
    if (anfang == std::string::npos) return {};
    zeile.erase(0, anfang);
    if (zeile.front() == '"') zeile.erase(0, 1);
    if (!zeile.empty() && zeile.back() == '"') zeile.pop_back();
    return zeile;
}

ERSTSTART PruefeErstenStart(FENSTER fenster) {
    INIPROFIL* profil = OeffneIni(fenster);
    if (!profil) return ERSTSTART::KeinProfil;
    bool vorhanden = IniSchluesselVorhanden(fenster, "MUSICTEX 2.5", profil) &&
                     IniSchluesselVorhanden(fenster, "RTMIDI 2.5", profil);
    SchliesseIni(profil);
    if (vorhanden) return ERSTSTART::Eingerichtet;
    Meldung(fenster, 605, MELDUNGSART::Information, KNOEPFE::Ok);
    return ERSTSTART::ErsterAufruf;
}
