#pragma once

#include <optional>
#include <string>
#include <vector>

// A subcommand's arguments "DATEI [-o AUSGABE] [SCHALTER]" in any order.
struct DATEIAUFRUF {
    std::string datei;
    std::string ziel; // empty: no -o
    bool schalter = false;
};

// Nothing when the call is malformed: no file, two files, an unknown option, "-o" twice or
// without a name. `schalter` is the one switch the subcommand knows (empty: none).
std::optional<DATEIAUFRUF> LiesDateiAufruf(const std::vector<std::string>& argumente,
                                           const std::string& schalter = {});
