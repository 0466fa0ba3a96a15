#include "midi/abspielplan.h"
#include "midi/mmpm.h"
#include "midi/sequencer.h"
#include "midi/tempokarte.h"
#include "tests/midi/midi_bytes.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <fstream>
#include <tuple>

namespace {

std::string Tempo(uint32_t delta, uint32_t mikrosekunden) {
    return MetaE(delta, 0x51, Gross(mikrosekunden, 3));
}

std::string Ctrl(uint32_t delta, int kanal, int nummer, int wert) {
    return E(delta, {0xB0 | kanal, nummer, wert});
}

std::string Prog(uint32_t delta, int kanal, int programm) {
    return E(delta, {0xC0 | kanal, programm});
}

// Two tracks at 480 ticks per quarter: the tempo track halves the tempo at tick 960 (1 s), the
// other one sets sounds and plays two notes, one before and one after the change.
std::string Datei() {
    return Kopf(1, 2) + Spur(Tempo(0, 500000) + Tempo(960, 1000000) + Ende(480)) +
           Spur(Prog(0, 0, 5) + Ctrl(0, 0, 7, 90) + Ctrl(0, 1, 10, 20) + An(0, 0, 60) +
                Aus(480, 0, 60) + Ctrl(0, 0, 7, 70) + Ctrl(0, 2, 7, 50) + Ctrl(0, 2, 121, 0) +
                An(480, 0, 62) + Aus(480, 0, 62) + Ende());
}

using ZEILE = std::tuple<uint32_t, int32_t, int, int, int>; // ms, tick, status, data 1, data 2

std::vector<ZEILE> Plan(int32_t ab) {
    const std::string bytes = Datei();
    const auto karte = TEMPOKARTE::AusBytes(bytes);
    EXPECT_TRUE(karte);
    std::vector<ZEILE> zeilen;
    for (const GEPLANTES_EREIGNIS& e : HoleAbspielplan(bytes, *karte, ab))
        zeilen.emplace_back(e.ms, e.tick, e.status, e.daten1, e.daten2);
    return zeilen;
}

TEST(AbspielplanTest, VomAnfangAlleKanalereignisseMitMillisekundenDerTempokarte) {
    const std::vector<ZEILE> erwartet{
        {0, 0, 0xC0, 5, 0},        {0, 0, 0xB0, 7, 90},      {0, 0, 0xB1, 10, 20},
        {0, 0, 0x90, 60, 100},     {500, 480, 0x80, 60, 0},  {500, 480, 0xB0, 7, 70},
        {500, 480, 0xB2, 7, 50},   {500, 480, 0xB2, 121, 0}, {1000, 960, 0x90, 62, 100},
        {2000, 1440, 0x80, 62, 0},
    };
    EXPECT_EQ(Plan(0), erwartet);
}

// From the middle of the first note (750 ms): the channels get their sounds first, as last set
// — the later volume, a reset clearing channel 2 — and the open note is not taken up again.
TEST(AbspielplanTest, AbDerMitteZuerstDerStandJedesKanals) {
    const std::vector<ZEILE> erwartet{
        {0, 720, 0xC0, 5, 0},      {0, 720, 0xB0, 7, 70},     {0, 720, 0xB1, 10, 20},
        {250, 960, 0x90, 62, 100}, {1250, 1440, 0x80, 62, 0},
    };
    EXPECT_EQ(Plan(720), erwartet);
}

// Wheel and pressure sound in the player although the import passes over them; a start after
// them gives each channel its last wheel position, and a controller reset sets them back to rest.
TEST(AbspielplanTest, TonradUndDruckKlingenMitUndWerdenVorDerMitteNachgeholt) {
    const std::string bytes =
        Kopf(0, 1) + Spur(E(0, {0xE0, 0x00, 0x50}) + E(0, {0xD3, 40}) + E(0, {0xE3, 0x10, 0x30}) +
                          E(0, {0xB3, 121, 0}) + E(0, {0xA0, 60, 30}) + E(0, {0xE0, 0x7F, 0x60}) +
                          An(480, 0, 60) + Ende(480));
    const auto karte = TEMPOKARTE::AusBytes(bytes);
    ASSERT_TRUE(karte);
    std::vector<ZEILE> zeilen;
    for (const GEPLANTES_EREIGNIS& e : HoleAbspielplan(bytes, *karte, 0))
        zeilen.emplace_back(e.ms, e.tick, e.status, e.daten1, e.daten2);
    ASSERT_EQ(zeilen.size(), 7u);
    EXPECT_EQ(zeilen[0], ZEILE(0, 0, 0xE0, 0x00, 0x50));
    EXPECT_EQ(zeilen[1], ZEILE(0, 0, 0xD3, 40, 0));
    EXPECT_EQ(zeilen[4], ZEILE(0, 0, 0xA0, 60, 30));

    zeilen.clear();
    for (const GEPLANTES_EREIGNIS& e : HoleAbspielplan(bytes, *karte, 240))
        zeilen.emplace_back(e.ms, e.tick, e.status, e.daten1, e.daten2);
    const std::vector<ZEILE> erwartet{{0, 240, 0xE0, 0x7F, 0x60}, {250, 480, 0x90, 60, 100}};
    EXPECT_EQ(zeilen, erwartet);
}

TEST(AbspielplanTest, KaputteDateiGibtNichtsUndAllesAusErreichtJedenKanal) {
    const auto karte = TEMPOKARTE::AusBytes(Datei());
    ASSERT_TRUE(karte);
    EXPECT_TRUE(HoleAbspielplan("MVF020 keine MIDI-Datei", *karte, 0).empty());

    const auto aus = AlleNotenAus();
    for (int kanal = 0; kanal < 16; ++kanal)
        for (int ctrl : {64, 120, 123})
            EXPECT_TRUE(std::any_of(aus.begin(), aus.end(),
                                    [&](const GEPLANTES_EREIGNIS& e) {
                                        return e.status == (0xB0 | kanal) && e.daten1 == ctrl &&
                                               e.daten2 == 0;
                                    }))
                << kanal << " " << ctrl;
}

class SequencerTest : public PARTITUR_TEST {};

// This machine has no sound system: the inventory holds only the internal synthesizer, and a
// further device fails with a German reason instead of crashing or waiting.
TEST_F(SequencerTest, OhneAlsaNurDerInterneSynthesizer) {
    if (std::ifstream("/dev/snd/seq")) GTEST_SKIP() << "this machine has a sequencer";
    size_t standard = 0;
    EXPECT_EQ(HoleSequencer(&standard), std::vector<std::string>{"Interner Synthesizer"});
    EXPECT_EQ(standard, 1u);

    std::ofstream(Pfad("t.mid"), std::ios::binary) << Datei();
    MMPM geraet(nullptr, Pfad("t.mid"), 2);
    EXPECT_FALSE(geraet.Gueltig());
    EXPECT_FALSE(geraet.Play());
    EXPECT_EQ(geraet.Tell(), 0u);
    ASSERT_FALSE(meldungen.meldungen.empty());
    EXPECT_EQ(meldungen.meldungen[0].text, "Das Abspielgerät 2 gibt es nicht.");
    EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Fehler);
}

} // namespace
