#pragma once

#include <optional>
#include <string>
#include <vector>

// What "melvtool tex" and "melvtool pdf" are asked to generate.
struct TEX_AUFTRAG {
    std::string datei;
    std::string basis; // the base path of the generated files; beside the score when empty
    bool einzelstimmen = false;
    bool anhaengen = false;
    bool einheitlich = false;
};

// Reads "DATEI [-o BASIS] [--einzelstimmen] [--anhaengen] [--einheitlich]"; nothing when the
// arguments do not fit.
std::optional<TEX_AUFTRAG> LiesTeXAuftrag(const std::vector<std::string>& argumente);

// The base path of the generated files: -o, or beside the score and named like it.
std::string TeXBasis(const TEX_AUFTRAG& auftrag);

// Reads the score and writes TeXBasis + ".TeX" from all its movements and voices; false after
// the message that tells why not.
bool ErzeugeTeXDatei(const TEX_AUFTRAG& auftrag);
