#pragma once

#include "model/note.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

class Bearbeiten;

// Every note of a voice moved by `oktaven` octaves; rests and control entries stay. Nothing when
// a note would leave octaves 0…15. Once `halt` answers true the remaining entries are left as
// they are.
std::optional<std::vector<NOTE>> NotenOktaviert(std::span<const NOTE> noten, int oktaven,
                                                const std::function<bool()>& halt = {});

// Job over the AUSGABE in the job's data: its werkzeugParameter octaves on every selected voice.
bool OktaveThread(Bearbeiten& job);
