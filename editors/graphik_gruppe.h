#pragma once

#include "model/note.h"

#include <cstddef>
#include <optional>
#include <vector>

// Entries that start at the same time form a group: the first carries the distance, the others
// follow with distance 0.

struct GRUPPE {
    size_t anfang = 0;
    size_t ende = 0; // behind the last member
};

// Where an entry goes among the entries of its time: clef, key signature, tempo, meter, bar
// line, ending, note or rest, lyric reference.
int RangInGruppe(const NOTE& eintrag);

// The group that holds entry `index`.
GRUPPE GruppeUm(const std::vector<NOTE>& noten, size_t index);

// Takes entry `index` out of the voice; its distance goes to the entry behind it, so every
// other entry keeps its onset.
void EntferneEintrag(std::vector<NOTE>& noten, size_t index);

// Orders the group of entry `index`: clef, key signature, tempo, meter, bar line (an ending
// after an ordinary line), notes and rests, lyric references last, so that each reference stays
// with the note it belongs to. Entries of one rank keep their order; the group's distance goes
// to whichever entry is first now. Returns where entry `index` went.
size_t SortiereGruppe(std::vector<NOTE>& noten, size_t index);

// In the group of entry `index` keeps one clef, key signature, meter, tempo and ordinary bar
// line (endings are exempt): `bevorzugt`, when it is one of them, else the first of each kind.
// Returns where entry `index` went, or the place of the entry that followed it when it was
// removed itself.
size_t EntferneDoppelte(std::vector<NOTE>& noten, size_t index,
                        std::optional<size_t> bevorzugt = std::nullopt);
