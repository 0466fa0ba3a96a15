#pragma once

#include <string>
#include <vector>

// The playback devices, from 1: the internal synthesizer. `standard` (from 1) is the device
// a plain play command uses.
std::vector<std::string> HoleSequencer(size_t* standard = nullptr);
