/*
 * Assigns each entry of a voice a beam-group number in one pass. The pass keeps the running time
 * in 1/384 of a whole note, the time where the current bar began, and the current meter. A note
 * gets a new number when its beat group within the bar differs from the previous note's, or when
 * it follows a bar line.
 */
#include "typeset/erzeugen_balkengruppen.h"

namespace {

struct TAKTART {
    bool vierViertel = true;
    bool zusammengesetzt = false; // 6/8, 9/8, 12/8: beats of three eighths
};

TAKTART Taktart(const NOTE& takt) {
    // For C and alla breve, four-four is set when either field holds TAKT_C.
    if (takt.IstTaktCOderAllaBreve())
        return {takt.taktZaehler() == TAKT_C || takt.taktNenner() == TAKT_C, false};
    const bool vierViertel = takt.taktZaehler() == 4 && takt.taktNenner() == 4;
    const bool zusammengesetzt =
        takt.taktNenner() == 8 && takt.taktZaehler() % 3 == 0 && takt.taktZaehler() > 3;
    return {vierViertel, zusammengesetzt};
}

// Length of a beat group for a note of this value, in 1/384 of a whole note.
int64_t GruppenLaenge(const TAKTART& art, uint8_t laenge) {
    // 144 is a dotted quarter, 192 a half and 96 a quarter. In 4/4, eighths at offsets 0, 48, 96,
    // 144 and 192 fall into groups 0, 0, 0, 0, 1.
    if (art.zusammengesetzt) return 144;
    if (art.vierViertel && (laenge == 8 || laenge == 12)) return 192;
    return 96;
}

} // namespace

std::vector<uint32_t> BalkenGruppen(const NOTE* noten, uint32_t anzahl) {
    std::vector<uint32_t> gruppen(anzahl);
    // Until a time signature appears, 4/4 applies.
    TAKTART art;
    int64_t zeit = 0, taktAnfang = 0, letzteGruppe = -1;
    uint32_t nummer = 0;
    for (uint32_t i = 0; i < anzahl; ++i) {
        const NOTE& eintrag = noten[i];
        zeit += eintrag.Abstand384();
        if (eintrag.typ() == TYP_TAKT) art = Taktart(eintrag);
        // Bar lines with a taktstrich value above 6 do not start a new bar here.
        if (eintrag.typ() == TYP_TAKTSTRICH && eintrag.taktstrich() <= 6) {
            taktAnfang = zeit;
            letzteGruppe = -1;
            ++nummer;
        }
        if (eintrag.IstNote()) {
            const int64_t gruppe = (zeit - taktAnfang) / GruppenLaenge(art, eintrag.laenge());
            if (gruppe != letzteGruppe) ++nummer;
            letzteGruppe = gruppe;
        }
        gruppen[i] = nummer;
    }
    return gruppen;
}
