/*
 * Checks the conversion of planned MIDI channel messages into ALSA sequencer events, and the loop
 * that feeds a planned sequence into an output. Beschreibe turns each produced event into one line
 * so that the tests compare text. The note cases read channel, note and velocity, and the
 * controller cases read channel and value. TESTAUSGANG stands in for the sequencer with a limited
 * pool per round, one refused message and a clock the test moves by hand.
 */
#include "midi/alsa_ereignis.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What a sequencer event says, in one line.
std::string Beschreibe(const snd_seq_event_t& ev) {
    // Note-like events read the note fields; controller-like events read the control fields of the
    // same union, chosen by the event type below.
    const auto& n = ev.data.note;
    const auto& c = ev.data.control;
    auto note = [&](const char* art) {
        return std::string(art) + " " + std::to_string(n.channel) + " " + std::to_string(n.note) +
               " " + std::to_string(n.velocity);
    };
    auto regler = [&](const char* art) {
        return std::string(art) + " " + std::to_string(c.channel) + " " + std::to_string(c.value);
    };
    switch (ev.type) {
    case SND_SEQ_EVENT_NOTEON:
        return note("noteon");
    case SND_SEQ_EVENT_NOTEOFF:
        return note("noteoff");
    case SND_SEQ_EVENT_KEYPRESS:
        return note("keypress");
    case SND_SEQ_EVENT_CONTROLLER:
        return "cc " + std::to_string(c.channel) + " " + std::to_string(c.param) + " " +
               std::to_string(c.value);
    case SND_SEQ_EVENT_PGMCHANGE:
        return regler("pgm");
    case SND_SEQ_EVENT_CHANPRESS:
        return regler("chanpress");
    case SND_SEQ_EVENT_PITCHBEND:
        return regler("pitch");
    default:
        return "typ " + std::to_string(ev.type);
    }
}

// The status byte gives type and channel: 0x9F is a note-on on channel 15. Program change keeps
// only its first data byte, and statuses of 0xF0 and above, or below 0x80, give no event.
TEST(AlsaEreignis, JedeKanalnachrichtWirdIhrEreignis) {
    const struct {
        GEPLANTES_EREIGNIS e;
        const char* ereignis; // nullptr: none
    } faelle[] = {
        {{0, 0, 0x90, 60, 100}, "noteon 0 60 100"},
        {{0, 0, 0x9F, 127, 1}, "noteon 15 127 1"},
        {{0, 0, 0x83, 60, 64}, "noteoff 3 60 64"},
        {{0, 0, 0xA2, 61, 33}, "keypress 2 61 33"},
        {{0, 0, 0xB9, 7, 100}, "cc 9 7 100"},
        {{0, 0, 0xB0, 123, 0}, "cc 0 123 0"},
        {{0, 0, 0xC9, 0, 0}, "pgm 9 0"},
        {{0, 0, 0xC1, 127, 5}, "pgm 1 127"},
        {{0, 0, 0xD4, 90, 0}, "chanpress 4 90"},
        // The wheel from its middle: 0x2000 is at rest, 0 the lowest, 0x3FFF the highest.
        {{0, 0, 0xE0, 0x00, 0x40}, "pitch 0 0"},
        {{0, 0, 0xE5, 0x00, 0x00}, "pitch 5 -8192"},
        {{0, 0, 0xE5, 0x7F, 0x7F}, "pitch 5 8191"},
        {{0, 0, 0xE2, 0x01, 0x40}, "pitch 2 1"},
        {{0, 0, 0xF0, 0, 0}, nullptr},
        {{0, 0, 0xFF, 0, 0}, nullptr},
        {{0, 0, 0x40, 1, 2}, nullptr},
    };
    for (const auto& f : faelle) {
        const auto ev = AlsaEreignis(f.e);
        if (!f.ereignis) {
            EXPECT_FALSE(ev) << int(f.e.status);
            continue;
        }
        ASSERT_TRUE(ev) << f.ereignis;
        EXPECT_EQ(Beschreibe(*ev), f.ereignis);
    }
}

// A sequencer that takes `pool` messages per round and refuses one message for good; its
// clock moves 10 ms per wait.
class TESTAUSGANG : public ALSA_AUSGANG {
public:
    // Once the round's pool is used up it answers -EAGAIN without taking the message; a refused
    // message still uses a place in the pool but is not recorded as sent.
    int Sende(const GEPLANTES_EREIGNIS& e) override {
        if (genommenInRunde == pool) return -EAGAIN;
        ++genommenInRunde;
        if (e.daten1 == verweigert) return -EINVAL;
        gesendet.push_back(e.daten1);
        return 0;
    }
    // Clearing the queue starts a new round with the full pool.
    void Leere() override {
        genommenInRunde = 0;
        ++leerungen;
    }
    bool Wartet() override { return false; }
    uint32_t Zeit() override { return uhr; }

    int pool = 3;
    int verweigert = -1;
    int genommenInRunde = 0;
    int leerungen = 0;
    uint32_t uhr = 0;
    std::vector<int> gesendet;
};

// Event i stands at i ms and tick i as a note-on with note number i, so gesendet shows exactly
// which events got through.
std::vector<GEPLANTES_EREIGNIS> Plan(int anzahl) {
    std::vector<GEPLANTES_EREIGNIS> plan;
    for (int i = 0; i < anzahl; ++i)
        plan.push_back({static_cast<uint32_t>(i), i, 0x90, static_cast<uint8_t>(i), 64});
    return plan;
}

// Event 4 is refused and must be dropped, not retried, while events held back by the full pool
// must all arrive; each wait advances the clock 10 ms, so ten waits bring it to the 100 ms
// duration.
TEST(AlsaFuettern, VolleWarteschlangeVerliertNichtsUndEndeNachDerDauer) {
    TESTAUSGANG ausgang;
    ausgang.verweigert = 4;
    int wartezeiten = 0;
    const bool fertig = FuettereAlsa(
        Plan(10), 100, ausgang, [] { return false; },
        [&] {
            ++wartezeiten;
            ausgang.uhr += 10;
        });
    EXPECT_TRUE(fertig);
    EXPECT_EQ(ausgang.gesendet, (std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8, 9}));
    EXPECT_GE(ausgang.uhr, 100u); // the end waits for the queue's clock
    EXPECT_EQ(wartezeiten, 10);
}

TEST(AlsaFuettern, AnhaltenBeendetOhneEnde) {
    TESTAUSGANG ausgang;
    int runden = 0;
    const bool fertig = FuettereAlsa(
        Plan(100), 100000, ausgang, [&] { return runden == 2; }, [&] { ++runden; });
    EXPECT_FALSE(fertig);
    EXPECT_EQ(ausgang.gesendet.size(), 6u);
}

} // namespace
