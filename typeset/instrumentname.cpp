#include "typeset/instrumentname.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

bool IstHandwort(std::string_view wort) {
    static constexpr std::string_view handworte[] = {
        "r",     "l",    "rh",    "lh",    "right", "left",  "rechts", "links", "rechte",
        "linke", "hand", "upper", "lower", "oben",  "unten", "treble", "bass",  "diskant"};
    return std::find(std::begin(handworte), std::end(handworte), wort) != std::end(handworte);
}

// Letters (bytes above 127 are the umlauts of code page 850) and digits make words.
std::vector<std::string> Woerter(const std::string& name) {
    std::vector<std::string> woerter;
    std::string wort;
    auto ende = [&] {
        if (!wort.empty() && !IstHandwort(wort)) woerter.push_back(wort);
        wort.clear();
    };
    for (const unsigned char c : name) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c >= 0x80)
            wort += static_cast<char>(c);
        else if (c >= 'A' && c <= 'Z')
            wort += static_cast<char>(c - 'A' + 'a');
        else
            ende();
    }
    ende();
    return woerter;
}

} // namespace

bool GleichesInstrument(const std::string& a, const std::string& b) {
    const std::vector<std::string> woerter = Woerter(a);
    return !woerter.empty() && woerter == Woerter(b);
}
