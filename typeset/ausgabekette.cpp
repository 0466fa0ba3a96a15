/*
 * Drives the output chain as a state machine. Starte writes the LaTeX file at once and starts the
 * first program. Each program's end comes back through ProgrammBeendet, which checks the result,
 * runs the step's danach and starts the next step. Every way out passes through Ende, which sets
 * the final state and calls beiEnde.
 */
#include "typeset/ausgabekette.h"

#include "platform/meldung.h"
#include "typeset/tex.h"

#include <utility>

AUSGABEKETTE::AUSGABEKETTE(FENSTER fenster, std::function<bool()> erzeugen,
                           std::vector<KETTENSCHRITT> schritte)
    : fenster(fenster), erzeugen(std::move(erzeugen)), schritte(std::move(schritte)) {}

void AUSGABEKETTE::Starte() {
    if (stand != KETTENSTAND::Bereit) return;
    stand = KETTENSTAND::Laeuft;
    if (beiSchritt) beiSchritt(1, static_cast<int>(schritte.size()) + 1, erzeugenTitel);
    if (!erzeugen()) return Ende(KETTENSTAND::Gescheitert);
    aktuellerSchritt = 0;
    NaechsterSchritt();
}

void AUSGABEKETTE::Abbrechen() {
    if (stand != KETTENSTAND::Laeuft) return;
    abbruch = true;
    // A stop only marks the chain and ends the running program. The chain ends as Abgebrochen when
    // that program's end arrives.
    if (laufend != 0) HoleProgrammStarter().Beende(laufend);
}

void AUSGABEKETTE::NaechsterSchritt() {
    if (abbruch) return Ende(KETTENSTAND::Abgebrochen);
    if (aktuellerSchritt == schritte.size()) return Ende(KETTENSTAND::Fertig);
    const KETTENSCHRITT& schritt = schritte[aktuellerSchritt];
    // Program i is step i+2. With two programs the progress reads 1/3 for the generation, then 2/3
    // and 3/3.
    if (beiSchritt)
        beiSchritt(static_cast<int>(aktuellerSchritt) + 2, static_cast<int>(schritte.size()) + 1,
                   schritt.titel);
    // the runner has told the user why a program could not start
    laufend = schritt.starte(this);
    if (laufend == 0) return Ende(KETTENSTAND::Gescheitert);
    // A step that does not wait ends the chain at once. Ende clears laufend and the state, so the
    // program's later end is ignored.
    if (!schritt.wartet) return Ende(KETTENSTAND::Fertig);
}

void AUSGABEKETTE::ProgrammBeendet(PROGRAMM programm, const PROGRAMMERGEBNIS& ergebnis) {
    if (stand != KETTENSTAND::Laeuft || programm != laufend) return;
    laufend = 0;
    if (abbruch) return Ende(KETTENSTAND::Abgebrochen);
    if (ProgrammGescheitert(ergebnis)) {
        MeldungText(fenster, ProgrammFehlerText(schritte[aktuellerSchritt].titel, ergebnis),
                    MELDUNGSART::Fehler, KNOEPFE::Abbruch);
        return Ende(KETTENSTAND::Gescheitert);
    }
    const KETTENSCHRITT& schritt = schritte[aktuellerSchritt];
    if (schritt.danach && !schritt.danach()) return Ende(KETTENSTAND::Gescheitert);
    ++aktuellerSchritt;
    NaechsterSchritt();
}

void AUSGABEKETTE::Ende(KETTENSTAND ende) {
    stand = ende;
    laufend = 0;
    if (beiEnde) beiEnde(ende);
}
