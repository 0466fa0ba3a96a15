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
};

// profilNummer of a record whose program the user has written himself.
constexpr uint16_t benutzerdefiniert = 255;

// The built-in profiles of a role (PROG_PAR::art), in the order of their stored indices:
// emTeX and OS/2TeX first, TeX Live after them. Empty for an unknown role.
std::span<const PROGRAMMPROFIL> HoleProgrammProfile(int32_t art);

// Index of the role's first TeX Live profile, the one melv starts with.
uint16_t TeXLiveProfil(int32_t art);

// Fills name, program, parameter line and session type of `record` from its built-in
// profile, programs of emTeX and OS/2TeX below the TeX directory of `verzeichnisse`. A
// user-defined record, or one whose index its role does not have, stays as it is.
void SetzeTeXProgramme(PROG_PAR& record, const VERZEICHNISSE& verzeichnisse);

// The entries of a program page's profile list: the role's profiles and "Benutzerdefiniert".
std::vector<std::string> ProfilListe(int32_t art);

// The list entry that shows `profilNummer`; the last one ("Benutzerdefiniert") for 255 and
// for indices the role does not have.
int ProfilListenEintrag(const PROG_PAR& record);

// The printer ports of the printer pages, by PROG_PAR::port.
std::span<const char* const> DruckerPorts();
