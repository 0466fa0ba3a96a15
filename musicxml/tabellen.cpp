/*
 * Tables that translate between an entry's numeric codes and MusicXML's words and values, with a
 * lookup in each direction. Durations are measured in 768ths through Dauer768. ZerlegeDauer splits
 * a time greedily into values from the sorted list AlleWerte builds, trying plain values before
 * triplets. NaechsterWert rounds a time to the single nearest value. Lookups from a code fall back
 * to a first entry or to nothing when the code is out of range. Lookups from a name give nothing
 * for an unknown name.
 */
#include "musicxml/tabellen.h"

#include "model/note.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr std::array<uint8_t, 7> einfacheLaengen{1, 2, 4, 8, 16, 32, 64};
constexpr std::array<std::string_view, 7> typNamen{"whole", "half", "quarter", "eighth",
                                                   "16th",  "32nd", "64th"};

// Every value an entry holds, longest first: plain values with up to two dots, then triplets.
std::vector<std::pair<int, NOTENWERT>> AlleWerte(bool mitTriolen) {
    std::vector<std::pair<int, NOTENWERT>> werte;
    for (uint8_t l : einfacheLaengen)
        for (uint8_t p = 0; p <= 2; ++p) werte.push_back({Dauer768({l, p}), NOTENWERT{l, p}});
    if (mitTriolen)
        for (uint8_t l : {3, 6, 12, 24, 48, 96})
            werte.push_back({Dauer768({l, 0}), NOTENWERT{l, 0}});
    // Sorting longest first lets Gierig take, at each step, the longest part that still fits. The
    // stable sort keeps insertion order for equal lengths.
    std::stable_sort(werte.begin(), werte.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    return werte;
}

// Each value is taken as often as it still fits, longest first, up to 64 parts in all. Any time
// left over at the end means failure. Example without triplets: 960 gives a whole (768) and a
// quarter (192).
std::optional<std::vector<NOTENWERT>> Gierig(int dauer, bool mitTriolen) {
    static const auto ohne = AlleWerte(false);
    static const auto mit = AlleWerte(true);
    std::vector<NOTENWERT> teile;
    for (const auto& [d, wert] : mitTriolen ? mit : ohne)
        while (dauer >= d && teile.size() < 64) {
            teile.push_back(wert);
            dauer -= d;
        }
    if (dauer != 0) return std::nullopt;
    return teile;
}

constexpr std::array<SCHLUESSELZEICHEN, 7> schluessel{
    {{'G', 2}, {'C', 1}, {'C', 2}, {'C', 3}, {'C', 4}, {'F', 3}, {'F', 4}}};

constexpr std::array<std::string_view, 8> modusNamen{"major",    "minor",  "ionian",     "dorian",
                                                     "phrygian", "lydian", "mixolydian", "aeolian"};

constexpr std::array<std::string_view, 11> dynamikNamen{"ppp", "pp", "p", "mp", "",   "",
                                                        "",    "mf", "f", "ff", "fff"};

struct ORNAMENTEINTRAG {
    uint8_t ornament;
    ORNAMENTZEICHEN zeichen;
};
// The first entry of an element is the one an import gives it.
constexpr ORNAMENTEINTRAG ornamente[] = {
    {1, {"ornaments", "trill-mark"}},
    {2, {"ornaments", "mordent"}},
    {3, {"ornaments", "inverted-mordent"}},
    {5, {"ornaments", "turn"}},
    {6, {"ornaments", "inverted-turn"}},
    {7, {"articulations", "staccato"}},
    {8, {"articulations", "accent"}},
    {9, {"articulations", "tenuto"}},
    {10, {"articulations", "staccatissimo"}},
    {11, {"", "fermata"}},
    {25, {"", "arpeggiate"}},
    {32, {"articulations", "detached-legato"}},
    {33, {"technical", "harmonic"}},
    {34, {"technical", "up-bow"}},
    {35, {"technical", "down-bow"}},
    {8, {"articulations", "strong-accent"}},
    {7, {"articulations", "spiccato"}},
};

// Ornaments that are variants of one above are written as it.
uint8_t Grundornament(uint8_t ornament) {
    if (ornament >= 14 && ornament <= 20) return 1;  // trills with wavy lines
    if (ornament == 4 || ornament == 31) return 2;   // long mordents
    if (ornament >= 21 && ornament <= 24) return 3;  // pincé variants
    if (ornament >= 26 && ornament <= 30) return 25; // arpeggio variants
    return ornament;
}

} // namespace

int Dauer768(NOTENWERT wert) {
    // Length 0 would divide by zero, so it counts as no time. A dot count other than 1 or 2 counts
    // as none. Example: a dotted quarter is 192 * 3 / 2 = 288, and a double-dotted 64th is 12 * 7
    // / 4 = 21.
    if (wert.laenge == 0) return 0;
    const int d = ganzeNote / wert.laenge;
    if (wert.punkte == 1) return d * 3 / 2;
    if (wert.punkte == 2) return d * 7 / 4;
    return d;
}

bool IstTriole(uint8_t laenge) {
    // Triplet lengths are the multiples of 3 (3, 6 … 96). Zero is excluded, though it is a
    // multiple too.
    return laenge != 0 && laenge % 3 == 0;
}

uint8_t GeschriebeneLaenge(uint8_t laenge) {
    return IstTriole(laenge) ? static_cast<uint8_t>(laenge / 3 * 2) : laenge;
}

std::string_view TypName(uint8_t laenge) {
    for (std::size_t i = 0; i < einfacheLaengen.size(); ++i)
        if (einfacheLaengen[i] == laenge) return typNamen[i];
    return {};
}

std::optional<uint8_t> LaengeAusTyp(std::string_view typ) {
    for (std::size_t i = 0; i < typNamen.size(); ++i)
        if (typNamen[i] == typ) return einfacheLaengen[i];
    return std::nullopt;
}

std::optional<std::vector<NOTENWERT>> ZerlegeDauer(int dauer) {
    if (dauer <= 0) return std::nullopt;
    // Plain values are tried first, and triplets only when plain values cannot make the time.
    // Example: 256 gives 192 + 48 + 12 with 4 left over, so it becomes one triplet half {3, 0}.
    if (auto teile = Gierig(dauer, false)) return teile;
    return Gierig(dauer, true);
}

NOTENWERT NaechsterWert(int dauer) {
    static const auto werte = AlleWerte(true);
    const auto* bester = &werte.front();
    // Only a strictly nearer value replaces the best so far, so on a tie the longer value, earlier
    // in the list, wins. Example: 200 gives the quarter (192), 8 away.
    for (const auto& w : werte)
        if (std::abs(w.first - dauer) < std::abs(bester->first - dauer)) bester = &w;
    return bester->second;
}

SCHLUESSELZEICHEN Schluesselzeichen(uint8_t s) {
    return s < schluessel.size() ? schluessel[s] : schluessel[0];
}

std::optional<uint8_t> SchluesselAus(char zeichen, int linie) {
    for (std::size_t i = 0; i < schluessel.size(); ++i)
        if (schluessel[i].zeichen == zeichen && schluessel[i].linie == linie)
            return static_cast<uint8_t>(i);
    return std::nullopt;
}

std::string_view ModusName(uint8_t modus) {
    return modus < modusNamen.size() ? modusNamen[modus] : modusNamen[0];
}

std::optional<uint8_t> ModusAus(std::string_view name) {
    for (std::size_t i = 0; i < modusNamen.size(); ++i)
        if (modusNamen[i] == name) return static_cast<uint8_t>(i);
    return std::nullopt;
}

std::string_view DynamikName(uint8_t dynamik) {
    return dynamik < dynamikNamen.size() ? dynamikNamen[dynamik] : std::string_view{};
}

std::optional<uint8_t> DynamikAus(std::string_view name) {
    for (std::size_t i = 0; i < dynamikNamen.size(); ++i)
        if (!dynamikNamen[i].empty() && dynamikNamen[i] == name) return static_cast<uint8_t>(i);
    return std::nullopt;
}

std::optional<ORNAMENTZEICHEN> Ornamentzeichen(uint8_t ornament) {
    const uint8_t grund = Grundornament(ornament);
    // Variants are first mapped to their base code, and a code with no row, such as 12, gives
    // nothing. Codes 8 and 7 each have two rows, and the first one wins. So accent and staccato
    // are written, while strong-accent and spiccato are only ever read.
    for (const ORNAMENTEINTRAG& e : ornamente)
        if (e.ornament == grund) return e.zeichen;
    return std::nullopt;
}

std::optional<uint8_t> OrnamentAus(std::string_view element) {
    for (const ORNAMENTEINTRAG& e : ornamente)
        if (e.zeichen.element == element) return e.ornament;
    return std::nullopt;
}

char Stufe(uint8_t typ) {
    return "CDEFGAB"[typ < TYP_PAUSE ? typ : 0];
}

std::optional<uint8_t> TypAusStufe(std::string_view stufe) {
    static constexpr std::string_view stufen = "CDEFGAB";
    // Exactly one upper-case letter is accepted, so "c" or "C#" gives nothing.
    if (stufe.size() != 1) return std::nullopt;
    const auto pos = stufen.find(stufe[0]);
    if (pos == std::string_view::npos) return std::nullopt;
    return static_cast<uint8_t>(pos);
}
