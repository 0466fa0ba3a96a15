#pragma once

#include "platform/fenster.h"

#include <string>

// Every file Melvora writes is a regular file. A name where a folder, a FIFO, a device or a
// socket stands is refused before anything is opened: opening a FIFO waits for ever, a device
// never ends, and replacing one by a new file would destroy what the name stood for. A
// symbolic link counts as what it points to; a name where nothing stands yet may be written.
// Gives the reason in German, empty when `pfad` may be written.
std::string AusgabeHindernis(const std::string& pfad);

// The same, the reason shown as an error to `besitzer`; true when `pfad` may be written.
bool AusgabeErlaubt(FENSTER besitzer, const std::string& pfad);

// Whether both names lead to one existing file (links followed, hard links too).
bool GleicheDatei(const std::string& a, const std::string& b);
