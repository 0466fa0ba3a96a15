#include "midi/sequencer.h"

std::vector<std::string> HoleSequencer(size_t* standard) {
    if (standard) *standard = 1;
    return {"Interner Synthesizer"};
}
