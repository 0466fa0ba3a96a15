/*
 * Tests how lyric text is split into words: blanks split words except inside brace groups, which
 * may nest or stay open to the end, and backslash-escaped braces do not open a group.
 * BaueWortliste always puts one " " entry before the words, and a null text yields no words.
 * NaechstesWort steps a pointer through the text one word at a time.
 */
#include "model/wortliste.h"

#include <gtest/gtest.h>

namespace {

struct WORT_FALL {
    const char* text;
    std::vector<std::string> woerter;
};

TEST(Wortliste, WortregelMitKlammergruppen) {
    const WORT_FALL faelle[] = {
        {"Ein- mal {zwei Wor}te", {"Ein-", "mal", "{zwei Wor}te"}},
        {"a\\{b c\\}", {"a\\{b", "c\\}"}},
        {" \t\n\v\f\r ", {}},
        {"la\tle\nlu\rli\fla\vx y", {"la", "le", "lu", "li", "la", "x", "y"}},
        {"{a {b c} d} e", {"{a {b c} d}", "e"}},
        {"x {offen bis zum Ende", {"x", "{offen bis zum Ende"}},
        {"a {} b", {"a", "{}", "b"}},
        {"\x84pfel \x81"
         "ber",
         {"\x84pfel", "\x81"
                      "ber"}}, // code page 850 letters are no blanks
        {"a} b", {"a}", "b"}},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(ZaehleWoerter(f.text), static_cast<int32_t>(f.woerter.size())) << f.text;
        auto liste = BaueWortliste(f.text);
        // The list holds one entry more than the count because of the leading " ".
        ASSERT_EQ(liste.size(), f.woerter.size() + 1) << f.text;
        EXPECT_EQ(liste[0], " ");
        EXPECT_EQ(std::vector<std::string>(liste.begin() + 1, liste.end()), f.woerter) << f.text;
    }
}

TEST(Wortliste, NullTextUndNaechstesWort) {
    EXPECT_EQ(ZaehleWoerter(nullptr), 0);
    EXPECT_EQ(BaueWortliste(nullptr), std::vector<std::string>{" "});
    const char* kein = nullptr;
    EXPECT_EQ(NaechstesWort(kein), std::nullopt);

    const char* text = "  eins zwei   ";
    const char* p = text;
    EXPECT_EQ(NaechstesWort(p), "eins");
    // Two blanks and four letters put the pointer at offset 6, right after "eins". At the end it
    // yields an empty word and points at the terminator.
    EXPECT_EQ(p, text + 6);
    EXPECT_EQ(NaechstesWort(p), "zwei");
    EXPECT_EQ(NaechstesWort(p), "");
    EXPECT_EQ(*p, '\0');
    EXPECT_TRUE(IstPlatzhalterWort("{}"));
}

} // namespace
