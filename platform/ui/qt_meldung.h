#pragma once

#include "platform/meldung.h"

// Message boxes of the window system, titled "Melvora", with German buttons.
class QT_MELDUNGSANZEIGE : public MELDUNGSANZEIGE {
public:
    ANTWORT Zeige(FENSTER besitzer, int nummer, const std::string& text, MELDUNGSART art,
                  KNOEPFE knoepfe) override;
};
