/*
 * Checks the MIDI writer MIDIDATEI by writing small files into a temporary folder and comparing
 * their bytes, shown as hex text, with the expected Standard MIDI File encoding. Writing follows a
 * fixed order: Open_MidiDatei, Write_Header_Chunk, then Open_Track_Chunk, events and
 * Close_Track_Chunk per track, and finally Close_MidiDatei, whose result tells whether the whole
 * file succeeded. The fixture helpers Spur and Ereignisse wrap this order around one track, so
 * most cases only supply the events. The remaining tests cover padding, track counting, header
 * division, an over-long delta, a full disk and a file that cannot be created.
 */
#include "midi/mididat.h"
#include "tests/support/midi_lesen.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>

namespace {

// Each byte becomes two upper-case hex digits and a space, and the last space is dropped, so
// "\x4D\x54" gives "4D 54" and an empty input gives an empty string.
std::string Hex(const std::string& bytes) {
    std::string text;
    // Room for two digits, the space and the terminating zero.
    char zahl[4];
    for (unsigned char b : bytes) {
        std::snprintf(zahl, sizeof zahl, "%02X ", b);
        text += zahl;
    }
    if (!text.empty()) text.pop_back();
    return text;
}

class MididatTest : public ::testing::Test {
protected:
    // The same name within one test, so every Spur call overwrites the previous file; each test
    // gets a fresh QTemporaryDir.
    std::string Datei() const { return ordner.path().toStdString() + "/t.mid"; }

    // The bytes of a format 0 file with one track holding what `inhalt` writes.
    std::string Spur(const std::function<void(MIDIDATEI&)>& inhalt) {
        MIDIDATEI m;
        // EXPECT instead of ASSERT because the helper returns a value; a failure is still
        // recorded.
        EXPECT_TRUE(m.Open_MidiDatei(Datei()));
        // Format 0, track count 1, division 480; the first test shows these as "00 00 00 01 01
        // E0".
        m.Write_Header_Chunk(0, 1, 480);
        m.Open_Track_Chunk();
        inhalt(m);
        m.Close_Track_Chunk();
        EXPECT_TRUE(m.Close_MidiDatei());
        return LiesBytes(Datei());
    }

    // Only the events of such a track, without chunk headers and end of track.
    std::string Ereignisse(const std::function<void(MIDIDATEI&)>& inhalt) {
        const std::string alles = Spur(inhalt);
        // The header chunk takes bytes 0 to 13, "MTrk" 14 to 17 and its big-endian length 18 to
        // 21; only the two low bytes are read, which is enough for these short tracks.
        const uint32_t laenge =
            static_cast<unsigned char>(alles[21]) | static_cast<unsigned char>(alles[20]) << 8;
        // Events start at byte 22, and subtracting 4 drops the end-of-track "00 FF 2F 00"; an
        // empty track has length 4 and gives "".
        return Hex(alles.substr(22, laenge - 4));
    }

    // Removed with its contents when the fixture is destroyed, after each test.
    QTemporaryDir ordner;
};

TEST_F(MididatTest, KopfUndLeereSpurWieImBeispiel) {
    // Length 4 holds nothing but the end-of-track event.
    EXPECT_EQ(Hex(Spur([](MIDIDATEI&) {})),
              "4D 54 68 64 00 00 00 06 00 00 00 01 01 E0 4D 54 72 6B 00 00 00 04 00 FF 2F 00");
}

// Deltas are variable-length quantities: 128 needs "81 00", 480 = 3·128 + 0x60 gives "83 60".
// Tempos are microseconds per quarter (a quarter at 120 is 500000 = 0x07A120), clamped to FF FF
// FF. Time-signature denominators become powers of two, 12 rounding down to 8 (3). A text meta of
// length 2 carries "M" and its terminating zero.
TEST_F(MididatTest, Ereigniscodierungen) {
    struct FALL {
        const char* name;
        std::function<void(MIDIDATEI&)> schreibe;
        const char* bytes;
    };
    const FALL faelle[] = {
        {"delta 0", [](MIDIDATEI& m) { m.Write_Note_On(0, 0, 60, 71); }, "00 90 3C 47"},
        {"delta 127", [](MIDIDATEI& m) { m.Write_Note_Off(127, 2, 60, 71); }, "7F 82 3C 47"},
        {"delta 128", [](MIDIDATEI& m) { m.Write_Note_Off(128, 0, 60, 0); }, "81 00 80 3C 00"},
        {"delta 480", [](MIDIDATEI& m) { m.Write_Program_Change(480, 15, 120); }, "83 60 CF 78"},
        {"delta 28 Bit", [](MIDIDATEI& m) { m.Write_Channel_Pressure(0x0FFFFFFF, 1, 5); },
         "FF FF FF 7F D1 05"},
        {"Tastendruck", [](MIDIDATEI& m) { m.Write_Polyphonic_Key_Pressure(0, 3, 64, 9); },
         "00 A3 40 09"},
        {"Regler", [](MIDIDATEI& m) { m.Write_Control_Change(0, 4, 7, 100); }, "00 B4 07 64"},
        {"Tonhöhenrad", [](MIDIDATEI& m) { m.Write_Pitch_Wheel_Change(0, 2, 0, 64); },
         "00 E2 00 40"},
        {"Local Control", [](MIDIDATEI& m) { m.Write_Local_Control(0, 0, 127); }, "00 B0 7A 7F"},
        {"All Notes Off", [](MIDIDATEI& m) { m.Write_All_Notes_Off(0, 2); }, "00 B2 7B 00"},
        {"Omni aus", [](MIDIDATEI& m) { m.Write_Omni_Mode_Off(0, 0); }, "00 B0 7C 00"},
        {"Omni an", [](MIDIDATEI& m) { m.Write_Omni_Mode_On(0, 0); }, "00 B0 7D 00"},
        {"Mono", [](MIDIDATEI& m) { m.Write_Monomode_On(0, 0, 3); }, "00 B0 7E 03"},
        {"Poly", [](MIDIDATEI& m) { m.Write_Polymode_On(0, 0); }, "00 B0 7F 00"},
        {"Meta leer", [](MIDIDATEI& m) { m.Write_Meta_Event(5, 1, 0, nullptr); }, "05 FF 01 00"},
        {"Meta Text", [](MIDIDATEI& m) { m.Write_Meta_Event(0, 3, 2, "M"); }, "00 FF 03 02 4D 00"},
        {"Viertel 120", [](MIDIDATEI& m) { m.Write_Tempo_Event(0, 4, 120); },
         "00 FF 51 03 07 A1 20"},
        {"Halbe 60", [](MIDIDATEI& m) { m.Write_Tempo_Event(0, 2, 60); }, "00 FF 51 03 07 A1 20"},
        {"Achtel 120", [](MIDIDATEI& m) { m.Write_Tempo_Event(0, 8, 120); },
         "00 FF 51 03 0F 42 40"},
        {"Tempo 0 langsamst", [](MIDIDATEI& m) { m.Write_Tempo_Event(0, 4, 0); },
         "00 FF 51 03 FF FF FF"},
        {"Tempo über 24 Bit", [](MIDIDATEI& m) { m.Write_Tempo_Event(0, 64, 1); },
         "00 FF 51 03 FF FF FF"},
        {"4/4", [](MIDIDATEI& m) { m.Write_Time_Signature_Event(0, 4, 4); },
         "00 FF 58 04 04 02 18 08"},
        {"6/8", [](MIDIDATEI& m) { m.Write_Time_Signature_Event(0, 6, 8); },
         "00 FF 58 04 06 03 18 08"},
        {"3/1", [](MIDIDATEI& m) { m.Write_Time_Signature_Event(0, 3, 1); },
         "00 FF 58 04 03 00 18 08"},
        {"5/64", [](MIDIDATEI& m) { m.Write_Time_Signature_Event(0, 5, 64); },
         "00 FF 58 04 05 06 18 08"},
        {"7/12 abgerundet", [](MIDIDATEI& m) { m.Write_Time_Signature_Event(0, 7, 12); },
         "00 FF 58 04 07 03 18 08"},
        {"Es-Dur", [](MIDIDATEI& m) { m.Write_Key_Signature_Event(0, -3, 0); },
         "00 FF 59 02 FD 00"},
        {"e-Moll", [](MIDIDATEI& m) { m.Write_Key_Signature_Event(0, 1, 1); }, "00 FF 59 02 01 01"},
    };
    // Every case writes its own file; the name is added to the failure message.
    for (const FALL& f : faelle) EXPECT_EQ(Ereignisse(f.schreibe), f.bytes) << f.name;
}

TEST_F(MididatTest, UngeradeSpurBekommtFuellbyteAmDateiende) {
    const std::string bytes = Spur([](MIDIDATEI& m) { m.Write_Program_Change(0, 0, 5); });
    // Delta, C0 and 05 make 3 bytes, plus 4 for end of track gives the odd length 7; the length
    // field stays 7 and one 00 byte follows at the end of the file.
    EXPECT_EQ(Hex(bytes.substr(14)), "4D 54 72 6B 00 00 00 07 00 C0 05 00 FF 2F 00 00");
}

// A delta beyond 28 bits would be cut and put everything after it at the wrong time: the file
// fails instead, and says why.
TEST_F(MididatTest, DeltaUeber28BitLaesstDieDateiScheitern) {
    MIDIDATEI m;
    ASSERT_TRUE(m.Open_MidiDatei(Datei()));
    m.Write_Header_Chunk(0, 1, 480);
    m.Open_Track_Chunk();
    // The largest delta still accepted leaves the error flag clear.
    m.Write_Channel_Pressure(MIDIDATEI::hoechsteLaenge, 1, 5);
    EXPECT_FALSE(m.ZeitZuLang());
    // One tick more sets the flag; writing goes on, and the failure appears only when closing.
    m.Write_Channel_Pressure(MIDIDATEI::hoechsteLaenge + 1, 1, 5);
    m.Close_Track_Chunk();
    EXPECT_FALSE(m.Close_MidiDatei());
    EXPECT_TRUE(m.ZeitZuLang());
}

TEST_F(MididatTest, DivisionOhneBit15) {
    MIDIDATEI m;
    ASSERT_TRUE(m.Open_MidiDatei(Datei()));
    // Bit 15 of 0x81E0 is dropped, so the division is written as 01 E0; the track count stays 0
    // because no track is written.
    m.Write_Header_Chunk(1, 0, 0x81E0);
    ASSERT_TRUE(m.Close_MidiDatei());
    EXPECT_EQ(Hex(LiesBytes(Datei())), "4D 54 68 64 00 00 00 06 00 01 00 00 01 E0");
}

// The track count is patched at the end; an odd track in front of another gives its filling
// byte to the next track, which other programs need to find the next "MTrk".
TEST_F(MididatTest, DreiSpurenWerdenGezaehltUndAndereProgrammeLesenSie) {
    MIDIDATEI m;
    ASSERT_TRUE(m.Open_MidiDatei(Datei()));
    m.Write_Header_Chunk(2, 1, 480);
    for (int spur = 0; spur < 3; ++spur) {
        m.Open_Track_Chunk();
        m.Write_Note_On(0, 0, static_cast<uint8_t>(60 + spur), 71);
        m.Write_Note_Off(480, 0, static_cast<uint8_t>(60 + spur), 71);
        m.Close_Track_Chunk();
    }
    ASSERT_TRUE(m.Close_MidiDatei());
    const std::string bytes = LiesBytes(Datei());
    // The header asked for 1 track, but bytes 10 and 11 hold the 3 tracks actually written.
    EXPECT_EQ(Hex(bytes.substr(10, 2)), "00 03");
    // Note on (4 bytes), note off with delta 480 (5 bytes) and end of track (4 bytes) give the odd
    // length 13, so each chunk takes 8 + 13 = 21 bytes.
    EXPECT_EQ(Hex(bytes.substr(14, 8)), "4D 54 72 6B 00 00 00 0D");
    // The second chunk starts right at 14 + 21, and the third at 56, with no byte between them.
    EXPECT_EQ(Hex(bytes.substr(35, 4)), "4D 54 72 6B");
    EXPECT_EQ(Hex(bytes.substr(56, 4)), "4D 54 72 6B");
    // Three 21-byte chunks after the 14-byte header, plus one filling byte at the end of the file.
    EXPECT_EQ(bytes.size(), 14u + 3 * 21 + 1);
    EXPECT_EQ(Nur(MidiEreignisse(Datei()), " on "),
              (std::vector<std::string>{"0 on 0 60 71", "0 on 0 61 71", "0 on 0 62 71"}));
}

TEST_F(MididatTest, VolleFestplatteWirdGemeldet) {
    MIDIDATEI m;
    // /dev/full opens, but every write to it fails for lack of space.
    ASSERT_TRUE(m.Open_MidiDatei("/dev/full"));
    m.Write_Header_Chunk(0, 1, 480);
    m.Open_Track_Chunk();
    for (int i = 0; i < 3000; ++i) m.Write_Note_On(0, 0, 60, 71);
    m.Close_Track_Chunk();
    // Only the final Close_MidiDatei reports the failed writes.
    EXPECT_FALSE(m.Close_MidiDatei());
}

TEST_F(MididatTest, NichtAnlegbareDatei) {
    MIDIDATEI m;
    // The folder "fehlt" does not exist, so the file cannot be created, and closing afterwards
    // reports false as well.
    EXPECT_FALSE(m.Open_MidiDatei(ordner.path().toStdString() + "/fehlt/t.mid"));
    EXPECT_FALSE(m.Close_MidiDatei());
}

} // namespace
