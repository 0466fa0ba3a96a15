#pragma once

#include "platform/fenster.h"

#include <string>
#include <vector>

// The program's arguments taken as one file name: joined by blanks, leading blanks skipped,
// a leading and a trailing double quote dropped. Empty: start with an empty score.
std::string DateiAusArgumenten(const std::vector<std::string>& argumente);

enum class ERSTSTART {
    Eingerichtet, // the settings of the programs are there
    ErsterAufruf, // message 605 was shown; the options notebook must open
    KeinProfil,   // the profile could not be opened (its message was shown)
};

// Whether the program runs for the first time: the records of the TeX programs ("MUSICTEX
// 2.5") or of the real-time sequencer ("RTMIDI 2.5") are missing from the profile.
ERSTSTART PruefeErstenStart(FENSTER fenster);
