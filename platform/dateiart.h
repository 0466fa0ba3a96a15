#pragma once

#include <cstdint>
#include <string>

enum class DATEIART { Fehlt, Ordner, Sonderdatei, Datei };

// What stands at `pfad` (links followed), found without opening it: opening a FIFO waits for
// a writer for ever and a device may never end, so a file read whole must be looked at first.
// `groesse` gets the size of a plain file.
DATEIART HoleDateiArt(const std::string& pfad, std::int64_t* groesse = nullptr);

// The message about such a file: `was` names it ("Die Ini-Datei").
std::string SonderdateiText(const std::string& was, const std::string& pfad);
