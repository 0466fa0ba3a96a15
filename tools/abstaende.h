#pragma once

#include "model/note.h"
#include "platform/fenster.h"

#include <optional>
#include <span>
#include <vector>

class Bearbeiten;
class MVF;

// The voice with every entry that starts a new time point placed where the last note or rest
// before it ends (in a chord the member written last counts); chord members keep distance 0 and
// lyric references sit on their note. Nothing when a note value (damaged, or a double-dotted
// 1/128) is no whole number of 1/384 or its fraction does not fit the distance fields.
std::optional<std::vector<NOTE>> NotenAbstaendeKorrigiert(std::span<const NOTE> noten);

// Job over the AUSGABE in the job's data: corrects every selected voice.
bool NotenAbstaendeKorrigierenThread(Bearbeiten& job);

// The score tree's "Notenabstände korrigieren...": the correction, then the bar lines, each
// behind a modal progress dialog; the bar lines follow even when the correction was
// cancelled. False when nothing was done (no voice, no record chosen).
bool NotenAbstaendeKorrigieren(FENSTER fenster, MVF& partitur);
