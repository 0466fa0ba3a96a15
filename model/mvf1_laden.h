#pragma once

#include "model/mvf_datei.h"

#include <string>
#include <string_view>

// Whether a file beginning with these bytes is the main file of a 1.x score.
bool IstMvf1Kennung(std::string_view anfang);

// Imports the 1.x score whose main file is `dateiName` into a freshly built, empty score:
// piece, movements, voices with their entries from the voice files beside it, tree records and
// tree title. The score keeps the name "Keinname.Mvf" and is not marked modified. Shows 502 or
// 515 (nothing read) or 509 (a damaged main file or voice files beyond all measure: the score
// keeps what was read before the damage); a missing or short voice file is no error.
LESEERGEBNIS Lade_MVF1(MVF& partitur, FENSTER fenster, const std::string& dateiName);
