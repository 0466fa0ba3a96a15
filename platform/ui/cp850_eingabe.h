#pragma once

#include "platform/textfeld.h"

#include <QString>

#include <string>

class QLineEdit;

// Entry fields for texts stored in code page 850: a character without a place there is
// refused as it is typed or pasted. `maxZeichen` 0 means no limit.
void BindeCp850Feld(QLineEdit* feld, int maxZeichen);

// Record text (code page 850) → display text, and back.
QString AlsText(const std::string& cp850);
std::string AlsCp850(const QString& text);

template <std::size_t N> QString AlsText(const char (&feld)[N]) {
    return AlsText(HoleTextfeld(feld));
}

// Stores the text of a field into a record's text field.
template <std::size_t N> void KopiereText(char (&ziel)[N], const QString& text) {
    SetzeTextfeld(ziel, AlsCp850(text));
}
