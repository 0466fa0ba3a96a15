#pragma once

#include <optional>
#include <string>

// Texts inside scores and profiles are code page 850 bytes; everything the user sees is UTF-8.

std::string AusCp850(const std::string& cp850);

// Whether code page 850 has a place for the character; for checking what a user types.
bool Cp850Darstellbar(char32_t zeichen);

// UTF-8 to code page 850; nothing when a character has no place in code page 850 (or the
// input is not valid UTF-8).
std::optional<std::string> NachCp850Streng(const std::string& utf8);

// As above, but characters without a place become their usual stand-in (♭ "b", ♯ "#", curly
// quotes straight ones, dashes "-") or else '?'. Only for texts the program itself supplies or
// reads from another program's file, never for what the user typed.
std::string NachCp850(const std::string& utf8);
