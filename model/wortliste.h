#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Words of a movement's lyric text. Blanks separate words, except inside curly-brace groups
// (a brace preceded by a backslash does not count); "{}" is a word that places nothing.

// Number of words of the text; 0 for a null text.
int32_t ZaehleWoerter(const char* text);

// Skips blanks at `position`, returns the word that begins there and leaves `position` behind
// it. Nothing when `position` is null; an empty word when only blanks remain.
std::optional<std::string> NaechstesWort(const char*& position);

// Element 0 is a single blank; the text's words follow from index 1.
std::vector<std::string> BaueWortliste(const char* text);

// Whether a word is the placeholder "{}".
inline bool IstPlatzhalterWort(const std::string& wort) {
    return wort == "{}";
}
