#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Where in time the ticks of a MIDI file lie: the synthesizer counts only ticks, the player
// window shows milliseconds. Tempo changes of every track count, as a player applies them to
// all tracks at once.
class TEMPOKARTE {
public:
    // Nothing when the file cannot be read or is no MIDI file with ticks per quarter note.
    static std::optional<TEMPOKARTE> Lade(const std::string& datei);
    static std::optional<TEMPOKARTE> AusBytes(const std::string& bytes);

    uint32_t Millisekunden(int64_t tick) const;
    // The tick reached at `ms`; beyond the end, the last tick.
    int32_t Tick(uint32_t ms) const;
    // The time of the last event of the longest track.
    uint32_t LaengeMs() const { return Millisekunden(gesamtTicks); }
    int32_t GesamtTicks() const { return gesamtTicks; }

private:
    struct ABSCHNITT {
        int64_t tick;
        double startMs;
        double msProTick;
    };
    const ABSCHNITT& AbschnittBeiTick(int64_t tick) const;

    std::vector<ABSCHNITT> abschnitte;
    int32_t gesamtTicks = 0;
};
