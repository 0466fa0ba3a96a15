#pragma once

#include "platform/fenster.h"
#include "platform/programmstart.h"

#include <cstdint>
#include <string>
#include <vector>

// One outside program as a program profile names it: the program, its whole parameter line
// and its session type.
struct PROGRAMMAUFRUF {
    std::string programm;
    std::string parameter;
    int32_t sitzungsTyp = 323;
    STARTWEISE weise = STARTWEISE::Sitzung;
};

// The one way to start an outside program. The parameter line gets the file argument at its
// first "%1", or at its end when it has none. With `programmVerzeichnis` false the program
// starts in the folder of `datei` and gets only its name; otherwise it gets `datei` unchanged
// and starts in its own folder, or in that of `datei` when it is found through PATH. The
// variables of `umgebungsDatei` (none when empty) are laid over melv's own environment.
// `benachrichtigen` (may be null) hears when the program ends. Returns the program's number;
// 0 when nothing was started, after message 506, 507 or 508.
PROGRAMM Programm_Aufrufen(FENSTER eigner, PROGRAMMENDE* benachrichtigen,
                           const PROGRAMMAUFRUF& aufruf, const std::string& umgebungsDatei,
                           const std::string& datei, bool programmVerzeichnis);

// The log of `programm` run on `datei` without a terminal: beside the document, named after
// both ("NAME-PROGRAMM.log"), so that LaTeX's own NAME.log stays untouched.
std::string ProtokollDatei(const std::string& datei, const std::string& programm);

// Folders put in front of the library search path of every started program (the libPfad
// of the directories, parts separated by ";" or ":"); empty for none.
void SetzeBibliotheksPfad(const std::string& libPfad);

// The environment a started program gets: melv's own, the given variables laid over it,
// TeX's reading and writing kept to the document's folder and search paths and its shell
// escape off, the folder of melv's TeX macros in front of TEXINPUTS and the library path in
// front of LD_LIBRARY_PATH.
std::vector<std::string> ProgrammUmgebung(const std::vector<std::string>& variablen);

// Splits a parameter line into arguments as a shell would: blanks separate, quotes and a
// backslash keep blanks inside one argument. Nothing is expanded.
std::vector<std::string> TeileParameter(const std::string& zeile);

// The arguments of a program: the parameter line split into arguments, its first "%1"
// replaced by the file argument, which stays one argument even when it holds blanks; without
// "%1" the file argument is added at the end.
std::vector<std::string> BaueArgumente(const std::string& parameterZeile,
                                       const std::string& dateiArgument);

// Replaces the first `suche` in `text` by `ersatz`; false when there is none.
bool ErsetzeNurPlatzhalter(const std::string& suche, std::string& text, const std::string& ersatz);
