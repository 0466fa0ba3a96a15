#include "midi/mididat.h"
#include "midi/wav.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

// One minute of music: four-part chords in quarters at quarter = 120.
std::string EineMinute(const QTemporaryDir& ordner) {
    const std::string datei = ordner.filePath("minute.mid").toStdString();
    MIDIDATEI midi;
    midi.Open_MidiDatei(datei);
    midi.Write_Header_Chunk(0, 1, 480);
    midi.Open_Track_Chunk();
    midi.Write_Tempo_Event(0, 4, 120);
    for (int viertel = 0; viertel < 120; ++viertel) {
        for (uint8_t stimme = 0; stimme < 4; ++stimme)
            midi.Write_Note_On(0, stimme, static_cast<uint8_t>(48 + 7 * stimme + viertel % 12), 80);
        for (uint8_t stimme = 0; stimme < 4; ++stimme)
            midi.Write_Note_Off(stimme == 0 ? 480 : 0, stimme,
                                static_cast<uint8_t>(48 + 7 * stimme + viertel % 12), 0);
    }
    midi.Close_Track_Chunk();
    midi.Close_MidiDatei();
    return datei;
}

// melvtool wav is meant to be much faster than real time: one minute of music per iteration.
void BM_WavEineMinute(benchmark::State& state) {
    QTemporaryDir ordner;
    const std::string midi = EineMinute(ordner);
    const std::string wav = ordner.filePath("minute.wav").toStdString();
    std::string fehler;
    for (auto _ : state) benchmark::DoNotOptimize(ErzeugeWav({midi}, wav, fehler));
}
BENCHMARK(BM_WavEineMinute)->Unit(benchmark::kMillisecond);

} // namespace
