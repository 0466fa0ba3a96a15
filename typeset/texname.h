#pragma once

#include <string>

// Why TeX cannot be given the generated file `basis` (its path without ".TeX") to read; empty
// when it can. TeX takes the name from its first input line, where "\" starts a command, "%"
// a comment, "~" is active, "^^" stands for another character, quotes are swallowed and
// blanks collapse: such a name would be run as TeX code or name another file.
std::string TeXNamensFehler(const std::string& basis);
