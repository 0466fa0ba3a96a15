#pragma once

#include "model/note.h"
#include "platform/fenster.h"
#include "tools/bearbeit.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

class MVF;
struct AUSGABE;

// The selection a voice tool of the score tree works on, filled from the tree. Nothing, after
// message 503 or 598, when the score has no voice or no record was chosen.
std::unique_ptr<AUSGABE> WerkzeugAusgabe(FENSTER fenster, MVF& partitur);

// Runs a voice tool's job modally behind the progress dialog.
bool BearbeiteWerkzeug(FENSTER besitzer, AUSGABE& ausgabe, Bearbeiten::FUNKTION funktion);

// The body of the voice tools' jobs, whose data is an AUSGABE: marks the score changed, names
// piece and movement in the dialog and rebuilds each selected voice with `umbau`, stopping
// before the next voice once cancelled. The new entries are stored on the window thread, so
// nothing there ever sees a voice half replaced.
using STIMMENUMBAU = std::function<std::vector<NOTE>(std::span<const NOTE>)>;
bool BearbeiteStimmen(Bearbeiten& job, const STIMMENUMBAU& umbau);
