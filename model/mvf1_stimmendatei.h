#pragma once

#include "model/mvf1.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The voice files beside a 1.x main file: its name without the extension, a dot and the
// voice's extension (Mvf1StimmenEndung), found whatever the case of the name.
class MVF1_STIMMENDATEIEN {
public:
    explicit MVF1_STIMMENDATEIEN(const std::string& hauptDatei);

    // The first `hoechstens` bytes of the voice file (`gekuerzt` tells whether there were
    // more); nothing when there is no such file or it cannot be read.
    std::optional<std::string> Lies(const std::string& endung, uint64_t hoechstens, bool& gekuerzt);

private:
    std::string Finde(const std::string& endung);
    void LiesVerzeichnis();

    std::string basis;
    bool verzeichnisGelesen = false;
    std::vector<std::string> namen;
};
