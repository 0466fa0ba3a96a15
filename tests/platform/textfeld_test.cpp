/*
 * Tests fixed-width char fields: HoleTextfeld reads up to the first NUL or the field's end,
 * SetzeTextfeld cuts to the width and fills the rest with NULs, and SetzeUtf8Textfeld also never
 * splits a UTF-8 character.
 */
#include "platform/textfeld.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(Textfeld, ReadingStopsAtTheNulOrTheFieldsEnd) {
    char feld[6];
    std::memcpy(feld, "ab\0cde", 6);
    EXPECT_EQ(HoleTextfeld(feld), "ab");
    std::memcpy(feld, "abcdef", 6); // damaged: no NUL at all
    EXPECT_EQ(HoleTextfeld(feld), "abcdef");
}

TEST(Textfeld, WritingCutsToTheWidthAndClearsWhatAnOlderTextLeft) {
    char feld[6];
    std::memset(feld, 'x', sizeof feld);
    SetzeTextfeld(feld, "ab");
    // The four bytes after "ab" are NULs, not the older 'x'.
    EXPECT_EQ(std::string(feld, 6), std::string("ab\0\0\0\0", 6));
    SetzeTextfeld(feld, "abcdefgh");
    // Eight characters into six bytes keep five and a terminating NUL.
    EXPECT_EQ(std::string(feld, 6), std::string("abcde\0", 6));
    SetzeTextfeld(feld, "");
    EXPECT_EQ(std::string(feld, 6), std::string(6, '\0'));
}

// The cases show at most the smaller of `hoechstens` and five bytes: "abcd" plus the two bytes of
// "ä" would need six, so the text ends before "ä"; with a limit of 2, "ä" would cross byte 2.
TEST(Textfeld, Utf8TexteWerdenVorEinemZeichenGekuerzt) {
    const struct {
        std::string text;
        std::size_t hoechstens;
        std::string ergebnis;
    } faelle[] = {
        {"abc\xC3\xA4", 9, "abc\xC3\xA4"}, // fits whole
        {"abcd\xC3\xA4", 9, "abcd"},        // the field ends inside "ä"
        {"abc\xE2\x82\xAC", 9, "abc"},      // inside "€"
        {"a\xC3\xA4xyz", 2, "a"},           // a limit of its own, inside "ä"
        {"a\xC3\xA4xyz", 3, "a\xC3\xA4"},
    };
    for (const auto& fall : faelle) {
        char feld[6];
        SetzeUtf8Textfeld(feld, fall.text, fall.hoechstens);
        EXPECT_EQ(HoleTextfeld(feld), fall.ergebnis) << fall.text;
    }
}
