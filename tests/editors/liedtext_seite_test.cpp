/*
 * Checks three helpers of the lyric page: which characters a lyric text may hold, the message
 * naming characters refused on input, and how the page's text is taken over into the stored
 * optional text.
 */
#include "editors/liedtext_seite.h"

#include <gtest/gtest.h>

namespace {

// Code page 850 holds ü and the newline but not €, and NUL is refused as well.
TEST(LiedtextSeite, SpeicherbarSindDieZeichenDerCodepage850OhneNul) {
    EXPECT_TRUE(InLiedtextSpeicherbar(U'\u00fc')); // ü
    EXPECT_TRUE(InLiedtextSpeicherbar(U'\n'));
    EXPECT_FALSE(InLiedtextSpeicherbar(U'\0'));
    EXPECT_FALSE(InLiedtextSpeicherbar(U'\u20ac')); // €
}

TEST(LiedtextSeite, MeldungNenntDieAbgelehntenZeichen) {
    EXPECT_EQ(ZeichenAbgelehntMeldung({U'\u20ac'}),
              "Das Zeichen „€“ (U+20AC) kann in einem Liedtext nicht gespeichert werden, denn "
              "Liedtexte enthalten nur Zeichen der Codepage 850. Es wurde nicht übernommen.");
    // With several characters the message turns plural; U+0000 appears only as its code, without
    // quotes, while the others show the glyph and the code.
    std::string mehrere = ZeichenAbgelehntMeldung({U'\u201e', U'\0', U'\U0001F600'});
    EXPECT_NE(mehrere.find("Die Zeichen „„“ (U+201E), U+0000, „😀“ (U+1F600) können"),
              std::string::npos)
        << mehrere;
    EXPECT_NE(mehrere.find("Sie wurden nicht übernommen."), std::string::npos);
    // Twelve characters are cut short with an ellipsis before the verb.
    std::vector<char32_t> viele(12, U'\u20ac');
    EXPECT_NE(ZeichenAbgelehntMeldung(viele).find("(U+20AC), … können"), std::string::npos);
}

TEST(LiedtextSeite, UebernimmtNurGeaenderteTexte) {
    using TEXT = std::optional<std::string>;
    struct FALL {
        TEXT gespeichert;
        std::string seite;
        TEXT danach;
        bool geaendert;
    };
    // An empty page clears the stored text to nullopt and counts as a change even when it was
    // already empty; equal text is no change.
    const FALL faelle[] = {
        {"la le", "", std::nullopt, true},      {std::nullopt, "", std::nullopt, false},
        {"la le", "la le", "la le", false},     {"la le", "la lu", "la lu", true},
        {std::nullopt, "neu\n", "neu\n", true}, {"", "", std::nullopt, true},
    };
    for (const FALL& f : faelle) {
        TEXT text = f.gespeichert;
        EXPECT_EQ(UebernimmSeitenText(text, f.seite), f.geaendert) << f.seite;
        EXPECT_EQ(text, f.danach) << f.seite;
    }
}

} // namespace
