#pragma once

#include "model/note.h"

#include <span>
#include <string>
#include <vector>

// Voices written as short text for tests, one word per entry, separated by blanks:
//   s clef, k key, t tempo, l lyric reference, n note (c1, a quarter), p rest (a quarter),
//   m4/4 mC mA meters, |0 ... |9 bar lines;
// each optionally followed by its distance, ":1/4"; without one the distance is 0/1.
// Text() writes the same form, so a distance like 2/2 shows as it is stored.
std::vector<NOTE> Stimme(const std::string& text);
std::string Text(std::span<const NOTE> noten);

// The word loop behind both test notations: `eintrag` reads a word without its distance,
// `art` writes an entry without its distance.
std::vector<NOTE> StimmeAusWoertern(const std::string& text, NOTE (*eintrag)(const std::string&));
std::string TextAusEintraegen(std::span<const NOTE> noten, std::string (*art)(const NOTE&));
