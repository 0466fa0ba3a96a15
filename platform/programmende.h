#pragma once

#include <cstdint>
#include <string>

// A program started by the runner, by the runner's own number; 0 means none.
using PROGRAMM = uint32_t;

// How a started program ended.
struct PROGRAMMERGEBNIS {
    bool normal = false;   // it ended by itself, neither crashed nor killed
    int status = 0;        // its exit status, when it ended normally
    std::string protokoll; // the file that holds its output, empty when nothing was kept
};

// Whoever waits for started programs to end: the main window for the external players, the
// output chain for its steps. An observer that is destroyed is forgotten, so a program that
// outlives it ends unheard instead of reaching a dead object.
class PROGRAMMENDE {
public:
    virtual void ProgrammBeendet(PROGRAMM programm, const PROGRAMMERGEBNIS& ergebnis) = 0;

protected:
    PROGRAMMENDE() = default;
    virtual ~PROGRAMMENDE();
    PROGRAMMENDE(const PROGRAMMENDE&) = delete;
    PROGRAMMENDE& operator=(const PROGRAMMENDE&) = delete;
};

// Used by the program starter: `beobachter` (may be null) hears when `programm` ends.
void BeobachteProgramm(PROGRAMM programm, PROGRAMMENDE* beobachter);
// Used by the program starter when `programm` has ended; tells its observer once.
void MeldeProgrammende(PROGRAMM programm, const PROGRAMMERGEBNIS& ergebnis);
