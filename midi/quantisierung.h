#pragma once

#include "model/note.h"
#include "settings/dynamik.h"
#include "settings/midiimport_record.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// What every channel voice of one import shares: the file's ticks per quarter, the options and
// the budget of entries that keeps a damaged or absurd file from filling the memory (a note
// held for hours at one tick per quarter would otherwise become millions of whole notes).
struct QUANTISIERUNG {
    int32_t q = 480;
    MIDIIMPORT optionen{};
    uint64_t eintragsBudget = 8'000'000;
    bool erschoepft = false; // the budget ran out; entries beyond it were not written
    // notes struck, and how many of them off the grid: mostly off it, the music was played in
    uint64_t anschlaege = 0, nebenRaster = 0;
    bool Gespielt() const { return 2 * nebenRaster > anschlaege; }
};

struct KLINGENDE_NOTE {
    uint32_t index = 0; // entry of the open note; 0 = the key is not sounding
    int64_t start = 0;
    uint8_t staerke = 0;
};

// One MIDI channel of the track being read and the voice that receives its entries.
struct KANALSTIMME {
    std::vector<NOTE> noten;
    DYNAMIK dynamik{};
    int64_t zeit = 0; // ticks filled so far: the sum of the written distances
    std::array<KLINGENDE_NOTE, 128> klingend{};
    // no sounding note began before this (it may have ended): until 4 quarters after it, no
    // note can be too long, and the 128 keys need not be looked at on every entry
    int64_t fruehesterStart = INT64_MAX;
    uint8_t marke = DYNAMIK_KEINE; // the level in force
    // a new level, its first note and how many notes in a row have kept it so far
    uint8_t neueMarke = DYNAMIK_KEINE;
    uint32_t neueMarkeIndex = 0;
    uint32_t neueMarkeNoten = 0;
    bool notenGesehen = false;
    // the last struck note's played time and where it went, to keep a chord together
    int64_t letzterAnschlag = -1;
    int64_t letzterAnschlagRaster = 0;
};

// A played time moved to the nearest point of the position grid, so that notes played a little
// early or late, and legato notes let go a little after the next one began, read as the player
// meant them. A triplet point wins only when it lies clearly nearer than the plain grid's, so
// that a loose sixteenth does not turn into a triplet.
int64_t AufsRaster(const QUANTISIERUNG& q, int64_t ticks);

// AufsRaster for a note struck in `stimme`: notes struck within a tenth of a quarter of the one
// before are one chord played unevenly and keep its grid point, even when the grid's middle
// falls between them.
int64_t AnschlagAufsRaster(KANALSTIMME& stimme, QUANTISIERUNG& q, int64_t ticks);

// Where an entry at time `t` goes: the distance from the voice's last entry, snapped to the
// allowed grids. Notes held longer than a whole note are cut first, and gaps longer than 255
// whole notes are filled with whole rests, so the distance always fits its entry.
std::pair<uint16_t, uint16_t> Platziere(KANALSTIMME& stimme, QUANTISIERUNG& q, int64_t t);

// Appends `eintrag` at time `t` (through Platziere) and advances the voice's time.
void HaengeEintragAn(KANALSTIMME& stimme, QUANTISIERUNG& q, int64_t t, NOTE eintrag);

// Opens a note of `taste`. With dynamics from the file the first note gets the mark of its
// velocity, and a later note a new mark only when its level then holds for three notes in a row.
void OeffneNote(KANALSTIMME& stimme, QUANTISIERUNG& q, int taste, uint8_t staerke, int64_t t);
// Gives the open note of `taste` the shortest allowed value not shorter than it was held; a
// note longer than every allowed value goes on as further, untied notes.
void SchliesseNote(KANALSTIMME& stimme, QUANTISIERUNG& q, int taste, int64_t t);

// A note value in 1/384 of a whole note with how it is written.
struct NOTENWERT384 {
    int dauer;
    uint8_t laenge;
    uint8_t punkte;
};
// The values the options allow, longest first; the whole note always.
std::vector<NOTENWERT384> ErlaubteWerte(const MIDIIMPORT& optionen);

// Spells every note again by the key in force at it (signature and mode): the scale's own
// letters, the other notes as their step in the key and where they lead (a leading tone up
// raised, a neighbour down lowered).
void BuchstabiereStimme(std::vector<NOTE>& noten);
