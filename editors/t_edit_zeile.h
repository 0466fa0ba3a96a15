#pragma once

#include "model/note.h"

#include <cstdint>
#include <string>
#include <vector>

// The text note editor shows a voice as one line per entry. Everything here is UTF-8; the
// words of the lyric text come in as code page 850, as the score holds them.

// Names shown for the fields of an entry; "?" for a code without a name.
std::string DynamikText(uint8_t dynamik);       // "" for "no mark" and unknown codes
std::string OrnamentName(uint8_t ornament);     // "" for 0
std::string SchluesselName(uint8_t schluessel); // "Violinschlüssel" …
std::string ModusName(uint8_t modus);           // "Dur" …
std::string VorzeichenText(int8_t vorzeichen);  // "7b" … "0#" … "7#"
std::string LiedtextTypName(uint8_t textTyp);
std::string LiedtextPositionName(uint8_t textPosition);
std::string LiedtextAusrichtungName(uint8_t textAusrichtung);

// The bar line of a style as the list draws it with line-drawing characters; empty above 9.
std::string TaktstrichBild(uint8_t taktstrich);

// Lines standing above the first and below the last entry of the marked block.
std::string BlockAnfangZeile();
std::string BlockEndeZeile();

// The list line of the entry with the 0-based `index`. A word index beyond the list shows
// the blank word 0.
std::string TEditZeile(const NOTE& note, uint32_t index, const std::vector<std::string>& wortliste);
