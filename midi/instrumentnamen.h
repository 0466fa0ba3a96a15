#pragma once

#include <string_view>

// Name of a General MIDI program 0 … 127, as the instrument list shows it after the number.
std::string_view InstrumentName(int programm);
