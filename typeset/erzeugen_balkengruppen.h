#pragma once

#include "model/note.h"

#include <cstdint>
#include <vector>

// For every entry of a voice the beat group it falls in: notes are beamed together only
// within one group, and never across a bar line. In 4/4 eighths go by half bars and shorter
// values by beats, in 6/8, 9/8 and 12/8 by dotted quarters, in every other meter by quarters.
std::vector<uint32_t> BalkenGruppen(const NOTE* noten, uint32_t anzahl);
