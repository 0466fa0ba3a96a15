/*
 * Shifts every note of each selected voice by a whole number of octaves, working on a copy. The
 * job takes the count from the AUSGABE's werkzeugParameter and reports a range failure with
 * ausserhalbDesTonumfangs.
 */
#include "tools/oktave.h"

#include "model/ausgabe.h"
#include "tools/werkzeug.h"

std::optional<std::vector<NOTE>> NotenOktaviert(std::span<const NOTE> noten, int oktaven,
                                                const std::function<bool()>& halt) {
    std::vector<NOTE> neu(noten.begin(), noten.end());
    for (NOTE& eintrag : neu) {
        // A cancel stops the walk but still returns the copy, with later entries unchanged.
        if (halt && halt()) break;
        if (!eintrag.IstNote()) continue;
        const int oktave = eintrag.oktave() + oktaven;
        // One note outside 0…maxOktave rejects the whole voice, so none is left half shifted.
        if (oktave < 0 || oktave > maxOktave) return std::nullopt;
        eintrag.oktave(static_cast<uint8_t>(oktave));
    }
    return neu;
}

bool OktaveThread(Bearbeiten& job) {
    const int oktaven = job.Daten<AUSGABE>().werkzeugParameter;
    return BearbeiteStimmen(job, [oktaven](std::span<const NOTE> noten, const Bearbeiten& job) {
        auto neu = NotenOktaviert(noten, oktaven, [&job] { return job.Abgebrochen(); });
        if (!neu) return UMBAUERGEBNIS{{}, ausserhalbDesTonumfangs};
        return UMBAUERGEBNIS{std::move(*neu), {}};
    });
}
