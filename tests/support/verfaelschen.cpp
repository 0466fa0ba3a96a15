#include "tests/support/verfaelschen.h"

#include "tests/support/partitur_test.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

// Values that break code which trusts counts and lengths.
constexpr uint32_t boeseWerte[] = {0xFFFFFFFF, 0x80000000, 0x7FFFFFFF, 0x10000, 255, 256, 0};

} // namespace

std::string Verfaelsche(std::string bytes, std::mt19937& zufall) {
    auto bis = [&](size_t n) {
        return n ? std::uniform_int_distribution<size_t>(0, n - 1)(zufall) : 0;
    };
    int schritte = 1 + static_cast<int>(bis(3));
    for (int i = 0; i < schritte && !bytes.empty(); ++i) {
        switch (bis(5)) {
        case 0: // a few flipped bits
            for (int b = 0, n = 1 + static_cast<int>(bis(8)); b < n; ++b)
                bytes[bis(bytes.size())] ^= static_cast<char>(1 << bis(8));
            break;
        case 1: // cut short
            bytes.resize(bis(bytes.size() + 1));
            break;
        case 2: { // a huge count or length anywhere
            uint32_t wert = boeseWerte[bis(std::size(boeseWerte))];
            if (bytes.size() >= 4) Flicke(bytes, bis(bytes.size() - 3), wert);
            break;
        }
        case 3: // a count byte set to its maximum
            bytes[bis(bytes.size())] = static_cast<char>(0xFF);
            break;
        default: { // a stretch removed or doubled, so everything after it shifts
            size_t anfang = bis(bytes.size());
            size_t laenge = 1 + bis(std::min<size_t>(600, bytes.size() - anfang));
            if (bis(2))
                bytes.erase(anfang, laenge);
            else
                bytes.insert(anfang, bytes.substr(anfang, laenge));
        }
        }
    }
    return bytes;
}
