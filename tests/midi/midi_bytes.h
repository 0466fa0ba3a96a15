/*
 * Builds small MIDI files byte by byte for tests. Bytes turns integers into raw characters, Var
 * and Gross encode numbers as variable-length and fixed-width big-endian values, and Kopf and Spur
 * wrap these into header and track chunks. E, An, Aus, MetaE and Ende put a delta time in front of
 * each event, so a track is written by concatenating their results in playing order and passing
 * them to Spur.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// Small MIDI files written byte by byte, so a test shows exactly what the file holds.

inline std::string Bytes(std::initializer_list<int> werte) {
    std::string s;
    // Each value is cut to its lowest 8 bits.
    for (int w : werte) s += static_cast<char>(w);
    return s;
}

inline std::string Var(uint32_t wert) {
    // The lowest 7 bits go last; each earlier byte carries the next 7 bits with the high bit set,
    // so 200 becomes 0x81 0x48 and 0 stays a single 0x00.
    std::string s(1, static_cast<char>(wert & 0x7F));
    while (wert >>= 7) s.insert(s.begin(), static_cast<char>(0x80 | (wert & 0x7F)));
    return s;
}

inline std::string Gross(uint32_t wert, int breite) {
    std::string s;
    // Most significant byte first; bits above the given width are dropped, so Gross(6, 4) gives 00
    // 00 00 06.
    for (int i = breite - 1; i >= 0; --i) s += static_cast<char>(wert >> (8 * i) & 0xFF);
    return s;
}

inline std::string Kopf(int format, int spuren, int teilung = 480) {
    // The header length is always 6, covering the three 16-bit fields that follow; the default
    // division is 480 ticks.
    return "MThd" + Gross(6, 4) + Gross(format, 2) + Gross(spuren, 2) + Gross(teilung, 2);
}

inline std::string Spur(const std::string& ereignisse) {
    // The chunk length counts only the event bytes, not the tag or the length field itself.
    return "MTrk" + Gross(static_cast<uint32_t>(ereignisse.size()), 4) + ereignisse;
}

// One event: delta time, then its bytes.
inline std::string E(uint32_t delta, std::initializer_list<int> bytes) {
    return Var(delta) + Bytes(bytes);
}

inline std::string An(uint32_t delta, int kanal, int taste, int staerke = 100) {
    // The channel is ORed into the low four bits of the status byte, so channel 9 gives 0x99.
    return E(delta, {0x90 | kanal, taste, staerke});
}

inline std::string Aus(uint32_t delta, int kanal, int taste) {
    // Note-offs are always written with velocity 0.
    return E(delta, {0x80 | kanal, taste, 0});
}

inline std::string MetaE(uint32_t delta, int typ, const std::string& daten) {
    // The data length is written as a variable-length number, so texts longer than 127 bytes take
    // two length bytes.
    return Var(delta) + Bytes({0xFF, typ}) + Var(static_cast<uint32_t>(daten.size())) + daten;
}

inline std::string Ende(uint32_t delta = 0) {
    // With the default delta this is the four bytes 00 FF 2F 00.
    return MetaE(delta, 0x2F, "");
}
