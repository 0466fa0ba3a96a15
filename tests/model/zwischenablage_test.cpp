/*
 * Tests the clipboard record: a count stored low byte first, four further bytes that reading
 * ignores, then seven bytes per NOTE. Reading goes by the count, ignores trailing bytes and
 * rejects records that are short or whose count is too large. The last test goes through the
 * program's clipboard after SetzeZwischenablage(nullptr).
 */
#include "model/zwischenablage.h"

#include "platform/zwischenablage.h"

#include <gtest/gtest.h>

namespace {

// Builds a byte string from ints, so that zero bytes and bytes above 0x7F can be written as
// numbers.
std::string Bytes(std::initializer_list<int> werte) {
    std::string bytes;
    for (int w : werte) bytes += static_cast<char>(w);
    return bytes;
}

TEST(Zwischenablage, RecordMitAnzahlUndEintraegen) {
    const std::vector<NOTE> noten = {NeuerSchluessel(0), NeuesTempo(4, 120)};
    EXPECT_EQ(ZwischenablageRecord(noten.data(), 2),
              Bytes({2,    0,    0,    0,    0,    0,    0,    0, // count, unused address
                     0x00, 0x02, 0x20, 0x00, 0x00, 0x00, 0x00,    // clef
                     0x00, 0x02, 0x30, 0x1E, 0x00, 0x01, 0x00})); // tempo 1/4 = 120

    std::vector<NOTE> viele(300, NeueNote(TYP_G, 8, 7));
    std::string record = ZwischenablageRecord(viele.data(), 300);
    // 8 header bytes plus 7 × 300 = 2108 bytes. 300 is 0x012C, so the count needs two bytes, low
    // byte first.
    ASSERT_EQ(record.size(), 8u + 7 * 300);
    EXPECT_EQ(record.substr(0, 4), Bytes({0x2C, 0x01, 0, 0}));
    EXPECT_EQ(LiesZwischenablageRecord(record), viele);
}

TEST(Zwischenablage, LesenNimmtDieEintraegeAbOffsetAcht) {
    // another writer's address field does not matter
    std::string fremd = Bytes({1, 0, 0, 0, 0x78, 0x56, 0x34, 0x12, 0, 2, 0x2C, 0, 0, 0, 0});
    auto noten = LiesZwischenablageRecord(fremd);
    ASSERT_TRUE(noten);
    ASSERT_EQ(noten->size(), 1u);
    EXPECT_EQ((*noten)[0], NeuerTaktstrich(0));
    // a block rounded up by its writer is read by its count
    EXPECT_EQ(LiesZwischenablageRecord(fremd + std::string(9, '\0'))->size(), 1u);
}

TEST(Zwischenablage, KaputteRecordsGebenNichts) {
    const std::string faelle[] = {
        "",
        Bytes({1, 0, 0}),
        Bytes({0, 0, 0, 0, 0, 0, 0, 0}),
        Bytes({1, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6}),                // one byte short
        Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7}), // count far too big
    };
    // The cases are an empty record, a record shorter than the header, a count of zero, one
    // missing byte and a count far too large; every one of them must yield no notes.
    for (const auto& record : faelle) EXPECT_FALSE(LiesZwischenablageRecord(record));
}

TEST(Zwischenablage, UeberDieAblageDesProgramms) {
    SetzeZwischenablage(nullptr);
    // Any text placed in the program's format counts as notes being present, even though it does
    // not parse.
    ASSERT_TRUE(HoleZwischenablage().Lege("kein Record"));
    EXPECT_TRUE(ZwischenablageHatNoten()); // holds our format, even if unreadable
    EXPECT_FALSE(HoleNotenAusZwischenablage());

    const std::vector<NOTE> noten = {NeuerTakt(3, 4), NeuePause(4)};
    ASSERT_TRUE(LegeNotenInZwischenablage(noten.data(), 2));
    EXPECT_EQ(HoleNotenAusZwischenablage(), noten);
}

} // namespace
