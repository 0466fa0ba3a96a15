#pragma once

#include "platform/fenster.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The environment file holds at most this many characters, counted as the variables with
// one terminator each and one more at the end.
constexpr std::size_t maxUmgebungsLaenge = 4096;

// Reads an environment file: one NAME=value per line; a line that begins with "+" continues
// the one before it, joined by ";;". Lines that set no variable are left out. A file that
// cannot be read gives message 506, one that is too long message 507; both give nothing.
std::optional<std::vector<std::string>> LiesUmgebungsDatei(FENSTER eigner,
                                                           const std::string& datei);
