#include "typeset/erzeugen_verschiebung.h"

#include <algorithm>

namespace {

// Whether the heads of the two voices, chords as well, lie a second apart and no closer.
bool Sekunde(const SLOT& a, const SLOT& b) {
    if (a.kopfTief == keinWert || b.kopfTief == keinWert) return false;
    return std::max(a.kopfTief - b.kopfHoch, b.kopfTief - a.kopfHoch) == 1;
}

bool Aufwaerts(const SLOT& slot) {
    return slot.halsRichtung == 1;
}

// Which of the voices `frueher` (slot a) and `spaeter` (slot b) moves, to the right
// (`rechts`) or to the left; keinWert when neither may.
int Verschobene(const SLOT& a, const SLOT& b, int frueher, int spaeter, bool& rechts) {
    rechts = true;
    if (Aufwaerts(a) == Aufwaerts(b)) return b.kopfImBalken ? keinWert : spaeter;
    const SLOT& auf = Aufwaerts(a) ? a : b;
    const SLOT& ab = Aufwaerts(a) ? b : a;
    if (!auf.kopfImBalken) return Aufwaerts(a) ? frueher : spaeter;
    rechts = false;
    return ab.kopfImBalken ? keinWert : Aufwaerts(a) ? spaeter : frueher;
}

} // namespace

void RueckeKoepfe(SATZ_ZUSTAND& satz, int instrument, const std::vector<STIMMEN_TEXT>& texte,
                  std::string& noten) {
    const int stimmen = satz.instrumente[instrument].slotAnzahl;
    std::vector<int> richtung(stimmen, 0); // +1 right, -1 left
    for (int spaeter = 1; spaeter < stimmen; ++spaeter)
        for (int frueher = 0; frueher < spaeter; ++frueher) {
            const SLOT& a = satz.Slot(instrument, frueher);
            const SLOT& b = satz.Slot(instrument, spaeter);
            if (a.system != b.system || !Sekunde(a, b)) continue;
            bool rechts = true;
            const int v = Verschobene(a, b, frueher, spaeter, rechts);
            if (v != keinWert && richtung[v] == 0) richtung[v] = rechts ? 1 : -1;
        }
    // from the back, so that the places of the earlier texts stay as they are
    for (int v = stimmen; v-- > 0;) {
        if (richtung[v] == 0) continue;
        std::size_t anfang = texte[v].anfang;
        // a lower voice starts from the group's beginning again before it moves
        static const std::string neuAnfang = "\\mvstimme ";
        if (noten.compare(anfang, neuAnfang.size(), neuAnfang) == 0) anfang += neuAnfang.size();
        noten.insert(texte[v].ende, "}");
        noten.insert(anfang, richtung[v] > 0 ? "\\roff{" : "\\loff{");
    }
}
