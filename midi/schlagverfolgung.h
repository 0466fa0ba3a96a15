#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// A note as it sounded, in seconds: what the beat is heard from.
struct ANSCHLAG {
    double zeit = 0;
    double dauer = 0;
    uint8_t taste = 60;
    uint8_t staerke = 64;
};

// The beat a listener taps to music played without a click, and the bars it falls into.
struct SCHLAGFOLGE {
    std::vector<double> schlaege; // seconds, from before the first note to after the last
    int zaehler = 4;              // beats a bar
    bool dreiteilig = false;      // beats divide in three: 6/8, 9/8, 12/8
    int ersterTaktschlag = 0;     // the first beat that begins a bar; the ones before: upbeat
};

// Finds the beat of `anschlaege` (sorted by time): its period from the autocorrelation of the
// onsets, weighted by loudness, chords, bass and long notes, at a tempo a musician writes (about
// 50 to 180 beats a minute); the beats themselves by dynamic programming, so the tempo may
// drift; then beats a bar (`zaehler` > 0 keeps the given count), whether they divide in three,
// and the downbeat from accents, bass and long notes and the final chord. Nothing when the notes
// give no beat, or span more than three hours (a damaged time).
std::optional<SCHLAGFOLGE> FindeSchlaege(const std::vector<ANSCHLAG>& anschlaege, int zaehler = 0);
