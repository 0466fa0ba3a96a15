/*
 * Tests the German note names in both directions, NotenName for writing and NotenNote for reading,
 * including a round trip over every typ, versetzung and octave that is checked by MIDI key. It
 * also tests fraction addition with reduction and the two blank-handling string helpers. The table
 * tests stream their input into each failure message, so a failure names its case.
 */
#include "model/brueche.h"
#include "model/leerzeichen.h"
#include "model/note.h"
#include "model/notenname.h"

#include <gtest/gtest.h>

namespace {

struct NAME_FALL {
    uint8_t typ;
    int8_t versetzung;
    uint8_t oktave;
    const char* name;
};

// The table gives the octave scale: 7 is "c1", 6 is "c", 5 is "C", 4 is "C1", and lower octaves
// raise the number up to "C5" at 0, while higher ones go up to "c9" at 15. H lowered once is
// written "b", and E lowered once is written "Es", not "Ees".
TEST(NotenName, SchreibtDeutscheNamenMitOktavzeichen) {
    const NAME_FALL faelle[] = {
        {TYP_C, 0, 7, "c1"},     {TYP_C, 0, 6, "c"},    {TYP_C, 0, 5, "C"},
        {TYP_C, 0, 4, "C1"},     {TYP_C, 0, 0, "C5"},   {TYP_C, 0, 15, "c9"},
        {TYP_H, -1, 6, "b"},     {TYP_H, -2, 6, "bes"}, {TYP_E, -1, 5, "Es"},
        {TYP_A, -2, 8, "asas2"}, {TYP_F, 1, 7, "fis1"}, {TYP_D, -2, 6, "deses"},
        {TYP_G, 2, 6, "gisis"},  {TYP_A, -1, 4, "As1"}, {TYP_PAUSE, 0, 7, "p"},
        {TYP_E, -2, 7, "eses1"},
    };
    for (const auto& f : faelle) EXPECT_EQ(NotenName(f.typ, f.versetzung, f.oktave), f.name);
}

// "c12" and "C7" lie outside what NotenName writes, and the test expects them pinned to octaves 15
// and 0.
TEST(NotenNote, LiestDeutscheNamen) {
    const NAME_FALL faelle[] = {
        {TYP_F, 1, 4, "Fis1"},   {TYP_A, -2, 6, "ases"}, {TYP_H, -1, 9, "b3"},
        {TYP_C, 0, 15, "c12"},   {TYP_C, 0, 0, "C7"},    {TYP_PAUSE, 0, 0, "p"},
        {TYP_E, -1, 7, "es1"},   {TYP_H, -2, 5, "Bes"},  {TYP_G, 2, 8, "gisis2"},
        {TYP_D, -2, 6, "deses"}, {TYP_C, 0, 7, "c1"},    {TYP_C, 0, 4, "C1"},
    };
    for (const auto& f : faelle) {
        // The outputs start at 99 so that a field the parser never writes cannot pass by chance.
        uint8_t typ = 99, oktave = 99;
        int8_t versetzung = 99;
        ASSERT_TRUE(NotenNote(typ, versetzung, oktave, f.name)) << f.name;
        EXPECT_EQ(typ, f.typ) << f.name;
        EXPECT_EQ(versetzung, f.versetzung) << f.name;
        EXPECT_EQ(oktave, f.oktave) << f.name;
    }
}

TEST(NotenNote, UnbekannteNamenSindFehler) {
    for (const char* text : {"x", "cxs", "", "1", "cis#", "cess", "y1"}) {
        uint8_t typ = 5, oktave = 0;
        int8_t versetzung = 1;
        // On failure, typ and versetzung must be reset to 0 whatever they held before; the octave
        // is not checked.
        EXPECT_FALSE(NotenNote(typ, versetzung, oktave, text)) << text;
        EXPECT_EQ(typ, 0) << text;
        EXPECT_EQ(versetzung, 0) << text;
    }
}

TEST(NotenName, HinUndZurueckFuerAlleNoten) {
    // 7 typs × 5 versetzungen × 16 octaves give 560 names. Each is parsed back and compared by
    // MIDI key at length 4, not field by field.
    for (uint8_t typ = 0; typ < 7; ++typ)
        for (int8_t v = -2; v <= 2; ++v)
            for (uint8_t o = 0; o < 16; ++o) {
                uint8_t t2, o2;
                int8_t v2;
                std::string name = NotenName(typ, v, o);
                ASSERT_TRUE(NotenNote(t2, v2, o2, name)) << name;
                EXPECT_EQ(NeueNote(t2, 4, o2, v2).MidiTaste(), NeueNote(typ, 4, o, v).MidiTaste())
                    << name;
            }
}

struct BRUCH_FALL {
    int32_t z1, n1, z2, n2, z, n;
};

// Results are reduced: 1/4 + 1/12 = 4/12 = 1/3, and 255/192 + 255/192 = 510/192 = 85/32. Negative
// addends are allowed, and a zero sum comes back as 0/1. The outputs start at -1 so an unwritten
// result fails.
TEST(AddiereBrueche, KuerztInDieFelderDesEintrags) {
    const BRUCH_FALL faelle[] = {
        {1, 4, 1, 4, 1, 2},  {1, 8, 3, 16, 5, 16},         {0, 1, 1, 64, 1, 64},
        {1, 4, 1, 12, 1, 3}, {255, 192, 255, 192, 85, 32}, {1, 96, 1, 128, 3, 192},
        {1, 4, 1, 6, 7, 18}, {0, 1, 0, 1, 0, 1},           {1, 2, -1, 4, 1, 4},
        {3, 4, -3, 4, 0, 1},
    };
    for (const auto& f : faelle) {
        int32_t z = -1, n = -1;
        AddiereBrueche(z, n, f.z1, f.n1, f.z2, f.n2);
        EXPECT_EQ(z, f.z) << f.z1 << "/" << f.n1 << " + " << f.z2 << "/" << f.n2;
        EXPECT_EQ(n, f.n) << f.z1 << "/" << f.n1 << " + " << f.z2 << "/" << f.n2;
    }
}

// The test expects 255/1 + 255/1 to give 255/1, not 510/1. For the much larger second sum it
// demands only a positive denominator and a numerator of at most 255.
TEST(AddiereBrueche, RiesigeSummenBehaltenEinenNenner) {
    int32_t z = 0, n = 0;
    AddiereBrueche(z, n, 255, 1, 255, 1);
    EXPECT_EQ(z, 255);
    EXPECT_EQ(n, 1);
    AddiereBrueche(z, n, 200000, 3, 1, 192);
    EXPECT_GE(n, 1);
    EXPECT_LE(z, 255);
}

TEST(Leerzeichen, LoeschenUndErsetzen) {
    std::string t = " c  1 ";
    // Blanks inside the text go as well as those at its ends.
    Loesche_Leerzeichen(t);
    EXPECT_EQ(t, "c1");
    std::string name = "Mein kleines Lied";
    ErsetzeLeerzeichen(name);
    EXPECT_EQ(name, "Mein_kleines_Lied");
}

} // namespace
