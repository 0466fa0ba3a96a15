#pragma once

#include "model/note.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A block of entries on the clipboard ("Melvora ClipBoard"): the number of entries n
// (4 bytes, little-endian), 4 bytes that once held the writer's address of the entries and
// are not read, then the n entries of 7 bytes each.

std::string ZwischenablageRecord(const NOTE* noten, uint32_t anzahl);

// The entries of a record; nothing when it holds none or is shorter than its count says.
std::optional<std::vector<NOTE>> LiesZwischenablageRecord(const std::string& record);

// Through the program's clipboard (platform/zwischenablage.h).
bool LegeNotenInZwischenablage(const NOTE* noten, uint32_t anzahl);
std::optional<std::vector<NOTE>> HoleNotenAusZwischenablage();
bool ZwischenablageHatNoten();
