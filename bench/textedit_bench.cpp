#include "editors/t_edit_zeile.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A long voice of the usual mix: notes with marks, bar lines and lyric references.
std::vector<NOTE> LangeStimme(size_t anzahl) {
    std::vector<NOTE> noten;
    for (size_t i = 0; noten.size() < anzahl; ++i) {
        NOTE n = NeueNote(static_cast<uint8_t>(i % 7), 8, 7,
                          static_cast<int8_t>(static_cast<int>(i % 3) - 1));
        n.abstandZaehler(1);
        n.abstandNenner(8);
        n.dynamik(static_cast<uint8_t>(i % 11));
        n.ornament(static_cast<uint8_t>(i % 36));
        noten.push_back(n);
        noten.push_back(NeuerLiedtext(static_cast<uint16_t>(i % 50 + 1), 1));
        if (i % 8 == 7) noten.push_back(NeuerTaktstrich(static_cast<uint8_t>(i % 10)));
    }
    noten.resize(anzahl);
    return noten;
}

// Building every line of a voice, as the list does when it is scrolled through completely.
void ZeilenEinerStimme(benchmark::State& state) {
    const std::vector<NOTE> noten = LangeStimme(static_cast<size_t>(state.range(0)));
    std::vector<std::string> wortliste(51, "Wort");
    for (auto _ : state) {
        for (uint32_t i = 0; i < noten.size(); ++i)
            benchmark::DoNotOptimize(TEditZeile(noten[i], i, wortliste));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ZeilenEinerStimme)->Arg(1000)->Arg(20000);

} // namespace
