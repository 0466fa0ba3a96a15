#pragma once

#include <string>

// Folder of the program's own data files (help, symbol files, TeX macros): the installed
// share folder next to the executable when there is one, else the source tree's resources.
std::string ProgrammDatenPfad();

// The user's home folder.
std::string HeimPfad();

// Creates a folder and its parents when missing; false when that is impossible.
bool ErstelleOrdner(const std::string& pfad);
