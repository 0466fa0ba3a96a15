#pragma once

#include <cstdint>
#include <string>

constexpr int instrumentAnzahl = 128;

// The name of a General MIDI program 0…127 ("" outside).
const char* InstrumentName(int programm);

// The line of the instrument list: the program number 1…128 right-aligned in three places,
// " - " and the name ("  1 - Acoustic Grand Piano").
std::string InstrumentEintrag(int programm);

// The program a list line stands for: its first three characters as a number 1…128, minus 1;
// program 0 for anything else.
uint8_t ProgrammAusEintrag(const std::string& eintrag);
