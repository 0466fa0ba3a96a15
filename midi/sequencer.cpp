/*
 * Builds the list of playback devices with the internal synthesizer first, then each ALSA device's
 * name, and makes entry 1 the default.
 */
#include "midi/sequencer.h"

#include "midi/alsa_spieler.h"

std::vector<std::string> HoleSequencer(size_t* standard) {
    if (standard) *standard = 1;
    std::vector<std::string> namen{"Interner Synthesizer"};
    for (const ALSA_GERAET& geraet : HoleAlsaGeraete()) namen.push_back(geraet.name);
    return namen;
}
