#pragma once

#include "model/note.h"
#include "typeset/erzeugen_zustand.h"

#include <string>
#include <string_view>
#include <vector>

// A user's text as LaTeX prints it literally: the characters LaTeX reads as commands
// (& % # $ _ { } ~ ^ \) are written as their text commands; everything else, code page 850
// letters included, stays as it is.
std::string TeXText(std::string_view text);

// The words a lyric reference names, joined by blanks. A reference beyond the word list shows
// its first word, or the list's blank element when even that is beyond it.
std::string LiedText(const std::vector<std::string>& woerter, const NOTE& verweis);

// Puts the words of a lyric reference, escaped, into the group: above the staff, or as a syllable
// under it that also widens the group, on lyric line `zeile` (0 just below the staff).
void HaengeLiedtextAn(const std::vector<std::string>& woerter, const NOTE& verweis, int zeile,
                      GRUPPE& gruppe);

// A movement's verse text for the verse environment, escaped: paragraph breaks stay, every
// other line break becomes a LaTeX line break.
std::string StrophenText(const std::string& roh);
