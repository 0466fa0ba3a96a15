/*
 * Sorts each typed character of the note form into the note-name, length or dots field, and says
 * whether that field keeps it, gets it passed on, or drops it. The filter's one flag makes only
 * the first length digit or dot clear the old length and dots.
 */
#include "editors/t_edit_tasten.h"

namespace {

bool IstBuchstabe(char32_t z) {
    return (z >= U'a' && z <= U'z') || (z >= U'A' && z <= U'Z') || z == U'#';
}

bool IstZiffer(char32_t z) {
    return z >= U'0' && z <= U'9';
}

// Sends the character to `ziel` unless it was typed there already.
TEDIT_TASTE Nach(TEDIT_FELD feld, TEDIT_FELD ziel, bool leeren = false) {
    TEDIT_TASTE taste;
    taste.art = feld == ziel ? TEDIT_TASTE::Normal : TEDIT_TASTE::Weiterleiten;
    taste.ziel = ziel;
    taste.laengeUndPunkteLeeren = leeren;
    return taste;
}

// The first length digit or dot replaces the previous length and dots.
bool ErsteZiffer(TEDIT_TASTENFILTER& filter) {
    bool erste = !filter.ersteZifferGetippt;
    filter.ersteZifferGetippt = true;
    return erste;
}

} // namespace

TEDIT_TASTE TEditZeichen(TEDIT_TASTENFILTER& filter, TEDIT_FELD feld, char32_t zeichen,
                         bool notenfeldHatText) {
    // For "8c1." typed into an empty note field: '8' goes to the length field and clears it, 'c'
    // returns to the note field, '1' stays there because it now has text, and '.' joins the dots
    // without clearing.
    if (zeichen == U'.') return Nach(feld, TEDIT_FELD::Punkte, ErsteZiffer(filter));
    if (IstBuchstabe(zeichen)) return Nach(feld, TEDIT_FELD::Note);
    if (IstZiffer(zeichen)) {
        if (feld == TEDIT_FELD::Note && notenfeldHatText) return Nach(feld, TEDIT_FELD::Note);
        return Nach(feld, TEDIT_FELD::Laenge, ErsteZiffer(filter));
    }
    TEDIT_TASTE verwerfen;
    verwerfen.art = TEDIT_TASTE::Verwerfen;
    return verwerfen;
}

void TEditAndereTaste(TEDIT_TASTENFILTER& filter, TEDIT_FELD feld) {
    if (feld != TEDIT_FELD::Note) filter.ersteZifferGetippt = true;
}
