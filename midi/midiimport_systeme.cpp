#include "midi/midiimport_systeme.h"

#include <algorithm>
#include <array>

namespace {

constexpr uint8_t violinschluessel = 0, bassschluessel = 6;
constexpr std::size_t stimmenJeSystem = 2;
constexpr int mittelC = 60;

// Ledger lines a key needs on a staff whose lines run from `unten` to `oben` (keys of the
// lowest and highest line), counted roughly as one per minor third beyond the staff.
int Hilfslinien(int taste, int unten, int oben) {
    if (taste < unten - 2) return (unten - 2 - taste + 2) / 3;
    if (taste > oben + 2) return (taste - oben - 2 + 2) / 3;
    return 0;
}
int ImViolin(int taste) {
    return Hilfslinien(taste, 64, 77);
}
int ImBass(int taste) {
    return Hilfslinien(taste, 43, 57);
}

std::vector<int> Tasten(const std::vector<AKKORD>& akkorde) {
    std::vector<int> tasten;
    for (const AKKORD& a : akkorde)
        for (const NOTE& n : a.noten) tasten.push_back(n.MidiTaste().value_or(mittelC));
    return tasten;
}

// The split key (lowest key of the right hand) with the fewest ledger lines over both staves;
// nothing when one staff with its best clef needs no more than four ledger lines for any note
// and three or more for few of them.
std::optional<int> Teilung(const std::vector<int>& tasten) {
    int violin = 0, bass = 0, weitViolin = 0, weitBass = 0, sehrWeitViolin = 0, sehrWeitBass = 0;
    for (int t : tasten) {
        violin += ImViolin(t), bass += ImBass(t);
        weitViolin += ImViolin(t) >= 3, weitBass += ImBass(t) >= 3;
        sehrWeitViolin += ImViolin(t) >= 5, sehrWeitBass += ImBass(t) >= 5;
    }
    const int weit = violin <= bass ? weitViolin : weitBass;
    const int sehrWeit = violin <= bass ? sehrWeitViolin : sehrWeitBass;
    if (sehrWeit == 0 && (weit < 2 || weit * 10 < static_cast<int>(tasten.size())))
        return std::nullopt;
    int beste = mittelC, besteKosten = -1;
    std::array<int, 128> anzahl{};
    for (int t : tasten) ++anzahl[std::size_t(std::clamp(t, 0, 127))];
    for (int teilung = 48; teilung <= 72; ++teilung) {
        int kosten = 0;
        for (int t = 0; t < 128; ++t)
            kosten += anzahl[std::size_t(t)] * (t >= teilung ? ImViolin(t) : ImBass(t));
        kosten = kosten * 8 + std::abs(teilung - mittelC); // middle C breaks ties
        if (besteKosten < 0 || kosten < besteKosten) beste = teilung, besteKosten = kosten;
    }
    return beste;
}

// A staff that lies mostly below middle C reads best in the bass clef, not on ledger lines.
NOTE SchluesselFuer(std::vector<int> tasten) {
    if (tasten.empty()) return NeuerSchluessel(violinschluessel);
    auto mitte = tasten.begin() + static_cast<std::ptrdiff_t>(tasten.size() / 2);
    std::nth_element(tasten.begin(), mitte, tasten.end());
    return NeuerSchluessel(*mitte < mittelC ? bassschluessel : violinschluessel);
}

std::vector<AKKORD> Teil(const std::vector<AKKORD>& akkorde, int teilung, bool oben) {
    std::vector<AKKORD> teil;
    for (const AKKORD& a : akkorde) {
        AKKORD t{a.zeit, a.dauer, {}};
        for (const NOTE& n : a.noten)
            if ((n.MidiTaste().value_or(mittelC) >= teilung) == oben) t.noten.push_back(n);
        if (!t.noten.empty()) teil.push_back(std::move(t));
    }
    return teil;
}

// The drum kit keeps its keys, so it plays as recorded; the page prints it as a percussion
// staff, each key at its drum's place, and the editors, which show pitches, find its drums and
// cymbals in and just above a bass staff an octave down. The feet (bass drums, pedal hi-hat)
// are a voice of their own below the hands, as drummers read a kit. The Latin and other hand
// percussion is a second player's part, as band scores print it: a staff of its own above the
// kit (on a treble staff in the editors, where it lies as it sounds), which keeps the kit's
// staff to the kit.
constexpr int hoechsteKitTaste = 59;

bool IstFuss(int taste) {
    return taste == 35 || taste == 36 || taste == 44;
}

std::vector<AKKORD> Schlaege(const std::vector<AKKORD>& akkorde, bool (*gehoert)(int)) {
    std::vector<AKKORD> auswahl;
    for (const AKKORD& a : akkorde) {
        AKKORD t{a.zeit, a.dauer, {}};
        for (const NOTE& n : a.noten)
            if (gehoert(n.MidiTaste().value_or(0))) t.noten.push_back(n);
        if (!t.noten.empty()) auswahl.push_back(std::move(t));
    }
    return auswahl;
}

uint8_t Marke(const AKKORD& a) {
    for (const NOTE& n : a.noten)
        if (n.dynamik() != DYNAMIK_KEINE) return n.dynamik();
    return DYNAMIK_KEINE;
}

// One kit, one loudness: a mark of the feet where the hands strike too would print over theirs,
// so it goes to the hands' stroke (unless that has a mark of its own).
void EineMarkeJeSchlag(std::vector<AKKORD>& haende, std::vector<AKKORD>& fuesse) {
    auto h = haende.begin();
    for (AKKORD& f : fuesse) {
        const uint8_t marke = Marke(f);
        while (h != haende.end() && h->zeit < f.zeit) ++h;
        if (marke == DYNAMIK_KEINE || h == haende.end() || h->zeit != f.zeit) continue;
        if (Marke(*h) == DYNAMIK_KEINE) h->noten.front().dynamik(marke);
        for (NOTE& n : f.noten) n.dynamik(DYNAMIK_KEINE);
    }
}

std::vector<IMPORTSYSTEM> Schlagzeugsysteme(const std::vector<AKKORD>& akkorde,
                                            const SATZRAHMEN& rahmen, const MIDIIMPORT& optionen) {
    const auto stimme = [&](bool (*gehoert)(int)) {
        return Schlagzeugstimme(Schlaege(akkorde, gehoert), rahmen, optionen);
    };
    std::vector<std::vector<AKKORD>> kit;
    for (auto* gehoert : {+[](int t) { return t <= hoechsteKitTaste && !IstFuss(t); },
                          +[](int t) { return IstFuss(t); }})
        if (auto s = stimme(gehoert); !s.empty()) kit.push_back(std::move(s));
    if (kit.size() == 2) EineMarkeJeSchlag(kit[0], kit[1]);
    std::vector<AKKORD> hand = stimme([](int t) { return t > hoechsteKitTaste; });
    std::vector<IMPORTSYSTEM> systeme;
    if (!hand.empty()) systeme.push_back({{std::move(hand)}, NeuerSchluessel(violinschluessel)});
    if (!kit.empty()) systeme.push_back({std::move(kit), NeuerSchluessel(bassschluessel, -1)});
    return systeme;
}

} // namespace

std::vector<IMPORTSYSTEM> SystemeFuer(const std::vector<AKKORD>& akkorde, PARTART art,
                                      const SATZRAHMEN& rahmen, const MIDIIMPORT& optionen) {
    if (art == PARTART::Schlagzeug) return Schlagzeugsysteme(akkorde, rahmen, optionen);
    const std::vector<int> tasten = Tasten(akkorde);
    std::optional<int> teilung;
    if (art == PARTART::Klavier) teilung = Teilung(tasten);
    // built in place: a braced list would copy every voice's chords once more
    std::vector<IMPORTSYSTEM> systeme;
    if (!teilung) {
        systeme.push_back({TrenneStimmen(akkorde, stimmenJeSystem), SchluesselFuer(tasten)});
        return systeme;
    }
    systeme.push_back({TrenneStimmen(Teil(akkorde, *teilung, true), stimmenJeSystem),
                       NeuerSchluessel(violinschluessel)});
    systeme.push_back({TrenneStimmen(Teil(akkorde, *teilung, false), stimmenJeSystem),
                       NeuerSchluessel(bassschluessel)});
    return systeme;
}
