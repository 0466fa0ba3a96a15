/*
 * Installs itself as the message display while it lives, records each message shown, and answers
 * from the scripted queue before falling back to defaults.
 */
#include "tests/support/meldungs_rekorder.h"

MELDUNGS_REKORDER::MELDUNGS_REKORDER() {
    SetzeMeldungsAnzeige(this);
}

MELDUNGS_REKORDER::~MELDUNGS_REKORDER() {
    SetzeMeldungsAnzeige(nullptr);
}

ANTWORT MELDUNGS_REKORDER::Zeige(FENSTER, int nummer, const std::string& text, MELDUNGSART art,
                                 KNOEPFE knoepfe) {
    meldungen.push_back({nummer, text, art, knoepfe});
    if (!antworten.empty()) {
        ANTWORT a = antworten.front();
        antworten.pop_front();
        return a;
    }
    // With no script left, a cancel-only dialog gets Abbruch, yes/no questions get Ja, and
    // everything else gets Ok.
    switch (knoepfe) {
    case KNOEPFE::Abbruch:
        return ANTWORT::Abbruch;
    case KNOEPFE::JaNein:
    case KNOEPFE::JaNeinAbbruch:
        return ANTWORT::Ja;
    default:
        return ANTWORT::Ok;
    }
}

std::vector<int> MELDUNGS_REKORDER::Nummern() const {
    // Gives the message numbers in the order the messages were shown.
    std::vector<int> n;
    for (const auto& m : meldungen) n.push_back(m.nummer);
    return n;
}
