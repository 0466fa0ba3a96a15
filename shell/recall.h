#pragma once

#include "platform/fenster.h"
#include "settings/verzeichnisse.h"

#include <string>
#include <vector>

constexpr int recallAnzahl = 5;

// Puts `name` at the front of the recent files, at most five and each once. A score never
// saved ("Keinname.Mvf") and a name too long for the record are not entered.
void SetzeRecallName(RECALL& recall, const std::string& name);

// The names of the list, most recent first.
std::vector<std::string> RecallNamen(const RECALL& recall);

// Enters `name` into the list stored in the profile and gives the list back.
RECALL MerkeRecallName(FENSTER fenster, const std::string& name);
