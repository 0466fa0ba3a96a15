#include "platform/cp850.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp850, DarstellbarNurWasDieTabelleHat) {
    const std::pair<char32_t, bool> faelle[] = {
        {U'A', true},       {U'\t', true},      {U'\u00e4', true},      // ä
        {U'\u00a0', true},  {U'\u2588', true},  {U'\u00df', true},      // nbsp, full block, ß
        {U'\u20ac', false}, {U'\u201e', false}, {U'\U0001F600', false}, // €, „, an emoji
    };
    for (auto [zeichen, darstellbar] : faelle)
        EXPECT_EQ(Cp850Darstellbar(zeichen), darstellbar) << std::hex << uint32_t{zeichen};
}

// Names and titles from other programs' files keep their meaning where code page 850 lacks a
// character.
TEST(Cp850, FremdeZeichenWerdenZuIhrerUeblichenSchreibweise) {
    const std::pair<const char*, const char*> faelle[] = {
        {"B\u266D Trumpet 1", "Bb Trumpet 1"},
        {"F\u266F-Dur", "F#-Dur"},
        {"\u201EAbendlied\u201C \u2013 Satz 2\u2026", "\"Abendlied\" - Satz 2..."},
        {"Gr\u00FC\u00DFe", "Gr\x81\xE1"
                            "e"}, // ü and ß have their places
        {"\U0001F3B5", "?"},
    };
    for (auto [utf8, cp850] : faelle) EXPECT_EQ(NachCp850(utf8), cp850) << utf8;
    EXPECT_FALSE(NachCp850Streng("B\u266D"));
}

} // namespace
