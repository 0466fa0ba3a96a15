#pragma once

#include "model/note.h"
#include "settings/midiimport_record.h"

#include <cstdint>
#include <utility>
#include <vector>

// Notes of one channel that start and end together: one chord of one voice. Times in 1/384 of
// a whole note.
struct AKKORD {
    int64_t zeit = 0;
    int64_t dauer = 0;
    std::vector<NOTE> noten;
    // the mean key, worked out once; the notes must not change after the first call
    int MittlereTaste() const;
    mutable int mittlereTaste = -1;
};

// What every voice of a movement shares: its start entries and its later changes.
struct SATZRAHMEN {
    std::vector<NOTE> anfang;                      // clef, key, tempo and meter at the start
    std::vector<std::pair<int64_t, NOTE>> wechsel; // later keys, tempi and meters, by onset
    bool gespielt = false;                         // played in by hand, not on a grid
};

// The notes of channels' entries as the quantiser wrote them (one list a channel), read back
// into time as chords, by onset, the longer first at one onset.
std::vector<AKKORD> LiesAkkorde(const std::vector<std::vector<NOTE>>& kanaele);
int64_t Ende(const std::vector<AKKORD>& akkorde);

// Where the bar that holds `t` ends by the meters of the movement (t itself at a bar end).
int64_t TaktEnde(const SATZRAHMEN& rahmen, int64_t t);

// Shares the chords out to as few voices as needed for each voice to end one chord before it
// starts the next, at most `hoechstens`; a legato overlap, and an overlap beyond those voices,
// shortens the earlier chord instead. The highest voice comes first.
std::vector<std::vector<AKKORD>> TrenneStimmen(const std::vector<AKKORD>& akkorde,
                                               std::size_t hoechstens);

// Drums as drummers read them: what strikes together one chord, each held to the next stroke,
// at most to the end of its bar and a half note, in the longest allowed value.
std::vector<AKKORD> Schlagzeugstimme(const std::vector<AKKORD>& akkorde, const SATZRAHMEN& rahmen,
                                     const MIDIIMPORT& optionen);

// One voice as a player reads it: `schluessel`, the movement's start entries and changes, each
// chord split at the bar lines into tied notes of the allowed values (a note let go shortly
// before the next one in its bar held up to it when one value does; in music played in, a
// detached note whose gap is no longer than the note), rests in the meter's beats
// in every gap up to `ende` (a silent bar one whole rest), and the bar lines. Every entry takes
// one from `budget`; when it runs out the voice ends there and `erschoepft` is set.
std::vector<NOTE> SchreibeStimme(const SATZRAHMEN& rahmen, const std::vector<AKKORD>& akkorde,
                                 NOTE schluessel, int64_t ende, const MIDIIMPORT& optionen,
                                 uint64_t& budget, bool& erschoepft);

// How wide the bars of the voices would be set, in units of the typesetter's element skip:
// every onset of any voice a column, as wide as the distance to the next one asks for.
struct TAKTBREITEN {
    double breitester = 0;
    double typisch = 0; // the median bar
};
TAKTBREITEN TaktBreiten(const SATZRAHMEN& rahmen,
                        const std::vector<const std::vector<NOTE>*>& stimmen);
