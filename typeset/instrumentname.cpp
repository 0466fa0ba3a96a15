/*
 * Compares staff names word by word and recognises keyboard instruments by name or by General MIDI
 * program. Woerter splits a name into lowercase words and drops hand and staff words as it goes.
 * GleichesInstrument compares those word lists directly, while GleicheArt first strips player
 * numbers through OhneNummern. Both refuse a match when the first name leaves no words, so two
 * names made only of hand words or numbers never count as equal.
 */
#include "typeset/instrumentname.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// Words are compared whole after lowercasing, so "rh" matches but "rhythm" does not, and the
// single letters "r" and "l" count as hand words too.
bool IstHandwort(std::string_view wort) {
    static constexpr std::string_view handworte[] = {
        "r",     "l",    "rh",    "lh",    "right", "left",  "rechts", "links", "rechte",
        "linke", "hand", "upper", "lower", "oben",  "unten", "treble", "bass",  "diskant"};
    return std::find(std::begin(handworte), std::end(handworte), wort) != std::end(handworte);
}

// Numbers that tell players of one kind apart: digits or Roman numerals up to eight.
bool IstNummer(std::string_view wort) {
    // Only lowercase numerals match, which is what Woerter yields, so "ix" and above stay ordinary
    // words.
    static constexpr std::string_view roemisch[] = {"i", "ii", "iii", "iv",
                                                    "v", "vi", "vii", "viii"};
    return std::all_of(wort.begin(), wort.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
           std::find(std::begin(roemisch), std::end(roemisch), wort) != std::end(roemisch);
}

// Letters (bytes above 127 are the umlauts of code page 850) and digits make words.
std::vector<std::string> Woerter(const std::string& name) {
    std::vector<std::string> woerter;
    std::string wort;
    // Closes the current word: it is kept only when non-empty and not a hand word, and cleared in
    // either case.
    auto ende = [&] {
        if (!wort.empty() && !IstHandwort(wort)) woerter.push_back(wort);
        wort.clear();
    };
    for (const unsigned char c : name) {
        // Bytes of 0x80 and above are kept as they are, not case-folded, while A–Z is lowered;
        // every other byte ends a word, so "E-Piano" gives "e" and "piano".
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c >= 0x80)
            wort += static_cast<char>(c);
        else if (c >= 'A' && c <= 'Z')
            wort += static_cast<char>(c - 'A' + 'a');
        else
            ende();
    }
    // Flushes the word the name ends with.
    ende();
    return woerter;
}

std::vector<std::string> OhneNummern(std::vector<std::string> woerter) {
    // Removes every digit string or Roman numeral wherever it stands, so "Horn 2" and "2 Horn"
    // both become {"horn"}.
    std::erase_if(woerter, [](const std::string& w) { return IstNummer(w); });
    return woerter;
}

} // namespace

bool GleichesInstrument(const std::string& a, const std::string& b) {
    const std::vector<std::string> woerter = Woerter(a);
    // The lists must match in order, so "Grand Piano" and "Piano Grand" are different instruments.
    return !woerter.empty() && woerter == Woerter(b);
}

bool GleicheArt(const std::string& a, const std::string& b) {
    const std::vector<std::string> woerter = OhneNummern(Woerter(a));
    return !woerter.empty() && woerter == OhneNummern(Woerter(b));
}

bool IstTasteninstrument(const std::string& name) {
    // parts of words, so that "Kirchenorgel", "E-Piano" and "Konzertflügel" count too; "fl\x81gel"
    // is "flügel" in code page 850
    static constexpr std::string_view staemme[] = {
        "piano",    "klavier",   "fl\x81gel", "orgel",   "organ",    "harmonium",
        "harfe",    "harp",      "celesta",   "cembalo", "clavi",    "spinett",
        "keyboard", "akkordeon", "accordion", "marimba", "vibraphon"};
    // Each word is searched for each stem as a substring, which lets compounds such as
    // "kirchenorgel" match through "orgel".
    for (const std::string& wort : Woerter(name))
        for (std::string_view stamm : staemme)
            if (wort.find(stamm) != std::string::npos) return true;
    return false;
}

bool IstTastenprogramm(uint8_t programm) {
    return programm <= 8 || programm == 11 || programm == 12 ||
           (programm >= 16 && programm <= 21) || programm == 23 || programm == 46;
}
