/*
 * Checks the import side: MIDI_SPURLESER reads one track's bytes event by event, and
 * ZerlegeMidiDatei splits a whole file into a header verdict and the byte strings of its tracks.
 * Inputs are built with the byte helpers An, E, MetaE, Bytes, Spur, Kopf and Gross. The tables
 * show which events come out (note on and off, controller, program, meta), which are skipped, and
 * that broken input ends a track or the file instead of reading past its end.
 */
#include "midi/midiimport_datei.h"
#include "midi/midiimport_spur.h"
#include "tests/midi/midi_bytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The five fields compared per event; the defaulted == lets EXPECT_EQ compare whole vectors.
struct GELESEN {
    int art, zeit, kanal, d1, d2;
    bool operator==(const GELESEN&) const = default;
};

std::vector<GELESEN> Lies(const std::string& spur) {
    std::vector<GELESEN> ergebnis;
    MIDI_SPURLESER leser(spur);
    // Naechstes returns an empty value once the track ends or cannot be read further.
    while (auto e = leser.Naechstes())
        ergebnis.push_back({e->art, e->zeit, e->kanal, e->daten1, e->daten2});
    return ergebnis;
}

// Short names for the event kinds used in the expected tables.
constexpr int AUS = MIDI_EREIGNIS::NoteAus, AN = MIDI_EREIGNIS::NoteAn,
              CC = MIDI_EREIGNIS::Controller, PC = MIDI_EREIGNIS::Programm,
              META = MIDI_EREIGNIS::Meta;

// Times are summed, so deltas 0, 10 and 5 give 0, 10 and 15. Running status carries over meta and
// sysex events. Data bytes lose bit 7 (0xBC gives 60, 0xFF gives 127), and a note on with velocity
// 0 stays a note on. A five-byte delta, a cut-off event, a data byte with no status before it, or
// a meta or sysex longer than the track ends the track. Eight deltas of 0x0FFFFFFF sum to
// 0x7FFFFFF8, and a ninth would pass the largest int, so reading stops there.
TEST(MidiSpurleser, LiestEreignisseUndUebergehtWasDiePartiturNichtBraucht) {
    struct FALL {
        const char* name;
        std::string spur;
        std::vector<GELESEN> erwartet;
    } faelle[] = {
        {"laufender Status",
         An(0, 0, 60) + E(10, {62, 90}) + E(5, {60, 0}),
         {{AN, 0, 0, 60, 100}, {AN, 10, 0, 62, 90}, {AN, 15, 0, 60, 0}}},
        {"laufender Status über Meta und Sysex hinweg",
         An(0, 1, 60) + MetaE(0, 0x01, "x") + E(0, {0xF0, 2, 0x7E, 0xF7}) + E(4, {64, 80}),
         {{AN, 0, 1, 60, 100}, {META, 0, 0, 1, 0}, {AN, 4, 1, 64, 80}}},
        {"F7-Escape, Systemmeldungen, Druck und Tonhöhenrad übergangen",
         E(0, {0xF7, 3, 1, 2, 3}) + E(0, {0xF2, 1, 2}) + E(0, {0xF3, 1}) + E(0, {0xF1, 5}) +
             E(0, {0xF6}) + E(0, {0xF8}) + E(0, {0xE0, 0, 64}) + E(0, {0xA0, 60, 1}) +
             E(0, {0xD0, 9}) + E(7, {0x83, 61, 0}),
         {{AUS, 7, 3, 61, 0}}},
        {"Controller und Programm",
         E(0, {0xB2, 123, 0}) + E(0, {0xC9, 24}),
         {{CC, 0, 2, 123, 0}, {PC, 0, 9, 24, 0}}},
        {"Datenbytes auf 7 Bit",
         An(0, 0, 0xBC, 0xFF) + E(0, {0xC0, 0xFF}),
         {{AN, 0, 0, 60, 127}, {PC, 0, 0, 127, 0}}},
        {"Deltazeit mit 4 Bytes", An(0x0FFFFFFF, 0, 60), {{AN, 0x0FFFFFFF, 0, 60, 100}}},
        {"Deltazeit mit 5 Bytes beendet die Spur",
         An(0, 0, 60) + Bytes({0x81, 0x80, 0x80, 0x80, 0x00}) + An(0, 0, 62),
         {{AN, 0, 0, 60, 100}}},
        {"abgeschnittenes Ereignis beendet die Spur",
         An(0, 0, 60) + Bytes({0, 0x90, 62}),
         {{AN, 0, 0, 60, 100}}},
        {"Datenbyte ohne Status beendet die Spur", E(0, {60, 100}) + An(0, 0, 62), {}},
        {"Meta länger als die Spur",
         An(0, 0, 60) + Bytes({0, 0xFF, 1, 20, 'a'}),
         {{AN, 0, 0, 60, 100}}},
        {"Sysex länger als die Spur",
         An(0, 0, 60) + Bytes({0, 0xF0, 20, 1}),
         {{AN, 0, 0, 60, 100}}},
        {"Zeit über 32 Bit beendet die Spur",
         An(0x0FFFFFFF, 0, 60) + An(0x0FFFFFFF, 0, 60) + An(0x0FFFFFFF, 0, 60) +
             An(0x0FFFFFFF, 0, 60) + An(0x0FFFFFFF, 0, 60) + An(0x0FFFFFFF, 0, 60) +
             An(0x0FFFFFFF, 0, 60) + An(0x0FFFFFFF, 0, 60) + An(0x0FFFFFFF, 0, 60),
         {{AN, 0x0FFFFFFF, 0, 60, 100},
          {AN, 0x1FFFFFFE, 0, 60, 100},
          {AN, 0x2FFFFFFD, 0, 60, 100},
          {AN, 0x3FFFFFFC, 0, 60, 100},
          {AN, 0x4FFFFFFB, 0, 60, 100},
          {AN, 0x5FFFFFFA, 0, 60, 100},
          {AN, 0x6FFFFFF9, 0, 60, 100},
          {AN, 0x7FFFFFF8, 0, 60, 100}}},
        {"leere Spur", "", {}},
    };
    for (const FALL& fall : faelle) {
        // Names the failing case in the output.
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(Lies(fall.spur), fall.erwartet);
    }
}

TEST(MidiSpurleser, MetaEreignisTraegtSeineDaten) {
    const std::string spur = MetaE(3, 0x51, Bytes({0x07, 0xA1, 0x20}));
    MIDI_SPURLESER leser(spur);
    auto e = leser.Naechstes();
    ASSERT_TRUE(e);
    // For a meta event daten1 holds its type, and metaDaten its data bytes.
    EXPECT_EQ(e->daten1, 0x51);
    EXPECT_EQ(e->metaDaten, Bytes({0x07, 0xA1, 0x20}));
    // Zeit gives the summed time of the events read so far.
    EXPECT_EQ(leser.Zeit(), 3);
}

// A filling byte before "MTrk" and unknown chunks are passed over, and a chunk longer than the
// file is cut at the file's end. Fewer tracks than the header names, or junk where a track should
// be, keeps the tracks found and sets spurKopfFehlt. A header length other than 6, a wrong id, a
// short header or an empty input give KeineMidiDatei. Kopf's third argument sets the division:
// 0xE728 gives TimeCode and 0 gives TeilungNull, both with no tracks.
TEST(MidiDatei, KopfUndSpuren) {
    const std::string spur = Spur(An(0, 0, 60) + Ende());
    struct FALL {
        const char* name;
        std::string bytes;
        MIDIKOPF kopf;
        size_t spuren;
        bool spurKopfFehlt;
    } faelle[] = {
        {"gut", Kopf(1, 2) + spur + spur, MIDIKOPF::Gut, 2, false},
        {"Füllbyte vor MTrk", Kopf(2, 2) + spur + '\0' + spur, MIDIKOPF::Gut, 2, false},
        {"fremder Chunk übergangen", Kopf(0, 1) + "XFIH" + Gross(3, 4) + "abc" + spur,
         MIDIKOPF::Gut, 1, false},
        {"Chunklänge über das Dateiende", Kopf(0, 1) + "MTrk" + Gross(0xFFFFFFF0, 4) + "ab",
         MIDIKOPF::Gut, 1, false},
        {"Spur fehlt", Kopf(1, 3) + spur, MIDIKOPF::Gut, 1, true},
        {"Müll statt Spur", Kopf(1, 2) + spur + "\x01\x02garbage", MIDIKOPF::Gut, 1, true},
        {"Kopflänge 7", "MThd" + Gross(7, 4) + Gross(0, 2) + Gross(1, 2) + Gross(480, 2) + "\0",
         MIDIKOPF::KeineMidiDatei, 0, false},
        {"keine Kennung", "RIFF" + Kopf(0, 1).substr(4) + spur, MIDIKOPF::KeineMidiDatei, 0, false},
        {"abgeschnittener Kopf", Kopf(0, 1).substr(0, 12), MIDIKOPF::KeineMidiDatei, 0, false},
        {"leer", "", MIDIKOPF::KeineMidiDatei, 0, false},
        {"Time-Code", Kopf(0, 1, 0xE728) + spur, MIDIKOPF::TimeCode, 0, false},
        {"Teilung 0", Kopf(0, 1, 0) + spur, MIDIKOPF::TeilungNull, 0, false},
    };
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(fall.name);
        MIDI_DATEI datei = ZerlegeMidiDatei(fall.bytes);
        EXPECT_EQ(datei.kopf, fall.kopf);
        EXPECT_EQ(datei.spuren.size(), fall.spuren);
        EXPECT_EQ(datei.spurKopfFehlt, fall.spurKopfFehlt);
    }
    const std::string kurz = Kopf(0, 1) + "MTrk" + Gross(0xFFFFFFF0, 4) + "ab";
    MIDI_DATEI abgeschnitten = ZerlegeMidiDatei(kurz);
    // The cut chunk keeps the two bytes that were actually there.
    EXPECT_EQ(abgeschnitten.spuren.at(0), "ab");
}

} // namespace
