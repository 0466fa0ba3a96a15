#pragma once

#include <cstdint>

// Adds two time fractions and reduces the sum so it fits an entry's distance fields
// (numerator at most 255, denominator at most 192), losing precision only in extreme cases.
// Denominators are powers of two or three times a power of two.
void AddiereBrueche(int32_t& zaehler, int32_t& nenner, int32_t zaehler1, int32_t nenner1,
                    int32_t zaehler2, int32_t nenner2);
