#pragma once

#include <optional>
#include <string>

// The system clipboard as the core sees it: one block of bytes under the program's private
// format, readable by every running copy of the program.
class ZWISCHENABLAGE {
public:
    virtual ~ZWISCHENABLAGE() = default;
    // Empties the clipboard and puts `daten` on it; false when the clipboard refused.
    virtual bool Lege(const std::string& daten) = 0;
    // The bytes of the private format; nothing when the clipboard holds none.
    virtual std::optional<std::string> Hole() = 0;
    virtual bool HatDaten() = 0;
};

// Installs the clipboard used by the program; nullptr restores the default, which keeps the
// data inside this process (command-line runs have no system clipboard).
void SetzeZwischenablage(ZWISCHENABLAGE* zwischenablage);
ZWISCHENABLAGE& HoleZwischenablage();
