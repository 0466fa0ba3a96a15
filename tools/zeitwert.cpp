#include "tools/zeitwert.h"

#include "model/brueche.h"

namespace {
constexpr int ganzeNote = 384;
constexpr int maxZaehler = 255;
} // namespace

void SetzeAbstandGenau(NOTE& eintrag, int wert) {
    for (int nenner : {2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96, 128}) {
        if (nenner * wert % ganzeNote) continue;
        int zaehler = nenner * wert / ganzeNote;
        if (zaehler > maxZaehler) break;
        eintrag.abstandZaehler(static_cast<uint16_t>(zaehler));
        eintrag.abstandNenner(static_cast<uint16_t>(nenner));
        return;
    }
    int32_t zaehler = wert / 2, nenner = 192;
    if (zaehler > maxZaehler) AddiereBrueche(zaehler, nenner, 0, 1, wert, ganzeNote);
    eintrag.abstandZaehler(static_cast<uint16_t>(zaehler));
    eintrag.abstandNenner(static_cast<uint16_t>(nenner));
}

void LaengenBruch(const NOTE& eintrag, int32_t& zaehler, int32_t& nenner) {
    static constexpr int32_t zaehlerJePunkte[] = {1, 3, 7};
    static constexpr int32_t faktorJePunkte[] = {1, 2, 4};
    if (eintrag.laenge() == 0) {
        zaehler = 0, nenner = 1;
        return;
    }
    int punkte = eintrag.punktierung() <= 2 ? eintrag.punktierung() : 0;
    zaehler = zaehlerJePunkte[punkte];
    nenner = faktorJePunkte[punkte] * eintrag.laenge();
}
