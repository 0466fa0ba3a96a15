/*
 * Tests the layout helpers, each from a table of stored or typed values and the results expected
 * back. They cover the page-style button mapping, the font-size index, reading integers and note
 * spacing, showing spacing, the margin accessors, size buttons and percentage limits, and clamping
 * and enabling the system count. Only the locale test changes global state, and it puts the
 * previous C locale back before it ends.
 */
#include "typeset/layout.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstring>

// Any stored text that is not exactly "empty" or "plain" lands on button 2, including "",
// "myheadings" and "Plain". The round trip through SeitenStilText therefore turns all of them into
// "headings".
TEST(SeitenStil, StoredTextChoosesTheButtonAndTheButtonItsText) {
    struct FALL {
        const char* gespeichert;
        int knopf;
        const char* zurueck;
    } faelle[] = {
        {"empty", 0, "empty"},         {"plain", 1, "plain"}, {"headings", 2, "headings"},
        {"myheadings", 2, "headings"}, {"", 2, "headings"},   {"Plain", 2, "headings"},
    };
    for (const FALL& f : faelle) {
        const int knopf = SeitenStilKnopf(f.gespeichert);
        EXPECT_EQ(knopf, f.knopf) << f.gespeichert;
        EXPECT_STREQ(SeitenStilText(knopf), f.zurueck) << f.gespeichert;
    }
}

// Stored indices 0 to 2 are shown as they are; anything above 2, such as 3 or 255, falls back to
// index 2.
TEST(SchriftGroesse, DamagedIndexShowsTheDefault) {
    const std::pair<uint8_t, int> faelle[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {255, 2}};
    for (auto [gespeichert, index] : faelle)
        EXPECT_EQ(SchriftGroesseIndex(gespeichert), index) << int(gespeichert);
}

// Leading blanks and a sign are accepted, and reading stops at the first non-digit, so "12mm"
// gives 12. No digits at all gives 0, and values outside the int32 range clamp to INT32_MAX or
// INT32_MIN instead of wrapping.
TEST(LeseGanzzahl, ReadsTheLeadingDecimalNumber) {
    const std::pair<const char*, int32_t> faelle[] = {
        {"5", 5},
        {"0", 0},
        {"-12", -12},
        {"+7", 7},
        {"  42", 42},
        {"12mm", 12},
        {"", 0},
        {"-", 0},
        {"abc", 0},
        {"2147483647", INT32_MAX},
        {"99999999999", INT32_MAX},
        {"-99999999999", INT32_MIN},
        {"99999999999999999999999", INT32_MAX},
    };
    for (auto [text, wert] : faelle) EXPECT_EQ(LeseGanzzahl(text), wert) << '"' << text << '"';
}

// Millimetres become hundredths by cutting, not rounding, so "2.55" gives 254. A comma counts as
// the decimal sign. "1e9" gives 100, so no exponent is read, "inf" and "nan" give 0, and an
// oversized value clamps to INT32_MAX.
TEST(Notenabstand, TypedMillimetresBecomeTruncatedHundredths) {
    const std::pair<const char*, int32_t> faelle[] = {
        {"2.5", 250},   {"2.55", 254}, {"2,5", 250},  {"2", 200},
        {"0.01", 1},    {"0.009", 0},  {" 3.0", 300}, {"4.2mm", 420},
        {"-1.5", -150}, {"", 0},       {".", 0},      {"mm", 0},
        {"inf", 0},     {"nan", 0},    {"1e9", 100},  {"99999999999999", INT32_MAX},
    };
    for (auto [text, wert] : faelle) EXPECT_EQ(LeseNotenabstand(text), wert) << '"' << text << '"';
}

// One decimal is shown: 254 hundredths is 2.54 mm and shows as "2.5", while 99999 is 999.99 mm and
// shows as "1000.0".
TEST(Notenabstand, ShownWithOneDecimal) {
    const std::pair<int32_t, const char*> faelle[] = {
        {250, "2.5"}, {254, "2.5"}, {0, "0.0"}, {1000, "10.0"}, {-150, "-1.5"}, {99999, "1000.0"},
    };
    for (auto [hundertstel, text] : faelle) EXPECT_EQ(ZeigeNotenabstand(hundertstel), text);
}

// The window system switches the program to the user's locale at start-up; a German one must
// neither turn the point into a comma nor stop "2.5" from being read.
TEST(Notenabstand, GermanLocaleChangesNeitherShowingNorReading) {
    // The current locale name is copied before switching, because setlocale's returned pointer may
    // be overwritten by the next call. The test is skipped before anything changes if the German
    // locale is missing.
    const std::string vorher = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "locale de_DE.UTF-8 not installed";
    EXPECT_EQ(ZeigeNotenabstand(254), "2.5");
    EXPECT_EQ(LeseNotenabstand("2.5"), 250);
    std::setlocale(LC_ALL, vorher.c_str());
}

// For every margin index only that margin and its on-bit are set, and every other margin must stay
// 0 and off. Margin n's bit is 1 << n, and clearing it leaves randAn at 0.
TEST(Raender, EachMarginHasItsOwnFieldAndBit) {
    for (int rand = 0; rand < RAND_ANZAHL; ++rand) {
        LAYOUT layout = StandardLayout();
        // -(rand + 1) gives each margin a distinct nonzero value, e.g. margin 2 gets -3, so a
        // field shared by two indices would show up.
        SetzeRand(layout, rand, -(rand + 1));
        SetzeRandAn(layout, rand, true);
        EXPECT_EQ(layout.randAn, 1u << rand);
        for (int andere = 0; andere < RAND_ANZAHL; ++andere) {
            EXPECT_EQ(HoleRand(layout, andere), andere == rand ? -(rand + 1) : 0);
            EXPECT_EQ(HoleRandAn(layout, andere), andere == rand);
        }
        SetzeRandAn(layout, rand, false);
        EXPECT_EQ(layout.randAn, 0);
    }
}

// Index 0 is randGerade and the last index is fussAbstand, while index 2 reads textbreite. Writing
// both ends must leave reserviert untouched at 0.
TEST(Raender, FirstAndLastMarginAreTheNamedFields) {
    LAYOUT layout = StandardLayout();
    SetzeRand(layout, 0, 11);
    SetzeRand(layout, RAND_ANZAHL - 1, 99);
    EXPECT_EQ(layout.randGerade, 11);
    EXPECT_EQ(layout.fussAbstand, 99);
    EXPECT_EQ(layout.reserviert, 0);
    layout.textbreite = 160;
    EXPECT_EQ(HoleRand(layout, 2), 160);
}

// The four sizes 16, 20, 24 and 28 map to buttons 0 to 3 and back, and only 16 needs at least 75
// percent. Sizes outside the table, such as 0 and 29, show button 1.
TEST(Groesse, ButtonsAndPercentageLimits) {
    const struct {
        uint8_t groesse;
        int knopf;
        int mindestens;
    } faelle[] = {{16, 0, 75}, {20, 1, 60}, {24, 2, 60}, {28, 3, 60}};
    for (const auto& f : faelle) {
        EXPECT_EQ(GroesseKnopf(f.groesse), f.knopf);
        EXPECT_EQ(KnopfGroesse(f.knopf), f.groesse);
        EXPECT_EQ(MindestSystemGroesse(f.groesse), f.mindestens);
    }
    EXPECT_EQ(GroesseKnopf(0), 1);
    EXPECT_EQ(GroesseKnopf(29), 1);
}

// Typed text is clamped to 1..6 and leading zeros are dropped ("03" becomes "3"), while empty text
// stays empty so the field can be cleared.
TEST(SystemAnzahl, TypedValuesAreKeptWithinOneToSix) {
    const std::pair<const char*, const char*> faelle[] = {
        {"", ""},   {"0", "1"}, {"1", "1"},  {"3", "3"},
        {"6", "6"}, {"9", "6"}, {"42", "6"}, {"03", "3"},
    };
    for (auto [getippt, gezeigt] : faelle) EXPECT_EQ(KorrigiereSystemAnzahl(getippt), gezeigt);
    EXPECT_EQ(BegrenzeSystemAnzahl(0), 1);
    EXPECT_EQ(BegrenzeSystemAnzahl(255), 6);
}

TEST(SystemAnzahl, OnlyPlannedSystemsAreAdjustable) {
    // Which of the six systems can be set, as a row of marks, for a planned number of systems.
    const std::pair<int, const char*> faelle[] = {
        {1, "x....."}, {3, "xxx..."}, {6, "xxxxxx"}, {0, "x....."}, {9, "xxxxxx"},
    };
    // System indices are 0-based and a system is adjustable when it lies below the planned count,
    // with the count clamped to 1..6; 0 acts as 1 and 9 as 6.
    for (auto [anzahl, muster] : faelle)
        for (int system = 0; system < MAX_SYSTEME; ++system)
            EXPECT_EQ(SystemEinstellbar(system, anzahl), muster[system] == 'x')
                << anzahl << " systems, system " << system + 1;
}
