#pragma once

#include <string>

// Folder of the program's own data files (help, symbol files, TeX macros): the installed
// share folder next to the executable when there is one, else the source tree's resources.
std::string ProgrammDatenPfad();

// Folder of the macro package "mv_musix.sty" that every generated file loads; TeX programs find
// it when this folder is on TEXINPUTS.
std::string TeXMakroOrdner();

// The user's home folder.
std::string HeimPfad();

// Whether `pfad` is the user's own: his home folder or a folder below it, but not one of the
// source tree a build runs from.
bool EigenerOrdner(const std::string& pfad);

// Creates a folder and its parents when missing; false when that is impossible.
bool ErstelleOrdner(const std::string& pfad);
