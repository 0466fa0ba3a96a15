/*
 * Checks note transposition by semitones and by octaves. A helper parses a note name, moves that
 * one note and prints it back, so single-note cases read as name pairs. Voice cases go through
 * Noten and NotenText and compare whole voices. The cases cover the spelling each interval gives,
 * range limits where a note or a whole voice stays unmoved, interval names and their steps, key
 * signatures up to seven accidentals, keys that wrap to an enharmonic and take their notes along,
 * and a stop callback that leaves the rest of a voice as it was.
 */
#include "tools/transponieren.h"

#include "model/notenname.h"
#include "tests/support/noten_text.h"
#include "tools/oktave.h"

#include <gtest/gtest.h>

namespace {

// Returns an empty string when TransponiereNote gives nothing, so range tests compare against ""
// for a note that cannot be moved.
std::string Transponiert(const std::string& name, int halbtoene) {
    uint8_t typ = 0, oktave = 0;
    int8_t versetzung = 0;
    // A name the parser rejects fails the test, but the run still goes on with the zeroed fields.
    EXPECT_TRUE(NotenNote(typ, versetzung, oktave, name)) << name;
    const auto n = TransponiereNote(NeueNote(typ, 4, oktave, versetzung), halbtoene);
    return n ? NotenName(n->typ(), n->versetzung(), n->oktave()) : "";
}

TEST(Transponieren, C1DurchAlleIntervalle) {
    // -12 … +12 semitones
    const char* namen[25] = {"c",    "des", "d",    "es", "e",    "f",  "ges", "g",  "as",
                             "a",    "b",   "ces1", "c1", "cis1", "d1", "es1", "e1", "f1",
                             "fis1", "g1",  "as1",  "a1", "b1",   "h1", "c2"};
    // Index s + 12 puts -12 at the first name and +12 at the last. For example, s = -1 reads
    // namen[11], ces1: a falling semitone keeps the letter c and adds a flat.
    for (int s = -12; s <= 12; ++s) EXPECT_EQ(Transponiert("c1", s), namen[s + 12]) << s;
}

TEST(Transponieren, Schreibweisen) {
    struct FALL {
        const char* von;
        int halbtoene;
        const char* nach;
    } faelle[] = {
        {"e1", 2, "fis1"},   {"c1", 1, "cis1"},      {"e1", 1, "eis1"},      {"h1", 3, "d2"},
        {"a1", -1, "as1"},   {"cisis1", 1, "dis1"},  {"deses1", -1, "ces1"}, {"h", 1, "his"},
        {"his", 1, "hisis"}, {"fes1", -1, "feses1"}, {"b", 6, "e1"},         {"fisis1", 3, "ais1"},
        {"as1", -12, "as"},  {"e1", 12, "e2"},       {"gis", -8, "His"},     {"C", 7, "G"},
    };
    // Most semitone steps keep the letter, as e1 to eis1 and his to hisis. Where that would need a
    // third sharp or flat, the letter moves on instead: cisis1 gives dis1 and deses1 gives ces1.
    for (const FALL& f : faelle)
        EXPECT_EQ(Transponiert(f.von, f.halbtoene), f.nach) << f.von << " " << f.halbtoene;
}

// A note that would leave the range is not moved by another interval instead: nothing.
TEST(Transponieren, OktavgrenzenAendernKeineNote) {
    EXPECT_EQ(Transponiert("c9", 12), "");
    // The limit is not a plain pitch cutoff: h9 up a semitone is his9 and is allowed, while his9
    // up two or h9 up three give nothing.
    EXPECT_EQ(Transponiert("h9", 1), "his9");
    EXPECT_EQ(Transponiert("his9", 2), "");
    EXPECT_EQ(Transponiert("h9", 3), "");
    EXPECT_EQ(Transponiert("C5", -1), "Ces5");
    EXPECT_EQ(Transponiert("C5", -2), "");
    EXPECT_EQ(Transponiert("D5", -12), "");
}

TEST(Transponieren, StimmeAnDerGrenzeBleibtGanz) {
    // One note that cannot move makes the whole voice call yield nothing, so the c1 before h9 is
    // not moved on its own.
    EXPECT_FALSE(NotenTransponiert(Noten("s k0 t c1/4 h9/4:1/4"), 3, true));
    EXPECT_FALSE(NotenTransponiert(Noten("s k0 t C5/4 c1/4:1/4"), -2, false));
    // Up an octave, h8 reaches h9 exactly and C5 also stays in range, so this voice moves.
    EXPECT_TRUE(NotenTransponiert(Noten("s k0 t C5/4 h8/4:1/4"), 12, false));
}

TEST(Transponieren, IntervallNamenUndSchritte) {
    EXPECT_EQ(IntervallName(0), "reine Prim");
    EXPECT_EQ(IntervallName(1), "+übermäßige Prim");
    EXPECT_EQ(IntervallName(-12), "-reine Oktave");
    EXPECT_EQ(IntervallName(12), "+reine Oktave");
    EXPECT_EQ(IntervallName(-6), "-übermäßige Quart");
    // Three semitones down moves two letters down and shifts the key by 3. Eight semitones up
    // shifts it by -4.
    EXPECT_EQ(HoleIntervall(-3).stufen, -2);
    EXPECT_EQ(HoleIntervall(-3).tonart, 3);
    EXPECT_EQ(HoleIntervall(8).tonart, -4);
}

TEST(Transponieren, TonartenBisSiebenVorzeichen) {
    struct FALL {
        int vorher, halbtoene, nachher;
    } faelle[] = {
        {4, 1, -1}, {0, -1, -7}, {7, 1, 2},   {-7, -1, -2}, {7, 7, -4},
        {-7, 5, 4}, {7, -5, -4}, {-7, -7, 4}, {0, 6, 6},    {0, -6, -6},
        {5, 12, 5}, {-7, 1, 0},  {7, -1, 0},  {3, 2, 5},    {-2, 3, -5},
    };
    // Each case adds the interval's key shift and wraps anything past seven by twelve. For
    // example, a semitone up shifts by 7, so 4 becomes 11, written -1; 0 down a semitone is -7 and
    // stays.
    for (const FALL& f : faelle)
        EXPECT_EQ(TransponiereVorzeichen(static_cast<int8_t>(f.vorher), f.halbtoene), f.nachher)
            << f.vorher << " " << f.halbtoene;
}

TEST(Transponieren, StimmeMitUndOhneTonart) {
    const auto stimme = Noten("s k3 t m4/4 fis1/4 p/8:1/4 |0:1/8 e1/8.:1/4 |5 l");
    EXPECT_EQ(NotenText(*NotenTransponiert(stimme, 2, true)),
              "s k5 t m4/4 gis1/4 p/8:1/4 |0:1/8 fis1/8.:1/4 |5 l");
    EXPECT_EQ(NotenText(*NotenTransponiert(stimme, 2, false)),
              "s k3 t m4/4 gis1/4 p/8:1/4 |0:1/8 fis1/8.:1/4 |5 l");
    // With zero semitones the voice comes back textually identical, keys moved or not.
    EXPECT_EQ(NotenText(*NotenTransponiert(stimme, 0, true)), NotenText(stimme));
}

// A key that wraps round to its enharmonic takes its notes along: E major up a semitone is
// written as F major, so its notes must read f g a b c d e, not eis fisis gisis ais his.
TEST(Transponieren, NotenFolgenDerUmgebrochenenTonart) {
    struct FALL {
        const char* vorher;
        int halbtoene;
        const char* nachher;
    } faelle[] = {
        {"s k4 t e1/4 fis1/4:1/4 gis1/4:1/4 a1/4:1/4 h1/4:1/4 cis2/4:1/4 dis2/4:1/4 his1/4:1/4", 1,
         "s k-1 t f1/4 g1/4:1/4 a1/4:1/4 b1/4:1/4 c2/4:1/4 d2/4:1/4 e2/4:1/4 cis2/4:1/4"},
        {"s k-7 t ces1/4 des1/4:1/4 es1/4:1/4 fes1/4:1/4 ges1/4:1/4 as1/4:1/4 b1/4:1/4", -1,
         "s k-2 t b/4 c1/4:1/4 d1/4:1/4 es1/4:1/4 f1/4:1/4 g1/4:1/4 a1/4:1/4"},
        // Only the notes under the wrapped key change their letter; a later key that does not
        // wrap spells as the interval says.
        {"s k4 t e1/4 k0:1/4 e1/4", 1, "s k-1 t f1/4 k7:1/4 eis1/4"},
        {"s k0 t e1/4 k4:1/4 e1/4", 1, "s k7 t eis1/4 k-1:1/4 f1/4"},
        {"s k3 t a1/4 cis2/4:1/4", 9, "s k6 t fis2/4 ais2/4:1/4"},
        {"s k6 t fis1/4 ais1/4:1/4", 3, "s k3 t a1/4 cis2/4:1/4"},
    };
    // The last note shows the wrap: his1 up a semitone would be hisis1 by the interval, but under
    // F major it is respelled cis2.
    for (const FALL& f : faelle)
        EXPECT_EQ(NotenText(*NotenTransponiert(Noten(f.vorher), f.halbtoene, true)), f.nachher)
            << f.vorher << " " << f.halbtoene;
    // Without moving the keys the letters follow the interval alone.
    EXPECT_EQ(NotenText(*NotenTransponiert(Noten("s k4 t e1/4 gis1/4:1/4"), 1, false)),
              "s k4 t eis1/4 gisis1/4:1/4");
}

TEST(Transponieren, HaltLaesstDenRestUnveraendert) {
    const auto stimme = Noten("s k0 t c1/4 d1/4:1/4 e1/4:1/4");
    int fragen = 0;
    auto neu = NotenTransponiert(stimme, 1, true, [&fragen] { return ++fragen > 4; });
    // The stop answers true from its fifth question on. By then the key and c1 are moved, while d1
    // and e1 keep their spelling under the new key, and a voice still comes back.
    EXPECT_EQ(NotenText(*neu), "s k7 t cis1/4 d1/4:1/4 e1/4:1/4");
}

TEST(Oktave, NotenVerschobenBisZurGrenze) {
    const auto stimme = Noten("s k-2 t m4/4 c1/4 p/4:1/4 fis/8.:1/4 |0:1/8 B5/2");
    EXPECT_EQ(NotenText(*NotenOktaviert(stimme, 1)),
              "s k-2 t m4/4 c2/4 p/4:1/4 fis1/8.:1/4 |0:1/8 B4/2");
    EXPECT_EQ(NotenText(*NotenOktaviert(stimme, 8)),
              "s k-2 t m4/4 c9/4 p/4:1/4 fis8/8.:1/4 |0:1/8 b2/2");
    // c1 is the highest note: nine octaves up would put it past h9; B5 the lowest
    EXPECT_FALSE(NotenOktaviert(stimme, 9));
    EXPECT_FALSE(NotenOktaviert(stimme, -1));
    // A lone h9 cannot go up at all, so even a one-entry voice fails.
    EXPECT_FALSE(NotenOktaviert(Noten("h9/4"), 1));
}

TEST(Oktave, HaltLaesstDenRestUnveraendert) {
    const auto stimme = Noten("c1/4 d1/4:1/4 e1/4:1/4");
    int fragen = 0;
    // The stop answers true on its third question. The two notes before it are moved and e1 is
    // left as it was.
    EXPECT_EQ(NotenText(*NotenOktaviert(stimme, 1, [&fragen] { return ++fragen > 2; })),
              "c2/4 d2/4:1/4 e1/4:1/4");
}

} // namespace
