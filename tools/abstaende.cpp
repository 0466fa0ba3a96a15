/*
 * Rebuilds a voice's distance fields from its note lengths. Walking a copy of the voice, every
 * note or rest turns its length into an open fraction. Each entry that starts a new time point
 * takes that fraction as its distance and resets it. Lyric entries get distance 0, and the entry
 * after a lyric always counts as a new time point. The job runs this per selected voice, and the
 * tool entry follows it with the bar-line job.
 */
#include "tools/abstaende.h"

#include "model/ausgabe.h"
#include "tools/takt_jobs.h"
#include "tools/werkzeug.h"
#include "tools/zeitwert.h"

#include <algorithm>
#include <iterator>

namespace {

// The note values the editors and the MIDI import write; any other is a damaged entry.
constexpr int notenWerte[] = {1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96, 128};
constexpr int32_t maxFeld = 511; // the nine bits of a distance's numerator and denominator

// Rejects lengths missing from notenWerte and fractions whose parts exceed the 511 field limit.
bool PasstInDieFelder(const NOTE& eintrag, int32_t zaehler, int32_t nenner) {
    const bool wert = std::find(std::begin(notenWerte), std::end(notenWerte), eintrag.laenge()) !=
                      std::end(notenWerte);
    return wert && zaehler <= maxFeld && nenner <= maxFeld;
}

} // namespace

std::optional<std::vector<NOTE>> NotenAbstaendeKorrigiert(std::span<const NOTE> noten) {
    std::vector<NOTE> neu(noten.begin(), noten.end());
    int32_t offenZaehler = 0, offenNenner = 1;
    for (size_t i = 0; i < neu.size(); ++i) {
        NOTE& eintrag = neu[i];
        if (eintrag.typ() == TYP_LIEDTEXT) {
            eintrag.abstandZaehler(0);
            eintrag.abstandNenner(1);
        } else if (eintrag.abstandZaehler() != 0 || (i > 0 && neu[i - 1].typ() == TYP_LIEDTEXT)) {
            // The casts cannot lose bits, since every stored fraction passed the 511 check.
            eintrag.abstandZaehler(static_cast<uint16_t>(offenZaehler));
            eintrag.abstandNenner(static_cast<uint16_t>(offenNenner));
            offenZaehler = 0, offenNenner = 1;
        }
        if (!eintrag.IstNoteOderPause()) continue;
        LaengenBruch(eintrag, offenZaehler, offenNenner);
        // One bad entry rejects the whole voice.
        if (!PasstInDieFelder(eintrag, offenZaehler, offenNenner)) return std::nullopt;
    }
    return neu;
}

bool NotenAbstaendeKorrigierenThread(Bearbeiten& job) {
    return BearbeiteStimmen(job, [](std::span<const NOTE> noten, const Bearbeiten&) {
        auto neu = NotenAbstaendeKorrigiert(noten);
        if (!neu)
            return UMBAUERGEBNIS{{},
                                 "Ein Notenwert ist beschädigt oder lässt sich als Abstand nicht "
                                 "genau speichern."};
        return UMBAUERGEBNIS{std::move(*neu), {}};
    });
}

bool NotenAbstaendeKorrigieren(FENSTER fenster, MVF& partitur) {
    auto ausgabe = WerkzeugAusgabe(fenster, partitur);
    if (!ausgabe) return false;
    // The bar-line job runs next whatever the correction returned.
    BearbeiteWerkzeug(fenster, *ausgabe, NotenAbstaendeKorrigierenThread);
    BearbeiteWerkzeug(fenster, *ausgabe, TaktThread);
    return true;
}
