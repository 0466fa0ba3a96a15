#pragma once

#include "platform/meldung.h"

// The installer's messages: titled "Melvora Installation", with the installer's own text where
// it uses a number differently from melv (599). Without a display to pass them on to, they
// go to stderr, and a question is answered with its cancel button, as nobody is there to
// insert a missing archive.
class INSTALL_MELDUNGEN : public MELDUNGSANZEIGE {
public:
    explicit INSTALL_MELDUNGEN(MELDUNGSANZEIGE* weiter = nullptr) : weiter(weiter) {}
    ANTWORT Zeige(FENSTER besitzer, int nummer, const std::string& text, MELDUNGSART art,
                  KNOEPFE knoepfe) override;

private:
    MELDUNGSANZEIGE* weiter;
};
