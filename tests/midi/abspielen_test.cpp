/*
 * Checks the tempo map of a MIDI file and playback through the MMPM device. The tempo map converts
 * between ticks and milliseconds across a tempo change, with quarter = 120 assumed when the file
 * sets no tempo, and it rejects missing or non-MIDI input. The MMPM tests play to a file renderer
 * 20 times faster than real time. They check Seek, Tell, FastF, Rewind, Pause and Resume in
 * milliseconds of that map, and that the end callback fires once per playback. Errors are checked
 * through the collected messages.
 */
#include "midi/mididat.h"
#include "midi/mmpm.h"
#include "midi/tempokarte.h"
#include "tests/support/dateiklang.h"
#include "tests/support/partitur_test.h"
#include "tests/support/qt_warten.h"
#include "tests/support/tonfolge.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Eight quarter notes from middle C: four at quarter = 120 (2 s), four at quarter = 60 (4 s).
std::string SchreibeTempowechsel(const std::string& datei) {
    return SchreibeTonfolge(datei, {{120, 4}, {60, 4}});
}

class TempokarteTest : public PARTITUR_TEST {};

// The file has 480 ticks per quarter (1920 ticks for four quarters = 2000 ms at 120). Tick 2160 is
// 240 ticks into the slow part: 2000 + 240/480 × 1000 = 2500 ms.
TEST_F(TempokarteTest, MillisekundenUndTicksUeberDenTempowechselHinweg) {
    const auto karte = TEMPOKARTE::Lade(SchreibeTempowechsel(Pfad("t.mid")));
    ASSERT_TRUE(karte);
    EXPECT_EQ(karte->GesamtTicks(), 3840);
    EXPECT_EQ(karte->LaengeMs(), 6000u);
    const struct {
        int32_t tick;
        uint32_t ms;
    } faelle[] = {{0, 0}, {240, 250}, {1920, 2000}, {2160, 2500}, {3840, 6000}};
    for (const auto& f : faelle) {
        EXPECT_EQ(karte->Millisekunden(f.tick), f.ms) << f.tick;
        EXPECT_EQ(karte->Tick(f.ms), f.tick) << f.ms;
    }
    EXPECT_EQ(karte->Tick(60000), 3840) << "beyond the end: the last tick";
}

// 96 ticks per quarter and a note of 192 ticks make two quarters; with no tempo event 120 is
// assumed, so the length is 2 × 500 = 1000 ms.
TEST_F(TempokarteTest, OhneTempoGiltViertelGleich120UndKaputtesWirdAbgelehnt) {
    MIDIDATEI midi;
    ASSERT_TRUE(midi.Open_MidiDatei(Pfad("ohne.mid")));
    midi.Write_Header_Chunk(0, 1, 96);
    midi.Open_Track_Chunk();
    midi.Write_Note_On(0, 0, 60, 100);
    midi.Write_Note_Off(192, 0, 60, 0);
    midi.Close_Track_Chunk();
    ASSERT_TRUE(midi.Close_MidiDatei());
    const auto karte = TEMPOKARTE::Lade(Pfad("ohne.mid"));
    ASSERT_TRUE(karte);
    EXPECT_EQ(karte->LaengeMs(), 1000u);

    EXPECT_FALSE(TEMPOKARTE::Lade(Pfad("fehlt.mid")));
    EXPECT_FALSE(TEMPOKARTE::AusBytes("MVF020 keine MIDI-Datei"));
}

// Playback through the file renderer, 20 times faster than real time.
class MmpmTest : public PARTITUR_TEST {
protected:
    // The renderer writes into the test folder and runs at 20 times real time, so waits below are
    // in real milliseconds at that speed.
    MmpmTest() : klang(Ordner(), 20) {}

    std::unique_ptr<MMPM> Oeffne(const std::string& datei) {
        // Opens device 1 and counts each end-of-playback notice in enden.
        return std::make_unique<MMPM>(nullptr, datei, 1, [this] { ++enden; });
    }

    DATEIKLANG_EINSATZ klang;
    // Atomic so the end callback and the waiting test can share the count.
    std::atomic<int> enden{0};
};

TEST_F(MmpmTest, SeekTellUndLaengeInMillisekundenDerTempokarte) {
    auto geraet = Oeffne(SchreibeTempowechsel(Pfad("t.mid")));
    ASSERT_TRUE(geraet->Gueltig());
    EXPECT_EQ(geraet->MIDILaenge(), 6000u);
    EXPECT_EQ(geraet->Tell(), 0u);
    EXPECT_TRUE(geraet->Seek(2500));
    EXPECT_EQ(geraet->Tell(), 2500u);
    EXPECT_TRUE(geraet->FastF());
    EXPECT_EQ(geraet->Tell(), 6000u);
    EXPECT_TRUE(geraet->Rewind());
    EXPECT_EQ(geraet->Tell(), 0u);
    EXPECT_TRUE(meldungen.meldungen.empty());
}

TEST_F(MmpmTest, SpieltBisZumEndeUndMeldetEsGenauEinmal) {
    auto geraet = Oeffne(SchreibeTempowechsel(Pfad("t.mid")));
    ASSERT_TRUE(geraet->Seek(2500));
    ASSERT_TRUE(geraet->Play());
    EXPECT_GE(geraet->Tell(), 2500u) << "a new start stands at the kept position";
    // The wait allows up to 10000 ms; the end notice must come, with Tell at least 5990 ms.
    ASSERT_TRUE(WarteBis([&] { return enden > 0; }, 10000));
    EXPECT_GE(geraet->Tell(), 5990u);
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // the synthesizer plays on
    // After the further 200 ms the count must still be 1: the end is reported once, not again
    // while sound dies away.
    EXPECT_EQ(enden, 1);
    EXPECT_TRUE(geraet->Stop());
    EXPECT_EQ(geraet->Tell(), 6000u);
}

TEST_F(MmpmTest, PauseHaeltDiePositionUndResumeSpieltVonDortWeiter) {
    auto geraet = Oeffne(SchreibeTempowechsel(Pfad("t.mid")));
    ASSERT_TRUE(geraet->Play());
    ASSERT_TRUE(WarteBis([&] { return geraet->Tell() >= 1000; }, 10000));
    ASSERT_TRUE(geraet->Pause());
    const uint32_t halt = geraet->Tell();
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // 2 s of music at this speed
    EXPECT_EQ(geraet->Tell(), halt);
    EXPECT_LT(halt, 6000u);
    ASSERT_TRUE(geraet->Resume());
    ASSERT_TRUE(WarteBis([&] { return enden > 0; }, 10000));
    EXPECT_EQ(enden, 1);
}

TEST_F(MmpmTest, NachDemEndeSpieltEinNeuerStartVonVorn) {
    auto geraet = Oeffne(SchreibeTempowechsel(Pfad("t.mid")));
    ASSERT_TRUE(geraet->FastF());
    ASSERT_TRUE(geraet->Play());
    // After FastF the device stands at the end, so Play leads to the end notice at once; Rewind is
    // needed before a new start plays from the beginning.
    ASSERT_TRUE(WarteBis([&] { return enden == 1; }, 10000)) << "at the end: the notice at once";
    ASSERT_TRUE(geraet->Stop());
    ASSERT_TRUE(geraet->Rewind());
    ASSERT_TRUE(geraet->Play());
    ASSERT_TRUE(WarteBis([&] { return geraet->Tell() > 100; }, 10000));
    EXPECT_LT(geraet->Tell(), 6000u);
    ASSERT_TRUE(WarteBis([&] { return enden == 2; }, 10000));
}

TEST_F(MmpmTest, FehlerZeigenDenGrundUndNichtsStuerztAb) {
    auto geraet = Oeffne(Pfad("fehlt.mid"));
    // A missing file leaves the device valid with one cancel-only message naming the file; Play
    // then fails and the length is 0 until Load succeeds.
    ASSERT_TRUE(geraet->Gueltig()) << "the synthesizer opened; only the file is wrong";
    ASSERT_EQ(meldungen.meldungen.size(), 1u);
    EXPECT_NE(meldungen.meldungen[0].text.find("fehlt.mid"), std::string::npos);
    EXPECT_EQ(meldungen.meldungen[0].knoepfe, KNOEPFE::Abbruch);
    EXPECT_FALSE(geraet->Play());
    EXPECT_EQ(geraet->Tell(), 0u);
    EXPECT_EQ(geraet->MIDILaenge(), 0u);
    EXPECT_TRUE(geraet->Load(SchreibeTempowechsel(Pfad("t.mid"))));
    EXPECT_EQ(geraet->MIDILaenge(), 6000u);

    meldungen.meldungen.clear();
    // Device 9 is expected to fail; two messages are expected after the open and Play together.
    MMPM fremd(nullptr, Pfad("t.mid"), 9);
    EXPECT_FALSE(fremd.Gueltig());
    EXPECT_FALSE(fremd.Play());
    EXPECT_EQ(meldungen.meldungen.size(), 2u);
}

} // namespace
