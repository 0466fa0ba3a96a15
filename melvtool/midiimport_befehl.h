#pragma once

#include <string>
#include <vector>

// "import DATEI.MID [-o AUSGABE.MVF]": imports and saves the score, without -o beside the
// MIDI file with the extension ".MVF".
int MidiImportBefehl(const std::vector<std::string>& argumente);
