#include "model/ausgabe.h"
#include "model/mvf.h"
#include "platform/bearbeit.h"
#include "tools/takt.h"
#include "tools/takt_jobs.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

constexpr int stimmen = 255;
constexpr int eintraege = 10000;

NOTE MitAbstand(NOTE n, uint16_t zaehler, uint16_t nenner) {
    n.abstandZaehler(zaehler);
    n.abstandNenner(nenner);
    return n;
}

// A voice as music looks: quarters and eighths, a chord now and then, triplets, a lyric
// reference, and a change between 4/4 and 3/4 every few hundred entries.
std::vector<NOTE> Stimme() {
    auto anfang = AnfangsNoten();
    std::vector<NOTE> noten(anfang.begin(), anfang.end());
    for (int i = 0; static_cast<int>(noten.size()) < eintraege; ++i) {
        NOTE note = NeueNote(static_cast<uint8_t>(i % 7), 4, 7);
        if (i % 400 == 399) noten.push_back(MitAbstand(NeuerTakt(i % 800 < 400 ? 3 : 4, 4), 1, 4));
        switch (i % 8) {
        case 0:
        case 1:
        case 2:
            noten.push_back(MitAbstand(note, 1, 4));
            break;
        case 3:
            noten.push_back(MitAbstand(note, 1, 8));
            noten.push_back(MitAbstand(NeueNote(TYP_E, 4, 7), 0, 1));
            break;
        case 4:
            noten.push_back(MitAbstand(note, 1, 8));
            noten.push_back(MitAbstand(NeuerLiedtext(1, 1), 0, 1));
            break;
        default:
            noten.push_back(MitAbstand(note, 1, 12));
        }
    }
    noten.resize(eintraege);
    return noten;
}

// The profile a score reads lives in a home of its own, not the user's.
class PARTITUR {
public:
    PARTITUR() {
        setenv("HOME", heim.path().toUtf8().constData(), 1);
        setenv("XDG_CONFIG_HOME", (heim.path() + "/.config").toUtf8().constData(), 1);
        partitur = std::make_unique<MVF>(nullptr, nullptr);
        partitur->NeuerSatz(nullptr, 255);
        for (int s = 0; s < stimmen; ++s) partitur->NeueStimme(nullptr, 0, 255);
        ausgabe->partitur = partitur.get();
        MarkiereAlles(*ausgabe);
    }
    void Fuelle(const std::vector<NOTE>& noten) {
        for (int s = 0; s < stimmen; ++s) partitur->SetzeNoten(0, static_cast<uint8_t>(s), noten);
    }
    bool Laufe(Bearbeiten::FUNKTION funktion) {
        Bearbeiten job(bearbeitDialog, iconWerkzeuge, funktion, ausgabe.get());
        return job.bearbeite(nullptr);
    }

    QTemporaryDir heim;
    std::unique_ptr<MVF> partitur;
    std::unique_ptr<AUSGABE> ausgabe = std::make_unique<AUSGABE>();
};

// The whole job over one movement of 255 voices of 10,000 entries each. The work happens on
// the job's worker thread, so only the wall clock tells.
void TaktstricheAusrechnen(benchmark::State& state) {
    PARTITUR p;
    const auto ohne = Stimme();
    for (auto _ : state) {
        state.PauseTiming();
        p.Fuelle(ohne);
        state.ResumeTiming();
        benchmark::DoNotOptimize(p.Laufe(TaktThread));
    }
    state.SetItemsProcessed(state.iterations() * stimmen * eintraege);
}
BENCHMARK(TaktstricheAusrechnen)->Unit(benchmark::kMillisecond)->UseRealTime();

// Again over voices that already have their lines: every line is recognised and kept.
void TaktstricheNochmals(benchmark::State& state) {
    PARTITUR p;
    p.Fuelle(NotenMitTaktstrichen(Stimme()).noten);
    for (auto _ : state) benchmark::DoNotOptimize(p.Laufe(TaktThread));
    state.SetItemsProcessed(state.iterations() * stimmen * eintraege);
}
BENCHMARK(TaktstricheNochmals)->Unit(benchmark::kMillisecond)->UseRealTime();

void TaktstricheLoeschen(benchmark::State& state) {
    PARTITUR p;
    const auto mit = NotenMitTaktstrichen(Stimme()).noten;
    for (auto _ : state) {
        state.PauseTiming();
        p.Fuelle(mit);
        state.ResumeTiming();
        benchmark::DoNotOptimize(p.Laufe(TaktLoeschenThread));
    }
    state.SetItemsProcessed(state.iterations() * stimmen * eintraege);
}
BENCHMARK(TaktstricheLoeschen)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
