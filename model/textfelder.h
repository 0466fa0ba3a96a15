#pragma once

#include "settings/layout_records.h"

#include <cstddef>

// Every consumer treats the fixed text fields of records as C strings; bytes from a damaged
// file must not make them read past the field.
template <size_t N> void Terminiere(char (&text)[N]) {
    text[N - 1] = '\0';
}

inline void TerminiereTexte(LAYOUT& layout) {
    Terminiere(layout.format);
    Terminiere(layout.stil);
    Terminiere(layout.seitenStil);
}
