#pragma once

#include "platform/fenster.h"

#include <cstddef>
#include <memory>
#include <string>

class QSettings;

// An open profile file (MELV.INI): binary records under keys of the group "MELVORA".
class INIPROFIL {
public:
    INIPROFIL(std::unique_ptr<QSettings> datei, FENSTER fenster);
    ~INIPROFIL();
    QSettings& Datei() { return *datei; }
    FENSTER Fenster() const { return fenster; }

private:
    std::unique_ptr<QSettings> datei;
    FENSTER fenster;
};

// Where the per-user settings file lies that remembers the profile's folder.
std::string BenutzerEinstellungsDatei();

// Opens the profile; asks for its folder when none is known. Gives nullptr when it cannot be
// opened, and says why the first time in a run (message 4400 or what is wrong with the file).
INIPROFIL* OeffneIni(FENSTER fenster);
// Writes what was changed; false, after an error message, when that failed.
bool SchliesseIni(INIPROFIL* profil);

// Asks for the profile folder, remembers it per user and copies it to `pfad` when given.
void IniPfadDlg(FENSTER fenster, std::string* pfad);

// Raw access to one key. Reading overwrites `puffer` from its start up to the smaller of the
// stored length and `laenge`; a missing key leaves it alone. Both are false when the profile
// could not be opened, writing also when it could not be written back. A null profile means:
// open and close it for this call.
bool HoleIni(FENSTER fenster, const char* schluessel, void* puffer, size_t laenge,
             INIPROFIL* profil = nullptr);
bool SchreibeIni(FENSTER fenster, const char* schluessel, const void* daten, size_t laenge,
                 INIPROFIL* profil = nullptr);

// Whether a key is stored; false also when the profile cannot be opened.
bool IniSchluesselVorhanden(FENSTER fenster, const char* schluessel, INIPROFIL* profil = nullptr);

// Deletes every stored window position in one opening of the profile.
bool LoescheIniPositionen(FENSTER fenster);

// Reads a record by the profile's rule: defaults first, the stored bytes over them. A profile
// that cannot be opened leaves the defaults for the run (and gives false): a record of zeros
// would be stored into scores and never typeset.
template <class RECORD>
bool HoleIniRecord(FENSTER fenster, const char* schluessel, RECORD& record, const RECORD& standard,
                   INIPROFIL* profil = nullptr) {
    record = standard;
    return HoleIni(fenster, schluessel, &record, sizeof record, profil);
}

template <class RECORD>
bool SchreibeIniRecord(FENSTER fenster, const char* schluessel, const RECORD& record,
                       INIPROFIL* profil = nullptr) {
    return SchreibeIni(fenster, schluessel, &record, sizeof record, profil);
}
