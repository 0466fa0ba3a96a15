/*
 * Declares one reader and one writer for each record. The records go through HoleIniRecord and
 * SchreibeIniRecord; the container value goes through HoleIni and SchreibeIni directly. Most
 * writers take an optional open profile that defaults to null, meaning the profile is opened and
 * closed for that call. Among the readers, only the directory reader takes a profile.
 */
#pragma once

// One reading and one writing function per settings record. A reading function fills the
// caller's record with the defaults overlaid by what is stored; it returns false, leaving the
// record untouched, only when the profile cannot be opened.

#include "platform/fenster.h"
#include "settings/dynamik.h"
#include "settings/graphikedit_record.h"
#include "settings/inifile.h"
#include "settings/kanal_einst.h"
#include "settings/layout_records.h"
#include "settings/midiimport_record.h"
#include "settings/playini_records.h"
#include "settings/texoptio_records.h"
#include "settings/verzeichnisse.h"

#include <cstdint>

bool HoleIniVerzeichnisse(FENSTER fenster, VERZEICHNISSE& record, INIPROFIL* profil = nullptr);
bool SchreibeIniVerzeichnisse(FENSTER fenster, const VERZEICHNISSE& record,
                              INIPROFIL* profil = nullptr);
// Readers without a profile parameter, like this one, open and close MELV.INI on each call.
bool HoleIniLayout(FENSTER fenster, LAYOUT& record);
bool SchreibeIniLayout(FENSTER fenster, const LAYOUT& record, INIPROFIL* profil = nullptr);
bool HoleIniSysteme(FENSTER fenster, SYSTEME& record);
bool SchreibeIniSysteme(FENSTER fenster, const SYSTEME& record, INIPROFIL* profil = nullptr);
bool HoleIniMusicTeX(FENSTER fenster, MUSICTEX& record);
bool SchreibeIniMusicTeX(FENSTER fenster, const MUSICTEX& record, INIPROFIL* profil = nullptr);
bool HoleIniNotenAbstand(FENSTER fenster, NOTENABSTAND& record);
bool SchreibeIniNotenAbstand(FENSTER fenster, const NOTENABSTAND& record,
                             INIPROFIL* profil = nullptr);
bool HoleIniKanaele(FENSTER fenster, KANAL_EINST& record);
bool SchreibeIniKanaele(FENSTER fenster, const KANAL_EINST& record, INIPROFIL* profil = nullptr);
bool HoleIniDynamik(FENSTER fenster, DYNAMIK& record);
bool SchreibeIniDynamik(FENSTER fenster, const DYNAMIK& record, INIPROFIL* profil = nullptr);
bool HoleIniGraphikEdit(FENSTER fenster, GRAPHIKEDIT& record);
// No profile parameter, so each write opens and rewrites the profile on its own.
bool SchreibeIniGraphikEdit(FENSTER fenster, const GRAPHIKEDIT& record);
// geraet selects a per-device record. Any int is turned into a key, so the reader and the writer
// must pass the same number.
bool HoleIniPlayINI(FENSTER fenster, PLAYINI& record, int geraet);
bool SchreibeIniPlayINI(FENSTER fenster, const PLAYINI& record, int geraet);
bool HoleIniPauseAbspielen(FENSTER fenster, PAUSEABSPIELEN& record);
bool SchreibeIniPauseAbspielen(FENSTER fenster, const PAUSEABSPIELEN& record,
                               INIPROFIL* profil = nullptr);
bool HoleIniMIDIImport(FENSTER fenster, MIDIIMPORT& record);
bool SchreibeIniMIDIImport(FENSTER fenster, const MIDIIMPORT& record, INIPROFIL* profil = nullptr);
bool HoleIniPausen(FENSTER fenster, MIDIIMPORT& record);
bool SchreibeIniPausen(FENSTER fenster, const MIDIIMPORT& record, INIPROFIL* profil = nullptr);
bool HoleIniSichern(FENSTER fenster, SICHERN& record);
bool SchreibeIniSichern(FENSTER fenster, const SICHERN& record, INIPROFIL* profil = nullptr);
bool HoleIniRecall(FENSTER fenster, RECALL& record);
bool SchreibeIniRecall(FENSTER fenster, const RECALL& record, INIPROFIL* profil = nullptr);
// Returns true once the profile could be opened, whatever the profile held for this record.
bool HoleIniRTMidi(FENSTER fenster, PROG_PAR& record);
bool SchreibeIniRTMidi(FENSTER fenster, const PROG_PAR& record, INIPROFIL* profil = nullptr);
// The value is read over the caller's own, so a missing key leaves it as it was.
bool HoleIniContainer(FENSTER fenster, uint32_t& wert);
bool SchreibeIniContainer(FENSTER fenster, uint32_t wert);
