#include "model/mvf1.h"
#include "tests/support/stimmen_text.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// A voice record of one note in the one-line octave, no dynamics, no slur: note code, duration
// denominator, bar code (1: no bar line), dotted.
std::string R(uint8_t code, uint8_t laenge, uint8_t takt = 1, bool punkt = false) {
    const uint8_t b[8] = {code, 0, 0,    laenge,
                          0x04, 0, 0x15, static_cast<uint8_t>(takt | (punkt ? 0x10 : 0))};
    return std::string(reinterpret_cast<const char*>(b), 8);
}

std::string Records(std::initializer_list<std::string> records) {
    std::string alle;
    for (const std::string& r : records) alle += r;
    return alle;
}

std::vector<NOTE> Wandle(const std::string& records, uint8_t nenner = 4, uint16_t auftakt = 0) {
    std::vector<NOTE> noten;
    WandleMvf1Records(records, nenner, auftakt, noten);
    return noten;
}

constexpr uint8_t c = 2, e = 6, g = 9, pause = 16;

TEST(Mvf1Noten, AufbauDerStimme) {
    struct FALL {
        const char* was;
        std::string records;
        uint8_t nenner;
        uint16_t auftakt;
        const char* erwartet;
    } faelle[] = {
        {"empty file: only the final bar", "", 4, 0, "|3"},
        {"a record cut short is ignored", R(c, 4).substr(0, 7), 4, 0, "|3"},
        {"each record starts when the previous ends", Records({R(c, 4), R(e, 2), R(g, 1)}), 4, 0,
         "n n:1/4 n:1/2 |3:1/1"},
        {"a dotted eighth gives 3/16", Records({R(c, 8, 1, true), R(e, 8)}), 4, 0,
         "n n:3/16 |3:1/8"},
        {"chord c e g: the others at 0/1",
         Records({R(c, 4), std::string("\x02\x06\x09\x04\x04\x00\x15\x01", 8)}), 4, 0,
         "n n:1/4 n n |3:1/4"},
        {"pickup of one beat in 4/4", Records({R(c, 4), R(e, 4), R(g, 4)}), 4, 1,
         "n |1:1/4 n n:1/4 |3:1/4"},
        {"pickup ends inside a note: the line follows that note", Records({R(c, 2), R(e, 4)}), 4, 1,
         "n |1:1/2 n |3:1/4"},
        {"pickup line only once", Records({R(c, 4), R(e, 4), R(g, 4), R(c, 4)}), 2, 1,
         "n n:1/4 |1:1/4 n n:1/4 |3:1/4"},
        {"pickup with meter denominator 0 counts quarters", Records({R(c, 4), R(e, 4)}), 0, 1,
         "n |1:1/4 n |3:1/4"},
        {"repeat begins before its record's notes", Records({R(c, 4), R(e, 4, 0)}), 4, 0,
         "n |4:1/4 n |3:1/4"},
        {"repeat ends after its record's notes", Records({R(c, 4, 2), R(e, 4)}), 4, 0,
         "n |5 n:1/4 |3:1/4"},
        {"repeat end then begin: one line", Records({R(c, 4, 2), R(e, 4, 0), R(g, 4)}), 4, 0,
         "n |6:1/4 n n:1/4 |3:1/4"},
        {"a repeat end closes the voice: no final bar", Records({R(c, 4), R(e, 4, 2)}), 4, 0,
         "n n:1/4 |5"},
        {"endings, dotted line and the two codes without style",
         Records({R(c, 4, 3), R(c, 4, 4), R(c, 4, 5), R(c, 4, 6), R(c, 4, 7)}), 4, 0,
         "|7 n |8:1/4 n |9:1/4 n |10:1/4 n |11:1/4 n |3:1/4"},
        {"no note code keeps its place in time", Records({R(c, 4), R(0, 2), R(31, 4), R(e, 4)}), 4,
         0, "n ?15:1/4 ?15:1/2 n:1/4 |3:1/4"},
        {"rests", Records({R(pause, 4), R(c, 4)}), 4, 0, "p n:1/4 |3:1/4"},
        {"a duration of 0 takes no time", Records({R(c, 0), R(e, 4)}), 4, 0, "n n |3:1/4"},
    };
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(fall.was);
        EXPECT_EQ(Text(Wandle(fall.records, fall.nenner, fall.auftakt)), fall.erwartet);
    }
}

// Every field of a note comes from its bit of the record; bits that are not read change nothing.
TEST(Mvf1Noten, FelderDerNoten) {
    // first note d flat (code 4, accidental -1), second f sharp (7, +1), third a (11, 0);
    // eighth; octave nibbles 4, 5 and 15; ornament 11; dynamics 8 (f); slur 0; bar code 1,
    // the mark, dotted; the bits 6-7 of byte 6 and 5-7 of byte 7 set.
    const uint8_t b[8] = {0xE4, 0x27, 0x0B, 8, 0x54, 0xBF, 0xC8, 0xF9};
    const std::vector<NOTE> noten = Wandle(std::string(reinterpret_cast<const char*>(b), 8));
    ASSERT_EQ(Text(noten), "n n n |3:3/16");
    struct ERWARTET {
        uint8_t typ;
        int8_t versetzung;
        uint8_t oktave;
    } erwartet[] = {{TYP_D, -1, 7}, {TYP_F, 1, 8}, {TYP_A, 0, 2}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const NOTE& n = noten[i];
        EXPECT_EQ(n.typ(), erwartet[i].typ);
        EXPECT_EQ(n.versetzung(), erwartet[i].versetzung);
        EXPECT_EQ(n.oktave(), erwartet[i].oktave);
        EXPECT_EQ(n.laenge(), 8);
        EXPECT_EQ(n.ornament(), 11);
        EXPECT_EQ(n.dynamik(), 8);
        EXPECT_EQ(n.bindung(), 0);
        EXPECT_EQ(n.punktierung(), 1);
        EXPECT_EQ(n.vMarke(), 1);
        EXPECT_EQ(n.Bytes()[6] >> 6, 0) << "bits 54-55 stay 0";
    }
    // a bar line holds its style and distance and nothing else
    NOTE schluss = NeuerTaktstrich(3);
    schluss.abstandZaehler(3);
    schluss.abstandNenner(16);
    EXPECT_EQ(noten[3], schluss);
}

TEST(Mvf1Noten, HaengtAnDieAnfangseintraegeAn) {
    std::vector<NOTE> noten = Stimme("s k t m3/4");
    WandleMvf1Records(R(c, 4, 2), 4, 0, noten);
    EXPECT_EQ(Text(noten), "s k t m3/4 n |5");
    // a voice of nothing but a repeat end still gets no final bar; the opening entries are
    // no bar lines that could be mistaken for one
    noten = Stimme("s k t m3/4");
    WandleMvf1Records("", 4, 0, noten);
    EXPECT_EQ(Text(noten), "s k t m3/4 |3");
}

} // namespace
