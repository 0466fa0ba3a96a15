#pragma once

#include "editors/graphik_klick.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// The note the arrow keys and + / − change: at this time of the cursor's voice, of this pitch.
struct AKTUELLE_NOTE {
    int64_t zeit = 0;
    uint8_t typ = TYP_C;
    uint8_t oktave = 0;
    int8_t versetzung = 0;
};

// Where keyboard entry works in the graphic editor: a voice and a time of it.
struct GEDIT_CURSOR {
    uint8_t stimme = 0;
    int64_t zeit = 0;
    std::optional<AKTUELLE_NOTE> note;
};

// The letter (`typ` 0 … 6) a key types: c d e f g a h, and b for the h a semitone lower; -1 for
// any other character.
int BuchstabeVonTaste(char zeichen);

// What a key did: the voice after it (`klick.art` Nichts: unchanged) and the cursor now.
struct TASTENERGEBNIS {
    KLICKERGEBNIS klick;
    GEDIT_CURSOR cursor;
};

// The context a key works in: the voice's entries, the toolbar's choice, the editor's settings
// and the movement's word list.
struct TASTENKONTEXT {
    std::span<const NOTE> noten;
    const SYMBOLWAHL& wahl;
    const GRAPHIKEDIT& einstellungen;
    const std::vector<std::string>& wortliste;
};

// A letter typed: a note of the chosen value (a chosen rest value gives the note of that value)
// at the cursor time, placed as a click there would place it, in the octave nearest the last
// note before the cursor (nearest the middle line when there is none) and with the key's
// accidental, or the toolbar's while its switch is on; "b" is always flat. The cursor moves
// behind the note, which becomes the current one.
TASTENERGEBNIS TippeNote(const TASTENKONTEXT& k, const GEDIT_CURSOR& cursor, char zeichen);
// The space bar: a rest of the chosen value at the cursor time; the cursor moves behind it.
TASTENERGEBNIS TippePause(const TASTENKONTEXT& k, const GEDIT_CURSOR& cursor);

// The current note `stufen` diatonic steps higher (negative: lower). A step takes the key's
// accidental for its new letter; seven steps (an octave) keep the accidental. Nothing beyond
// the lowest and highest octave the entry holds.
TASTENERGEBNIS VersetzeNote(const TASTENKONTEXT& k, const GEDIT_CURSOR& cursor, int stufen);
// The current note's accidental a semitone up (+1) or down (-1), at most a double sharp or
// double flat.
TASTENERGEBNIS AendereVersetzung(const TASTENKONTEXT& k, const GEDIT_CURSOR& cursor, int richtung);

// The cursor behind an entry just placed at `bei`, which becomes current when it is a note.
GEDIT_CURSOR CursorHinter(const NOTE& eingefuegt, int64_t bei, uint8_t stimme);
// The cursor at `zeit` (not before 0) of a voice: the last note at that time becomes current.
GEDIT_CURSOR CursorBei(std::span<const NOTE> noten, uint8_t stimme, int64_t zeit);
// Where a voice ends: behind its last note or rest, or behind its last entry.
int64_t StimmenEnde(std::span<const NOTE> noten);
