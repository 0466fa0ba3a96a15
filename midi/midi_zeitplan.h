#pragma once

#include "model/note.h"
#include "settings/dynamik.h"

#include <cstdint>
#include <functional>
#include <span>

class MIDIDATEI;

// A voice as the scheduler plays it.
struct ZEITPLAN_STIMME {
    const NOTE* noten = nullptr;
    uint32_t anzahl = 0;
    uint8_t kanal = 0;    // 0…15
    int8_t intervall = 0; // added to every key
    DYNAMIK dynamik{};
};

// Plays the voices of one movement, merged by time, into the open track of `datei`: notes,
// key, meter and tempo events, repeats and endings played out, and at the end of the last entry
// (a closing rest included) an all-notes-off for each voice's channel. Events follow each other
// at their distance from the previous event written. False when `abgebrochen` said so.
bool SpieleSatz(MIDIDATEI& datei, std::span<const ZEITPLAN_STIMME> stimmen,
                const std::function<bool()>& abgebrochen);

// Lengths in ticks of 1/480 quarter note: the distance of an entry to the previous one, the
// written length of a note or rest with its dots, and the length it sounds with its
// articulation (staccato, portato, spiccato shorten it).
int32_t AbstandTicks(const NOTE& note);
int32_t GeschriebeneTicks(const NOTE& note);
int32_t KlingendeTicks(const NOTE& note);
