#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The graphic editor's symbol strips: raw monochrome bitmaps without header, cells 64 pixels
// wide side by side, rows stored bottom row first, most significant bit = leftmost pixel,
// 1 = ink.
enum class SYMBOLDATEI : uint8_t {
    Schluessel,
    Vorzeichen,
    HNoten,
    HNotenP,
    HNotenPP,
    HNotenT,
    RNoten,
    RNotenP,
    RNotenPP,
    RNotenT,
    Pausen,
    PausenP,
    PausenPP,
    PausenT,
    Bindung,
    Dynamik,
    Ornament,
    Taktart,
    Taktstrich,
};
constexpr int symbolDateiAnzahl = 19;
constexpr int symbolZellenBreite = 64;

struct SYMBOLDATEI_ART {
    const char* name; // file name in the program directory
    int zellen;
    int hoehe; // pixel rows of the strip
};

const SYMBOLDATEI_ART& SymbolDateiArt(SYMBOLDATEI datei);
// Bytes the file must hold at least: width / 8 per row.
int SymbolDateiGroesse(SYMBOLDATEI datei);

class SYMBOLSTREIFEN {
public:
    SYMBOLSTREIFEN() = default;
    SYMBOLSTREIFEN(SYMBOLDATEI datei, std::vector<uint8_t> bytes);

    int Breite() const { return breite; }
    int Hoehe() const { return hoehe; }
    // Row 0 is the bottom row, as stored.
    const uint8_t* Zeile(int y) const { return bytes.data() + static_cast<size_t>(y) * breite / 8; }
    bool Tinte(int x, int y) const { return (Zeile(y)[x / 8] >> (7 - x % 8)) & 1; }
    const std::vector<uint8_t>& Bytes() const { return bytes; }

private:
    int breite = 0;
    int hoehe = 0;
    std::vector<uint8_t> bytes;
};

using SYMBOLE = std::array<SYMBOLSTREIFEN, symbolDateiAnzahl>;

// Reads the 19 files from a folder, exactly their stated size each; nothing when one of them
// is missing or shorter.
std::optional<SYMBOLE> LadeSymbole(const std::string& verzeichnis);
