/*
 * Writes a one-track MIDI file through MIDIDATEI, setting the tempo before each section and then
 * writing its quarters; key numbers keep rising by one across sections, so each note's pitch tells
 * its position.
 */
#include "tests/support/tonfolge.h"

#include "midi/mididat.h"

#include <gtest/gtest.h>

std::string SchreibeTonfolge(const std::string& datei,
                             const std::vector<std::pair<uint16_t, int>>& abschnitte) {
    MIDIDATEI midi;
    EXPECT_TRUE(midi.Open_MidiDatei(datei));
    midi.Write_Header_Chunk(0, 1, 480);
    midi.Open_Track_Chunk();
    midi.Write_Program_Change(0, 0, 0);
    uint8_t taste = 60;
    for (const auto& [bpm, viertel] : abschnitte) {
        midi.Write_Tempo_Event(0, 4, bpm);
        for (int i = 0; i < viertel; ++i, ++taste) {
            midi.Write_Note_On(0, 0, taste, 100);
            // The Note Off comes 480 ticks after its Note On, which is one quarter at the header's
            // division of 480.
            midi.Write_Note_Off(480, 0, taste, 0);
        }
    }
    midi.Close_Track_Chunk();
    EXPECT_TRUE(midi.Close_MidiDatei());
    return datei;
}
