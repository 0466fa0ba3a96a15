/*
 * Times EinzelstimmenErzeugen on one movement whose voice count comes from the benchmark range, to
 * show whether producing the individual parts grows linearly with the voices. Viertel builds the
 * notes of one voice. Einzelstimmen sets up a throwaway home, fills an MVF score voice by voice
 * and points an AUSGABE at it. Only the call inside the state loop is timed.
 */
#include "model/ausgabe.h"
#include "model/mvf.h"
#include "typeset/erzeugen.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Length of every voice after Viertel trims it, so the items processed are exactly voices × 5000.
constexpr int eintraege = 5000;

// Bars of four quarters, each voice on a pitch of its own.
std::vector<NOTE> Viertel(int nummer) {
    auto anfang = AnfangsNoten();
    std::vector<NOTE> noten(anfang.begin(), anfang.end());
    // typ is the voice number modulo 7, so voices seven apart, such as 0 and 7 or 8 and 15, get
    // the same typ.
    const uint8_t typ = static_cast<uint8_t>(nummer % 7);
    noten.push_back(NeueNote(typ, 4, 7));
    // Each pass adds five entries (three quarters, a bar line and a note), so the vector can pass
    // 5000; the resize below cuts off the excess.
    while (noten.size() < eintraege) {
        for (int i = 0; i < 3; ++i) {
            NOTE note = NeueNote(typ, 4, 7);
            note.abstandZaehler(1);
            note.abstandNenner(4);
            noten.push_back(note);
        }
        NOTE strich = NeuerTaktstrich(1);
        strich.abstandZaehler(1);
        strich.abstandNenner(4);
        noten.push_back(strich);
        noten.push_back(NeueNote(typ, 4, 7));
    }
    noten.resize(eintraege);
    return noten;
}

// Individual parts of one movement with range(0) voices of 5000 entries: the time should grow
// with the number of voices, not with its square.
void Einzelstimmen(benchmark::State& state) {
    QTemporaryDir heim;
    // Both variables point into the temporary directory, so any profile read or written during the
    // run stays out of the user's own.
    setenv("HOME", heim.path().toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", (heim.path() + "/.config").toLocal8Bit().constData(), 1);
    const int stimmen = static_cast<int>(state.range(0));
    MVF partitur(nullptr, nullptr);
    partitur.NeuerSatz(nullptr, 0);
    for (int v = 0; v < stimmen; ++v) {
        partitur.NeueStimme(nullptr, 0, static_cast<uint8_t>(v));
        partitur.SetzeNoten(0, static_cast<uint8_t>(v), Viertel(v));
    }
    auto ausgabe = std::make_unique<AUSGABE>();
    ausgabe->partitur = &partitur;
    ausgabe->name = (heim.path() + "/stimmen").toStdString();
    // Only this loop is timed; any return value other than 1 marks the run as failed.
    for (auto _ : state)
        if (EinzelstimmenErzeugen(*ausgabe) != 1)
            state.SkipWithError("EinzelstimmenErzeugen fehlgeschlagen");
    // Gives the voice count to the O(N) fit asked for at registration.
    state.SetComplexityN(stimmen);
    state.SetItemsProcessed(state.iterations() * stimmen * eintraege);
}

// With multiplier 2 the range runs 16, 32, 64 and 128 voices.
BENCHMARK(Einzelstimmen)
    ->RangeMultiplier(2)
    ->Range(16, 128)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
