/*
 * Lays out the horizontal places of the window: each time holding clefs, keys, meters, bar lines
 * or tempo marks gets that many extra cells in front of its notes. The constructor scans every
 * voice once over the visible times and keeps, per time, the largest count of such entries in any
 * voice, with a running total of the earlier rooms. Raum, Noten and ZeitBei then shift the plain
 * grid position of GEOMETRIE::X by those totals.
 */
#include "editors/g_edit_spalten.h"

#include "model/mvf.h"

#include <algorithm>
#include <cmath>
#include <map>

// Notes, rests, lyrics and any other type need no room.
bool BrauchtRaum(const NOTE& eintrag, const GRAPHIKEDIT& e) {
    switch (eintrag.typ()) {
    case TYP_SCHLUESSEL:
        return e.filterSchluessel;
    case TYP_VORZEICHEN:
        // C major draws nothing and needs no room
        return e.filterVorzeichen && eintrag.vorzeichen() != 0;
    case TYP_TAKT:
        return e.filterTaktart;
    case TYP_TAKTSTRICH:
        return e.filterTaktstrich;
    case TYP_TEMPO:
        return e.filterTempo;
    default:
        return false;
    }
}

SPALTEN::SPALTEN(const GEOMETRIE& geometrie, const GRAPHIKEDIT& e,
                 std::span<const std::span<const NOTE>> stimmen)
    : g(geometrie), raster(std::max<int>(e.raster, 1)), triolen(e.triolen != 0) {
    // proZeit maps an onset to the most rooms any voice needs there; std::map keeps the times
    // sorted for the binary searches in Davor.
    std::map<int64_t, int> proZeit;
    for (std::span<const NOTE> noten : stimmen) {
        int64_t zeit = 0, gezaehlt = -1;
        int anzahl = 0;
        auto merke = [&] {
            if (anzahl > 0) proZeit[gezaehlt] = std::max(proZeit[gezaehlt], anzahl);
        };
        for (const NOTE& eintrag : noten) {
            zeit += eintrag.Abstand384();
            if (zeit < g.S) continue;
            // rooms only push entries further right
            if (g.X(zeit) >= g.W) break;
            if (zeit != gezaehlt) {
                merke();
                gezaehlt = zeit;
                anzahl = 0;
            }
            // E.g. voice A with clef and key at 0, voice B with bar lines at 0 and at 384: proZeit
            // becomes {0: 2, 384: 1} and raeume {0, 2, 0}, {384, 1, 2}.
            if (BrauchtRaum(eintrag, e)) ++anzahl;
        }
        merke();
    }
    int davor = 0;
    for (const auto& [zeit, anzahl] : proZeit) {
        raeume.push_back({zeit, anzahl, davor});
        davor += anzahl;
    }
}

// With the example above Davor(384, false) is 2 and Davor(384, true) is 3; times before the first
// room give 0.
int SPALTEN::Davor(int64_t T, bool mitT) const {
    const auto hinter =
        mitT ? std::upper_bound(raeume.begin(), raeume.end(), T,
                                [](int64_t t, const RAEUME& r) { return t < r.zeit; })
             : std::lower_bound(raeume.begin(), raeume.end(), T,
                                [](const RAEUME& r, int64_t t) { return r.zeit < t; });
    if (hinter == raeume.begin()) return 0;
    const RAEUME& r = *(hinter - 1);
    return r.davor + r.anzahl;
}

double SPALTEN::Raum(int64_t T, int platz) const {
    return g.X(T) + g.C * (Davor(T, false) + platz);
}

double SPALTEN::Noten(int64_t T) const {
    return g.X(T) + g.C * Davor(T, true);
}

std::optional<int64_t> SPALTEN::ZeitBei(double x) const {
    // Clicks in the two margin cells, or in a window without width, hit no time.
    if (g.C <= 0 || x < 2 * g.C) return std::nullopt;
    const RAEUME* links = nullptr;
    for (const RAEUME& r : raeume) {
        const double anfang = Raum(r.zeit, 0);
        if (x < anfang) break;
        if (x < anfang + g.C * r.anzahl) return r.zeit;
        links = &r;
    }
    // Outside every room, the passed rooms and the margin are taken off to get the grid cell, e.g.
    // C 40, no rooms, raster 16, S 0: x 130 → cell 1 → time 24.
    const int uebersprungen = links ? links->davor + links->anzahl : 0;
    const auto zelle = static_cast<int64_t>(std::floor(x / g.C - uebersprungen - 2));
    const int64_t schritt = std::max<int64_t>(zelle, 0) * 384 / raster;
    const int64_t zeit = g.S + (triolen ? schritt / 3 : schritt);
    return links ? std::max(zeit, links->zeit) : zeit;
}

SPALTEN SpaltenDesSatzes(const GEOMETRIE& geometrie, const GRAPHIKEDIT& einstellungen,
                         const ANZEIGEN& anzeige) {
    std::vector<std::span<const NOTE>> stimmen;
    const MVF* partitur = anzeige.partitur;
    const uint8_t satz = anzeige.satzNummer;
    // Without a score there are no voices, and a count equal to keinSatz yields none either.
    const int anzahl = partitur ? partitur->HoleStimmenAnzahl(satz) : 0;
    for (int s = 0; anzahl != keinSatz && s < anzahl; ++s)
        stimmen.emplace_back(partitur->HoleNoten(satz, static_cast<uint8_t>(s)),
                             partitur->HoleNotenAnzahl(satz, static_cast<uint8_t>(s)));
    return SPALTEN(geometrie, einstellungen, stimmen);
}
