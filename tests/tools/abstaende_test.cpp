/*
 * Checks NotenAbstaendeKorrigiert, which rewrites each entry's distance from the one before (the
 * fraction after the colon) from the note values of the voice. When a distance cannot be written
 * exactly, it returns no voice. Each case gives the voice text before and after, behind the shared
 * opening entries.
 */
#include "tools/abstaende.h"

#include "tests/support/noten_text.h"

#include <gtest/gtest.h>

namespace {

// Clef, key, tempo and 4/4 stand in front of every case and must come back unchanged.
const std::string anfang = "s k0 t m4/4 ";

TEST(Abstaende, AusDenNotenwerten) {
    struct FALL {
        const char* name;
        const char* vorher;
        const char* nachher;
    } faelle[] = {
        {"Viertel", "c1/4 d1/4:1/8", "c1/4 d1/4:1/4"},
        {"punktierte Achtel", "c1/8. d1/4:1/4", "c1/8. d1/4:3/16"},
        {"doppelt punktierte Viertel", "c1/4.. d1/4:1/4", "c1/4.. d1/4:7/16"},
        {"Taktstrich nach einer Halben", "c1/2 |0:1/4 d1/4:1/4", "c1/2 |0:1/2 d1/4"},
        {"im Akkord zaehlt die letzte Note", "c1/2 e1/4 g1/4:1/8", "c1/2 e1/4 g1/4:1/4"},
        {"Liedtext auf seine Note", "c1/4 l:1/8 d1/4", "c1/4 l d1/4:1/4"},
        {"Triolen", "c1/6 d1/6:1/4 e1/6:1/4", "c1/6 d1/6:1/6 e1/6:1/6"},
        {"Pausen zaehlen wie Noten", "p/2 c1/4:1/4 p/8.:1/4 d1/4:1/8",
         "p/2 c1/4:1/2 p/8.:1/4 d1/4:3/16"},
        {"Tonart zwischen Noten", "c1/4 k2:1/8 d1/4", "c1/4 k2:1/4 d1/4"},
        {"erste Note ohne Vorgaenger", "c1/4:1/4 d1/4:1/4", "c1/4 d1/4:1/4"},
        {"Zweiunddreissigstel doppelt punktiert", "c1/32.. d1/4:1/4", "c1/32.. d1/4:7/128"},
    };
    // A bar line or key takes the preceding note's value and the note after it gets none, whereas
    // lyrics take none and pass the value on: c1/2 |0:1/4 d1/4:1/4 becomes c1/2 |0:1/2 d1/4.
    for (const auto& f : faelle)
        EXPECT_EQ(NotenText(*NotenAbstaendeKorrigiert(Noten(anfang + f.vorher))),
                  anfang + f.nachher)
            << f.name;
}

// A value no distance can hold exactly leaves the voice whole instead of writing 7/0 or 7/508.
TEST(Abstaende, UngenaueNotenwerteLassenDieStimme) {
    // A double-dotted 1/128 lasts 7/512, and 1/127 and 1/5 are no halving of a whole; each result
    // is empty.
    for (const char* vorher : {"c1/128.. d1/4:1/4", "c1/127.. d1/4:1/4", "c1/5 d1/4:1/4"})
        EXPECT_FALSE(NotenAbstaendeKorrigiert(Noten(anfang + vorher))) << vorher;
    // A single dot on 1/128 gives 3/256, which is still written exactly.
    EXPECT_EQ(NotenText(*NotenAbstaendeKorrigiert(Noten(anfang + "c1/128. d1/4:1/4"))),
              anfang + "c1/128. d1/4:3/256");
}

TEST(Abstaende, AnzahlBleibtUndLeereStimme) {
    // An empty voice gives a present but empty result.
    EXPECT_TRUE(NotenAbstaendeKorrigiert({})->empty());
    auto stimme = Noten(anfang + "c1/4 e1/4 |0:1/4 l g1/2:1/2");
    // Only distances change, so all nine entries, the four opening ones included, remain.
    EXPECT_EQ(NotenAbstaendeKorrigiert(stimme)->size(), stimme.size());
}

} // namespace
