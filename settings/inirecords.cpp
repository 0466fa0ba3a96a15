/*
 * Pairs each settings record with its profile key and its default record. A reader hands these to
 * HoleIniRecord, which first fills the caller's record with the default and then lays the stored
 * bytes over it; a writer stores the record's raw bytes under the same key. A call given an open
 * INIPROFIL works inside that profile. Without one, MELV.INI is opened and closed for that single
 * call.
 */
#include "settings/inirecords.h"

#include <string>

namespace {
// Only the container value uses this key; it has no default record (see HoleIniContainer).
constexpr const char* containerSchluessel = "MINI CONTAINER 2.0";
} // namespace

// The only reader in this file that takes an open profile, so directories can be read in the same
// opening as other records.
bool HoleIniVerzeichnisse(FENSTER fenster, VERZEICHNISSE& record, INIPROFIL* profil) {
    return HoleIniRecord(fenster, verzeichnisseSchluessel, record, StandardVerzeichnisse(), profil);
}
bool SchreibeIniVerzeichnisse(FENSTER fenster, const VERZEICHNISSE& record, INIPROFIL* profil) {
    return SchreibeIniRecord(fenster, verzeichnisseSchluessel, record, profil);
}

// A stored record shorter than LAYOUT overwrites only its leading bytes. With 98 stored bytes,
// textbreite and every field after it keep StandardLayout's values; a longer stored value is cut
// to 132 bytes.
bool HoleIniLayout(FENSTER fenster, LAYOUT& record) {
    return HoleIniRecord(fenster, layoutSchluessel, record, StandardLayout());
}
bool SchreibeIniLayout(FENSTER fenster, const LAYOUT& record, INIPROFIL* profil) {
    return SchreibeIniRecord(fenster, layoutSchluessel, record, profil);
}

bool HoleIniSysteme(FENSTER fenster, SYSTEME& record) {
    return HoleIniRecord(fenster, systemeSchluessel, record, StandardSysteme());
}
bool SchreibeIniSysteme(FENSTER fenster, const SYSTEME& record, INIPROFIL* profil) {
    return SchreibeIniRecord(fenster, systemeSchluessel, record, profil);
}

bool HoleIniMusicTeX(FENSTER fenster, MUSICTEX& record) {
    return HoleIniRecord(fenster, musicTeXSchluessel, record, StandardMusicTeX());
}
bool SchreibeIniMusicTeX(FENSTER fenster, const MUSICTEX& record, INIPROFIL* profil) {
    return SchreibeIniRecord(fenster, musicTeXSchluessel, record, profil);
}

bool HoleIniNotenAbstand(FENSTER fenster, NOTENABSTAND& record) {
    return HoleIniRecord(fenster, notenAbstandSchluessel, record, StandardNotenAbstand());
}
bool SchreibeIniNotenAbstand(FENSTER fenster, const NOTENABSTAND& record, INIPROFIL* profil) {
    return SchreibeIniRecord(fenster, notenAbstandSchluessel, record, profil);
}

// The channel defaults are built in the caller's record and the stored bytes laid over them,
// so the caller gets defaults plus stored data even when the profile cannot be opened.
bool HoleIniKanaele(FENSTER fenster, KANAL_EINST& record) {
    record = StandardKanalEinst();
    return HoleIni(fenster, kanaeleSchluessel, &record, sizeof record);
}
bool SchreibeIniKanaele(FENSTER fenster, const KANAL_EINST& record, INIPROFIL* profil) {
    return SchreibeIniRecord(fenster, kanaeleSchluessel, record, profil);
}

bool HoleIniDynamik(FENSTER fenster, DYNAMIK& record) {
    return HoleIniRecord(fenster, dynamikSchluessel, record, StandardDynamik());
}
bool SchreibeIniDynamik(FENSTER fenster, const DYNAMIK& record, INIPROFIL* profil) {
    return SchreibeIniRecord(fenster, dynamikSchluessel, record, profil);
}

bool HoleIniGraphikEdit(FENSTER fenster, GRAPHIKEDIT& record) {
    return HoleIniRecord(fenster, graphikEditSchluessel, record, StandardGraphikEdit());
}
// Takes no profile, so each call opens MELV.INI, stores the 64 bytes and writes the file back. It
// returns false when either the opening or the write-back fails.
bool SchreibeIniGraphikEdit(FENSTER fenster, const GRAPHIKEDIT& record) {
    return SchreibeIniRecord(fenster, graphikEditSchluessel, record);
}

namespace {
// Each device gets its own key: the common prefix followed by the device number in decimal, so
// device 2 and device 12 get distinct keys.
std::string PlayIniSchluessel(int geraet) {
    return playIniSchluessel + std::to_string(geraet);
}
} // namespace

bool HoleIniPlayINI(FENSTER fenster, PLAYINI& record, int geraet) {
    // The pointer from c_str stays valid for the whole call, because the temporary key string
    // lives until the end of the full expression.
    return HoleIniRecord(fenster, PlayIniSchluessel(geraet).c_str(), record, StandardPlayINI());
}
bool SchreibeIniPlayINI(FENSTER fenster, const PLAYINI& record, int geraet) {
    return SchreibeIniRecord(fenster, PlayIniSchluessel(geraet).c_str(), record);
}

bool HoleIniPauseAbspielen(FENSTER fenster, PAUSEABSPIELEN& record) {
    return HoleIniRecord(fenster, pauseAbspielenSchluessel, record, StandardPauseAbspielen());
}
bool SchreibeIniPauseAbspielen(FENSTER fenster, const PAUSEABSPIELEN& record, INIPROFIL* profil) {
    return SchreibeIniRecord(fenster, pauseAbspielenSchluessel, record, profil);
}

bool HoleIniMIDIImport(FENSTER fenster, MIDIIMPORT& record) {
    return HoleIniRecord(fenster, midiImportSchluessel, record, StandardMIDIImport());
}
bool SchreibeIniMIDIImport(FENSTER fenster, const MIDIIMPORT& record, INIPROFIL* profil) {
    return SchreibeIniRecord(fenster, midiImportSchluessel, record, profil);
}

// The rest computation keeps its own options in the import's record layout.
bool HoleIniPausen(FENSTER fenster, MIDIIMPORT& record) {
    // Under its own key, so saving the rest options never changes the import options, even though
    // both start from StandardMIDIImport.
    return HoleIniRecord(fenster, pausenSchluessel, record, StandardMIDIImport());
}
bool SchreibeIniPausen(FENSTER fenster, const MIDIIMPORT& record, INIPROFIL* profil) {
    return SchreibeIniRecord(fenster, pausenSchluessel, record, profil);
}

bool HoleIniSichern(FENSTER fenster, SICHERN& record) {
    return HoleIniRecord(fenster, sichernSchluessel, record, StandardSichern());
}
bool SchreibeIniSichern(FENSTER fenster, const SICHERN& record, INIPROFIL* profil) {
    return SchreibeIniRecord(fenster, sichernSchluessel, record, profil);
}

bool HoleIniRecall(FENSTER fenster, RECALL& record) {
    return HoleIniRecord(fenster, recallSchluessel, record, StandardRecall());
}
bool SchreibeIniRecall(FENSTER fenster, const RECALL& record, INIPROFIL* profil) {
    return SchreibeIniRecord(fenster, recallSchluessel, record, profil);
}

// The external player; while the profile holds none, the fluidsynth program.
bool HoleIniRTMidi(FENSTER fenster, PROG_PAR& record) {
    // Set before the opening, so a failed opening still leaves the defaults in the caller's
    // record.
    record = StandardRTMidi();
    INIPROFIL* profil = OeffneIni(fenster);
    if (!profil) return false;
    // With a profile given, HoleIni always returns true, so its result carries nothing here.
    HoleIniRecord(fenster, rtMidiSchluessel, record, StandardRTMidi(), profil);
    // Closing syncs the profile and reports a failed write itself; its result does not change the
    // return value.
    SchliesseIni(profil);
    return true;
}
bool SchreibeIniRTMidi(FENSTER fenster, const PROG_PAR& record, INIPROFIL* profil) {
    return SchreibeIniRecord(fenster, rtMidiSchluessel, record, profil);
}

// No default is set here: when the key is missing, wert keeps whatever the caller put in it. Its
// four bytes are stored in the machine's byte order.
bool HoleIniContainer(FENSTER fenster, uint32_t& wert) {
    return HoleIni(fenster, containerSchluessel, &wert, sizeof wert);
}
bool SchreibeIniContainer(FENSTER fenster, uint32_t wert) {
    return SchreibeIni(fenster, containerSchluessel, &wert, sizeof wert);
}
