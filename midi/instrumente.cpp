/*
 * Names the 128 General MIDI programs and converts between a program number and its line in the
 * instrument list. The line shows the program counted from 1, so reading it back subtracts 1. For
 * 0…127, ProgrammAusEintrag returns the program that InstrumentEintrag was given.
 */
#include "midi/instrumente.h"

#include <array>
#include <cstdio>

namespace {

// The General MIDI program set, program 0 first, in the spellings the program has always shown.
constexpr std::array<const char*, instrumentAnzahl> namen = {
    "Acoustic Grand Piano",
    "Bright Acoustic Piano",
    "Electric Grand Piano",
    "Honkey-tonk Piano",
    "Electric Piano 1",
    "Electric Piano 2",
    "Harpsichord",
    "Clavinet",
    "Celesta",
    "Glockenspiel",
    "Music box",
    "Vibraphone",
    "Marimba",
    "Xylophone",
    "Tubular Bells",
    "Dulcimer",
    "Hammond Organ",
    "Percussive Organ",
    "Rock Organ",
    "Church Organ",
    "Reed Organ",
    "Accordion",
    "Harmonica",
    "Tango Accordion",
    "Acoustic Guitar (nylon)",
    "Acoustic Guitar (steel)",
    "Electric Guitar (jazz)",
    "Electric Guitar (clean)",
    "Electric Guitar (muted)",
    "Overdriven Guitar",
    "Distortion Guitar",
    "Guitar Harmonics",
    "Acoustic Bass",
    "Electric Bass (finger)",
    "Electric Bass (pick)",
    "Fretless Bass",
    "Slap Bass 1",
    "Slap Bass 2",
    "Synth Bass 1",
    "Synth Bass 2",
    "Violin",
    "Viola",
    "Cello",
    "Contrabass",
    "Tremolo Strings",
    "Pizzicato Strings",
    "Orchestral",
    "Timpani",
    "String Ensemble 1",
    "String Ensemble 2",
    "Synth Strings 1",
    "Synth Strings 2",
    "Choir Aahs",
    "Voice Oohs",
    "Synth Voice",
    "Orchestra Hit",
    "Trumpet",
    "Trombone",
    "Tuba",
    "Muted Trumpet",
    "French Horn",
    "Brass Section",
    "Synth Brass 1",
    "Synth Brass 2",
    "Soprano Sax",
    "Alto Sax",
    "Tenor Sax",
    "Baritone Sax",
    "Oboe",
    "English Horn",
    "Bassoon",
    "Clarinet",
    "Piccolo",
    "Flute",
    "Recorder",
    "Pan Flute",
    "Bottle Blow",
    "Shakuhachi",
    "Whistle",
    "Ocarina",
    "Lead 1 (square)",
    "Lead 2 (sawtooth)",
    "Lead 3 (calliope lead)",
    "Lead 4 (chiff lead)",
    "Lead 5 (charang)",
    "Lead 6 (voice)",
    "Lead 7 (fifths)",
    "Lead 8 (bass + lead)",
    "Pad 1 (New Age)",
    "Pad 2 (warm)",
    "Pad 3 (polysynth)",
    "Pad 4 (choir)",
    "Pad 5 (bowed)",
    "Pad 6 (metallic)",
    "Pad 7 (halo)",
    "Pad 8 (sweep)",
    "FX 1 (rain)",
    "FX 2 (soundtrack)",
    "FX 3 (crystal)",
    "FX 4 (atmosphere)",
    "FX 5 (brightness)",
    "FX 6 (goblins)",
    "FX 7 (echoes)",
    "FX 8 (sci-fi)",
    "Sitar",
    "Banjo",
    "Shamisen",
    "Koto",
    "Kalimba",
    "Bagpipe",
    "Fiddle",
    "Shanai",
    "Tinkle Bell",
    "Agogo",
    "Steel Drums",
    "Woodblock",
    "Taiko Drum",
    "Melodic Drum",
    "Synth Drum",
    "Reverse Cymbal",
    "Guitar Fret Noise",
    "Breath Noise",
    "Seashore",
    "Bird Tweet",
    "Telephone Ring",
    "Helicopter",
    "Applause",
    "Gunshot",
};

} // namespace

const char* InstrumentName(int programm) {
    // Any number outside 0…127, negative ones included, gives the empty name instead of reading
    // past the table.
    return programm >= 0 && programm < instrumentAnzahl ? namen[programm] : "";
}

std::string InstrumentEintrag(int programm) {
    char eintrag[64];
    // For program 0 this gives "  1 - Acoustic Grand Piano". A number outside the table still
    // prints, followed by an empty name. snprintf cuts anything beyond 64 bytes instead of
    // overrunning.
    std::snprintf(eintrag, sizeof eintrag, "%3d - %s", programm + 1, InstrumentName(programm));
    return eintrag;
}

// Only the first three characters count: leading spaces are skipped and digits are read up to the
// first non-digit. "  9 - Celesta" gives 9, hence program 8. An empty or all-space start leaves
// the loop unrun. That case, no digits, 0, or a number above 128 all give 0.
uint8_t ProgrammAusEintrag(const std::string& eintrag) {
    const std::string anfang = eintrag.substr(0, 3);
    size_t i = anfang.find_first_not_of(' ');
    int nummer = 0;
    for (; i < anfang.size() && anfang[i] >= '0' && anfang[i] <= '9'; ++i)
        nummer = nummer * 10 + (anfang[i] - '0');
    return nummer >= 1 && nummer <= instrumentAnzahl ? static_cast<uint8_t>(nummer - 1) : 0;
}
