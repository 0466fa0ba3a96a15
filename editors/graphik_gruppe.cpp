/*
 * Keeps the entries that share one onset in a voice in order. GruppeUm finds such a run by walking
 * over zero distances. SortiereGruppe ranks the run with RangInGruppe, and EntferneDoppelte thins
 * it to one entry of each single kind. Every removal goes through EntferneEintrag, which passes
 * the removed entry's distance on so later onsets stay put. Both group functions return the new
 * place of the entry they were given, since sorting and erasing move it.
 */
#include "editors/graphik_gruppe.h"

#include "tools/zeitwert.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

bool IstEndung(const NOTE& eintrag) {
    return eintrag.typ() == TYP_TAKTSTRICH &&
           (eintrag.taktstrich() == 7 || eintrag.taktstrich() == 8);
}

// Kinds of which a time point holds only one.
bool Einmalig(const NOTE& eintrag) {
    switch (eintrag.typ()) {
    case TYP_SCHLUESSEL:
    case TYP_VORZEICHEN:
    case TYP_TAKT:
    case TYP_TEMPO:
        return true;
    case TYP_TAKTSTRICH:
        // Endings answer false, so several of them may share a time point, while ordinary bar
        // lines stay single.
        return !IstEndung(eintrag);
    default:
        return false;
    }
}

} // namespace

int RangInGruppe(const NOTE& eintrag) {
    switch (eintrag.typ()) {
    case TYP_SCHLUESSEL:
        return 0;
    case TYP_VORZEICHEN:
        return 1;
    case TYP_TEMPO:
        return 2;
    case TYP_TAKT:
        return 3;
    case TYP_TAKTSTRICH:
        return IstEndung(eintrag) ? 5 : 4;
    case TYP_LIEDTEXT:
        return 7;
    default:
        return eintrag.IstNoteOderPause() ? 6 : 8;
    }
}

GRUPPE GruppeUm(const std::vector<NOTE>& noten, size_t index) {
    // Widens backward while the entry itself has distance 0, so the member that carries the
    // distance (or entry 0) stops the walk, then forward over zero distances; distances 3,0,0,2
    // with index 2 give {0,3}.
    GRUPPE gruppe{index, index + 1};
    while (gruppe.anfang > 0 && noten[gruppe.anfang].abstandZaehler() == 0) --gruppe.anfang;
    while (gruppe.ende < noten.size() && noten[gruppe.ende].abstandZaehler() == 0) ++gruppe.ende;
    return gruppe;
}

void EntferneEintrag(std::vector<NOTE>& noten, size_t index) {
    // The last entry has no successor, so its distance is simply dropped.
    if (index + 1 < noten.size() && noten[index].abstandZaehler() != 0) {
        NOTE& naechster = noten[index + 1];
        SetzeAbstandGenau(naechster, naechster.Abstand384() + noten[index].Abstand384());
    }
    noten.erase(noten.begin() + static_cast<std::ptrdiff_t>(index));
}

size_t SortiereGruppe(std::vector<NOTE>& noten, size_t index) {
    const GRUPPE gruppe = GruppeUm(noten, index);
    // The group's distance is set aside and the first slot given 0/1, so whichever entry sorts
    // first can take the distance back at the end.
    const NOTE abstand = noten[gruppe.anfang];
    noten[gruppe.anfang].abstandZaehler(0);
    noten[gruppe.anfang].abstandNenner(1);
    std::vector<std::pair<NOTE, bool>> teil;
    // Each copy carries whether it is entry `index`, so its place can be found after sorting.
    for (size_t k = gruppe.anfang; k < gruppe.ende; ++k) teil.emplace_back(noten[k], k == index);
    std::stable_sort(teil.begin(), teil.end(), [](const auto& a, const auto& b) {
        return RangInGruppe(a.first) < RangInGruppe(b.first);
    });
    size_t neu = index;
    for (size_t k = 0; k < teil.size(); ++k) {
        noten[gruppe.anfang + k] = teil[k].first;
        if (teil[k].second) neu = gruppe.anfang + k;
    }
    noten[gruppe.anfang].abstandZaehler(abstand.abstandZaehler());
    noten[gruppe.anfang].abstandNenner(abstand.abstandNenner());
    return neu;
}

size_t EntferneDoppelte(std::vector<NOTE>& noten, size_t index, std::optional<size_t> bevorzugt) {
    const GRUPPE gruppe = GruppeUm(noten, index);
    // One slot per typ() value; the preferred entry claims its kind first, then the first of each
    // kind still open.
    std::array<std::optional<size_t>, 16> behalten{};
    if (bevorzugt && *bevorzugt >= gruppe.anfang && *bevorzugt < gruppe.ende &&
        Einmalig(noten[*bevorzugt]))
        behalten[noten[*bevorzugt].typ()] = *bevorzugt;
    for (size_t k = gruppe.anfang; k < gruppe.ende; ++k)
        if (Einmalig(noten[k]) && !behalten[noten[k].typ()]) behalten[noten[k].typ()] = k;
    // Walking backward means each erase only shifts entries already visited, so the kept indices
    // stay valid. An erase before `index` moves it down by one; erasing `index` itself leaves it
    // naming the follower.
    for (size_t k = gruppe.ende; k-- > gruppe.anfang;) {
        if (!Einmalig(noten[k]) || behalten[noten[k].typ()] == k) continue;
        EntferneEintrag(noten, k);
        if (k < index) --index;
    }
    return index;
}
