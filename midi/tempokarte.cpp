/*
 * Maps between MIDI ticks and milliseconds, one linear piece at a time. AusBytes gathers the tempo
 * events of every track and turns them into sections sorted by tick, each holding its start tick,
 * start time and milliseconds per tick. The two lookups binary-search these sections, by tick or
 * by time. Both rely on the first section starting at tick 0 and 0 ms.
 */
#include "midi/tempokarte.h"

#include "midi/midiimport_datei.h"
#include "midi/midiimport_spur.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

namespace {

constexpr uint8_t metaTempo = 0x51;
constexpr uint32_t standardTempo = 500000; // microseconds per quarter when a file gives none

// Reads the first three bytes as a big-endian count of microseconds per quarter note and ignores
// any further bytes.
uint32_t TempoWert(std::string_view daten) {
    uint32_t wert = 0;
    for (unsigned char c : daten.substr(0, 3)) wert = wert << 8 | c;
    return wert;
}

} // namespace

std::optional<TEMPOKARTE> TEMPOKARTE::Lade(const std::string& datei) {
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) return std::nullopt;
    return AusBytes(std::string(std::istreambuf_iterator<char>(ein), {}));
}

std::optional<TEMPOKARTE> TEMPOKARTE::AusBytes(const std::string& bytes) {
    const MIDI_DATEI midi = ZerlegeMidiDatei(bytes);
    if (midi.kopf != MIDIKOPF::Gut) return std::nullopt;
    // A later tempo at the same tick replaces an earlier one, as it does when played.
    std::map<int64_t, uint32_t> tempi{{0, standardTempo}};
    TEMPOKARTE karte;
    for (std::string_view spur : midi.spuren) {
        MIDI_SPURLESER leser(spur);
        while (auto e = leser.Naechstes())
            if (e->art == MIDI_EREIGNIS::Meta && e->daten1 == metaTempo &&
                e->metaDaten.size() >= 3 && TempoWert(e->metaDaten) > 0)
                tempi[e->zeit] = TempoWert(e->metaDaten);
        // The map's length is the end of the longest track, read once the reader has gone through
        // all of it.
        karte.gesamtTicks = std::max(karte.gesamtTicks, leser.Zeit());
    }
    double ms = 0;
    for (const auto& [tick, mikrosekunden] : tempi) {
        if (!karte.abschnitte.empty()) {
            const ABSCHNITT& vorher = karte.abschnitte.back();
            // Each section starts where the previous one ends. For example, at 96 ticks a quarter
            // and 500000 µs, msProTick is 500000/1000/96 ≈ 5.208, so a change at tick 960 starts
            // at 5000 ms.
            ms = vorher.startMs + static_cast<double>(tick - vorher.tick) * vorher.msProTick;
        }
        karte.abschnitte.push_back({tick, ms, mikrosekunden / 1000.0 / midi.teilung});
    }
    return karte;
}

const TEMPOKARTE::ABSCHNITT& TEMPOKARTE::AbschnittBeiTick(int64_t tick) const {
    auto nach = std::upper_bound(abschnitte.begin(), abschnitte.end(), tick,
                                 [](int64_t t, const ABSCHNITT& a) { return t < a.tick; });
    return *std::prev(nach); // the first section starts at tick 0
}

uint32_t TEMPOKARTE::Millisekunden(int64_t tick) const {
    // Negative ticks are clamped to 0, so there is always a section at or before the tick.
    const ABSCHNITT& a = AbschnittBeiTick(std::max<int64_t>(tick, 0));
    return static_cast<uint32_t>(std::llround(
        a.startMs + static_cast<double>(std::max<int64_t>(tick, 0) - a.tick) * a.msProTick));
}

int32_t TEMPOKARTE::Tick(uint32_t ms) const {
    // Finds the last section that starts at or before ms. No time is earlier than the first
    // section's 0 ms, so std::prev is always valid.
    auto nach = std::upper_bound(abschnitte.begin(), abschnitte.end(), static_cast<double>(ms),
                                 [](double m, const ABSCHNITT& a) { return m < a.startMs; });
    const ABSCHNITT& a = *std::prev(nach);
    const double tick = static_cast<double>(a.tick) + (ms - a.startMs) / a.msProTick;
    // The tick is rounded and then capped at gesamtTicks, so any time past the last event maps to
    // the final tick.
    return static_cast<int32_t>(std::min<double>(std::llround(tick), gesamtTicks));
}
