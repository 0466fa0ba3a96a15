#pragma once

#include "model/mvf.h"
#include "platform/fenster.h"

#include <string>

// The first bytes of every score file.
inline constexpr char partiturKennung[] = "MVF020";

// How far reading a score file got; every outcome but Gelesen has shown its message.
enum class LESEERGEBNIS {
    Gelesen,        // complete; texts or spacing missing at the end count as complete
    NichtGeoeffnet, // 502: the score is still the empty one without a name
    FalscheKennung, // 515: empty score under the file's name
    Unvollstaendig, // 509: the score keeps what was read completely before the damage
};

// Reads a score file into a freshly built, empty score: records, tree records, texts, note
// spacing, file name and titles. Does not mark the score modified.
LESEERGEBNIS LiesPartitur(MVF& partitur, FENSTER fenster, const std::string& dateiName);

// Shows the message of an outcome that is not Gelesen (502 with the file name, 515, 509) and
// gives the score tree the piece's title, as every way of reading a file ends.
LESEERGEBNIS MeldeLeseergebnis(MVF& partitur, FENSTER fenster, const std::string& dateiName,
                               LESEERGEBNIS ergebnis);

// The complete contents of the score file as Sichern writes them.
std::string PartiturBytes(const MVF& partitur);

// The backup copy's name: the extension replaced by ".BAK" (appended when there is none).
std::string SicherungsName(const std::string& dateiName);
