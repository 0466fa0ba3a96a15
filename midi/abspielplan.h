#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TEMPOKARTE;

// One channel message of a MIDI file, at the time it is to sound.
struct GEPLANTES_EREIGNIS {
    uint32_t ms;    // from the position playing started at
    int32_t tick;   // in the file
    uint8_t status; // kind (0x80 … 0xE0) with the channel in the low bits
    uint8_t daten1 = 0;
    uint8_t daten2 = 0;
};

// The channel messages of the MIDI file `bytes` from tick `ab` on, in the order they sound, the
// tempo changes of every track turned into milliseconds. Starting after the beginning, every
// channel first gets the program, controller values, pitch wheel and pressure the file set before
// `ab`, so the notes sound as they would from the start; notes begun before `ab` are not taken up
// again.
// Empty when the file is unreadable.
std::vector<GEPLANTES_EREIGNIS> HoleAbspielplan(const std::string& bytes, const TEMPOKARTE& karte,
                                                int32_t ab);

// What silences a device at once: sustain off, all sounds off and all notes off on every channel.
std::vector<GEPLANTES_EREIGNIS> AlleNotenAus();
