/*
 * Converts between code page 850 bytes and UTF-8. Bytes below 0x80 are the same in both; the upper
 * half maps through a 128-entry table of UTF-16 values. The way to code page 850 decodes the UTF-8
 * one character at a time and finds each character's byte by a linear search of that table. A
 * character without a byte either fails the whole text (strict) or gets a substitute (lenient).
 */
#include "platform/cp850.h"

#include <cstdint>

namespace {

constexpr char16_t obereHaelfte[128] = {
#include "platform/cp850_tabelle.inc"
};

// Only ASCII and char16_t table values reach this, all below 0x10000, so three bytes suffice. For
// example, U+00E9 becomes 0xC3 0xA9.
void HaengeUtf8An(std::string& ziel, char32_t z) {
    if (z < 0x80) {
        ziel += static_cast<char>(z);
    } else if (z < 0x800) {
        ziel += static_cast<char>(0xC0 | (z >> 6));
        ziel += static_cast<char>(0x80 | (z & 0x3F));
    } else {
        ziel += static_cast<char>(0xE0 | (z >> 12));
        ziel += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (z & 0x3F));
    }
}

// Reads one UTF-8 character at `pos` and advances; nothing on a malformed sequence.
std::optional<char32_t> LiesUtf8(const std::string& text, size_t& pos) {
    auto b = static_cast<uint8_t>(text[pos++]);
    if (b < 0x80) return b;
    // The lead byte gives the number of continuation bytes. A stray continuation byte (0x80–0xBF)
    // gives -1, and a sequence cut short by the end of the text fails before anything past it is
    // read.
    int folge = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (folge < 0 || pos + folge > text.size()) return std::nullopt;
    // 0x3F >> folge keeps the lead byte's payload bits: 5 for one continuation byte, 4 for two, 3
    // for three. For 0xC3 0xA9: 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t z = b & (0x3F >> folge);
    for (int i = 0; i < folge; ++i) {
        auto f = static_cast<uint8_t>(text[pos++]);
        if ((f & 0xC0) != 0x80) return std::nullopt;
        z = (z << 6) | (f & 0x3F);
    }
    return z;
}

std::optional<char> Cp850Byte(char32_t z) {
    if (z < 0x80) return static_cast<char>(z);
    for (int i = 0; i < 128; ++i)
        if (obereHaelfte[i] == z) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

// What other programs write in names and titles that code page 850 lacks, as a musician would
// type it there: "B♭ Trumpet" stays "Bb Trumpet" rather than "B? Trumpet".
const char* Ersatz(char32_t z) {
    switch (z) {
    case U'\u266D':
        return "b"; // flat
    case U'\u266F':
        return "#"; // sharp
    case U'\u266E':
        // The natural sign is dropped entirely, since a note name reads right without it.
        return ""; // natural
    case U'\u2018':
    case U'\u2019':
    case U'\u201A':
        return "'";
    case U'\u201C':
    case U'\u201D':
    case U'\u201E':
        return "\"";
    case U'\u2010':
    case U'\u2011':
    case U'\u2013':
    case U'\u2014':
        return "-";
    case U'\u2026':
        return "...";
    case U'\u20AC':
        return "EUR";
    }
    // Anything else without a byte in code page 850.
    return "?";
}

std::optional<std::string> Umwandeln(const std::string& utf8, bool streng) {
    std::string ziel;
    size_t pos = 0;
    while (pos < utf8.size()) {
        auto z = LiesUtf8(utf8, pos);
        auto b = z ? Cp850Byte(*z) : std::nullopt;
        // Strict mode fails on the first character that is undecodable or has no byte.
        if (!b && streng) return std::nullopt;
        if (b)
            ziel += *b;
        else
            ziel += z ? Ersatz(*z) : "?";
    }
    return ziel;
}

} // namespace

std::string AusCp850(const std::string& cp850) {
    std::string ziel;
    for (char c : cp850) {
        auto b = static_cast<uint8_t>(c);
        HaengeUtf8An(ziel, b < 0x80 ? b : obereHaelfte[b - 0x80]);
    }
    return ziel;
}

bool Cp850Darstellbar(char32_t zeichen) {
    return Cp850Byte(zeichen).has_value();
}

std::optional<std::string> NachCp850Streng(const std::string& utf8) {
    return Umwandeln(utf8, true);
}

std::string NachCp850(const std::string& utf8) {
    // Umwandeln returns nothing only in strict mode, so here it always has a value.
    return *Umwandeln(utf8, false);
}
