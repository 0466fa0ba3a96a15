#pragma once

#include "model/mvf.h"
#include "settings/layout_records.h"

#include <string>

// Options of "\documentclass": the layout's format, cleaned of what LaTeX does not know, and
// the base font size.
std::string KlassenOptionen(const LAYOUT& layout);

// Everything in front of the first piece: document class, packages, page style and margins.
std::string Praeambel(const LAYOUT& layout);

// Title and composer of the piece, at the start of every piece in the file.
std::string Stueckkopf(const STUECK& stueck);
