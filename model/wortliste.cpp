/*
 * Splits lyric text into words at blanks, keeping blanks inside brace groups; counting and listing
 * both walk the text through NaechstesWort.
 */
#include "model/wortliste.h"

namespace {

bool IstLeerzeichen(char c) {
    return c == ' ' || (c >= 9 && c <= 13);
}

// End of the word that begins at `anfang` (which is not a blank).
const char* WortEnde(const char* anfang) {
    int tiefe = 0;
    const char* p = anfang;
    for (; *p; ++p) {
        // Only the previous character is checked, so a brace after any backslash is literal; a
        // closing brace at depth 0 counts as an ordinary character.
        bool maskiert = p > anfang && p[-1] == '\\';
        if (*p == '{' && !maskiert)
            ++tiefe;
        else if (*p == '}' && !maskiert && tiefe > 0)
            --tiefe;
        else if (tiefe == 0 && IstLeerzeichen(*p))
            break;
    }
    return p;
}

} // namespace

std::optional<std::string> NaechstesWort(const char*& position) {
    if (!position) return std::nullopt;
    while (*position && IstLeerzeichen(*position)) ++position;
    const char* ende = WortEnde(position);
    std::string wort(position, ende);
    position = ende;
    return wort;
}

int32_t ZaehleWoerter(const char* text) {
    int32_t anzahl = 0;
    const char* p = text;
    while (p) {
        auto wort = NaechstesWort(p);
        if (!wort || wort->empty()) break;
        ++anzahl;
    }
    return anzahl;
}

std::vector<std::string> BaueWortliste(const char* text) {
    std::vector<std::string> liste{" "};
    const char* p = text;
    // Words are counted first, so every dereference here finds a word.
    for (int32_t i = ZaehleWoerter(text); i > 0; --i) liste.push_back(*NaechstesWort(p));
    return liste;
}
