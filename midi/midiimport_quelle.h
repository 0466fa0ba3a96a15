#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// A read position inside the bytes of a MIDI file or of one of its chunks. Every read checks
// the end, so a damaged file can only end reading early, never read past its bytes.
class MIDI_QUELLE {
public:
    explicit MIDI_QUELLE(std::string_view bytes) : bytes(bytes) {}

    bool Ende() const { return position >= bytes.size(); }
    std::size_t Position() const { return position; }
    std::size_t Rest() const { return bytes.size() - position; }

    std::optional<uint8_t> Byte();
    std::optional<uint8_t> Schaue() const;
    // Big-endian number of `breite` bytes (1 … 4).
    std::optional<uint32_t> Zahl(int breite);
    // Variable-length quantity of at most 4 bytes; nothing for a longer one or at the end.
    std::optional<uint32_t> VarZahl();
    // The next `anzahl` bytes; nothing when fewer remain (the position then stays).
    std::optional<std::string_view> Nimm(uint64_t anzahl);
    // Skips up to `anzahl` bytes; false when fewer remained (the position is then at the end).
    bool Ueberspringe(uint64_t anzahl);

private:
    std::string_view bytes;
    std::size_t position = 0;
};
