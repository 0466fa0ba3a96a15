#pragma once

#include <initializer_list>
#include <string>

// The program's German string table, UTF-8. Unknown numbers give an empty text.
std::string HoleText(int nummer);

// Fills the printf-style placeholders (%s, %d, %u, %i) of a text in order with the given values.
std::string FuelleText(const std::string& muster, std::initializer_list<std::string> werte);
