#pragma once

#include <QString>

#include <cstring>
#include <string>

class QLineEdit;

// Entry fields for texts stored in code page 850: a character without a place there (or a
// control character) is refused as it is typed or pasted. `maxZeichen` 0 means no limit.
void BindeCp850Feld(QLineEdit* feld, int maxZeichen);

// Record text (code page 850) → display text, and back.
QString AlsText(const char* cp850);
std::string AlsCp850(const QString& text);

// Copies the field's text into a record's NUL-terminated text field.
template <size_t N> void KopiereText(char (&ziel)[N], const QString& text) {
    std::string cp850 = AlsCp850(text);
    std::memset(ziel, 0, N);
    std::memcpy(ziel, cp850.data(), std::min(cp850.size(), N - 1));
}
