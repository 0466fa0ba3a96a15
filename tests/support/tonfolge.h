#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A type 0 MIDI file of quarter notes from middle C upwards, 480 ticks per quarter: for each
// pair, that many quarters at that tempo (quarter = bpm). Returns the file's name.
std::string SchreibeTonfolge(const std::string& datei,
                             const std::vector<std::pair<uint16_t, int>>& abschnitte);
