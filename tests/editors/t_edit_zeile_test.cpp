/*
 * Tests the fixed-column text lines that TEditZeile builds for each kind of voice entry, the
 * line-drawing pictures for bar-line styles and block markers, and the lookup functions that name
 * dynamics, ornaments, clefs, modes and key signatures. Every TEditZeile call resolves lyric
 * references against the shared word list `woerter`. Each table row pairs an input with its exact
 * expected string, so a failing row prints its own expected line.
 */
#include "editors/t_edit_zeile.h"

#include "tests/editors/textedit_beispiel.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

namespace {

// Word list for lyric references. Index 0 is the blank word, and the cases further down expect an
// index past the end of the list to show it.
const std::vector<std::string> woerter = {" ", "H\x84n-", "schen", "klein"};

// Builds an entry with only its type set. The denominator of 1 makes the prefix read "0/1", so
// types 14 and 15 can be checked to give the prefix alone.
NOTE Typ(uint8_t typ) {
    NOTE n;
    n.typ(typ);
    n.abstandNenner(1);
    return n;
}

// One row: the entry, its zero-based index in the voice, and the expected line. The index is shown
// plus one, so 999 prints as "1000".
struct ZEILEN_FALL {
    NOTE note;
    uint32_t index;
    const char* zeile;
};

TEST(TEditZeile, JedeEintragsartWieImEditor) {
    // Values out of range print "?", as clef 12, mode 40 and text type 3 show. In the four meter
    // cases that use a TAKT_ marker, the line follows the marker in the denominator.
    const ZEILEN_FALL faelle[] = {
        // prefix: number left in 4 columns, numerator right in 3, denominator left in 3
        {NeuerSchluessel(0), 0, "1      0/1   Schlüssel: Violinschlüssel "},
        {Mit(NeuerSchluessel(0, 1), 255, 192), 999, "1000 255/192 Schlüssel: 8 Violinschlüssel "},
        {NeuerSchluessel(2, 2), 4, "5      0/1   Schlüssel: 16 C-Schlüssel auf 2. Linie "},
        {NeuerSchluessel(6, -1), 4, "5      0/1   Schlüssel: Baßschlüssel 8 "},
        {NeuerSchluessel(5, -2), 4, "5      0/1   Schlüssel: F-Schlüssel auf 3. Linie 16 "},
        {NeuerSchluessel(12), 4, "5      0/1   Schlüssel: ? "},
        {NeueVorzeichen(0), 1, "2      0/1   Vorzeichen: 0# Modus: Dur"},
        {NeueVorzeichen(-3, 1), 1, "2      0/1   Vorzeichen: 3b Modus: Moll"},
        {NeueVorzeichen(7, 7), 1, "2      0/1   Vorzeichen: 7# Modus: äolisch"},
        {NeueVorzeichen(-7, 40), 1, "2      0/1   Vorzeichen: 7b Modus: ?"},
        {NeuerTakt(3, 4), 3, "4      0/1   Takt:   3/4   "},
        {NeuerTakt(12, 8), 3, "4      0/1   Takt:  12/8   "},
        {NeuerTakt(250, 64), 3, "4      0/1   Takt: 250/64  "},
        {NeuerTakt(TAKT_C, TAKT_C), 3, "4      0/1   Takt: C"},
        {NeuerTakt(TAKT_ALLA_BREVE, TAKT_ALLA_BREVE), 3, "4      0/1   Takt: Alla breve"},
        {NeuerTakt(4, TAKT_C), 3, "4      0/1   Takt: C"},
        {NeuerTakt(TAKT_C, TAKT_ALLA_BREVE), 3, "4      0/1   Takt: Alla breve"},
        {NeuesTempo(4, 120), 2, "3      0/1   Tempo: 1/4 = 120"},
        {NeuesTempo(8, 65535), 2, "3      0/1   Tempo: 1/8 = 65535"},
        {Mit(Note(TYP_F, 4, 7, 1, 1, 0, 7, 1), 3, 8), 9,
         "10     3/8   fis1 1/ 4.  Bin.:a mf Triller (tr)"},
        {Note(TYP_C, 8, 7, 0, 2, 1, 5, 0), 9, "10     0/1   c1   1/ 8.. "},
        {Note(TYP_E, 12, 5, -1, 0, 2, 4, 35), 9, "10     0/1   Es   1/12   Bin.:e Dec Abstrich"},
        {Note(TYP_A, 96, 8, -2, 0, 3, 6, 36), 9, "10     0/1   asas2 1/96   Bin.: Cres ?"},
        {Note(TYP_H, 1, 6, -1, 0, 1, 11, 0, true), 9, "10     0/1   b    1/ 1    V."},
        {Note(TYP_PAUSE, 2, 0, 0, 0, 1, 10, 11), 9, "10     0/1   p    1/ 2   fff Fermate"},
        {Liedtext(0, 0, 0, 1, 1), 5, "6      0/1   Text: Auf Note fixiert, Links, Unten, Hän-"},
        {Liedtext(1, 0, 1, 2, 2), 5,
         "6      0/1   Text: Auf Schlag fixiert, Zentriert, Unten, schen ... klein"},
        {Liedtext(2, 1, 2, 1, 3), 5, "6      0/1   Text: Auto, Oben (2), Hän- ... klein"},
        {Liedtext(0, 2, 0, 3, 1), 5, "6      0/1   Text: Auf Note fixiert, Oben (1), klein"},
        // word indices beyond the list show the blank word 0
        {Liedtext(0, 0, 2, 4, 1), 5, "6      0/1   Text: Auf Note fixiert, Rechts, Unten,  "},
        {Liedtext(0, 1, 0, 3, 5), 5, "6      0/1   Text: Auf Note fixiert, Oben (2), klein ...  "},
        {Liedtext(3, 7, 3, 1, 1), 5, "6      0/1   Text: ?, ?, Hän-"},
        {Typ(14), 6, "7      0/1   "},
        {Typ(15), 6, "7      0/1   "},
    };
    // Streaming the expected line names the failing row in the report.
    for (const auto& f : faelle)
        EXPECT_EQ(TEditZeile(f.note, f.index, woerter), f.zeile) << f.zeile;
}

// Repeats the code points of `einheit` to `laenge` characters.
std::string Wiederhole(const std::u32string& einheit, size_t laenge) {
    // Counted in code points rather than UTF-8 bytes, so multi-byte line characters still give
    // exactly `laenge` characters.
    std::u32string zeichen;
    while (zeichen.size() < laenge) zeichen += einheit;
    // Cuts the last repetition short. An 8-code-point unit repeated to 39 gives four whole units
    // and the first 7 of a fifth.
    zeichen.resize(laenge);
    // toStdString yields UTF-8, the same encoding the functions under test return.
    return QString::fromUcs4(zeichen.data(), static_cast<qsizetype>(zeichen.size())).toStdString();
}

TEST(TEditZeile, TaktstricheUndBlockmarkenAlsLinienzeichen) {
    // Styles 0 to 8 draw 39 characters and style 9 draws 62. Styles 10 and 255 have no picture, so
    // their editor line is the bare prefix.
    const std::pair<int, std::string> bilder[] = {
        {0, Wiederhole(U"-", 39)},
        {1, Wiederhole(U"\u2500", 39)},
        {2, Wiederhole(U"\u2550", 39)},
        {3, Wiederhole(U" \u2502\u258C     ", 39)},
        {4, Wiederhole(U"  \u2590\u2502:   ", 39)},
        {5, Wiederhole(U":\u2502\u258C     ", 39)},
        {6, Wiederhole(U":\u258C\u2590:    ", 39)},
        {7, Wiederhole(U" \u250C\u25001    ", 39)},
        {8, Wiederhole(U" \u250C\u25002    ", 39)},
        {9, Wiederhole(U" \u00B7", 62)},
        {10, ""},
        {255, ""},
    };
    for (const auto& [stil, bild] : bilder) {
        EXPECT_EQ(TaktstrichBild(static_cast<uint8_t>(stil)), bild) << stil;
        // A bar-line entry's line is the prefix followed directly by the same picture
        // TaktstrichBild returns.
        EXPECT_EQ(TEditZeile(NeuerTaktstrich(static_cast<uint8_t>(stil)), 0, woerter),
                  "1      0/1   " + bild)
            << stil;
    }
    EXPECT_EQ(BlockAnfangZeile(), Wiederhole(U"\u2193", 35));
    EXPECT_EQ(BlockEndeZeile(), Wiederhole(U"\u2191", 35));
}

TEST(TEditZeile, NamenDerFelder) {
    // Values 5 and 11 and above have no name and print empty; 4 and 6 name the swell marks.
    const std::pair<uint8_t, const char*> dynamik[] = {
        {0, "ppp"}, {1, "pp"}, {2, "p"},  {3, "mp"},   {4, "Dec"}, {5, ""}, {6, "Cres"},
        {7, "mf"},  {8, "f"},  {9, "ff"}, {10, "fff"}, {11, ""},   {15, ""}};
    for (const auto& [wert, text] : dynamik) EXPECT_EQ(DynamikText(wert), text) << int{wert};

    // Unlike the dynamics, unknown ornaments such as 36 and 255 print "?", while 0 prints nothing.
    const std::pair<uint8_t, const char*> ornamente[] = {{0, ""},
                                                         {2, "Mordent"},
                                                         {10, "Strong Pizzicato"},
                                                         {12, "DEP (*)"},
                                                         {16, "Triller (tr~~~)"},
                                                         {20, "Triller (~~~~)"},
                                                         {24, "Pince - NW"},
                                                         {30, "Arpeggio 6"},
                                                         {32, "Tenuto/Staccato"},
                                                         {33, "Flagolett"},
                                                         {34, "Aufstrich"},
                                                         {36, "?"},
                                                         {255, "?"}};
    for (const auto& [wert, text] : ornamente) EXPECT_EQ(OrnamentName(wert), text) << int{wert};

    EXPECT_EQ(SchluesselName(1), "Sopranschlüssel");
    EXPECT_EQ(SchluesselName(3), "Altschlüssel");
    EXPECT_EQ(SchluesselName(4), "Tenorschlüssel");
    EXPECT_EQ(ModusName(6), "mixolydisch");
    EXPECT_EQ(VorzeichenText(-1), "1b");
    EXPECT_EQ(VorzeichenText(1), "1#");
}

} // namespace
