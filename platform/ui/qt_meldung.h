#pragma once

#include "platform/meldung.h"

#include <string>
#include <utility>

// Message boxes of the window system, titled "Melvora" (the installer's with its own title),
// with German buttons.
class QT_MELDUNGSANZEIGE : public MELDUNGSANZEIGE {
public:
    explicit QT_MELDUNGSANZEIGE(std::string titel = "Melvora") : titel(std::move(titel)) {}
    ANTWORT Zeige(FENSTER besitzer, int nummer, const std::string& text, MELDUNGSART art,
                  KNOEPFE knoepfe) override;

private:
    std::string titel;
};
