/*
 * Checks the voice splitting tool: the names and numbers of the 192 pitches it can split at, and
 * TeileStimme. TeileStimme sends the entries above a pitch, or below it when the flag is false,
 * into a block and keeps the others in the voice. Both parts keep the opening entries, bar lines
 * and lyrics. Each entry's distance is recomputed from the entries that stay with it.
 */
#include "tools/teilen.h"

#include "tests/support/noten_text.h"

#include <gtest/gtest.h>

namespace {

// Opening entries of every input voice.
const std::string anfang = "s k0 t m4/4 ";
// Both parts repeat the opening entries, each with its distance written as 0/2.
const std::string anfangNeu = "s:0/2 k0:0/2 t:0/2 m4/4:0/2 ";

TEST(Teilen, TonNamen) {
    struct FALL {
        int ton;
        const char* name;
    } faelle[] = {{0, "C5"},    {1, "CIS5"}, {11, "H5"},  {48, "C1"}, {59, "H1"},
                  {60, "C"},    {70, "AIS"}, {72, "c"},   {83, "h"},  {84, "c1"},
                  {85, "cis1"}, {95, "h1"},  {180, "c9"}, {191, "h9"}};
    // Every name must map both ways, twelve numbers to an octave: 0 is C5, 60 is C, 72 is c, 84 is
    // c1 and 191 is h9.
    for (const FALL& f : faelle) {
        EXPECT_EQ(TeilungsTonName(f.ton), f.name);
        EXPECT_EQ(TeilungsTon(f.name), f.ton) << f.name;
    }
    // Numbers outside 0 to 191 have no name.
    EXPECT_EQ(TeilungsTonName(192), "");
    EXPECT_EQ(TeilungsTonName(-1), "");
    // Of these spellings only CIS is a name, 61; Cis1 mixes cases, and c10 and cis0 carry octave
    // numbers the table never uses.
    for (const char* falsch : {"Cis1", "x", "", "c10", "CIS", "cis0"})
        EXPECT_EQ(TeilungsTon(falsch),
                  falsch == std::string("CIS") ? std::optional<int>(61) : std::nullopt)
            << falsch;
}

TEST(Teilen, TonNummern) {
    // An accidental shifts by one: ces1 is 83, one below c1 at 84, and his equals c1; a rest
    // counts as 23, below every pitch from C3 at 24 upwards.
    EXPECT_EQ(TonNummer(Noten("c1/4")[0]), 84);
    EXPECT_EQ(TonNummer(Noten("ces1/4")[0]), 83);
    EXPECT_EQ(TonNummer(Noten("his/4")[0]), 84);
    EXPECT_EQ(TonNummer(Noten("p/4")[0]), 23);
}

TEST(Teilen, HoehereUndTiefereNoten) {
    struct FALL {
        const char* name;
        const char* ton;
        bool hoehere;
        const char* vorher;
        const char* stimme;
        const char* block;
    } faelle[] = {
        {"Dreiklang ueber c1", "c1", true, "c1/4 e1/4:1/4 g1/4:1/4", "c1/4:0/2",
         "e1/4:1/4 g1/4:1/4"},
        {"Pausen sind tiefer als jeder Ton ab C3", "c1", false, "c1/4 p/4:1/4 e1/4:1/4",
         "c1/4:0/2 e1/4:1/2", "p/4:1/4"},
        {"Pausen bleiben bei den hoeheren", "c1", true, "g1/4 p/4:1/4 e1/4:1/4", "p/4:1/4",
         "g1/4:0/2 e1/4:1/2"},
        {"Akkord geteilt", "e1", true, "c1/4 e1/4:1/4 g1/4 c1/4:1/4", "c1/4:0/2 e1/4:1/4 c1/4:1/4",
         "g1/4:1/4"},
        {"obere Akkordnote zuerst", "e1", true, "g1/4:1/4 c1/4 d1/4:1/4", "c1/4:1/4 d1/4:1/4",
         "g1/4:1/4"},
        {"Taktstriche in beiden", "c1", true, "g1/2 |0:1/2 c1/2 e1/2:1/2 |0:1/2",
         "|0:1/2 c1/2:0/2 |0:2/2", "g1/2:0/2 |0:1/2 e1/2:1/2 |0:1/2"},
        {"Liedtext in beiden", "c1", false, "c1/4 l A/4:1/4", "c1/4:0/2 l:0/2", "l:0/2 A/4:1/4"},
        {"Ton genau an der Grenze bleibt", "g1", false, "g1/8 g1/8:1/8", "g1/8:0/2 g1/8:1/8", ""},
        {"Ganze als 2/2", "c1", true, "c1/1 d2/1:1/1", "c1/1:0/2", "d2/1:2/2"},
        {"his gleich c1", "c1", true, "his/4 cis1/4:1/4", "his/4:0/2", "cis1/4:1/4"},
    };
    for (const auto& f : faelle) {
        // The boundary is given by name; TeilungsTon turns it into a number.
        TEILUNG t = TeileStimme(Noten(anfang + f.vorher), *TeilungsTon(f.ton), f.hoehere);
        std::string block = anfangNeu + f.block;
        // A case with an empty block ends in a space, trimmed so the block compares as the opening
        // entries alone.
        if (block.back() == ' ') block.pop_back();
        EXPECT_EQ(NotenText(t.stimme), anfangNeu + f.stimme) << f.name;
        EXPECT_EQ(NotenText(t.block), block) << f.name;
    }
}

TEST(Teilen, LeereStimmeUndHalt) {
    // An empty voice gives two empty parts, without opening entries.
    TEILUNG leer = TeileStimme({}, tonC1, true);
    EXPECT_TRUE(leer.stimme.empty());
    EXPECT_TRUE(leer.block.empty());

    int fragen = 0;
    // Questions 1 to 6 cover the four opening entries, c1 and e1; the seventh, asked before g1,
    // returns true.
    TEILUNG t = TeileStimme(Noten(anfang + "c1/4 e1/4:1/4 g1/4:1/4 a1/4:1/4"), tonC1, true,
                            [&fragen] { return ++fragen > 6; });
    // stopped before g1: the time of the moved e1 goes to g1, which stays with a1
    EXPECT_EQ(NotenText(t.stimme), anfangNeu + "c1/4:0/2 g1/4:1/2 a1/4:1/4");
    EXPECT_EQ(NotenText(t.block), anfangNeu + "e1/4:1/4");
}

} // namespace
