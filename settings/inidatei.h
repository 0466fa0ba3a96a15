#pragma once

#include <string>

// The profile folder remembered per user ("INI DATEI 2.02"); empty when none is. The installer
// writes it, melv asks for it when it is missing.
std::string HoleIniDateiPfad();
void SchreibeIniDateiPfad(const std::string& ordner);
