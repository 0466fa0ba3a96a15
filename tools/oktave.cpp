#include "tools/oktave.h"

#include "model/ausgabe.h"
#include "tools/werkzeug.h"

#include <algorithm>

std::vector<NOTE> NotenOktaviert(std::span<const NOTE> noten, int oktaven,
                                 const std::function<bool()>& halt) {
    std::vector<NOTE> neu(noten.begin(), noten.end());
    for (NOTE& eintrag : neu) {
        if (halt && halt()) break;
        if (eintrag.IstNote())
            eintrag.oktave(static_cast<uint8_t>(std::clamp(eintrag.oktave() + oktaven, 0, 15)));
    }
    return neu;
}

bool OktaveThread(Bearbeiten& job) {
    const int oktaven = job.Daten<AUSGABE>().werkzeugParameter;
    return BearbeiteStimmen(job, [oktaven](std::span<const NOTE> noten, const Bearbeiten& job) {
        return UMBAUERGEBNIS{NotenOktaviert(noten, oktaven, [&job] { return job.Abgebrochen(); }),
                             {}};
    });
}
