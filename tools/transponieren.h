#pragma once

#include "model/note.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

class Bearbeiten;

constexpr int maxHalbtoene = 12;

// The interval of a transposition by -12…+12 semitones: its name ("+große Terz"), the letter
// steps the notes move and the change of the key in sharps (negative: flats).
struct INTERVALL {
    int stufen;
    int tonart;
};
INTERVALL HoleIntervall(int halbtoene);
std::string IntervallName(int halbtoene);

// One note moved by `halbtoene` semitones with the letter of the interval, the accidental
// rolling over to the neighbouring letter where a double accidental is not enough; nothing when
// it would leave octaves 0…15.
std::optional<NOTE> TransponiereNote(NOTE note, int halbtoene);

// A key signature moved along with the notes, kept inside 7 flats … 7 sharps.
int8_t TransponiereVorzeichen(int8_t vorzeichen, int halbtoene);

// Every note of a voice transposed, the key signatures too when `tonart` is set; everything else
// stays. Notes under a key that wrapped round to its enharmonic are spelled in the new key.
// Nothing when a note would leave octaves 0…15. Once `halt` answers true the remaining entries
// are left as they are.
std::optional<std::vector<NOTE>> NotenTransponiert(std::span<const NOTE> noten, int halbtoene,
                                                   bool tonart,
                                                   const std::function<bool()>& halt = {});

// Job over the AUSGABE in the job's data: werkzeugParameter semitones, ausgabeArt non-zero to
// move the key signatures.
bool TransponierenThread(Bearbeiten& job);
