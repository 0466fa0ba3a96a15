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
    EXPECT_EQ(std::string(feld, 6), std::string("ab\0\0\0\0", 6));
    SetzeTextfeld(feld, "abcdefgh");
    EXPECT_EQ(std::string(feld, 6), std::string("abcde\0", 6));
    SetzeTextfeld(feld, "");
    EXPECT_EQ(std::string(feld, 6), std::string(6, '\0'));
}
