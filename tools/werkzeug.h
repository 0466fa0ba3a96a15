#pragma once

#include "model/note.h"
#include "platform/bearbeit.h"
#include "platform/fenster.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class MVF;
struct AUSGABE;

// The selection a voice tool of the score tree works on, filled from the tree. Nothing, after
// message 503 or 598, when the score has no voice or no record was chosen.
std::unique_ptr<AUSGABE> WerkzeugAusgabe(FENSTER fenster, MVF& partitur);

// The voices an output works on: every voice from the main menu, the tree's choice (as above)
// from its pop-up menu. Nothing, after message 503 or 598, when there is nothing to put out.
std::unique_ptr<AUSGABE> AusgabeAuswahl(FENSTER fenster, MVF& partitur, bool ausDemBaum);

// Runs a voice tool's job modally behind the progress dialog.
bool BearbeiteWerkzeug(FENSTER besitzer, AUSGABE& ausgabe, Bearbeiten::FUNKTION funktion);

// Tells the user that a tool left voice `stimme` of movement `satz` as it was, and why.
// Window thread only.
void MeldeUnveraendert(const AUSGABE& ausgabe, uint8_t satz, uint8_t stimme,
                       const std::string& grund);
void MeldeUnveraendert(FENSTER fenster, uint8_t satz, uint8_t stimme, const std::string& grund);

// Why the octave and transposition tools leave a voice as it was: a note would leave the
// written range, and moving it by a different interval would change the music.
constexpr int maxOktave = 15; // the four bits of an entry's octave
constexpr const char* ausserhalbDesTonumfangs =
    "Eine Note käme aus dem Tonumfang von C5 bis h9 heraus.";

// What a voice tool made of one voice: the new entries, or, when `fehler` is not empty, the
// reason (German, for the user) why the voice stays as it was.
struct UMBAUERGEBNIS {
    std::vector<NOTE> noten;
    std::string fehler;
};

// A voice tool's work on one voice. It may look at the job's cancel request while it works;
// what it returns after a cancel is thrown away.
using UMBAU = std::function<UMBAUERGEBNIS(std::span<const NOTE> noten, const Bearbeiten& job)>;

// The body of the voice tools' jobs, whose data is an AUSGABE: marks the score changed, names
// piece and movement in the dialog and rebuilds each selected voice with `umbau`, stopping
// once cancelled (the voice in progress stays as it was). A voice the tool could not rebuild
// keeps its entries and the user is told why; the job goes on with the next one. The new
// entries are stored on the window thread, so nothing there ever sees a voice half replaced.
bool BearbeiteStimmen(Bearbeiten& job, const UMBAU& umbau);
