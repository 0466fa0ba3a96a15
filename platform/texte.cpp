/*
 * Looks up numbered texts in a compiled-in table and fills printf-style placeholders with ready
 * strings.
 */
#include "platform/texte.h"

#include <algorithm>
#include <iterator>

namespace {

struct TEXT_EINTRAG {
    int nummer;
    const char* text;
};

constexpr TEXT_EINTRAG texte[] = {
#include "resources/texte.inc"
};

} // namespace

std::string HoleText(int nummer) {
    // lower_bound needs the included table sorted by number; it lands on the entry or on the next
    // one.
    auto it = std::lower_bound(std::begin(texte), std::end(texte), nummer,
                               [](const TEXT_EINTRAG& e, int n) { return e.nummer < n; });
    if (it == std::end(texte) || it->nummer != nummer) return {};
    return it->text;
}

std::string FuelleText(const std::string& muster, std::initializer_list<std::string> werte) {
    std::string ergebnis;
    auto wert = werte.begin();
    for (size_t i = 0; i < muster.size(); ++i) {
        bool platzhalter = muster[i] == '%' && i + 1 < muster.size() &&
                           std::string_view("sdui").find(muster[i + 1]) != std::string_view::npos;
        // Surplus placeholders stay as written and surplus values are dropped: "%s von %s" with
        // "A" gives "A von %s".
        if (platzhalter && wert != werte.end()) {
            ergebnis += *wert++;
            ++i;
        } else {
            ergebnis += muster[i];
        }
    }
    return ergebnis;
}
