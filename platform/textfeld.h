#pragma once

#include "platform/cp850.h"

#include <cstddef>
#include <cstring>
#include <string>

// Text fields of stored records are fixed-width and NUL-terminated. A field read from a damaged
// file may lack its NUL, so reading never goes past the field's width.
template <std::size_t N> std::string HoleTextfeld(const char (&feld)[N]) {
    const void* ende = std::memchr(feld, '\0', N);
    return std::string(feld, ende ? static_cast<const char*>(ende) - feld : N);
}

// A text field of a score or profile, held in code page 850, as the UTF-8 the user sees.
template <std::size_t N> std::string HoleTextfeldUtf8(const char (&feld)[N]) {
    return AusCp850(HoleTextfeld(feld));
}

// Stores as much of `text` as fits before the closing NUL and clears the rest of the field, so
// no bytes of an older, longer text stay behind in the file.
template <std::size_t N> void SetzeTextfeld(char (&feld)[N], const std::string& text) {
    const std::size_t laenge = text.size() < N - 1 ? text.size() : N - 1;
    std::memcpy(feld, text.data(), laenge);
    std::memset(feld + laenge, 0, N - laenge);
}

// As SetzeTextfeld for fields that hold the system's own UTF-8 (paths, command lines): at most
// `hoechstens` bytes are kept, and the cut never leaves half a character behind.
template <std::size_t N>
void SetzeUtf8Textfeld(char (&feld)[N], const std::string& text, std::size_t hoechstens = N - 1) {
    std::size_t laenge = text.size();
    if (laenge > hoechstens) laenge = hoechstens;
    if (laenge > N - 1) laenge = N - 1;
    while (laenge > 0 && laenge < text.size() && (text[laenge] & 0xC0) == 0x80) --laenge;
    SetzeTextfeld(feld, text.substr(0, laenge));
}
