#pragma once

#include "platform/fenster.h"

#include <optional>
#include <string>

// Asks the user for the folder of the profile file. The window answers with its dialog,
// command-line runs and tests with a fixed folder.
class INIPFADFRAGE {
public:
    virtual ~INIPFADFRAGE() = default;
    virtual std::optional<std::string> FragePfad(FENSTER besitzer,
                                                 const std::string& vorschlag) = 0;
};

// nullptr restores the default, which takes the proposal and creates the folder.
void SetzeIniPfadFrage(INIPFADFRAGE* frage);
INIPFADFRAGE& HoleIniPfadFrage();
