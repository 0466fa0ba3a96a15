/*
 * Builds the score file's bytes in the layout LiesPartitur reads: identifier, piece record, per
 * movement its record, voices and entries, then two texts per movement and the spacing pair.
 * Records are appended byte for byte through HaengeAn, and the counts in them are recomputed from
 * what the score holds before they are written.
 */
#include "model/mvf_datei.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little,
              "score files hold little-endian records that are written as they stand");

namespace {

template <class WERT> void HaengeAn(std::string& bytes, const WERT& wert) {
    bytes.append(reinterpret_cast<const char*>(&wert), sizeof wert);
}

// The counts in the records are taken from the arrays that follow them, so a record changed
// wholesale (say, by a settings page) can never make the file contradict itself.
uint8_t ZaehleStimmen(const MVF& partitur, uint8_t satz) {
    unsigned anzahl = 0;
    while (anzahl < maxStimmen && partitur.HoleStimme(satz, static_cast<uint8_t>(anzahl))) ++anzahl;
    return static_cast<uint8_t>(anzahl);
}

uint8_t ZaehleSaetze(const MVF& partitur) {
    unsigned anzahl = 0;
    while (anzahl < maxSaetze && partitur.HoleSatz(static_cast<uint8_t>(anzahl))) ++anzahl;
    return static_cast<uint8_t>(anzahl);
}

void HaengeSatzAn(std::string& bytes, const MVF& partitur, uint8_t satz) {
    // A copy, so fixing the count leaves the score's own record untouched.
    SATZ record = *partitur.HoleSatz(satz);
    record.stimmenAnzahl = ZaehleStimmen(partitur, satz);
    HaengeAn(bytes, record);
    for (unsigned i = 0; i < record.stimmenAnzahl; ++i) {
        auto stimme = static_cast<uint8_t>(i);
        STIMME stimmenRecord = *partitur.HoleStimme(satz, stimme);
        // The entry count comes from the stored entries, not from the record.
        stimmenRecord.notenAnzahl = partitur.HoleNotenAnzahl(satz, stimme);
        HaengeAn(bytes, stimmenRecord);
        if (stimmenRecord.notenAnzahl != 0)
            bytes.append(reinterpret_cast<const char*>(partitur.HoleNoten(satz, stimme)),
                         size_t{stimmenRecord.notenAnzahl} * sizeof(NOTE));
    }
}

// Length with the terminating NUL, then the text and its NUL; 0 alone for no text.
void HaengeTextAn(std::string& bytes, const std::optional<std::string>* text) {
    if (!text || !*text) {
        HaengeAn(bytes, uint32_t{0});
        return;
    }
    const char* zeichen = (*text)->c_str();
    // The length counts the NUL: "Ab" is written as 3, then 'A', 'b', 0. A text with an inner NUL
    // is cut there.
    auto laenge = static_cast<uint32_t>(std::strlen(zeichen) + 1);
    HaengeAn(bytes, laenge);
    bytes.append(zeichen, laenge);
}

} // namespace

std::string PartiturBytes(const MVF& partitur) {
    // sizeof minus 1 drops the literal's NUL, leaving the six identifier bytes.
    std::string bytes(partiturKennung, sizeof partiturKennung - 1);
    STUECK stueck = partitur.HoleStueck();
    stueck.satzAnzahl = ZaehleSaetze(partitur);
    HaengeAn(bytes, stueck);
    for (unsigned satz = 0; satz < stueck.satzAnzahl; ++satz)
        HaengeSatzAn(bytes, partitur, static_cast<uint8_t>(satz));
    for (unsigned i = 0; i < stueck.satzAnzahl; ++i) {
        auto satz = static_cast<uint8_t>(i);
        HaengeTextAn(bytes, partitur.HoleNotentext(satz));
        HaengeTextAn(bytes, partitur.HoleStrophentext(satz));
    }
    // The flag is written as a 32-bit 0 or 1, the only values LiesNotenabstand accepts as fixed
    // spacing.
    HaengeAn(bytes, int32_t{partitur.notenabstandAn() ? 1 : 0});
    HaengeAn(bytes, partitur.notenabstand());
    return bytes;
}
