#pragma once

#include "model/note.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

class Bearbeiten;
class MVF;
struct AUSGABE;

// The pitches a voice can be split at: 192 names, from "C5" (octave 0) to "h9" (octave 15),
// twelve per octave; "c1" is 84.
constexpr int tonAnzahl = 192;
constexpr int tonC1 = 84;
std::string TeilungsTonName(int ton);
std::optional<int> TeilungsTon(const std::string& name);

// Pitch number of a note: 12 × octave + letter + accidental; a rest counts as 23, below every
// note from "C3" on.
int TonNummer(const NOTE& eintrag);

// A voice split at a pitch: what stays, and the block of the notes taken out together with a
// copy of every entry that is neither note nor rest, so it forms a complete voice. When
// `fehler` is not empty the split cannot keep every onset: `stimme` holds the voice unchanged,
// `block` nothing, and `fehler` tells why (German, for the user).
struct TEILUNG {
    std::vector<NOTE> stimme;
    std::vector<NOTE> block;
    std::string fehler;
};
// Takes out the notes and rests above `ton` (`hoehere`) or below it; a note at `ton` stays.
// Both halves keep the times of their entries; a distance their fields cannot hold exactly
// leaves the voice whole. Once `halt` answers true the rest of the voice stays as it is and
// goes nowhere else.
TEILUNG TeileStimme(std::span<const NOTE> noten, int ton, bool hoehere,
                    const std::function<bool()>& halt = {});

// Job on the first chosen voice of the AUSGABE in the job's data (werkzeugParameter the pitch,
// ausgabeArt 1 for the higher notes): the voice keeps its other notes and the block goes to the
// clipboard, for the text note editor to paste. A voice that cannot be split is named to the
// user and stays as it was.
bool TeilenThread(Bearbeiten& job);
