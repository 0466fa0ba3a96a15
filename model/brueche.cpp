/*
 * Time fractions for entry distances. AddiereBrueche gives an approximate sum that fits the
 * distance fields. Bruch384 turns a count of 1/384 whole notes into an exact reduced fraction, and
 * SetzeAbstand384 writes that fraction into an entry only when it fits.
 */
#include "model/brueche.h"

#include "model/note.h"

#include <algorithm>
#include <numeric>

void AddiereBrueche(int32_t& zaehler, int32_t& nenner, int32_t zaehler1, int32_t nenner1,
                    int32_t zaehler2, int32_t nenner2) {
    // A zero denominator is taken as 1 so the divisions below cannot divide by zero.
    if (nenner1 == 0) nenner1 = 1;
    if (nenner2 == 0) nenner2 = 1;
    int64_t g = nenner1 > nenner2 ? nenner1 : nenner2;
    int64_t k = nenner1 > nenner2 ? nenner2 : nenner1;
    // Common denominator: the larger one when the smaller divides it, else three times the larger.
    // For 4 and 6 that is 18, and z = 18·1/6 + 18·1/4 = 3 + 4 (integer division) = 7, so 1/4 + 1/6
    // gives 7/18.
    int64_t n = g % k == 0 ? g : 3 * g;
    int64_t z = n * zaehler2 / nenner2 + n * zaehler1 / nenner1;

    while (z % 2 == 0 && n % 2 == 0 && n > 1) {
        z /= 2;
        n /= 2;
    }
    while (z % 3 == 0 && n % 3 == 0 && n > 1) {
        z /= 3;
        n /= 3;
    }
    // Each halving truncates the numerator, so an odd numerator over 384 loses half a unit.
    while (n > 192) {
        z /= 2;
        n /= 2;
    }
    // Sums beyond 255 whole notes cannot be held; halving further would leave no denominator,
    // so they saturate at the largest representable distance instead.
    while (z > 255 && n > 1) {
        z /= 2;
        n /= 2;
    }
    if (z > 255) z = 255;
    zaehler = static_cast<int32_t>(z);
    nenner = static_cast<int32_t>(std::max<int64_t>(n, 1));
}

namespace {
constexpr int64_t ganzeNote = 384;
constexpr int64_t groessterFeldwert = 511;
} // namespace

std::optional<BRUCH> Bruch384(int64_t zeit) {
    if (zeit < 0) return std::nullopt;
    // Example: 96 gives gcd 96 and 1/4; 0 gives gcd 384 and 0/1.
    const int64_t teiler = std::gcd(zeit, ganzeNote);
    const int64_t zaehler = zeit / teiler;
    const int64_t nenner = ganzeNote / teiler;
    // 511 is the largest 9-bit value; the denominator divides 384 and needs no such check.
    if (zaehler > groessterFeldwert) return std::nullopt;
    return BRUCH{static_cast<int32_t>(zaehler), static_cast<int32_t>(nenner)};
}

bool SetzeAbstand384(NOTE& eintrag, int64_t zeit) {
    const auto bruch = Bruch384(zeit);
    if (!bruch) return false;
    eintrag.abstandZaehler(static_cast<uint16_t>(bruch->zaehler));
    eintrag.abstandNenner(static_cast<uint16_t>(bruch->nenner));
    return true;
}
