/*
 * Turns notes into MusiXTeX staff positions and pitch texts, and decides which accidentals a staff
 * prints. The pitch texts are built once into a table indexed by position. VersetzungZeigen
 * compares a note's accidental with the key and with the staff's remembered state, and updates
 * that state.
 */
#include "typeset/erzeugen_tonhoehe.h"

#include <algorithm>

namespace {

// "{!" [backquote] letter "}" for every staff position; the letter is the last but one
// character, so an accidental goes in front of it.
std::array<std::string, hoechstePosition + 1> BaueTonhoeheTexte() {
    std::array<std::string, hoechstePosition + 1> texte;
    for (int p = 0; p <= hoechstePosition; ++p) {
        if (p < 7)
            texte[p] = std::string("{!`") + static_cast<char>('A' + p) + "}";
        else if (p < 21)
            texte[p] = std::string("{!") + static_cast<char>('A' + p - 7) + "}";
        else
            texte[p] = std::string("{!") + static_cast<char>('a' + p - 21) + "}";
    }
    return texte;
}

char VersetzungsZeichen(int8_t versetzung) {
    switch (versetzung) {
    case -2:
        return '<';
    case -1:
        return '_';
    case 1:
        return '^';
    case 2:
        return '>';
    default:
        return '=';
    }
}

} // namespace

// Each octave is seven positions: oktave() 7 with no transposition puts letter 0 at 23, and one
// octave up at 30.
int Position(const NOTE& note, int8_t oktavVerschiebung) {
    return (note.oktave() - (oktavVerschiebung + 7)) * 7 + 23 + note.typ();
}

const std::string& TonhoeheText(int position) {
    // Built on the first call only; the returned references stay valid for the program's run.
    static const auto texte = BaueTonhoeheTexte();
    return texte[std::clamp(position, 0, hoechstePosition)];
}

std::string TonhoeheText(int position, int8_t versetzung) {
    std::string text = TonhoeheText(position);
    // The letter sits just before the closing brace, so with versetzung 1 "{!c}" becomes "{!^c}".
    text.insert(text.size() - 2, 1, VersetzungsZeichen(versetzung));
    return text;
}

int MittelLinie(uint8_t schluessel) {
    static constexpr int linie[7] = {29, 27, 25, 23, 21, 19, 17};
    // Clef codes 7 and above read entry 0.
    return schluessel < 7 ? linie[schluessel] : linie[0];
}

VERSETZUNGEN TonartVersetzungen(int8_t vorzeichen) {
    static constexpr int kreuze[7] = {TYP_F, TYP_C, TYP_G, TYP_D, TYP_A, TYP_E, TYP_H};
    static constexpr int bes[7] = {TYP_H, TYP_E, TYP_A, TYP_D, TYP_G, TYP_C, TYP_F};
    VERSETZUNGEN v{};
    // Positive counts give sharps, negative ones flats, capped at seven: 3 sets f, c and g to +1.
    for (int i = 0; i < std::min<int>(vorzeichen, 7); ++i) v[kreuze[i]] = 1;
    for (int i = 0; i < std::min<int>(-vorzeichen, 7); ++i) v[bes[i]] = -1;
    return v;
}

bool VersetzungZeigen(VERSETZUNGS_STAND& stand, const VERSETZUNGEN& tonart, int buchstabe,
                      int8_t versetzung) {
    // An accidental the key already gives shows only when the last one written on that letter
    // differs. Any other accidental shows unless both the bar and the last written one already
    // hold it.
    bool zeigen = versetzung == tonart[buchstabe] ? stand.letzte[buchstabe] != versetzung
                                                  : stand.takt[buchstabe] != versetzung ||
                                                        stand.letzte[buchstabe] != versetzung;
    if (zeigen) stand.takt[buchstabe] = stand.letzte[buchstabe] = versetzung;
    return zeigen;
}
