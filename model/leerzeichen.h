#pragma once

#include <string>

// Removes every blank.
void Loesche_Leerzeichen(std::string& text);

// Replaces every blank by "_" (file names for generated files).
void ErsetzeLeerzeichen(std::string& text);
