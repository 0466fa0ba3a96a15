#pragma once

#include "installer/melvinst.h"

#include <optional>
#include <string>
#include <vector>

// The installer's command line for scripts:
//   melv-install --quelle DIR --programm DIR [--tex DIR] [--ohne-objekte]
// It installs and configures melv; with --tex it also unpacks our TeX macros and the manual
// into that TeX tree. Gives nothing, with the reason in `fehler`, for a wrong call.
std::optional<INSTALLATION> LiesBefehlszeile(const std::vector<std::string>& argumente,
                                             const INSTALLATION& vorschlag, std::string& fehler);

// The usage text printed with a wrong call.
std::string Aufruf();
