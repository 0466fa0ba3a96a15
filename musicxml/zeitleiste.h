#pragma once

#include "model/note.h"
#include "musicxml/tabellen.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A voice laid out on absolute time (768ths of a whole note), as MusicXML needs it: its notes
// grouped into chords, its control entries with their times, its words on their notes.

struct SILBE {
    int strophe = 1;  // 1: below the staff, 2 and 3: above it
    std::string text; // UTF-8, as the word list holds it (a trailing "-" joins the next syllable)
};

// A note, chord or rest. Dynamics, slur and ornament are the chord's, as the typesetting reads
// them: the first of its notes that has one.
struct ZEITGRUPPE {
    int zeit = 0;
    NOTENWERT wert;
    bool pause = false;
    std::vector<NOTE> noten;
    uint8_t bindung = BINDUNG_KEINE;
    uint8_t ornament = 0;
    uint8_t dynamik = DYNAMIK_KEINE;
    std::vector<SILBE> silben;
};

struct STEUERUNG {
    int zeit = 0;
    NOTE eintrag; // clef, key, meter, bar line or tempo
};

struct STIMMZEILE {
    std::vector<ZEITGRUPPE> gruppen;
    std::vector<STEUERUNG> steuerungen;
    // for each kind from TYP_SCHLUESSEL to TYP_TEMPO, where its entries stand in `steuerungen`
    std::array<std::vector<std::size_t>, TYP_TEMPO - TYP_SCHLUESSEL + 1> nachArt;
    // Notes of a chord that last other than its shortest: MusicXML gives all notes of a chord
    // one duration, so these are written as voices of their own, one group per time and value.
    std::vector<std::vector<ZEITGRUPPE>> andereLaengen;
    int ende = 0; // where the last note or rest ends
};

// The entry of a kind (clef … tempo) in force at `zeit`: the last one at or before it.
const STEUERUNG* Letzte(const STIMMZEILE& z, uint8_t typ, int zeit);

// `woerter` is the movement's word list (element 0 a blank) in UTF-8. A rest that starts
// together with a note gives way to it; a note that starts with a rest replaces it.
STIMMZEILE BaueStimmzeile(const std::vector<NOTE>& noten, const std::vector<std::string>& woerter);

// Measure starts of a movement, and its end as the last element: a bar line of `referenz`
// (dotted ones excepted) ends a measure, and so does a full measure of its meter counted from
// the last bar line; so a pick-up measure and missing bar lines both come out right.
std::vector<int> Taktgrenzen(const STIMMZEILE& referenz, int ende);

// Length of a measure of this meter entry in 768ths (C and alla breve: a whole note).
int TaktLaenge(const NOTE& takt);
