#pragma once

#include "settings/kanal_einst.h"

#include <string>

// The test sound of the instrument page: the channel's active controller values and program,
// then the C major scale from middle C in quarters of 48 ticks, then All Notes Off.
// False when the file could not be written completely.
bool SchreibeTestklang(const std::string& datei, const KANAL_EINST& k, uint8_t kanal);
