#pragma once

#include "model/note.h"

#include <span>
#include <string>
#include <vector>

// Voices for the voice tools' tests, one word per entry: notes and rests by name with their
// value, "fis1/8" (an eighth), "c/4." (dotted), "p/6" (a triplet-quarter rest); keys "k3",
// "k-7"; every other word as in tests/support/stimmen_text.h. Each may end in its distance,
// ":1/4". NotenText writes the same form, distances as stored.
std::vector<NOTE> Noten(const std::string& text);
std::string NotenText(std::span<const NOTE> noten);
