#pragma once

#include "platform/dateiwahl.h"

#include <deque>
#include <string>
#include <vector>

// Answers the file dialogs with scripted names (nothing = cancel; cancel when the script is
// empty) and records how each dialog was asked for.
class DATEIWAHL_REKORDER : public DATEIWAHL {
public:
    struct FRAGE {
        ART art;
        std::string titel;
        std::string filter;
        std::string anfang;
    };

    DATEIWAHL_REKORDER() { SetzeDateiWahl(this); }
    ~DATEIWAHL_REKORDER() override { SetzeDateiWahl(nullptr); }

    std::optional<std::string> Waehle(FENSTER, ART art, const std::string& titel,
                                      const std::string& filter,
                                      const std::string& anfang) override {
        fragen.push_back({art, titel, filter, anfang});
        if (antworten.empty()) return std::nullopt;
        auto antwort = antworten.front();
        antworten.pop_front();
        return antwort;
    }

    std::vector<FRAGE> fragen;
    std::deque<std::optional<std::string>> antworten;
};
