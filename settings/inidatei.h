#pragma once

#include <string>

// The profile folder remembered per user ("INI DATEI 2.02"); empty when none is. The installer
// writes it, melv asks for it when it is missing. Writing is refused, with a message, when the
// settings file is no regular file or holds more than Melvora's own keys.
std::string HoleIniDateiPfad();
bool SchreibeIniDateiPfad(const std::string& ordner);
