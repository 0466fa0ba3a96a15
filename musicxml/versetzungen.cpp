/*
 * Walks the staff's notes in time order while tracking the key in force and the current bar.
 * VersetzungZeigen decides each note from a state that a key change resets wholly and a new bar
 * resets only partly. For a tied note it is never called.
 */
#include "musicxml/versetzungen.h"

#include "typeset/erzeugen_tonhoehe.h"

#include <algorithm>

void BestimmeVersetzungszeichen(std::vector<NOTENSTELLE>& stellen, const STIMMZEILE& tonarten,
                                const std::vector<int>& grenzen) {
    std::stable_sort(stellen.begin(), stellen.end(),
                     [](const NOTENSTELLE& a, const NOTENSTELLE& b) { return a.zeit < b.zeit; });
    VERSETZUNGS_STAND stand;
    VERSETZUNGEN tonart{};
    const STEUERUNG* letzteTonart = nullptr;
    std::size_t takt = 0;
    for (NOTENSTELLE& s : stellen) {
        const STEUERUNG* t = Letzte(tonarten, TYP_VORZEICHEN, s.zeit);
        if (t != letzteTonart) {
            letzteTonart = t;
            tonart = TonartVersetzungen(t ? t->eintrag.vorzeichen() : 0);
            stand.takt = stand.letzte = tonart;
        }
        const std::size_t m = static_cast<std::size_t>(
            std::upper_bound(grenzen.begin(), grenzen.end(), s.zeit) - grenzen.begin());
        if (m != takt) {
            takt = m;
            stand.takt = tonart;
        }
        *s.zeigen =
            !s.gebunden && VersetzungZeigen(stand, tonart, s.note->typ(), s.note->versetzung());
    }
}
