#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One entry of a zip archive written by a test; `modus` is the Unix file type and permissions.
struct ZIP_EINTRAG {
    std::string name;
    std::string inhalt;
    uint32_t modus = 0100644;
};

// Writes an archive with these entries, names as given (also ones no packer would write).
bool SchreibeZip(const std::string& pfad, const std::vector<ZIP_EINTRAG>& eintraege);
