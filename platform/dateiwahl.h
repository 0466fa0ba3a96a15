#pragma once

#include "platform/fenster.h"

#include <optional>
#include <string>

// The standard file dialogs: the window shows real ones, tests answer with scripted names.
class DATEIWAHL {
public:
    enum class ART { Oeffnen, SichernAls };
    virtual ~DATEIWAHL() = default;
    // `filter` is a pattern such as "*.MVF", matched regardless of case; `anfang` is the file or
    // folder the dialog starts at. Nothing when the user cancels.
    virtual std::optional<std::string> Waehle(FENSTER besitzer, ART art, const std::string& titel,
                                              const std::string& filter,
                                              const std::string& anfang) = 0;
};

// nullptr restores the default, which has no window to ask and always cancels.
void SetzeDateiWahl(DATEIWAHL* wahl);

std::optional<std::string> WaehleDatei(FENSTER besitzer, DATEIWAHL::ART art,
                                       const std::string& titel, const std::string& filter,
                                       const std::string& anfang);
