#pragma once

#include <cstdint>
#include <string>

// German note names: "c1" is middle C, "C" the great octave, "fis", "b", "asas2", "p" a rest.
std::string NotenName(uint8_t typ, int8_t versetzung, uint8_t oktave);

// Parses a German note name. On an unknown name letter and accidental become 0 and the result
// is false.
bool NotenNote(uint8_t& typ, int8_t& versetzung, uint8_t& oktave, const std::string& text);
