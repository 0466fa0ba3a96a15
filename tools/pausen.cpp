#include "tools/pausen.h"

#include "model/ausgabe.h"
#include "tools/werkzeug.h"
#include "tools/zeitwert.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int ganzeNote = 384;
constexpr int basen = 7; // 1/1 … 1/64

bool Bit(uint8_t bits, int k) {
    return k >= 0 && (bits >> k & 1) != 0;
}

NOTE Pause(int laenge, int punkte) {
    NOTE pause = NeuePause(static_cast<uint8_t>(laenge));
    pause.punktierung(static_cast<uint8_t>(punkte));
    pause.dynamik(DYNAMIK_KEINE);
    pause.bindung(BINDUNG_KEINE);
    return pause;
}

// The longest rest of base 1/2^k that is allowed and no longer than the gap: double-dotted,
// dotted, the triplet of the next longer base, plain — falling lengths within one base.
std::optional<NOTE> PasstInBasis(int k, int luecke, const ERLAUBTE_PAUSEN& erlaubt) {
    const int b = 1 << k;
    if (Bit(erlaubt.doppeltPunktierte, k) && k <= 5 && 672 / b <= luecke) return Pause(b, 2);
    if (Bit(erlaubt.punktierte, k) && 576 / b <= luecke) return Pause(b, 1);
    if (k >= 2 && Bit(erlaubt.triolen, k - 1) && 512 / b <= luecke) return Pause(3 * b / 4, 0);
    if (Bit(erlaubt.noten, k) && ganzeNote / b <= luecke) return Pause(b, 0);
    return std::nullopt;
}

// Rests for one gap: first the longest allowed plain value as often as it fits, then the
// longest allowed value that still fits, again and again.
std::vector<NOTE> PausenFuer(int luecke, const ERLAUBTE_PAUSEN& erlaubt) {
    std::vector<NOTE> pausen;
    for (int k = 0; k < basen; ++k) {
        if (!Bit(erlaubt.noten, k)) continue;
        for (int laenge = ganzeNote >> k; laenge <= luecke; luecke -= laenge)
            pausen.push_back(Pause(1 << k, 0));
        break;
    }
    while (luecke > 0) {
        std::optional<NOTE> pause;
        for (int k = 0; k < basen && !pause; ++k) pause = PasstInBasis(k, luecke, erlaubt);
        if (!pause) break;
        luecke -= pause->Dauer384();
        pausen.push_back(*pause);
    }
    return pausen;
}

// Walks the voice keeping how long the notes already begun still sound.
class PAUSENRECHNUNG {
public:
    PAUSENRECHNUNG(size_t anzahl, const ERLAUBTE_PAUSEN& erlaubt) : erlaubt(erlaubt) {
        neu.reserve(anzahl);
    }
    // False once the voice would gain too many rests.
    bool Nimm(NOTE eintrag);
    std::vector<NOTE> neu;

private:
    void FuelleLuecke(NOTE& eintrag, int luecke);

    const ERLAUBTE_PAUSEN& erlaubt;
    int klingt = 0; // time the notes sound on after the start of the previous entry
    size_t neuePausen = 0;
};

bool PAUSENRECHNUNG::Nimm(NOTE eintrag) {
    const int abstand = eintrag.Abstand384();
    const int luecke = abstand - klingt;
    const size_t vorher = neu.size();
    if (luecke > 0) FuelleLuecke(eintrag, luecke);
    neuePausen += neu.size() - vorher;
    if (neuePausen > maxNeuePausen) return false;
    klingt = luecke < 0 ? klingt - abstand : 0;
    if (eintrag.IstNoteOderPause()) klingt = std::max(klingt, eintrag.Dauer384());
    neu.push_back(eintrag);
    return true;
}

// The first rest starts where the sounding notes end, which need not be the length of the
// entry in front (a longer chord member written first, a bar line inside a note); each further
// rest follows the one before. The entry then starts after the last rest and what of the gap
// stayed open.
void PAUSENRECHNUNG::FuelleLuecke(NOTE& eintrag, int luecke) {
    std::vector<NOTE> pausen = PausenFuer(luecke, erlaubt);
    if (pausen.empty()) return;
    int abstand = klingt;
    const NOTE* davor = neu.empty() ? nullptr : &neu.back();
    for (NOTE& pause : pausen) {
        if (davor && davor->IstNoteOderPause() && davor->Dauer384() == abstand) {
            int32_t zaehler = 0, nenner = 1;
            LaengenBruch(*davor, zaehler, nenner);
            pause.abstandZaehler(static_cast<uint16_t>(zaehler));
            pause.abstandNenner(static_cast<uint16_t>(nenner));
        } else {
            SetzeAbstandGenau(pause, abstand);
        }
        neu.push_back(pause);
        davor = &neu.back();
        abstand = pause.Dauer384();
    }
    int gefuellt = 0;
    for (const NOTE& pause : pausen) gefuellt += pause.Dauer384();
    SetzeAbstandGenau(eintrag, pausen.back().Dauer384() + luecke - gefuellt);
}

} // namespace

ERLAUBTE_PAUSEN ErlaubtePausen(const MIDIIMPORT& record) {
    return {record.erlaubteNoten, record.erlaubteTriolen, record.erlaubtePunktierte,
            record.erlaubteDoppeltPunktierte};
}

int32_t AlsWerkzeugParameter(const ERLAUBTE_PAUSEN& erlaubt) {
    return static_cast<int32_t>(uint32_t{erlaubt.noten} | uint32_t{erlaubt.triolen} << 8 |
                                uint32_t{erlaubt.punktierte} << 16 |
                                uint32_t{erlaubt.doppeltPunktierte} << 24);
}

ERLAUBTE_PAUSEN AusWerkzeugParameter(int32_t parameter) {
    auto bits = static_cast<uint32_t>(parameter);
    return {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
            static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)};
}

std::optional<std::vector<NOTE>> NotenMitPausen(std::span<const NOTE> noten,
                                                const ERLAUBTE_PAUSEN& erlaubt) {
    PAUSENRECHNUNG rechnung(noten.size(), erlaubt);
    for (const NOTE& eintrag : noten)
        if (!rechnung.Nimm(eintrag)) return std::nullopt;
    return std::move(rechnung.neu);
}

bool PausenThread(Bearbeiten& job) {
    const ERLAUBTE_PAUSEN erlaubt = AusWerkzeugParameter(job.Daten<AUSGABE>().werkzeugParameter);
    return BearbeiteStimmen(job, [&erlaubt](std::span<const NOTE> noten, const Bearbeiten&) {
        auto neu = NotenMitPausen(noten, erlaubt);
        if (!neu)
            return UMBAUERGEBNIS{{},
                                 "Die Stimme bekäme mehr als " + std::to_string(maxNeuePausen) +
                                     " neue Pausen; kürzere Pausenwerte allein füllen ihre "
                                     "Lücken nicht sinnvoll."};
        return UMBAUERGEBNIS{std::move(*neu), {}};
    });
}
