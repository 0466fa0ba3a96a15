/*
 * Tests how MVF 1.x records become today's model: key names become an accidental count and a mode,
 * voice file suffixes are formed, and a movement record is merged into the piece's settings. The
 * fixture fills the piece with marker values in places the 1.x record cannot reach, and fills the
 * record with a title, an unterminated name, and channel and program slots. Each test then checks
 * which values come from the record and which stay as the piece has them. Voices, their opening
 * entries and the layout block are built from the same record.
 */
#include "model/mvf1.h"
#include "tests/support/stimmen_text.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Major keys start with a capital and minor keys with a lower-case letter, and modus is 1 for
// minor. Flats count as negative, so "Es" and "c" both give -3. A name the table does not know
// gives 0 accidentals, but the case of its first letter still sets the mode, as "ces", "cES" and
// "X" show.
TEST(Mvf1Records, Tonarten) {
    struct FALL {
        const char name[4];
        int vorzeichen;
        int modus;
    } faelle[] = {
        {"Ces", -7, 0},
        {"as", -7, 1},
        {"Ges", -6, 0},
        {"es", -6, 1},
        {"Des", -5, 0},
        {"b", -5, 1},
        {"As", -4, 0},
        {"f", -4, 1},
        {"Es", -3, 0},
        {"c", -3, 1},
        {"B", -2, 0},
        {"g", -2, 1},
        {"F", -1, 0},
        {"d", -1, 1},
        {"C", 0, 0},
        {"a", 0, 1},
        {"G", 1, 0},
        {"e", 1, 1},
        {"D", 2, 0},
        {"h", 2, 1},
        {"A", 3, 0},
        {"fis", 3, 1},
        {"E", 4, 0},
        {"cis", 4, 1},
        {"H", 5, 0},
        {"gis", 5, 1},
        {"Fis", 6, 0},
        {"dis", 6, 1},
        {"Cis", 7, 0},
        {"ais", 7, 1},
        // the first letter keeps its case, the others are compared in lower case
        {"FIS", 6, 0},
        {"fIS", 3, 1},
        {"cES", 0, 1},
        {"ces", 0, 1},
        {"", 0, 0},
        {"X", 0, 0},
        {"\x84s", 0, 1}, // a letter beyond ASCII counts as lower case
    };
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(fall.name);
        MVF1_TONART tonart = Mvf1Tonart(fall.name);
        EXPECT_EQ(tonart.vorzeichen, fall.vorzeichen);
        EXPECT_EQ(tonart.modus, fall.modus);
    }
    const char ohneNul[4] = {'F', 'i', 's', 'x'}; // only three characters count
    EXPECT_EQ(Mvf1Tonart(ohneNul).vorzeichen, 6);
}

// The suffix is the lower-case hex of first * 16 + second, with no padding. For (1, 10) that is 26
// = 0x1a, and for (255, 255) it is 4335 = 0x10ef.
TEST(Mvf1Records, Stimmendateien) {
    EXPECT_EQ(Mvf1StimmenEndung(1, 10), "1a");
    EXPECT_EQ(Mvf1StimmenEndung(0, 3), "3");
    EXPECT_EQ(Mvf1StimmenEndung(0, 0), "0");
    EXPECT_EQ(Mvf1StimmenEndung(15, 15), "ff");
    EXPECT_EQ(Mvf1StimmenEndung(255, 255), "10ef");
}

// The piece values set here lie outside the 1.x record: controller 14, channel names, a fine
// control value, the system size, a sub-system count past those the record sets, and an mf level.
class Mvf1SatzTest : public ::testing::Test {
protected:
    Mvf1SatzTest() {
        stueck.kanaele.kanal[3].aktiv[14] = 7;
        std::strcpy(stueck.kanaele.bezeichnungen[2], "Atem");
        stueck.kanaele.steuerelement[2] = {2, 34};
        stueck.systeme.groesse = 20;
        stueck.systeme.untersysteme[5] = 3;
        stueck.dynamikEinst.mf = 77;
        std::memcpy(record.titel, "Largo", 6);
        std::memset(record.namen[5], 'x', mvf1TextLaenge); // no NUL: all 50 characters
        // Every slot starts on channel 15 with its own index as program. Channel 15 therefore ends
        // with the program of the last slot the conversion visits, which the tests expect to be
        // 15.
        for (int slot = 0; slot < mvf1Stimmen; ++slot) {
            record.kanal[slot] = 15;
            record.programm[slot] = static_cast<uint8_t>(slot);
        }
    }
    STUECK stueck{};
    MVF1_SATZ record{};
};

// Voices are packed four to a system, so n voices need (n - 1) / 4 + 1 systems and the last one
// holds (n - 1) % 4 + 1. Six voices give 2 systems with 4 and 2. The systems flag comes out 0 and
// the dynamics flag 1, with the piece's mf kept.
TEST_F(Mvf1SatzTest, SechsStimmenAufZweiSystemen) {
    record.stimmenAnzahl = 6;
    SATZ satz = BaueMvf1Satz(stueck, record);
    EXPECT_STREQ(satz.titel, "Largo");
    EXPECT_STREQ(satz.komponist, "");
    EXPECT_EQ(satz.stimmenAnzahl, 6);
    EXPECT_EQ(satz.stueckSysteme, 0);
    EXPECT_EQ(satz.systeme.anzahlSysteme, 2);
    EXPECT_EQ(satz.systeme.untersysteme[0], 4);
    EXPECT_EQ(satz.systeme.untersysteme[1], 2);
    EXPECT_EQ(satz.systeme.untersysteme[5], 3) << "the rest stays as the piece has it";
    EXPECT_EQ(satz.systeme.groesse, 20);
    EXPECT_EQ(satz.stueckDynamik, 1);
    EXPECT_EQ(satz.dynamikEinst.mf, 77);

    // System and sub-system are numbered from 1. Voice index 5 is the second voice of system 2,
    // and index 3 is the fourth voice of system 1.
    STIMME sechste = BaueMvf1Stimme(satz, record, 5);
    EXPECT_EQ(sechste.system, 2);
    EXPECT_EQ(sechste.untersystem, 2);
    EXPECT_EQ(std::string(sechste.name), std::string(50, 'x'));
    EXPECT_EQ(sechste.midiKanal, 15);
    EXPECT_EQ(sechste.satzDynamik, 1);
    EXPECT_EQ(sechste.dynamikEinst.mf, 77);
    EXPECT_EQ(sechste.intervall, 0);
    EXPECT_EQ(sechste.halsRichtung, 0);
    EXPECT_STREQ(sechste.wavInstrument, "");
    EXPECT_EQ(BaueMvf1Stimme(satz, record, 3).system, 1);
    EXPECT_EQ(BaueMvf1Stimme(satz, record, 3).untersystem, 4);

    for (int stimmen : {1, 4, 5, 16}) {
        record.stimmenAnzahl = static_cast<uint8_t>(stimmen);
        SYSTEME s = BaueMvf1Satz(stueck, record).systeme;
        EXPECT_EQ(s.anzahlSysteme, (stimmen - 1) / 4 + 1) << stimmen;
        EXPECT_EQ(s.untersysteme[s.anzahlSysteme - 1], (stimmen - 1) % 4 + 1) << stimmen;
    }
    record.stimmenAnzahl = 0; // no voices: the piece's systems stay
    EXPECT_EQ(BaueMvf1Satz(stueck, record).systeme.anzahlSysteme, stueck.systeme.anzahlSysteme);
}

// Each slot's program goes to its channel's instrument, and a channel with no slot gets 1. Bit k
// of a block's controller mask makes controller k active for k below 13, and the block's values
// are copied. Channel 0's mask is zero in the record, so none of its controllers is active.
TEST_F(Mvf1SatzTest, KanaeleAusDenSlotsUndKanalbloecken) {
    record.stimmenAnzahl = 2;
    record.kanal[0] = 4;
    record.programm[0] = 40;
    record.kanal[1] = 4;
    record.programm[1] = 41; // the last slot on a channel wins
    record.kanal[9] = 6;     // slots beyond the voice count take part
    record.programm[9] = 99;
    record.kanaele[4].reglerMaske = 0xFFFF & ~(1 << 3); // bits 13-15 are no controllers
    for (int k = 0; k < 13; ++k) {
        record.kanaele[4].werte[k][0] = static_cast<uint8_t>(10 + k);
        record.kanaele[4].werte[k][1] = static_cast<uint8_t>(50 + k);
    }
    SATZ satz = BaueMvf1Satz(stueck, record);
    EXPECT_EQ(satz.stueckKanaele, 0);
    EXPECT_EQ(satz.kanaele.kanal[4].instrument, 41);
    EXPECT_EQ(satz.kanaele.kanal[6].instrument, 99);
    EXPECT_EQ(satz.kanaele.kanal[0].instrument, 1) << "no slot on the channel";
    EXPECT_EQ(satz.kanaele.kanal[15].instrument, 15);
    for (int k = 0; k < 13; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(satz.kanaele.kanal[4].aktiv[k], k == 3 ? 0 : 1);
        EXPECT_EQ(satz.kanaele.kanal[4].werte[k][0], 10 + k);
        EXPECT_EQ(satz.kanaele.kanal[4].werte[k][1], 50 + k);
        EXPECT_EQ(satz.kanaele.kanal[0].aktiv[k], 0);
    }
    // what the 1.x record does not hold stays as the piece has it
    EXPECT_EQ(satz.kanaele.kanal[4].aktiv[13], 0);
    EXPECT_EQ(satz.kanaele.kanal[3].aktiv[14], 7);
    EXPECT_STREQ(satz.kanaele.bezeichnungen[2], "Atem");
    EXPECT_EQ(satz.kanaele.steuerelement[2].fein, 34);
}

// The clef comes from schluessel[voice] and the key from Mvf1Tonart: "fis" gives 3 sharps and
// minor. The tempo entry takes the meter denominator as its beat, then the tempo. A numerator of
// 255 turns the meter into alla breve.
TEST_F(Mvf1SatzTest, AnfangseintraegeDerStimme) {
    std::memcpy(record.tonart, "fis", 4);
    record.taktZaehler = 6;
    record.taktNenner = 8;
    record.tempo = 72;
    record.schluessel[1] = 6;
    auto noten = Mvf1AnfangsNoten(record, 1);
    EXPECT_EQ(Text(noten), "s k t m6/8");
    EXPECT_EQ(noten[0], NeuerSchluessel(6));
    EXPECT_EQ(noten[1], NeueVorzeichen(3, 1));
    EXPECT_EQ(noten[2], NeuesTempo(8, 72));
    EXPECT_EQ(noten[3], NeuerTakt(6, 8));

    record.taktZaehler = 255; // alla breve, whatever the denominator says
    record.taktNenner = 2;
    noten = Mvf1AnfangsNoten(record, 0);
    EXPECT_EQ(noten[3], NeuerTakt(TAKT_ALLA_BREVE, TAKT_ALLA_BREVE));
    EXPECT_EQ(noten[2], NeuesTempo(2, 72));
}

// The layout is prefilled with 0xEE so any byte the copy misses would show up. Block byte i holds
// i + 1. Layout bytes 0-77 mirror block bytes 0-77 except three forced NULs, and block byte 78 is
// dropped, so layout 78-82 get block 79-83. The two spacing fields become 0, and from layout byte
// 88 on the block continues at byte 84, four places later.
TEST(Mvf1Records, LayoutBlock) {
    std::array<uint8_t, mvf1LayoutLaenge> block;
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(i + 1);
    LAYOUT layout;
    std::memset(&layout, 0xEE, sizeof layout);
    UebernimmMvf1Layout(block, layout);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&layout);
    for (size_t i = 0; i < 78; ++i) {
        if (i == 49 || i == 58 || i == 72) continue; // the text fields end in a NUL
        EXPECT_EQ(bytes[i], i + 1) << i;
    }
    EXPECT_EQ(bytes[49], 0);
    EXPECT_EQ(bytes[58], 0);
    EXPECT_EQ(bytes[72], 0);
    for (size_t i = 78; i < 83; ++i) EXPECT_EQ(bytes[i], i + 2) << "block byte 78 is skipped";
    EXPECT_EQ(layout.systemabstandAn, 0);
    EXPECT_EQ(layout.systemabstand, 0);
    for (size_t i = 88; i < sizeof(LAYOUT); ++i) EXPECT_EQ(bytes[i], i - 3) << i;
}

} // namespace
