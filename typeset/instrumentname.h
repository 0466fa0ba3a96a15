#pragma once

#include <string>

// Whether two staff names (code page 850) name one instrument: the same words, apart from case
// and words for the hands or the staff ("Piano RH" and "Piano LH", "Klavier rechts" and
// "Klavier links", "Piano" and "piano"). Names without such a word in common do not.
bool GleichesInstrument(const std::string& a, const std::string& b);
