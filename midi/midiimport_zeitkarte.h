#pragma once

#include "midi/midiimport_datei.h"
#include "settings/midiimport_record.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// Music played without a click keeps the file's ticks only as a clock: its beat drifts and lies
// anywhere on the file's grid. The map moves every tick onto the beat a listener hears, a beat a
// quarter (a dotted quarter when beats divide in three), bars beginning on the downbeats, so the
// quantiser sees the music as a player counts it.
class ZEITKARTE {
public:
    // Whether the map moves anything: false for a file on its own grid, or whose player
    // followed the file's beat.
    bool Aktiv() const { return !schlaege.empty(); }
    // The tick in the beat's time; a file on its own grid keeps its ticks.
    int32_t Abbilde(int64_t ticks) const;

    // Found from the accents when the file gives no meter but the default 4/4.
    struct TAKTART {
        uint8_t zaehler, nenner;
    };
    std::optional<TAKTART> taktart;
    // The tempo the player held (quarters a minute, rounded): a mark at the start and where it
    // changed and stayed changed, in the map's ticks.
    std::vector<std::pair<int64_t, uint16_t>> tempi;

    friend ZEITKARTE ZeitkarteFuer(const MIDI_DATEI& datei, const MIDIIMPORT& optionen);

private:
    std::vector<double> schlaege; // the beats in the file's ticks
    double schlagTicks = 0;       // ticks a beat in the map
    int verschiebung = 0;         // beats of rest before the first beat, filling the upbeat's bar
};

// Looks at the file's onsets: mostly on the file's grid, the file keeps its time; otherwise its
// beat is found and followed, with the file's meter, or the options' when they do not take it
// from the file. Format 2 files keep their time: each track is a piece of its own.
ZEITKARTE ZeitkarteFuer(const MIDI_DATEI& datei, const MIDIIMPORT& optionen);
