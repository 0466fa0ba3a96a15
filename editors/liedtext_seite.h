#pragma once

#include <optional>
#include <string>
#include <vector>

// What a page of the lyrics editor does with its text at the boundary to the score, where
// lyric and verse texts are NUL-terminated code page 850.

// Whether a lyric or verse text can hold the character: code page 850 has a place for it and
// it is not the NUL that ends a stored text.
bool InLiedtextSpeicherbar(char32_t zeichen);

// The warning for characters the editor refused (UTF-8), naming each of them once.
std::string ZeichenAbgelehntMeldung(const std::vector<char32_t>& zeichen);

// Takes a page's text (code page 850) as the movement's stored text: an empty page removes the
// text, the same text keeps the stored one. True when the stored text changed.
bool UebernimmSeitenText(std::optional<std::string>& gespeichert, std::string text);
