#pragma once

#include "platform/bearbeit.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

class MVF;

// The command line of a voice tool: the score file, the tool's own values in order, the
// switches given, and -o with the file to write instead of the score itself.
struct WERKZEUGAUFRUF {
    std::string datei;
    std::string ziel; // empty: back into `datei`, the old file kept as .BAK
    std::vector<std::string> werte;
    std::set<std::string> schalter;
};

// Nothing when the line does not fit: a switch not in `schalter`, not exactly `werte` values,
// -o without a file or twice. Values may be negative numbers.
std::optional<WERKZEUGAUFRUF> LiesWerkzeugAufruf(const std::vector<std::string>& argumente,
                                                 size_t werte,
                                                 const std::set<std::string>& schalter);

// An integer in [von, bis], written in decimal with an optional sign.
std::optional<int> GanzeZahl(const std::string& text, int von, int bis);

// Reads the score, lets `bearbeite` change it and saves it. Only a completely read score is
// written back: saving what survived a damaged file would throw away the rest of it. 0 when
// saved, 1 when reading, the tool or saving failed. A tool that had to leave voices as they
// were has said so on stderr: the voices it did change are saved, and the status is 1, as for
// an import that could read only part of its file.
int BearbeiteDatei(const WERKZEUGAUFRUF& aufruf, const std::function<bool(MVF&)>& bearbeite);

// True, after a message, when `ziel` is the file `quelle` itself (also through a link): writing
// it would destroy what is being read.
bool ZielIstQuelle(const std::string& ziel, const std::string& quelle);

// True when the score holds a voice to put out; otherwise message 503.
bool HatStimmen(MVF& partitur);

// Runs a voice tool's job on every voice of the score, without a window.
bool BearbeiteAlleStimmen(MVF& partitur, Bearbeiten::FUNKTION funktion,
                          int32_t werkzeugParameter = 0, uint8_t ausgabeArt = 0);
