/*
 * Writes a one-track MIDI file at 48 ticks per quarter note. The channel's settings come first,
 * then each scale note, switched on at delta 0 and off one quarter later, so the notes follow each
 * other without gaps.
 */
#include "midi/testklang.h"

#include "midi/midi_exp.h"
#include "midi/mididat.h"

namespace {

constexpr uint8_t tonleiter[] = {60, 62, 64, 65, 67, 69, 71, 72};
constexpr uint8_t anschlag = 71;
constexpr uint32_t ticksProViertel = 48;

} // namespace

bool SchreibeTestklang(const std::string& datei, const KANAL_EINST& k, uint8_t kanal) {
    MIDIDATEI m;
    if (!m.Open_MidiDatei(datei)) return false;
    m.Write_Header_Chunk(0, 1, ticksProViertel);
    m.Open_Track_Chunk();
    SchreibeKanal(m, k, kanal);
    for (uint8_t taste : tonleiter) {
        m.Write_Note_On(0, kanal, taste, anschlag);
        m.Write_Note_Off(ticksProViertel, kanal, taste, anschlag);
    }
    m.Write_All_Notes_Off(0, kanal);
    m.Close_Track_Chunk();
    return m.Close_MidiDatei();
}
