#include "model/brueche.h"

#include <algorithm>

void AddiereBrueche(int32_t& zaehler, int32_t& nenner, int32_t zaehler1, int32_t nenner1,
                    int32_t zaehler2, int32_t nenner2) {
    if (nenner1 == 0) nenner1 = 1;
    if (nenner2 == 0) nenner2 = 1;
    int64_t g = nenner1 > nenner2 ? nenner1 : nenner2;
    int64_t k = nenner1 > nenner2 ? nenner2 : nenner1;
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
