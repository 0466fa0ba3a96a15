#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the score's entries and MusicXML's elements say of the same thing, both ways.

// Time in MusicXML files and in the conversion: 1/768 of a whole note, so that every distance
// an entry can hold (down to 1/256) and a double-dotted 1/64 are whole numbers.
constexpr int ganzeNote = 768;
constexpr int divisionen = ganzeNote / 4; // per quarter note

// A note value as an entry holds it: 1/laenge of a whole note (3, 6, … triplets) and dots.
struct NOTENWERT {
    uint8_t laenge = 4;
    uint8_t punkte = 0;
    bool operator==(const NOTENWERT&) const = default;
};

int Dauer768(NOTENWERT wert);
bool IstTriole(uint8_t laenge);
// The plain value a triplet value is written with (6 → 4: a triplet quarter is a quarter).
uint8_t GeschriebeneLaenge(uint8_t laenge);

// "whole", "half", … "64th" for the plain values 1 … 64; empty for others.
std::string_view TypName(uint8_t laenge);
// 1 … 64 for those names; nothing for other names (breve, 128th, …).
std::optional<uint8_t> LaengeAusTyp(std::string_view typ);

// The values that together last `dauer` (768ths), longest first, each as an entry can hold it;
// nothing when no sum of such values gives exactly that time.
std::optional<std::vector<NOTENWERT>> ZerlegeDauer(int dauer);

// The value nearest to `dauer` that one entry can hold; for a time no value fits exactly.
NOTENWERT NaechsterWert(int dauer);

// Clefs: sign, line and octave change of the clef numbers 0 … 6 of an entry.
struct SCHLUESSELZEICHEN {
    char zeichen;
    int linie;
};
SCHLUESSELZEICHEN Schluesselzeichen(uint8_t schluessel);
std::optional<uint8_t> SchluesselAus(char zeichen, int linie);

// Modes of a key signature, 0 "Dur" … 7 "äolisch".
std::string_view ModusName(uint8_t modus);
std::optional<uint8_t> ModusAus(std::string_view name);

// Dynamics marks (ppp … fff) of the field `dynamik`; the wedges (4, 6) are not among them.
std::string_view DynamikName(uint8_t dynamik);
std::optional<uint8_t> DynamikAus(std::string_view name);

// Ornaments and articulations: the element and the group of <notations> it stands in.
struct ORNAMENTZEICHEN {
    std::string_view gruppe; // "ornaments", "articulations", "technical" or "" (directly)
    std::string_view element;
};
std::optional<ORNAMENTZEICHEN> Ornamentzeichen(uint8_t ornament);
std::optional<uint8_t> OrnamentAus(std::string_view element);

// The letter of a note in MusicXML ("C" … "B") and back (h is B).
char Stufe(uint8_t typ);
std::optional<uint8_t> TypAusStufe(std::string_view stufe);
