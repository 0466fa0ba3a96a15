#pragma once

#include "platform/programmstart.h"

#include <map>

class QProcess;

// Starts outside programs as processes of the system. Text sessions (321, 322) open in a
// terminal window when a display and a terminal emulator are there; a Presentation Manager
// program (323) runs as a plain process. Whatever runs without a terminal keeps its output
// in the log file. DOS sessions (324, 327) do not exist here and are refused.
class PROZESSSTARTER : public PROGRAMMSTARTER {
public:
    PROGRAMM Starte(const STARTAUFTRAG& auftrag, PROGRAMMENDE* beobachter) override;
    void Beende(PROGRAMM programm) override;

private:
    std::map<PROGRAMM, QProcess*> laufend;
    PROGRAMM letzte = 0;
};
