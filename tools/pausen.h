#pragma once

#include "model/note.h"
#include "settings/midiimport_record.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class Bearbeiten;

// The rest values the computation may write: the four value bytes of a "PAUSEN 2.5" record
// (plain values, triplets, single and double dots; bit k stands for 1/2^k).
struct ERLAUBTE_PAUSEN {
    uint8_t noten = 0;
    uint8_t triolen = 0;
    uint8_t punktierte = 0;
    uint8_t doppeltPunktierte = 0;
};
ERLAUBTE_PAUSEN ErlaubtePausen(const MIDIIMPORT& record);

// The four bytes travel to the job in the selection's 32-bit tool parameter.
int32_t AlsWerkzeugParameter(const ERLAUBTE_PAUSEN& erlaubt);
ERLAUBTE_PAUSEN AusWerkzeugParameter(int32_t parameter);

// A voice never gains more rests than this: each of its gaps can be up to 511 whole notes long,
// and filled with short values they would fill the memory and the score file.
constexpr size_t maxNeuePausen = 65'536;

// The voice with its silent gaps filled by rests of the allowed values, as far as they reach:
// wherever an entry starts later than the notes before it have ended. The entries themselves
// keep their times. Nothing when the voice would gain more than maxNeuePausen rests.
std::optional<std::vector<NOTE>> NotenMitPausen(std::span<const NOTE> noten,
                                                const ERLAUBTE_PAUSEN& erlaubt);

// Job over the AUSGABE in the job's data, the allowed values in its werkzeugParameter.
bool PausenThread(Bearbeiten& job);
