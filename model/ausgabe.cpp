/*
 * Fills and walks the mark table `markiert[satz][stimme]`. FrageMarkierungen and MarkiereAlles set
 * the marks, and the Hole… functions step through marked movements and through marked voices
 * within a movement, returning −1 when there is none. A movement counts as marked when any of its
 * existing voices is. Voice counts are read from the score on each call, so marks beyond a
 * movement's voice count are ignored by every walk except HoleVorigeStimmenNummer.
 */
#include "model/ausgabe.h"

#include "model/mvf.h"

namespace {

int SatzAnzahl(const AUSGABE& a) {
    return a.partitur->HoleStueck().satzAnzahl;
}

// Not HoleStimmenAnzahl: its "no such movement" is 255, which a full movement also has.
int StimmenAnzahl(const AUSGABE& a, int16_t satz) {
    // A movement the score does not return counts as having no voices, so the loops over it do
    // nothing.
    const SATZ* s = a.partitur->HoleSatz(static_cast<uint8_t>(satz));
    return s ? s->stimmenAnzahl : 0;
}

void MarkiereRecord(AUSGABE& a, const BAUMRECORD& r) {
    if (!r.IstSatz()) {
        // A voice record marks its single cell; a movement record falls through to mark all of its
        // voices.
        a.markiert[r.satz][r.stimme] = 1;
        return;
    }
    for (int s = 0; s < StimmenAnzahl(a, r.satz); ++s) a.markiert[r.satz][s] = 1;
}

} // namespace

bool FrageMarkierungen(FENSTER, AUSGABE& ausgabe) {
    // The table is cleared first, so earlier marks never survive, even when there is no context
    // record.
    for (auto& zeile : ausgabe.markiert) zeile.fill(0);
    PARTITURSICHT* sicht = ausgabe.partitur->HoleSicht();
    auto kontext = sicht ? sicht->HoleKontextRecord() : std::nullopt;
    if (!kontext) return false;
    auto markierte = sicht->HoleMarkierteRecords();
    bool kontextMarkiert = false;
    // Example: the selection holds voices 0/1 and 0/2. With the context on 0/2 both voices are
    // marked; with the context on movement 1, only movement 1 is marked.
    for (const auto& r : markierte) kontextMarkiert |= r == *kontext;
    if (!kontextMarkiert) markierte = {*kontext};
    for (const auto& r : markierte) MarkiereRecord(ausgabe, r);
    return true;
}

void MarkiereAlles(AUSGABE& ausgabe) {
    for (int satz = 0; satz < SatzAnzahl(ausgabe); ++satz)
        MarkiereRecord(ausgabe, BAUMRECORD{static_cast<uint8_t>(satz)});
}

bool SatzMarkiert(const AUSGABE& ausgabe, int16_t satz) {
    if (satz < 0 || satz >= SatzAnzahl(ausgabe)) return false;
    for (int s = 0; s < StimmenAnzahl(ausgabe, satz); ++s)
        if (ausgabe.markiert[satz][s]) return true;
    return false;
}

int16_t HoleErsteSatzNummer(const AUSGABE& ausgabe) {
    // Starting at −1 makes the search begin with movement 0.
    return HoleNaechsteSatzNummer(ausgabe, -1);
}

int16_t HoleNaechsteSatzNummer(const AUSGABE& ausgabe, int16_t satz) {
    for (int s = satz + 1; s < SatzAnzahl(ausgabe); ++s)
        if (SatzMarkiert(ausgabe, static_cast<int16_t>(s))) return static_cast<int16_t>(s);
    return -1;
}

bool NaechsterSatz(const AUSGABE& ausgabe, int16_t satz) {
    return HoleNaechsteSatzNummer(ausgabe, satz) >= 0;
}

int16_t HoleVorigeSatzNummer(const AUSGABE& ausgabe, int16_t satz) {
    // Starting below min(satz, count) lets a number past the end find the last marked movement;
    // satz ≤ 0 gives −1.
    for (int s = std::min<int>(satz, SatzAnzahl(ausgabe)) - 1; s >= 0; --s)
        if (SatzMarkiert(ausgabe, static_cast<int16_t>(s))) return static_cast<int16_t>(s);
    return -1;
}

bool VorigerSatz(const AUSGABE& ausgabe, int16_t satz) {
    return HoleVorigeSatzNummer(ausgabe, satz) >= 0;
}

int16_t HoleErsteStimmenNummer(const AUSGABE& ausgabe, int16_t satz) {
    return HoleNaechsteStimmenNummer(ausgabe, satz, -1);
}

int16_t HoleLetzteStimmenNummer(const AUSGABE& ausgabe, int16_t satz) {
    // Movement numbers are checked against the table's 255 rows.
    if (satz < 0 || satz >= 255) return -1;
    for (int s = StimmenAnzahl(ausgabe, satz) - 1; s >= 0; --s)
        if (ausgabe.markiert[satz][s]) return static_cast<int16_t>(s);
    return -1;
}

int16_t HoleNaechsteStimmenNummer(const AUSGABE& ausgabe, int16_t satz, int16_t stimme) {
    if (satz < 0 || satz >= 255) return -1;
    for (int s = stimme + 1; s < StimmenAnzahl(ausgabe, satz); ++s)
        if (ausgabe.markiert[satz][s]) return static_cast<int16_t>(s);
    return -1;
}

// Looks only at the marks, not at the movement's voice count.
int16_t HoleVorigeStimmenNummer(const AUSGABE& ausgabe, int16_t satz, int16_t stimme) {
    if (satz < 0 || satz >= 255) return -1;
    // The start is clamped to 255 so the index stays inside the row even for a large `stimme`.
    for (int s = std::min<int>(stimme, 255) - 1; s >= 0; --s)
        if (ausgabe.markiert[satz][s]) return static_cast<int16_t>(s);
    return -1;
}

bool StimmeExistiert(const MVF& partitur) {
    for (int satz = 0; satz < partitur.HoleStueck().satzAnzahl; ++satz)
        if (partitur.HoleStimmenAnzahl(static_cast<uint8_t>(satz)) > 0) return true;
    return false;
}
