/*
 * Converts between times in 1/384 of a whole note and an entry's numerator and denominator fields.
 */
#include "tools/zeitwert.h"

#include "model/brueche.h"

namespace {
constexpr int64_t ganzeNote = 384;
constexpr int64_t maxZaehler = 255;
} // namespace

bool SetzeAbstandGenau(NOTE& eintrag, int64_t wert) {
    for (int64_t nenner : {2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96, 128}) {
        if (nenner * wert % ganzeNote) continue;
        const int64_t zaehler = nenner * wert / ganzeNote;
        // Larger denominators only raise the numerator, so once it passes 255 no later one can
        // fit. For example, 96 fails over 2 and fits over 4 as 1/4.
        if (zaehler > maxZaehler) break;
        eintrag.abstandZaehler(static_cast<uint16_t>(zaehler));
        eintrag.abstandNenner(static_cast<uint16_t>(nenner));
        return true;
    }
    return SetzeAbstand384(eintrag, wert);
}

void LaengenBruch(const NOTE& eintrag, int32_t& zaehler, int32_t& nenner) {
    static constexpr int32_t zaehlerJePunkte[] = {1, 3, 7};
    static constexpr int32_t faktorJePunkte[] = {1, 2, 4};
    if (eintrag.laenge() == 0) {
        zaehler = 0, nenner = 1;
        return;
    }
    // More than two dots counts as none; one dot on laenge 4 gives 3/8.
    int punkte = eintrag.punktierung() <= 2 ? eintrag.punktierung() : 0;
    zaehler = zaehlerJePunkte[punkte];
    nenner = faktorJePunkte[punkte] * eintrag.laenge();
}
