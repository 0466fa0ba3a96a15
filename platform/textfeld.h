#pragma once

#include <cstddef>
#include <cstring>
#include <string>

// Text fields of stored records are fixed-width and NUL-terminated. A field read from a damaged
// file may lack its NUL, so reading never goes past the field's width.
template <std::size_t N> std::string HoleTextfeld(const char (&feld)[N]) {
    const void* ende = std::memchr(feld, '\0', N);
    return std::string(feld, ende ? static_cast<const char*>(ende) - feld : N);
}

// Stores as much of `text` as fits before the closing NUL and clears the rest of the field, so
// no bytes of an older, longer text stay behind in the file.
template <std::size_t N> void SetzeTextfeld(char (&feld)[N], const std::string& text) {
    const std::size_t laenge = text.size() < N - 1 ? text.size() : N - 1;
    std::memcpy(feld, text.data(), laenge);
    std::memset(feld + laenge, 0, N - laenge);
}
