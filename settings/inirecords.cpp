#include "settings/inirecords.h"

#include <string>

bool HoleIniVerzeichnisse(FENSTER fenster, VERZEICHNISSE& record, INIPROFIL* profil) {
    return HoleIniRecord(fenster, "VERZEICHNISSE 2.0", record, StandardVerzeichnisse(), profil);
}
bool SchreibeIniVerzeichnisse(FENSTER fenster, const VERZEICHNISSE& record, INIPROFIL* profil) {
    return SchreibeIniRecord(fenster, "VERZEICHNISSE 2.0", record, profil);
}

bool HoleIniLayout(FENSTER fenster, LAYOUT& record) {
    return HoleIniRecord(fenster, "LAYOUT 2.5", record, StandardLayout());
}
bool SchreibeIniLayout(FENSTER fenster, const LAYOUT& record, INIPROFIL* profil) {
    return SchreibeIniRecord(fenster, "LAYOUT 2.5", record, profil);
}

bool HoleIniSysteme(FENSTER fenster, SYSTEME& record) {
    return HoleIniRecord(fenster, "SYSTEME 2.0", record, StandardSysteme());
}
bool SchreibeIniSysteme(FENSTER fenster, const SYSTEME& record, INIPROFIL* profil) {
    return SchreibeIniRecord(fenster, "SYSTEME 2.0", record, profil);
}

bool HoleIniMusicTeX(FENSTER fenster, MUSICTEX& record) {
    return HoleIniRecord(fenster, "MUSICTEX 2.5", record, StandardMusicTeX());
}
bool SchreibeIniMusicTeX(FENSTER fenster, const MUSICTEX& record, INIPROFIL* profil) {
    return SchreibeIniRecord(fenster, "MUSICTEX 2.5", record, profil);
}

bool HoleIniNotenAbstand(FENSTER fenster, NOTENABSTAND& record) {
    return HoleIniRecord(fenster, "NOTENABSTAND 2.5", record, StandardNotenAbstand());
}
bool SchreibeIniNotenAbstand(FENSTER fenster, const NOTENABSTAND& record, INIPROFIL* profil) {
    return SchreibeIniRecord(fenster, "NOTENABSTAND 2.5", record, profil);
}

// The channel defaults are built in the caller's record and the stored bytes laid over them,
// so the caller gets defaults plus stored data even when the profile cannot be opened.
bool HoleIniKanaele(FENSTER fenster, KANAL_EINST& record) {
    record = StandardKanalEinst();
    return HoleIni(fenster, "KANAL EINSTELLUNGEN 2.0", &record, sizeof record);
}
bool SchreibeIniKanaele(FENSTER fenster, const KANAL_EINST& record, INIPROFIL* profil) {
    return SchreibeIniRecord(fenster, "KANAL EINSTELLUNGEN 2.0", record, profil);
}

bool HoleIniDynamik(FENSTER fenster, DYNAMIK& record) {
    return HoleIniRecord(fenster, "DYNAMIK 2.0", record, StandardDynamik());
}
bool SchreibeIniDynamik(FENSTER fenster, const DYNAMIK& record, INIPROFIL* profil) {
    return SchreibeIniRecord(fenster, "DYNAMIK 2.0", record, profil);
}

bool HoleIniGraphikEdit(FENSTER fenster, GRAPHIKEDIT& record) {
    return HoleIniRecord(fenster, "GRAPHIKEDIT EINSTELLUNGEN 2.6", record, StandardGraphikEdit());
}
bool SchreibeIniGraphikEdit(FENSTER fenster, const GRAPHIKEDIT& record) {
    return SchreibeIniRecord(fenster, "GRAPHIKEDIT EINSTELLUNGEN 2.6", record);
}

namespace {
std::string PlayIniSchluessel(int geraet) {
    return "MMPM PLAY 2.5 DEVICE " + std::to_string(geraet);
}
} // namespace

bool HoleIniPlayINI(FENSTER fenster, PLAYINI& record, int geraet) {
    return HoleIniRecord(fenster, PlayIniSchluessel(geraet).c_str(), record, StandardPlayINI());
}
bool SchreibeIniPlayINI(FENSTER fenster, const PLAYINI& record, int geraet) {
    return SchreibeIniRecord(fenster, PlayIniSchluessel(geraet).c_str(), record);
}

bool HoleIniPauseAbspielen(FENSTER fenster, PAUSEABSPIELEN& record) {
    return HoleIniRecord(fenster, "PAUSE ABSPIELEN 2.5", record, StandardPauseAbspielen());
}
bool SchreibeIniPauseAbspielen(FENSTER fenster, const PAUSEABSPIELEN& record, INIPROFIL* profil) {
    return SchreibeIniRecord(fenster, "PAUSE ABSPIELEN 2.5", record, profil);
}

bool HoleIniMIDIImport(FENSTER fenster, MIDIIMPORT& record) {
    return HoleIniRecord(fenster, "MIDI IMPORT 2.02", record, StandardMIDIImport());
}
bool SchreibeIniMIDIImport(FENSTER fenster, const MIDIIMPORT& record, INIPROFIL* profil) {
    return SchreibeIniRecord(fenster, "MIDI IMPORT 2.02", record, profil);
}

// The rest computation keeps its own options in the import's record layout.
bool HoleIniPausen(FENSTER fenster, MIDIIMPORT& record) {
    return HoleIniRecord(fenster, "PAUSEN 2.5", record, StandardMIDIImport());
}
bool SchreibeIniPausen(FENSTER fenster, const MIDIIMPORT& record, INIPROFIL* profil) {
    return SchreibeIniRecord(fenster, "PAUSEN 2.5", record, profil);
}

bool HoleIniSichern(FENSTER fenster, SICHERN& record) {
    return HoleIniRecord(fenster, "SICHERN 2.02", record, StandardSichern());
}
bool SchreibeIniSichern(FENSTER fenster, const SICHERN& record, INIPROFIL* profil) {
    return SchreibeIniRecord(fenster, "SICHERN 2.02", record, profil);
}

bool HoleIniRecall(FENSTER fenster, RECALL& record) {
    return HoleIniRecord(fenster, "RECALL 2.5", record, StandardRecall());
}
bool SchreibeIniRecall(FENSTER fenster, const RECALL& record, INIPROFIL* profil) {
    return SchreibeIniRecord(fenster, "RECALL 2.5", record, profil);
}

// The external player; while the profile holds none, the fluidsynth program.
bool HoleIniRTMidi(FENSTER fenster, PROG_PAR& record) {
    INIPROFIL* profil = OeffneIni(fenster);
    if (!profil) return false;
    HoleIniRecord(fenster, "RTMIDI 2.5", record, StandardRTMidi(), profil);
    SchliesseIni(profil);
    return true;
}
bool SchreibeIniRTMidi(FENSTER fenster, const PROG_PAR& record, INIPROFIL* profil) {
    return SchreibeIniRecord(fenster, "RTMIDI 2.5", record, profil);
}

bool HoleIniContainer(FENSTER fenster, uint32_t& wert) {
    return HoleIni(fenster, "MINI CONTAINER 2.0", &wert, sizeof wert);
}
bool SchreibeIniContainer(FENSTER fenster, uint32_t wert) {
    return SchreibeIni(fenster, "MINI CONTAINER 2.0", &wert, sizeof wert);
}
