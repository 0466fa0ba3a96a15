#pragma once

// The system-wide settings that the options notebook edits, as one set of working records,
// and the environment file that belongs to them.

#include "platform/fenster.h"
#include "settings/dynamik.h"
#include "settings/kanal_einst.h"
#include "settings/layout_records.h"
#include "settings/midiimport_record.h"
#include "settings/playini_records.h"
#include "settings/texoptio_records.h"
#include "settings/verzeichnisse.h"

#include <optional>
#include <string>

struct OPTIONSRECORDS {
    VERZEICHNISSE verzeichnisse;
    LAYOUT layout;
    NOTENABSTAND notenabstand;
    SYSTEME systeme;
    MUSICTEX musicTeX;
    KANAL_EINST kanaele;
    DYNAMIK dynamik;
    MIDIIMPORT midiImport;
    MIDIIMPORT pausen;
    PAUSEABSPIELEN pauseAbspielen;
    SICHERN sichern;
    PROG_PAR rtMidi;
};

// The defaults of every record, as a fresh profile gives them.
OPTIONSRECORDS StandardOptionen();

// Reads the twelve records, each by its own rule; a record the profile cannot give gets its
// defaults.
void LiesOptionen(FENSTER fenster, OPTIONSRECORDS& records);
// Writes the twelve records through one opening of the profile; false when it cannot be opened
// or written back (the latter with an error message).
bool SchreibeOptionen(FENSTER fenster, const OPTIONSRECORDS& records);

// The environment editor holds at most this many bytes.
constexpr std::size_t maxUmgebungsText = 2048;

// Where the generated environment file lies: TEXENV.DAT in the TeX output folder.
std::string UmgebungsDateiName(const VERZEICHNISSE& verzeichnisse);

// The generated environment file. For TeX Live (and for a LaTeX of the user's own) it only
// puts melv's macro folder and the TeX output folder on TEXINPUTS, with the trailing ":" that
// keeps TeX's own tree searched, and leaves PATH, HOME and everything else as inherited. For
// an emTeX LaTeX it holds the emTeX variables.
std::string ErzeugeUmgebungsText(const VERZEICHNISSE& verzeichnisse, const MUSICTEX& musicTeX);

enum class UMGEBUNGSDATEI { Gelesen, Fehlt, Unlesbar, ZuLang };

// Reads a user's environment file for the editor: at most maxUmgebungsText bytes. A longer
// file is not read at all, so that it is never cut short when written back.
UMGEBUNGSDATEI LiesUmgebungsText(const std::string& datei, std::string& text);

// Replaces the file with `text`; the default TeX output folder is made when it is missing.
// False when the file cannot be written or its name is no regular file.
bool SchreibeUmgebungsText(const std::string& datei, const std::string& text);

// Whether a folder the user typed exists; empty counts as existing (nothing was named).
bool OrdnerVorhanden(const std::string& pfad);
