/*
 * Records start requests instead of running programs. Starts are numbered from 1 in the order they
 * are recorded, and ends are passed on through MeldeProgrammende.
 */
#include "tests/support/starter_rekorder.h"

STARTER_REKORDER::STARTER_REKORDER() {
    SetzeProgrammStarter(this);
}

STARTER_REKORDER::~STARTER_REKORDER() {
    SetzeProgrammStarter(nullptr);
}

PROGRAMM STARTER_REKORDER::Starte(const STARTAUFTRAG& auftrag, PROGRAMMENDE* beobachter) {
    // A refused start returns 0 and is not recorded, so it uses up no number.
    if (verweigern) return 0;
    auftraege.push_back(auftrag);
    const auto nummer = static_cast<PROGRAMM>(auftraege.size());
    BeobachteProgramm(nummer, beobachter);
    return nummer;
}

void STARTER_REKORDER::Beende(PROGRAMM programm) {
    beendet.push_back(programm);
    // An end by request is reported with false where LasseEnden passes true, with status 0 and no
    // log.
    MeldeProgrammende(programm, {false, 0, {}});
}

void STARTER_REKORDER::LasseEnden(PROGRAMM programm, int status, const std::string& protokoll) {
    MeldeProgrammende(programm, {true, status, protokoll});
}
