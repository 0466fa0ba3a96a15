#pragma once

#include "platform/programmstart.h"

#include <vector>

// Records the programs it is asked to start instead of starting them, and lets a test end
// them. Installs itself while it lives.
class STARTER_REKORDER : public PROGRAMMSTARTER {
public:
    STARTER_REKORDER();
    ~STARTER_REKORDER() override;

    PROGRAMM Starte(const STARTAUFTRAG& auftrag, PROGRAMMENDE* beobachter) override;
    void Beende(PROGRAMM programm) override;

    // Reports the end of program `programm` (1 for the first recorded start) to its observer.
    void LasseEnden(PROGRAMM programm, int status, const std::string& protokoll = {});

    std::vector<STARTAUFTRAG> auftraege;
    std::vector<PROGRAMM> beendet;
    bool verweigern = false; // when set, every start fails
};
