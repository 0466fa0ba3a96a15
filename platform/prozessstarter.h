#pragma once

#include "platform/programmstart.h"

#include <map>

class QProcess;

// Starts outside programs as processes of the system. Text sessions (321, 322) open in a
// terminal window when a display and a terminal emulator are there, and otherwise run
// without a window, their output kept in the log file. A Presentation Manager program (323)
// runs as a plain process. DOS sessions (324, 327) do not exist here and are refused.
class PROZESSSTARTER : public PROGRAMMSTARTER {
public:
    PROGRAMM Starte(const STARTAUFTRAG& auftrag, PROGRAMMENDE* beobachter) override;
    void Beende(PROGRAMM programm) override;

private:
    std::map<PROGRAMM, QProcess*> laufend;
    PROGRAMM letzte = 0;
};
