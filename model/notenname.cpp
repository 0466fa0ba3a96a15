/*
 * Converts between German note names and a note's type, accidental and octave. Both directions try
 * the special-name table first; every other name is a letter plus one of five accidental suffixes,
 * indexed by accidental + 2.
 */
#include "model/notenname.h"

#include "model/note.h"

#include <cctype>

namespace {

constexpr const char* buchstaben[] = {"c", "d", "e", "f", "g", "a", "h", "p"};
constexpr const char* versetzungen[] = {"eses", "es", "", "is", "isis"};

struct SONDERNAME {
    const char* name;
    uint8_t typ;
    int8_t versetzung;
};
// Order matters: Grundname takes the first match, so A with -2 is written "asas", while both
// "asas" and "ases" are read.
constexpr SONDERNAME sondernamen[] = {{"asas", TYP_A, -2}, {"ases", TYP_A, -2}, {"eses", TYP_E, -2},
                                      {"bes", TYP_H, -2},  {"as", TYP_A, -1},   {"es", TYP_E, -1},
                                      {"b", TYP_H, -1}};

std::string Grundname(uint8_t typ, int8_t versetzung) {
    for (const auto& s : sondernamen)
        if (s.typ == typ && s.versetzung == versetzung) return s.name;
    // Out-of-range input gives "?" before the tables are indexed.
    if (typ > TYP_H || versetzung < -2 || versetzung > 2) return "?";
    return std::string(buchstaben[typ]) + versetzungen[versetzung + 2];
}

} // namespace

std::string NotenName(uint8_t typ, int8_t versetzung, uint8_t oktave) {
    if (typ == TYP_PAUSE) return "p";
    std::string name = Grundname(typ, versetzung);
    // Octave 5 is the capitalised name without digit and 6 the lowercase one: octave 3 gives "C2",
    // octave 7 "c1", octave 8 "c2".
    if (oktave < 6) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (oktave <= 4) name += std::to_string(5 - oktave);
    if (oktave >= 7) name += std::to_string(oktave - 6);
    return name;
}

bool NotenNote(uint8_t& typ, int8_t& versetzung, uint8_t& oktave, const std::string& text) {
    size_t ziffer = 0;
    while (ziffer < text.size() && !std::isdigit(static_cast<unsigned char>(text[ziffer])))
        ++ziffer;
    std::string name;
    for (size_t i = 0; i < ziffer; ++i)
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    long n = 0;
    for (size_t i = ziffer; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
         ++i)
        n = std::min(n * 10 + (text[i] - '0'), 1000L);
    bool gross = !text.empty() && std::isupper(static_cast<unsigned char>(text[0]));
    // Reverses NotenName: "C2" gives 5 - 2 = 3, "c" gives 6, "c1" gives 7; too many strokes fall
    // to 0 or 15. The octave is set even when the name turns out unknown.
    oktave =
        gross ? static_cast<uint8_t>(n < 5 ? 5 - n : 0) : static_cast<uint8_t>(n < 9 ? 6 + n : 15);

    for (const auto& s : sondernamen) {
        if (name == s.name) {
            typ = s.typ;
            versetzung = s.versetzung;
            return true;
        }
    }
    // The special names were tried first, so "es" is already E flat and never reaches this loop.
    // For "fis" the letter f matches, the rest "is" sits at index 3, and the accidental becomes
    // +1.
    for (uint8_t t = 0; t <= TYP_PAUSE; ++t) {
        if (name.rfind(buchstaben[t], 0) != 0) continue;
        if (t == TYP_PAUSE) {
            typ = TYP_PAUSE;
            versetzung = 0;
            oktave = 0;
            return true;
        }
        std::string rest = name.substr(1);
        for (int v = 0; v < 5; ++v) {
            if (rest == versetzungen[v]) {
                typ = t;
                versetzung = static_cast<int8_t>(v - 2);
                return true;
            }
        }
        break;
    }
    typ = 0;
    versetzung = 0;
    return false;
}
