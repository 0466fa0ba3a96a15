/*
 * Checks the default channel and dynamics records, the helpers that decide which controller slots
 * can be used, the General MIDI instrument list and its parser, and the test-tone file writer.
 * Each test builds its records from StandardKanalEinst or StandardDynamik and compares fields, raw
 * bytes or the written file against fixed expectations. The last test writes into a temporary
 * folder, turns the file into hex and compares it with a string assembled from the same event
 * pieces the writer is expected to emit.
 */
#include "midi/instrumente.h"
#include "midi/testklang.h"
#include "settings/dynamik.h"
#include "settings/kanal_einst.h"
#include "tests/support/midi_lesen.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstring>

namespace {

TEST(KanalEinst, Standard) {
    const KANAL_EINST k = StandardKanalEinst();
    for (int kanal = 0; kanal < 16; ++kanal) {
        // Every channel except 9 gets program 8 × channel by default, so channel 3 starts with
        // program 24 and channel 15 with 120.
        EXPECT_EQ(k.kanal[kanal].instrument, kanal == 9 ? 0 : 8 * kanal); // drums: standard kit
        EXPECT_EQ(k.kanal[kanal].werte[0][0], 64);
        EXPECT_EQ(k.kanal[kanal].werte[0][1], 0);
        // All sixteen controller slots of every channel start switched off.
        for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(k.kanal[kanal].aktiv[slot], 0);
    }
    EXPECT_STREQ(k.bezeichnungen[1], "Modulationsrad");
    EXPECT_STREQ(k.bezeichnungen[12], "Softpedal");
    EXPECT_STREQ(k.bezeichnungen[3], "Fu\xE1pedal"); // code page 850
    // Slots 13 to 15 have no name by default, which is what makes them unusable until a name is
    // set.
    for (int slot : {13, 14, 15}) EXPECT_STREQ(k.bezeichnungen[slot], "");
    EXPECT_EQ(k.steuerelement[0].grob, 255);
    EXPECT_EQ(k.steuerelement[8].fein, 43);
}

TEST(KanalEinst, BenutzbareSlots) {
    KANAL_EINST k = StandardKanalEinst();
    // Only slot 13 gets a name, so the slot-14 case below differs from the third slot-13 case by
    // its name alone.
    std::strcpy(k.bezeichnungen[13], "Eigen");
    struct FALL {
        int slot;
        uint8_t grob, fein;
        bool benutzbar, fein_benutzbar;
    } const faelle[] = {
        {13, 0, 5, false, false},
        {13, 16, 0, true, false},
        {13, 16, 48, true, true},
        {14, 16, 48, false, false}, // no name
    };
    for (const FALL& f : faelle) {
        // Each case overwrites both controller numbers, so no case depends on the one before it.
        k.steuerelement[f.slot] = {f.grob, f.fein};
        // The coarse number is cast to int so the failure message prints a number rather than a
        // raw character.
        EXPECT_EQ(SlotBenutzbar(k, f.slot), f.benutzbar) << f.slot << " " << int(f.grob);
        EXPECT_EQ(FeinBenutzbar(k, f.slot), f.fein_benutzbar) << f.slot << " " << int(f.grob);
    }
    EXPECT_TRUE(SlotBenutzbar(k, 0));
    EXPECT_FALSE(FeinBenutzbar(k, 9)); // sustain pedal has no fine controller
}

TEST(KanalEinst, ReglerStandardLaesstDasProgramm) {
    KANAL_EINST k = StandardKanalEinst();
    KANAL& kanal = k.kanal[3];
    kanal.instrument = 7;
    // Slots 0 and 5 are switched on and given values so the reset has something to undo in both
    // the active flags and the value table.
    kanal.aktiv[0] = kanal.aktiv[5] = 1;
    kanal.werte[0][0] = 10;
    kanal.werte[5][1] = 99;
    SetzeReglerwerteAufStandard(kanal);
    EXPECT_EQ(kanal.instrument, 7);
    KANAL erwartet = StandardKanalEinst().kanal[3];
    erwartet.instrument = 7;
    // Comparing the whole channel record byte for byte shows the reset restores every field,
    // active flags included, and leaves only the program alone.
    EXPECT_EQ(std::memcmp(&kanal, &erwartet, sizeof kanal), 0);
}

TEST(Dynamik, StandardBytes) {
    const DYNAMIK d = StandardDynamik();
    // The record is compared as raw bytes, which fixes both its size at ten bytes and the order of
    // its fields.
    const auto* b = reinterpret_cast<const uint8_t*>(&d);
    EXPECT_EQ(std::vector<int>(b, b + sizeof d),
              (std::vector<int>{127, 111, 95, 79, 63, 47, 28, 12, 4, 252}));
}

TEST(Instrumente, ListeUndAuswahl) {
    // Entries carry the 1-based program number right-aligned to three places, then " - " and the
    // name, so program 0 is shown as "  1".
    EXPECT_EQ(InstrumentEintrag(0), "  1 - Acoustic Grand Piano");
    EXPECT_EQ(InstrumentEintrag(40), " 41 - Violin");
    EXPECT_EQ(InstrumentEintrag(127), "128 - Gunshot");
    EXPECT_STREQ(InstrumentName(3), "Honkey-tonk Piano");
    // Program 128 lies past the list and yields an empty name.
    EXPECT_STREQ(InstrumentName(128), "");
    struct FALL {
        const char* eintrag;
        int programm;
    } const faelle[] = {
        {"  1 - Acoustic Grand Piano", 0},
        {" 41 - Violin", 40},
        {"128 - Gunshot", 127},
        {"129 - x", 0},
        {"  0 - x", 0},
        {"Viola", 0},
        {"", 0},
        {"7", 6},
    };
    for (const FALL& f : faelle) EXPECT_EQ(ProgrammAusEintrag(f.eintrag), f.programm) << f.eintrag;
}

// Channel 2 with program 40 (Violin) and only the pitch wheel active.
TEST(Testklang, Bytes) {
    QTemporaryDir ordner;
    const std::string datei = ordner.path().toStdString() + "/mv-test.mid";
    KANAL_EINST k = StandardKanalEinst();
    // Passing entry 40 through the formatter and back through the parser must return program 40,
    // so the round trip is checked by the bytes written below.
    k.kanal[2].instrument = static_cast<uint8_t>(ProgrammAusEintrag(InstrumentEintrag(40)));
    k.kanal[2].aktiv[0] = 1;
    // Channel 2 is the one played, so only its program and active pitch-wheel slot reach the file.
    ASSERT_TRUE(SchreibeTestklang(datei, k, 2));
    std::string erwartet = "4D546864000000060000000100304D54726B";
    std::string ereignisse = "00E2004000C228";
    // Eight keys, each written as a pair of events that take 8 bytes once spaces are removed.
    for (int taste : {60, 62, 64, 65, 67, 69, 71, 72}) {
        char paar[32];
        // The space only separates the two events for readability and is dropped below.
        std::snprintf(paar, sizeof paar, "0092%02X4730 82%02X47", taste, taste);
        ereignisse += paar;
    }
    ereignisse += "00B27B0000FF2F00";
    std::string ohneLeer;
    for (char z : ereignisse)
        if (z != ' ') ohneLeer += z;
    char laenge[16];
    // Byte count of the events: 7 at the start, 8 × 8 for the notes and 8 at the end, which is 79,
    // written as 0000004F.
    std::snprintf(laenge, sizeof laenge, "%08X", static_cast<unsigned>(ohneLeer.size() / 2));
    erwartet += laenge + ohneLeer;
    // An odd event length, such as the 79 bytes here, is followed by one zero byte.
    if (ohneLeer.size() / 2 % 2) erwartet += "00";
    std::string hex;
    for (unsigned char b : LiesBytes(datei)) {
        char zwei[3];
        std::snprintf(zwei, sizeof zwei, "%02X", b);
        hex += zwei;
    }
    EXPECT_EQ(hex, erwartet);
    // A path inside a folder that does not exist cannot be written, and the writer reports that by
    // returning false.
    EXPECT_FALSE(SchreibeTestklang(ordner.path().toStdString() + "/fehlt/x.mid", k, 2));
}

} // namespace
