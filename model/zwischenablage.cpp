/*
 * Packs entries into a clipboard record headed by a little-endian count and reads such records
 * back. The public functions pass the record through the platform clipboard.
 */
#include "model/zwischenablage.h"

#include "platform/zwischenablage.h"

#include <cstring>

namespace {

constexpr size_t kopfGroesse = 8;
constexpr size_t notenGroesse = sizeof(NOTE);

} // namespace

std::string ZwischenablageRecord(const NOTE* noten, uint32_t anzahl) {
    // The address field stays 0: a pointer means nothing to another process, and handing
    // out our own addresses would only tell other programs where our heap lies.
    std::string record(kopfGroesse + notenGroesse * anzahl, '\0');
    // The count goes lowest byte first: 300 entries start the record with the bytes 0x2C, 0x01, 0,
    // 0.
    for (int i = 0; i < 4; ++i) record[i] = static_cast<char>((anzahl >> (8 * i)) & 0xFF);
    for (uint32_t i = 0; i < anzahl; ++i)
        std::memcpy(&record[kopfGroesse + notenGroesse * i], noten[i].Bytes().data(), notenGroesse);
    return record;
}

std::optional<std::vector<NOTE>> LiesZwischenablageRecord(const std::string& record) {
    if (record.size() < kopfGroesse) return std::nullopt;
    uint32_t anzahl = 0;
    for (int i = 0; i < 4; ++i) anzahl |= uint32_t{static_cast<uint8_t>(record[i])} << (8 * i);
    // Dividing the payload instead of multiplying the count keeps a huge stored count from
    // overflowing. A count of zero, or one beyond what the bytes hold, is refused; with 7-byte
    // entries a 29-byte record holds at most 3.
    if (anzahl == 0 || (record.size() - kopfGroesse) / notenGroesse < anzahl) return std::nullopt;
    std::vector<NOTE> noten(anzahl);
    for (uint32_t i = 0; i < anzahl; ++i)
        std::memcpy(noten[i].Bytes().data(), &record[kopfGroesse + notenGroesse * i], notenGroesse);
    return noten;
}

bool LegeNotenInZwischenablage(const NOTE* noten, uint32_t anzahl) {
    return HoleZwischenablage().Lege(ZwischenablageRecord(noten, anzahl));
}

std::optional<std::vector<NOTE>> HoleNotenAusZwischenablage() {
    auto record = HoleZwischenablage().Hole();
    return record ? LiesZwischenablageRecord(*record) : std::nullopt;
}

bool ZwischenablageHatNoten() {
    return HoleZwischenablage().HatDaten();
}
