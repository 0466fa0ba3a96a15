#pragma once

#include "platform/programmende.h"

#include <cstdint>
#include <string>
#include <vector>

// How the program should run. A session shows a text program in a terminal window when
// there is one; a logged run never goes to a terminal, because the caller wants to read its
// log and exit status.
enum class STARTWEISE { Sitzung, Protokolliert };

// Everything the application starter needs to start one outside program.
struct STARTAUFTRAG {
    std::string programm;               // a path, or a name looked up in the PATH of `umgebung`
    std::vector<std::string> argumente; // passed as they are; no shell sees them
    std::string startVerzeichnis;       // empty: the folder the program itself runs in
    std::vector<std::string> umgebung;  // the program's whole environment, "NAME=value" each
    int32_t sitzungsTyp = 323;          // 321..327 as stored in the program profiles
    std::string protokollDatei;         // where the output goes when it runs without a terminal;
                                        // empty: nowhere
    STARTWEISE weise = STARTWEISE::Sitzung;
};

// The application starter: melv uses processes of the system, tests may record instead.
class PROGRAMMSTARTER {
public:
    virtual ~PROGRAMMSTARTER() = default;
    // Starts without waiting for the end; 0 when the program cannot be started. When it
    // ends, `beobachter` (may be null) is told.
    virtual PROGRAMM Starte(const STARTAUFTRAG& auftrag, PROGRAMMENDE* beobachter) = 0;
    // Ends a running program; its end is reported as for any other end.
    virtual void Beende(PROGRAMM programm) = 0;
};

// nullptr restores the starter that runs real processes.
void SetzeProgrammStarter(PROGRAMMSTARTER* starter);
PROGRAMMSTARTER& HoleProgrammStarter();
