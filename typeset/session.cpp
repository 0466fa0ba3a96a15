/*
 * Builds a program call from a profile's program and parameter fields and hands it, with the
 * environment file, the file argument and the folder choice, to Programm_Aufrufen.
 */
#include "typeset/session.h"

#include "platform/textfeld.h"

PROGRAMM TeX_Aufrufen(FENSTER eigner, PROGRAMMENDE* benachrichtigen, const PROG_PAR& programm,
                      const std::string& umgebungsDatei, const std::string& zusatz,
                      const std::string& datei, bool programmVerzeichnis, STARTWEISE weise) {
    // `zusatz` is joined straight onto the parameter line, so callers give it its own leading
    // blank, as in " -draftmode".
    const PROGRAMMAUFRUF aufruf{HoleTextfeld(programm.programm),
                                HoleTextfeld(programm.parameter) + zusatz, programm.sitzungsTyp,
                                weise};
    return Programm_Aufrufen(eigner, benachrichtigen, aufruf, umgebungsDatei, datei,
                             programmVerzeichnis);
}
