#pragma once

#include <string>
#include <vector>

// Renders the MIDI files one after another through the internal synthesizer into one WAV file,
// without a sound card and faster than real time. Each file sounds exactly as long as its tempo
// map says, so the movements follow each other as the player plays them. False with the reason
// (German) in `fehler`.
bool ErzeugeWav(const std::vector<std::string>& midiDateien, const std::string& ziel,
                std::string& fehler);
