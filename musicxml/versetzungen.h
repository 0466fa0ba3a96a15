#pragma once

#include "musicxml/zeitleiste.h"

#include <vector>

// A note of a staff whose accidental is to be decided; `zeigen` receives the answer.
struct NOTENSTELLE {
    int zeit = 0;
    bool gebunden = false; // tied from the note before: it takes that one's accidental
    const NOTE* note = nullptr;
    char* zeigen = nullptr;
};

// Which notes of the voices on one staff show their accidental, as the typeset page does: one
// that differs from the key or from what the bar has shown before on its letter, and once more
// where the bar before showed another one (a courtesy accidental). `tonarten` holds the key
// signatures in force, `grenzen` the measure starts.
void BestimmeVersetzungszeichen(std::vector<NOTENSTELLE>& stellen, const STIMMZEILE& tonarten,
                                const std::vector<int>& grenzen);
