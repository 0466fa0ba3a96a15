/*
 * Edits a string in place, either dropping its blanks or turning them into underscores.
 */
#include "model/leerzeichen.h"

#include <algorithm>

void Loesche_Leerzeichen(std::string& text) {
    std::erase(text, ' ');
}

void ErsetzeLeerzeichen(std::string& text) {
    std::replace(text.begin(), text.end(), ' ', '_');
}
