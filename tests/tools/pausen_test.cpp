/*
 * Checks NotenMitPausen, which fills the time between a note's end and the next entry with rests
 * drawn from an ERLAUBTE_PAUSEN set. It also checks that set's round trip through a tool
 * parameter. The cases fix the output text, that every earlier entry keeps its start time, and
 * that a second pass changes nothing. Further tests check how an inserted rest looks and that a
 * voice needing too many rests is refused.
 */
#include "tools/pausen.h"

#include "tests/support/noten_text.h"

#include <gtest/gtest.h>

namespace {

const std::string anfang = "s k0 t m4/4 ";
// The rest set derived from the default MIDI import settings, used by most cases.
const ERLAUBTE_PAUSEN standard = ErlaubtePausen(StandardMIDIImport());

// One case: a name for the failure message, the allowed rests, and the voice text before and
// after.
struct FALL {
    const char* name;
    ERLAUBTE_PAUSEN erlaubt;
    const char* vorher;
    const char* nachher;
};

// In each mask, bit n allows the rest 1/2^n: 0x1E lacks the whole, 0x40 is 1/64 alone and 0x04 the
// quarter. Without triplets, the 1/6 gap after c1/6 gets 1/8 + 1/32 = 5/32, and d stays 1/24 =
// 1/32 + 1/96 after the last rest, leaving 1/96 unfilled.
const FALL faelle[] = {
    {"Viertelpause zwischen zwei Vierteln", standard, "c1/4 d1/4:1/2", "c1/4 p/4:1/4 d1/4:1/4"},
    {"Ganze und Viertel nach einer Ganzen", standard, "c1/1 d1/4:9/4",
     "c1/1 p/1:1/1 p/4:1/1 d1/4:1/4"},
    {"Akkord mit der langen Note zuletzt fuellt die Zeit", standard, "c1/4 e1/2 g1/4:1/2",
     "c1/4 e1/2 g1/4:1/2"},
    {"Akkord mit der langen Note zuerst", standard, "c1/2 e1/4 g1/4:3/4",
     "c1/2 e1/4 p/4:1/2 g1/4:1/4"},
    {"1/64 bleibt ohne kleine Werte offen", {0x1F, 0, 0, 0}, "c1/4 d1/4:17/64", "c1/4 d1/4:17/64"},
    {"Sechzehntel nach doppelt punktierter Viertel", standard, "c1/4.. d1/4:1/2",
     "c1/4.. p/16:7/16 d1/4:1/16"},
    {"Punktierte Pause", standard, "c1/2 d1/4:7/8", "c1/2 p/4.:1/2 d1/4:3/8"},
    {"Doppelt punktierte Pause", {0x1F, 0, 0, 0x04}, "c1/4 d1/4:11/16", "c1/4 p/4..:1/4 d1/4:7/16"},
    {"Triolenpause nach einer Triole", standard, "c1/6 d1/6:1/3", "c1/6 p/6:1/6 d1/6:1/6"},
    {"Triolenluecke mit Vierteln und Triolenachteln", standard, "c1/4 d1/4:7/12",
     "c1/4 p/4:1/4 p/12:1/4 d1/4:1/12"},
    {"Ohne Triolen bleibt ein Rest offen",
     {0x7F, 0, 0, 0},
     "c1/6 d1/6:1/3",
     "c1/6 p/8:1/6 p/32:1/8 d1/6:1/24"},
    {"Taktstrich in einer klingenden Note", standard, "c1/2 |0:1/4 d1/4:1/2",
     "c1/2 |0:1/4 p/4:1/4 d1/4:1/4"},
    {"Pause vor dem Taktstrich", standard, "c1/4 |0:1/2 d1/4", "c1/4 p/4:1/4 |0:1/4 d1/4"},
    {"Ganze nicht erlaubt: zwei Halbe",
     {0x1E, 0, 0, 0},
     "c1/4 d1/4:5/4",
     "c1/4 p/2:1/4 p/2:1/2 d1/4:1/2"},
    {"Nichts erlaubt", {0, 0, 0, 0}, "c1/4 d1/4:1/2", "c1/4 d1/4:1/2"},
    {"Pausen und Liedtext zaehlen mit", standard, "c1/4 l p/2:1/4 d1/4:1/1",
     "c1/4 l p/2:1/4 p/2:1/2 d1/4:1/2"},
};

// Each result is printed back and compared with the expected text, naming the case on failure.
TEST(Pausen, FuelltLuecken) {
    for (const FALL& f : faelle)
        EXPECT_EQ(NotenText(*NotenMitPausen(Noten(anfang + f.vorher), f.erlaubt)),
                  anfang + f.nachher)
            << f.name;
}

// Start times of the entries that were there before; inserted rests (dynamics "none") left out.
std::vector<int> Zeiten(std::span<const NOTE> noten) {
    std::vector<int> zeiten;
    int zeit = 0;
    for (const NOTE& n : noten) {
        // Distances are counted in 384ths here and summed into absolute start times.
        zeit += n.Abstand384();
        // Rests with DYNAMIK_KEINE count as inserted ones and are skipped, so both lists hold the
        // same entries.
        if (!(n.IstPause() && n.dynamik() == DYNAMIK_KEINE)) zeiten.push_back(zeit);
    }
    return zeiten;
}

TEST(Pausen, ZeitenBleibenUndZweiterLaufAendertNichts) {
    for (const FALL& f : faelle) {
        auto vorher = Noten(anfang + f.vorher);
        auto nachher = *NotenMitPausen(vorher, f.erlaubt);
        // Rests only split gaps, so no earlier entry may move.
        EXPECT_EQ(Zeiten(nachher), Zeiten(vorher)) << f.name;
        // After one pass no gap is left to fill, so the second pass must give the same text.
        EXPECT_EQ(NotenText(*NotenMitPausen(nachher, f.erlaubt)), NotenText(nachher)) << f.name;
    }
}

TEST(Pausen, EingefuegtePausenSindSchlicht) {
    // Four opening entries, c, the new rest and d make seven, so the rest is at index 5.
    auto neu = *NotenMitPausen(Noten(anfang + "c1/4 d1/4:1/2"), standard);
    ASSERT_EQ(neu.size(), 7u);
    // The expected rest: a quarter, 1/4 after c, with no dynamics and no tie; any other differing
    // field fails the comparison.
    NOTE pause = NeuePause(4);
    pause.abstandZaehler(1);
    pause.abstandNenner(4);
    pause.dynamik(DYNAMIK_KEINE);
    pause.bindung(BINDUNG_KEINE);
    EXPECT_EQ(neu[5], pause);
}

// Gaps of 511 whole notes filled with 1/64 rests alone: a few of them stay within the limit,
// many would fill the memory; such a voice stays as it was.
TEST(Pausen, ZuVieleNeuePausenLassenDieStimme) {
    // Only the 1/64 bit is set, so every open sixty-fourth needs a rest of its own.
    const ERLAUBTE_PAUSEN nurVierundsechzigstel{0x40, 0, 0, 0};
    std::string zwei = "c1/64", viele = "c1/64";
    for (int i = 0; i < 2; ++i) zwei += " c1/64:511/1";
    for (int i = 0; i < 3; ++i) viele += " c1/64:511/1";
    // Each 511-whole gap after a 1/64 note leaves 511 × 64 − 1 = 32703 rests; twice that plus 4
    // opening entries and 3 notes makes 65413.
    EXPECT_EQ(NotenMitPausen(Noten(anfang + zwei), nurVierundsechzigstel)->size(),
              4 + 3 + 2 * (511 * 64 - 1));
    // Three gaps would need 98109 rests, so no voice is returned.
    EXPECT_FALSE(NotenMitPausen(Noten(anfang + viele), nurVierundsechzigstel));
}

TEST(Pausen, WerteReisenImWerkzeugParameter) {
    // Each field holds a different mask, 0x7E for triplets among them, so a swapped or cut field
    // shows up.
    const ERLAUBTE_PAUSEN alle{0x7F, 0x7E, 0x7F, 0x3F};
    const ERLAUBTE_PAUSEN z = AusWerkzeugParameter(AlsWerkzeugParameter(alle));
    EXPECT_EQ(z.noten, 0x7F);
    EXPECT_EQ(z.triolen, 0x7E);
    EXPECT_EQ(z.punktierte, 0x7F);
    EXPECT_EQ(z.doppeltPunktierte, 0x3F);
}

} // namespace
