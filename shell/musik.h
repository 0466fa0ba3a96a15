#pragma once

#include "platform/fenster.h"

class DATEIBEFEHLE;
class MVF;

#include <string>
#include <vector>

// The program's arguments taken as one file name: joined by blanks, leading blanks skipped,
// a leading and a trailing double quote dropped. Empty: start with an empty score.
std::string DateiAusArgumenten(const std::vector<std::string>& argumente);

// A file name as the program keeps it: absolute and without "." or "..", so that the recent
// files and the window title name the same file from any folder and only once.
std::string AbsoluterDateiName(const std::string& name);

enum class ERSTSTART {
    Eingerichtet, // the settings of the programs are there
    ErsterAufruf, // message 605 was shown; the options notebook must open
    KeinProfil,   // the profile could not be opened (its message was shown)
};

// Puts the library folders of the directories (`libPfad`) in front of the library search path
// of every program started from now on.
void SetzeDllVerzeichnis(FENSTER fenster);

// Whether the program runs for the first time: the records of the TeX programs ("MUSICTEX
// 2.5") or of the real-time sequencer ("RTMIDI 2.5") are missing from the profile.
ERSTSTART PruefeErstenStart(FENSTER fenster);

// Whether the start about to begin is the first, asked before any window: no profile folder is
// known yet, or PruefeErstenStart will find the records missing. Asks nothing.
bool ErsterStartStehtBevor();

// The autosave timer has run out: a modified score is saved, after message 557 when the save
// options ask for it. A score not saved (No, or no name chosen, or a failure) is offered again
// when the timer has run once more.
void AutoSichern(FENSTER fenster, MVF& partitur, DATEIBEFEHLE& datei);
