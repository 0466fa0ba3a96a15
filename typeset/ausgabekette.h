#pragma once

#include "platform/fenster.h"
#include "platform/programmstart.h"

#include <functional>
#include <string>
#include <vector>

// One program of the output chain.
struct KETTENSCHRITT {
    std::string titel;                             // as the progress shows it
    std::function<PROGRAMM(PROGRAMMENDE*)> starte; // 0 when it could not start
    bool wartet = true; // false: the chain is done once it runs (a viewer stays open)
    // Runs once the program has ended well; false stops the chain (it has told the user why).
    std::function<bool()> danach;
};

enum class KETTENSTAND { Bereit, Laeuft, Fertig, Gescheitert, Abgebrochen };

// Generates the LaTeX file and then runs programs one after the other, each only when the one
// before ended well. It never blocks: the ends of the programs drive it, on the window
// thread. A program that fails stops it with a message that shows the end of its log.
class AUSGABEKETTE : public PROGRAMMENDE {
public:
    // `erzeugen` writes the LaTeX file and reports its own failures; false stops the chain.
    AUSGABEKETTE(FENSTER fenster, std::function<bool()> erzeugen,
                 std::vector<KETTENSCHRITT> schritte);

    // Told as each step begins: its number from 1 (the generation is 1), the number of
    // steps and its title.
    std::function<void(int schritt, int anzahl, const std::string& titel)> beiSchritt;
    // Told once, when the chain has come to its end.
    std::function<void(KETTENSTAND stand)> beiEnde;

    void Starte();
    // Ends the running program; the chain stops without a message.
    void Abbrechen();
    KETTENSTAND Stand() const { return stand; }

    void ProgrammBeendet(PROGRAMM programm, const PROGRAMMERGEBNIS& ergebnis) override;

private:
    void NaechsterSchritt();
    void Ende(KETTENSTAND ende);

    FENSTER fenster;
    std::function<bool()> erzeugen;
    std::vector<KETTENSCHRITT> schritte;
    std::size_t aktuellerSchritt = 0;
    PROGRAMM laufend = 0;
    bool abbruch = false;
    KETTENSTAND stand = KETTENSTAND::Bereit;
};

// The title of the generation step.
inline const char* const erzeugenTitel = "MusiXTeX erzeugen";
