#pragma once

#include "model/note.h"

#include <functional>
#include <span>
#include <vector>

class Bearbeiten;

// Every note of a voice moved by `oktaven` octaves, kept inside octaves 0…15; rests and
// control entries stay. Once `halt` answers true the remaining entries are left as they are.
std::vector<NOTE> NotenOktaviert(std::span<const NOTE> noten, int oktaven,
                                 const std::function<bool()>& halt = {});

// Job over the AUSGABE in the job's data: its werkzeugParameter octaves on every selected voice.
bool OktaveThread(Bearbeiten& job);
