#pragma once

#include "platform/meldung.h"

#include <deque>
#include <string>
#include <vector>

// Records every message shown and answers with scripted buttons (the first button when the
// script is empty).
class MELDUNGS_REKORDER : public MELDUNGSANZEIGE {
public:
    struct MELDUNG {
        int nummer;
        std::string text;
        MELDUNGSART art;
        KNOEPFE knoepfe;
    };

    MELDUNGS_REKORDER();
    ~MELDUNGS_REKORDER() override;

    ANTWORT Zeige(FENSTER besitzer, int nummer, const std::string& text, MELDUNGSART art,
                  KNOEPFE knoepfe) override;

    std::vector<int> Nummern() const;

    std::vector<MELDUNG> meldungen;
    std::deque<ANTWORT> antworten;
};
