/*
 * Converts between the stored layout record and what the layout pages show and accept: page-style
 * and size buttons, typed integers, millimetre spacing and margins addressed by number. Typed text
 * passes through ZahlAnfang before std::from_chars, and numbers out of range saturate to the int32
 * limits instead of failing. Margins are read and written at a byte offset from randGerade, which
 * the static_assert ties to the record's layout, and each margin's on/off state is the bit of
 * randAn with the same index.
 */
#include "typeset/layout.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The index of each style is its button number.
constexpr std::array<const char*, 3> SEITENSTILE = {"empty", "plain", "headings"};
constexpr std::array<uint8_t, 4> GROESSEN = {16, 20, 24, 28};

// The margins lie side by side as int32 from `randGerade` on.
static_assert(offsetof(LAYOUT, fussAbstand) - offsetof(LAYOUT, randGerade) ==
              (RAND_ANZAHL - 1) * sizeof(int32_t));

// A margin number outside 0..8 makes at() throw std::out_of_range rather than reach past the
// record.
std::size_t RandOffset(int rand) {
    static constexpr auto offsets = [] {
        std::array<std::size_t, RAND_ANZAHL> o{};
        for (int i = 0; i < RAND_ANZAHL; ++i)
            o[i] = offsetof(LAYOUT, randGerade) + i * sizeof(int32_t);
        return o;
    }();
    return offsets.at(rand);
}

// The clamp happens in double before the cast, because converting a double beyond the int32 range
// is undefined.
int32_t AufInt32(double wert) {
    constexpr double kleinster = std::numeric_limits<int32_t>::min();
    constexpr double groesster = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(wert, kleinster, groesster));
}

// Drops leading blanks and a leading '+', which std::from_chars does not take.
std::string_view ZahlAnfang(std::string_view text) {
    const auto anfang = text.find_first_not_of(" \t");
    text.remove_prefix(anfang == std::string_view::npos ? text.size() : anfang);
    // Only one '+' is dropped; a '-' stays for from_chars to read.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    return text;
}

} // namespace

int SeitenStilKnopf(const std::string& seitenStil) {
    if (seitenStil == SEITENSTILE[0]) return 0;
    if (seitenStil == SEITENSTILE[1]) return 1;
    return 2;
}

const char* SeitenStilText(int knopf) {
    return SEITENSTILE.at(knopf);
}

int SchriftGroesseIndex(uint8_t schriftGroesse) {
    // Stored values 0..2 are list entries themselves; anything else falls back to the default
    // record's entry.
    return schriftGroesse <= 2 ? schriftGroesse : StandardLayout().schriftGroesse;
}

int32_t LeseGanzzahl(const std::string& text) {
    const std::string_view zahl = ZahlAnfang(text);
    int64_t wert = 0;
    // Parsing into int64 lets values just beyond int32 still be read and then clamped.
    const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    // The number did not even fit int64, so its sign picks the limit; zahl cannot be empty here,
    // since empty text fails as invalid_argument instead.
    if (fehler == std::errc::result_out_of_range)
        return zahl.front() == '-' ? INT32_MIN : INT32_MAX;
    // Text after the number is ignored, so "12mm" gives 12.
    if (fehler != std::errc{}) return 0;
    return static_cast<int32_t>(std::clamp<int64_t>(wert, INT32_MIN, INT32_MAX));
}

int32_t LeseNotenabstand(const std::string& text) {
    std::string zahl(ZahlAnfang(text));
    std::replace(zahl.begin(), zahl.end(), ',', '.');
    double millimeter = 0;
    // The fixed format reads no exponent, so "1e3" gives 1.
    const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), millimeter,
                                                std::chars_format::fixed);
    if (fehler == std::errc::result_out_of_range)
        return zahl.front() == '-' ? INT32_MIN : INT32_MAX;
    if (fehler != std::errc{} || !std::isfinite(millimeter)) return 0;
    // Truncation works on the binary value, which can fall just below the typed decimal.
    return AufInt32(std::trunc(millimeter * 100));
}

std::string ZeigeNotenabstand(int32_t hundertstel) {
    char text[32];
    const auto [ende, fehler] =
        std::to_chars(text, text + sizeof text, hundertstel / 100.0, std::chars_format::fixed, 1);
    return std::string(text, ende);
}

int32_t HoleRand(const LAYOUT& layout, int rand) {
    int32_t wert;
    // Copying bytes avoids reading the record through an int32_t pointer.
    std::memcpy(&wert, reinterpret_cast<const char*>(&layout) + RandOffset(rand), sizeof wert);
    return wert;
}

void SetzeRand(LAYOUT& layout, int rand, int32_t millimeter) {
    std::memcpy(reinterpret_cast<char*>(&layout) + RandOffset(rand), &millimeter,
                sizeof millimeter);
}

bool HoleRandAn(const LAYOUT& layout, int rand) {
    return (layout.randAn >> rand) & 1;
}

void SetzeRandAn(LAYOUT& layout, int rand, bool an) {
    const uint16_t bit = 1u << rand;
    layout.randAn = an ? layout.randAn | bit : layout.randAn & ~bit;
}

int GroesseKnopf(uint8_t groesse) {
    // A size not in the list shows the button of the default record's size, looked up by the same
    // call.
    const auto stelle = std::find(GROESSEN.begin(), GROESSEN.end(), groesse);
    return stelle != GROESSEN.end() ? stelle - GROESSEN.begin()
                                    : GroesseKnopf(StandardSysteme().groesse);
}

uint8_t KnopfGroesse(int knopf) {
    return GROESSEN.at(knopf);
}

int MindestSystemGroesse(uint8_t groesse) {
    // 16-point music may be scaled down only to 75 percent, the larger sizes to 60.
    return groesse == 16 ? 75 : 60;
}

int BegrenzeSystemAnzahl(int anzahl) {
    return std::clamp(anzahl, 1, MAX_SYSTEME);
}

std::string KorrigiereSystemAnzahl(const std::string& text) {
    if (text.empty()) return text;
    // Non-numeric text reads as 0 and is therefore shown as "1".
    return std::to_string(BegrenzeSystemAnzahl(LeseGanzzahl(text)));
}

bool SystemEinstellbar(int system, int anzahl) {
    // Because the count is limited first, an anzahl of 0 or less still enables system 0.
    return system < BegrenzeSystemAnzahl(anzahl);
}
