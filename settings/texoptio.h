#pragma once

#include "settings/texoptio_records.h"
#include "settings/verzeichnisse.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The TeX installations the built-in profiles are written for.
enum class TEXFAMILIE { emTeX, OS2TeX, TeXLive };

// A built-in program profile of one role.
struct PROGRAMMPROFIL {
    const char* name;
    const char* programm;
    const char* parameter;
    int32_t sitzungsTyp;
    TEXFAMILIE familie;
    // emTeX and OS/2TeX programs lie below the TeX directory; TeX Live programs and the
    // editors are found through PATH.
    bool imTeXVerzeichnis;
    // the profile a fresh profile file and the installer choose for the role
    bool vorgabe = false;
};

// profilNummer of a record whose program the user has written himself.
constexpr uint16_t benutzerdefiniert = 255;

// The built-in profiles of a role (PROG_PAR::art), in the order of their stored indices:
// emTeX and OS/2TeX first, TeX Live after them. Empty for an unknown role.
std::span<const PROGRAMMPROFIL> HoleProgrammProfile(int32_t art);

// Index of the role's first TeX Live profile.
uint16_t TeXLiveProfil(int32_t art);

// Index of the profile melv starts with: the one marked as such, else the first of TeX Live.
uint16_t VorgabeProfil(int32_t art);

// Whether the record uses a built-in profile of emTeX or OS/2TeX (programs of another system,
// kept only because a stored profile names them).
bool AltesProfil(const PROG_PAR& record);

// Fills name, program, parameter line and session type of `record` from its built-in
// profile, programs of emTeX and OS/2TeX below the TeX directory of `verzeichnisse`. A
// user-defined record, or one whose index its role does not have, stays as it is.
void SetzeTeXProgramme(PROG_PAR& record, const VERZEICHNISSE& verzeichnisse);

// The profiles a program page offers for `record`, by index: those of TeX Live with the role's
// default first, and before them the emTeX or OS/2TeX profile the record holds, if any. The
// others of those systems stay out of sight; their indices keep their meaning in the file.
std::vector<uint16_t> SichtbareProfile(const PROG_PAR& record);

// The entries of a program page's profile list: the names of `sichtbar` and
// "Benutzerdefiniert".
std::vector<std::string> ProfilListe(int32_t art, const std::vector<uint16_t>& sichtbar);

// The list entry that shows `profilNummer`; the last one ("Benutzerdefiniert") for 255 and
// for indices that are not listed.
int ProfilListenEintrag(const std::vector<uint16_t>& sichtbar, const PROG_PAR& record);

// The printer (CUPS destination) a TeX Live printer profile sends to; empty for the system's
// default printer and for every other profile.
std::string DruckerZiel(const PROG_PAR& record);
// Sends the printer profile "lp" to `ziel` (empty: the default printer); other profiles stay
// as they are. False for a name CUPS would not give a printer.
bool SetzeDruckerZiel(PROG_PAR& record, const std::string& ziel);
// Whether the record prints through lp, the one profile a printer can be chosen for.
bool DruecktUeberLp(const PROG_PAR& record);

// A way of starting a program (PROG_PAR::sitzungsTyp) as the program pages offer it. The
// numbers are those stored in every profile; the DOS types 324 and 327 are still read but
// no longer offered, as nothing here can run a DOS program.
struct SITZUNGSTYP {
    int32_t typ;
    const char* name;
    const char* erklaerung;
};
std::span<const SITZUNGSTYP> SitzungsTypen();

// The printer ports of the printer pages, by PROG_PAR::port.
std::span<const char* const> DruckerPorts();
