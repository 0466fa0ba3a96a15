#pragma once

#include <cstdint>
#include <optional>

class NOTE;

// Adds two time fractions and reduces the sum so it fits an entry's distance fields
// (numerator at most 255, denominator at most 192), losing precision only in extreme cases.
// Denominators are powers of two or three times a power of two. It is not exact for mixed
// denominators (1/4 + 1/6 gives 7/18): time that entries must keep goes through Bruch384.
void AddiereBrueche(int32_t& zaehler, int32_t& nenner, int32_t zaehler1, int32_t nenner1,
                    int32_t zaehler2, int32_t nenner2);

struct BRUCH {
    int32_t zaehler = 0;
    int32_t nenner = 1;
    bool operator==(const BRUCH&) const = default;
};

// Tools that move time from one entry to another count it in 1/384 of a whole note, where every
// sum is exact, and write it back through these: the time as the reduced fraction whose
// numerator and denominator the entry's 9-bit fields hold, or nothing when no fraction there
// holds it exactly (a time that is not a multiple of 1/192 or 1/128, above 511/384).
std::optional<BRUCH> Bruch384(int64_t zeit);
// False, and the entry unchanged, when its fields cannot hold the time exactly.
bool SetzeAbstand384(NOTE& eintrag, int64_t zeit);
