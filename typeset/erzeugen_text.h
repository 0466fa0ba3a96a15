#pragma once

#include "model/note.h"
#include "typeset/erzeugen_zustand.h"

#include <string>
#include <vector>

// The words a lyric reference names, joined by blanks. A reference beyond the word list shows
// its first word, or the list's blank element when even that is beyond it.
std::string LiedText(const std::vector<std::string>& woerter, const NOTE& verweis);

// Puts the words of a lyric reference into the group: above the staff, or as a syllable under
// it that also widens the group.
void HaengeLiedtextAn(const std::vector<std::string>& woerter, const NOTE& verweis, GRUPPE& gruppe);

// A movement's verse text for the verse environment: paragraph breaks stay, every other line
// break becomes a LaTeX line break.
std::string StrophenText(const std::string& text);
