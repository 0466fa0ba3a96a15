/*
 * Builds the UTF-8 list line of an entry: a 1-based number and the distance, then a text chosen by
 * the entry type. Code-to-name lookups go through bounded tables with a fallback. The bar-line
 * pictures are built once from code-page-437 byte patterns and converted. Lyric words are
 * converted from code page 850.
 */
#include "editors/t_edit_zeile.h"

#include "model/notenname.h"
#include "platform/cp850.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>

namespace {

// Indexed by the dynamics code; slot 5 is empty for "no mark", and DynamikText also gives "" for
// codes past the last slot.
constexpr const char* dynamikTexte[] = {"ppp",  "pp", "p", "mp", "Dec", "",
                                        "Cres", "mf", "f", "ff", "fff"};

// Slot 0 is empty, so OrnamentName(0) yields "".
constexpr const char* ornamentNamen[] = {"",
                                         "Triller (tr)",
                                         "Mordent",
                                         "Pince",
                                         "Long Pince",
                                         "Turn",
                                         "Backturn",
                                         "Pizzicato",
                                         "Sforzando",
                                         "Portato",
                                         "Strong Pizzicato",
                                         "Fermate",
                                         "DEP (*)",
                                         "Pedal",
                                         "Triller (tr~)",
                                         "Triller (tr~~)",
                                         "Triller (tr~~~)",
                                         "Triller (~)",
                                         "Triller (~~)",
                                         "Triller (~~~)",
                                         "Triller (~~~~)",
                                         "Pince - L",
                                         "Pince - SW",
                                         "Pince - NE",
                                         "Pince - NW",
                                         "Arpeggio 1",
                                         "Arpeggio 2",
                                         "Arpeggio 3",
                                         "Arpeggio 4",
                                         "Arpeggio 5",
                                         "Arpeggio 6",
                                         "Long Mordent",
                                         "Tenuto/Staccato",
                                         "Flagolett",
                                         "Aufstrich",
                                         "Abstrich"};

constexpr const char* schluesselNamen[] = {
    "Violinschlüssel", "Sopranschlüssel", "C-Schlüssel auf 2. Linie",
    "Altschlüssel",    "Tenorschlüssel",  "F-Schlüssel auf 3. Linie",
    "Baßschlüssel"};

constexpr const char* modusNamen[] = {"Dur",       "Moll",    "jonisch",     "dorisch",
                                      "phrygisch", "lydisch", "mixolydisch", "äolisch"};

constexpr const char* liedtextTypen[] = {"Auf Note fixiert", "Auf Schlag fixiert", "Auto"};
constexpr const char* liedtextPositionen[] = {"Unten", "Oben (2)", "Oben (1)"};
constexpr const char* liedtextAusrichtungen[] = {"Links", "Zentriert", "Rechts"};

// N is deduced from the array, so each table checks its own size; an index at or past N gives
// `unbekannt`, which is "?" unless the caller passes another text.
template <size_t N>
std::string Name(const char* const (&namen)[N], size_t index, const char* unbekannt = "?") {
    return index < N ? namen[index] : unbekannt;
}

// The list was drawn in code page 437; these are the characters its pictures use.
std::string Cp437NachUtf8(const std::string& bytes) {
    struct ZEICHEN {
        unsigned char byte;
        const char* utf8;
    };
    static constexpr ZEICHEN zeichen[] = {{0x18, "↑"}, {0x19, "↓"}, {0xB3, "│"},
                                          {0xC4, "─"}, {0xCD, "═"}, {0xDA, "┌"},
                                          {0xDD, "▌"}, {0xDE, "▐"}, {0xFA, "·"}};
    std::string ergebnis;
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        auto it = std::find_if(std::begin(zeichen), std::end(zeichen),
                               [b](const ZEICHEN& z) { return z.byte == b; });
        if (it != std::end(zeichen))
            ergebnis += it->utf8;
        else
            ergebnis += c;
    }
    return ergebnis;
}

// Repeats the unit until there are at least `laenge` bytes, then cuts to exactly `laenge`, so the
// pattern may end mid-unit (an 8-byte unit cut to 39 bytes gives four units and 7 bytes). The cut
// happens before conversion, so it never splits a multi-byte UTF-8 character.
std::string Wiederholt(const std::string& einheit, size_t laenge) {
    std::string bytes;
    while (bytes.size() < laenge) bytes += einheit;
    bytes.resize(laenge);
    return Cp437NachUtf8(bytes);
}

// The array position is the bar-line style code.
std::array<std::string, 10> BaueTaktstrichBilder() {
    return {Wiederholt("\x2D", 39),
            Wiederholt("\xC4", 39),
            Wiederholt("\xCD", 39),
            Wiederholt("\x20\xB3\xDD\x20\x20\x20\x20\x20", 39),
            Wiederholt("\x20\x20\xDE\xB3\x3A\x20\x20\x20", 39),
            Wiederholt("\x3A\xB3\xDD\x20\x20\x20\x20\x20", 39),
            Wiederholt("\x3A\xDD\xDE\x3A\x20\x20\x20\x20", 39),
            Wiederholt("\x20\xDA\xC4\x31\x20\x20\x20\x20", 39),
            Wiederholt("\x20\xDA\xC4\x32\x20\x20\x20\x20", 39),
            Wiederholt("\x20\xFA", 62)};
}

// The output is cut to 63 characters by snprintf if longer, and stays null-terminated.
std::string Formatiert(const char* muster, auto... werte) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, muster, werte...);
    return puffer;
}

// Returns a reference, so the fallback is a static blank that outlives the call; an index past the
// list's end gives that single blank.
const std::string& Wort(const std::vector<std::string>& wortliste, size_t index) {
    static const std::string leer = " ";
    return index < wortliste.size() ? wortliste[index] : leer;
}

// Left-aligns the name in 4 columns and right-aligns the length in 2 after "1/", then fills two
// dot columns, so one dot shows as ". ". Tie code 0 shows "a", 2 shows "e", and any other code
// except none shows " Bin.:" alone.
std::string NotenText(const NOTE& n) {
    std::string text = Formatiert(
        "%-4s 1/%2u%c%c", NotenName(n.typ(), n.versetzung(), n.oktave()).c_str(),
        unsigned{n.laenge()}, n.punktierung() >= 1 ? '.' : ' ', n.punktierung() >= 2 ? '.' : ' ');
    if (n.bindung() != BINDUNG_KEINE)
        text += std::string(" Bin.:") + (n.bindung() == 0 ? "a" : n.bindung() == 2 ? "e" : "");
    text += " " + DynamikText(n.dynamik());
    if (n.ornament() != 0) text += " " + OrnamentName(n.ornament());
    if (n.vMarke()) text += " V.";
    return text;
}

// A positive shift puts "8 " or "16 " before the clef name and a negative one after it; shift -1
// with clef 0 gives "Schlüssel: Violinschlüssel 8 ". Shifts outside ±2 add nothing.
std::string SchluesselText(const NOTE& n) {
    static constexpr const char* oktaven[] = {"", "8 ", "16 "};
    int v = n.oktavVerschiebung();
    return std::string("Schlüssel: ") + (v > 0 && v <= 2 ? oktaven[v] : "") +
           SchluesselName(n.schluessel()) + " " + (v < 0 && v >= -2 ? oktaven[-v] : "");
}

// Either field may carry the marker, and alla breve wins over C. Otherwise 3/4 becomes "Takt:
// 3/4   ": numerator right-aligned and denominator left-aligned, each in 3 columns.
std::string TaktText(const NOTE& n) {
    if (n.taktZaehler() == TAKT_ALLA_BREVE || n.taktNenner() == TAKT_ALLA_BREVE)
        return "Takt: Alla breve";
    if (n.taktZaehler() == TAKT_C || n.taktNenner() == TAKT_C) return "Takt: C";
    return "Takt: " + Formatiert("%3i/%-3i ", int{n.taktZaehler()}, int{n.taktNenner()});
}

// Alignment is shown only for position 0. The last word's index is first + count - 1, computed in
// size_t: first 5 and count 3 show word 5 "..." word 7. A count of 0 or 1 shows the first word
// alone.
std::string LiedtextText(const NOTE& n, const std::vector<std::string>& wortliste) {
    std::string erstes = AusCp850(Wort(wortliste, n.erstesWort()));
    std::string text = "Text: " + LiedtextTypName(n.textTyp()) + ", ";
    if (n.textPosition() == 0) text += LiedtextAusrichtungName(n.textAusrichtung()) + ", ";
    text += LiedtextPositionName(n.textPosition()) + ", " + erstes;
    if (n.wortAnzahl() > 1)
        text += " ... " + AusCp850(Wort(wortliste, size_t{n.erstesWort()} + n.wortAnzahl() - 1));
    return text;
}

} // namespace

std::string DynamikText(uint8_t dynamik) {
    return Name(dynamikTexte, dynamik, "");
}

std::string OrnamentName(uint8_t ornament) {
    return Name(ornamentNamen, ornament);
}

std::string SchluesselName(uint8_t schluessel) {
    return Name(schluesselNamen, schluessel);
}

std::string ModusName(uint8_t modus) {
    return Name(modusNamen, modus);
}

// -3 gives "3b", and 0 gives "0#".
std::string VorzeichenText(int8_t vorzeichen) {
    return vorzeichen < 0 ? std::to_string(-vorzeichen) + "b" : std::to_string(vorzeichen) + "#";
}

std::string LiedtextTypName(uint8_t textTyp) {
    return Name(liedtextTypen, textTyp);
}

std::string LiedtextPositionName(uint8_t textPosition) {
    return Name(liedtextPositionen, textPosition);
}

std::string LiedtextAusrichtungName(uint8_t textAusrichtung) {
    return Name(liedtextAusrichtungen, textAusrichtung);
}

// Built on the first call and kept; style codes 10 and up give an empty string.
std::string TaktstrichBild(uint8_t taktstrich) {
    static const std::array<std::string, 10> bilder = BaueTaktstrichBilder();
    return taktstrich < bilder.size() ? bilder[taktstrich] : std::string();
}

// 35 bytes 0x19, which the table turns into down arrows; BlockEndeZeile uses 0x18 for up arrows.
std::string BlockAnfangZeile() {
    static const std::string zeile = Wiederholt("\x19", 35);
    return zeile;
}

std::string BlockEndeZeile() {
    static const std::string zeile = Wiederholt("\x18", 35);
    return zeile;
}

// Index 0 with distance 1/4 starts "1      1/4   ": the number left-aligned in 4 columns, the
// numerator right-aligned in 3, the denominator left-aligned in 3.
std::string TEditZeile(const NOTE& n, uint32_t index, const std::vector<std::string>& wortliste) {
    std::string zeile =
        Formatiert("%-4u %3d/%-3d ", index + 1, int{n.abstandZaehler()}, int{n.abstandNenner()});
    switch (n.typ()) {
    case TYP_SCHLUESSEL:
        return zeile + SchluesselText(n);
    case TYP_VORZEICHEN:
        return zeile + "Vorzeichen: " + VorzeichenText(n.vorzeichen()) +
               " Modus: " + ModusName(n.modus());
    case TYP_TAKT:
        return zeile + TaktText(n);
    case TYP_TAKTSTRICH:
        return zeile + TaktstrichBild(n.taktstrich());
    case TYP_TEMPO:
        return zeile +
               Formatiert("Tempo: 1/%d = %d", int{n.tempoLaenge()}, int{n.geschwindigkeit()});
    case TYP_LIEDTEXT:
        return zeile + LiedtextText(n, wortliste);
    // Types not listed show their text only if they are a note or rest; otherwise the line ends
    // after the distance.
    default:
        return n.IstNoteOderPause() ? zeile + NotenText(n) : zeile;
    }
}
