#pragma once

#include "platform/programmaufruf.h"
#include "settings/texoptio_records.h"

#include <string>

// Starts the program of a program profile (see Programm_Aufrufen) with `zusatz` appended to
// its parameter line.
PROGRAMM TeX_Aufrufen(FENSTER eigner, PROGRAMMENDE* benachrichtigen, const PROG_PAR& programm,
                      const std::string& umgebungsDatei, const std::string& zusatz,
                      const std::string& datei, bool programmVerzeichnis,
                      STARTWEISE weise = STARTWEISE::Sitzung);
