#pragma once

#include "model/mvf.h"
#include "settings/layout_records.h"

#include <string>

// Options of "\documentclass": the layout's format, cleaned of what LaTeX does not know, and
// the base font size.
std::string KlassenOptionen(const LAYOUT& layout);

// Why the layout's texts cannot go into the preamble, as a message; empty when they can. They
// stand there unescaped, so a brace or backslash in them would be TeX code of the score's
// making: the class options may hold letters, digits, blanks and ",.=-" only, the class and
// the page style a name of letters and digits.
std::string LayoutFehler(const LAYOUT& layout);

// The first line of every generated file: for plain TeX it reads mv_plain.tex, which gives it
// the LaTeX commands the file uses; LaTeX ignores it.
inline constexpr const char* plainTeXZeile =
    "\\ifx\\documentclass\\undefined \\input mv_plain \\fi";

// Everything in front of the first piece: the line for plain TeX, document class, packages,
// page style and margins.
std::string Praeambel(const LAYOUT& layout);

// Title and composer of the piece, at the start of every piece in the file.
std::string Stueckkopf(const STUECK& stueck);
