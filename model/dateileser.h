#pragma once

#include <cstdint>
#include <fstream>
#include <string>

// Reads a file and knows how much of it is left after the current place, so that no count,
// length or offset taken from a damaged file can make us allocate or seek beyond what the
// file holds.
class DATEILESER {
public:
    // Only regular files: a directory fails to read, a FIFO or device would block or never end.
    bool Oeffne(const std::string& name);

    bool Lies(void* ziel, uint64_t laenge);
    template <class RECORD> bool Lies(RECORD& record) { return Lies(&record, sizeof record); }

    // Goes to `offset` from the start; false when the file is shorter.
    bool Springe(uint64_t offset);

    uint64_t Rest() const { return rest; }

private:
    std::ifstream datei;
    uint64_t groesse = 0;
    uint64_t rest = 0;
};
