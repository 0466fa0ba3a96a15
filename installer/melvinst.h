#pragma once

#include "platform/fenster.h"
#include "settings/verzeichnisse.h"

#include <string>

class Bearbeiten;

// The TeX installation the settings are made for. emTeX and OS/2TeX remain for profiles
// written by them; on Linux only TeX Live can be chosen.
enum class TEXSYSTEM { emTeXInstallieren, emTeX, OS2TeX, TeXLive };

// The choices of the installation dialog.
struct INSTALLATION {
    std::string quelle;   // folder holding the distribution archives
    std::string programm; // program directory
    std::string tex;      // the user's TeX tree, for our macros and documentation
    bool installieren = true;
    bool konfigurieren = true;
    bool objekte = true;
    TEXSYSTEM texSystem = TEXSYSTEM::TeXLive;
    bool dokumentation = false;
    bool musixtex = false;
    FENSTER fenster = nullptr; // owner of the messages the unpacking shows
};

// What the dialog proposes: the installer's own folder as source when the archives lie there
// or in its "dist" (else the current folder), and the directories and TeX system of an existing profile, so that
// a repeated installation targets the folders in use; ~/melv, ~/texmf and TeX Live where no
// profile is known yet. A stored folder outside the user's home (the system's TeX tree, a
// build's data folder) is never proposed: the user could not or should not write there.
INSTALLATION VorschlagInstallation(FENSTER fenster);

// The source folder proposed by an installer that lies in `installerOrdner`.
std::string QuellVorschlag(const std::string& installerOrdner);

// Whether the unpacking job has anything to do for these choices.
bool EntpackenNoetig(const INSTALLATION& installation);

// The job function of the unpacking (Bearbeiten data: INSTALLATION).
bool EntpackeArchive(Bearbeiten& job);

// The directories the configuration writes for these choices.
VERZEICHNISSE InstallationsVerzeichnisse(const INSTALLATION& installation);

// Writes the profile folder into the user's settings, then the directories and the TeX
// program profiles into the profile there, and creates the directories. A profile in use in
// another folder is carried over first, so that its records (layout, staff systems, MIDI, the
// programs chosen) survive a new installation; the programs are preset only when the profile
// has none yet or the TeX system changes. False when the profile cannot be written.
bool Konfiguriere(FENSTER fenster, const INSTALLATION& installation);

// The whole installation: unpacking as a background job, configuring, desktop objects, and
// message 30402 at the end. False, with nothing configured, when the job failed or was
// cancelled; the choices may then be changed and the installation started again.
bool Installiere(FENSTER fenster, INSTALLATION installation);
