/*
 * Reads bounds-checked values from a byte view, moving one position forward. Every method reports
 * a short read as nothing or false instead of reading past the end, and Nimm returns views into
 * the same bytes, not copies.
 */
#include "midi/midiimport_quelle.h"

std::optional<uint8_t> MIDI_QUELLE::Byte() {
    if (Ende()) return std::nullopt;
    return static_cast<uint8_t>(bytes[position++]);
}

std::optional<uint8_t> MIDI_QUELLE::Schaue() const {
    if (Ende()) return std::nullopt;
    return static_cast<uint8_t>(bytes[position]);
}

std::optional<uint32_t> MIDI_QUELLE::Zahl(int breite) {
    // The position is left unchanged when too few bytes remain; bytes 01 E0 with breite 2 give
    // 480.
    if (Rest() < static_cast<std::size_t>(breite)) return std::nullopt;
    uint32_t wert = 0;
    for (int i = 0; i < breite; ++i) wert = wert << 8 | static_cast<uint8_t>(bytes[position++]);
    return wert;
}

std::optional<uint32_t> MIDI_QUELLE::VarZahl() {
    uint32_t wert = 0;
    for (int i = 0; i < 4; ++i) {
        auto b = Byte();
        if (!b) return std::nullopt;
        // Each byte adds 7 bits and a set high bit means more follow: 81 48 gives 1 << 7 | 0x48 =
        // 200.
        wert = wert << 7 | (*b & 0x7Fu);
        if (!(*b & 0x80)) return wert;
    }
    return std::nullopt;
}

std::optional<std::string_view> MIDI_QUELLE::Nimm(uint64_t anzahl) {
    if (anzahl > Rest()) return std::nullopt;
    std::string_view teil = bytes.substr(position, static_cast<std::size_t>(anzahl));
    position += teil.size();
    return teil;
}

bool MIDI_QUELLE::Ueberspringe(uint64_t anzahl) {
    bool genug = anzahl <= Rest();
    // On a short count the position moves to the end, so Ende() becomes true.
    position += genug ? static_cast<std::size_t>(anzahl) : Rest();
    return genug;
}
