#pragma once

#include <string>
#include <vector>

// Renders the MIDI files one after another through the internal synthesizer into one WAV file
// (16-bit stereo, 44.1 kHz), without a sound card and faster than real time. Each file sounds
// exactly as long as its tempo map says, so the movements follow each other as the player plays
// them; the last one's release rings out (at most two seconds) and the file ends at zero. The
// loudest peak is set to −1 dBFS. The file is written only when complete; music longer than a
// WAV file can hold (about 6 h 45 min) is refused before anything is written. False with the
// reason (German) in `fehler`.
bool ErzeugeWav(const std::vector<std::string>& midiDateien, const std::string& ziel,
                std::string& fehler);
