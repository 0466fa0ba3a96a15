#pragma once

#include <string>
#include <vector>

// The playback devices, from 1: the internal synthesizer, then every MIDI port of the system's
// sequencer that takes notes, named by its port. `standard` (from 1) is the device a plain play
// command uses.
std::vector<std::string> HoleSequencer(size_t* standard = nullptr);
