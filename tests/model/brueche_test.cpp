#include "model/brueche.h"

#include "model/note.h"

#include <gtest/gtest.h>

namespace {

TEST(Bruch384, GekuerztUndGenauOderGarNicht) {
    struct FALL {
        int64_t zeit;
        std::optional<BRUCH> bruch;
    };
    const FALL faelle[] = {
        {0, BRUCH{0, 1}},
        {384, BRUCH{1, 1}},
        {96 + 64, BRUCH{5, 12}}, // a quarter and a triplet quarter
        {2 * 384 + 2, BRUCH{385, 192}},
        {5, BRUCH{5, 384}}, // off both grids, still held below 512
        {511, BRUCH{511, 384}},
        {513, BRUCH{171, 128}}, // above 511 but a multiple of 1/128
        {515, std::nullopt},    // above 511 and on neither grid
        {511 * 384, BRUCH{511, 1}},
        {512 * 384, std::nullopt}, // more whole notes than 9 bits count
        {-1, std::nullopt},
    };
    for (const FALL& f : faelle) EXPECT_EQ(Bruch384(f.zeit), f.bruch) << f.zeit;
}

TEST(Bruch384, EintragBleibtWennErDieZeitNichtHaltenKann) {
    NOTE note = NeueNote(TYP_C, 4, 7);
    note.abstandZaehler(3);
    note.abstandNenner(8);
    EXPECT_FALSE(SetzeAbstand384(note, 515));
    EXPECT_EQ(note.abstandZaehler(), 3);
    EXPECT_EQ(note.abstandNenner(), 8);
    EXPECT_TRUE(SetzeAbstand384(note, 770));
    EXPECT_EQ(note.abstandZaehler(), 385);
    EXPECT_EQ(note.abstandNenner(), 192);
    EXPECT_EQ(note.Abstand384(), 770);
}

} // namespace
