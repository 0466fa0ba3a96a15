#pragma once

#include "platform/zwischenablage.h"

// The window system's clipboard, shared with other programs, under the MIME type
// "application/x-melvora-clipboard". May be used from worker threads.
class QT_ZWISCHENABLAGE : public ZWISCHENABLAGE {
public:
    static const char* const mimeTyp;

    bool Lege(const std::string& daten) override;
    std::optional<std::string> Hole() override;
    bool HatDaten() override;
};
