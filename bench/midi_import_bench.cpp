/*
 * Times two stages of MIDI input: Lade_MIDI reading a format 1 file of about 1 MB from a temporary
 * directory, and FindeSchlaege finding beats in five minutes of generated playing without a click.
 * Gross writes big-endian integers, GrosseMidiDatei assembles header and tracks, and
 * FuenfMinutenGespielt produces note onsets sorted by time. The file and the note list are built
 * once. Each import iteration loads into a fresh MVF.
 */
#include "midi/midi_imp.h"
#include "midi/schlagverfolgung.h"
#include "model/mvf.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// Writes the low breite bytes of wert, most significant first, as MIDI chunk fields need:
// Gross(480, 2) gives 0x01 0xE0.
std::string Gross(uint32_t wert, int breite) {
    std::string s;
    for (int i = breite - 1; i >= 0; --i) s += static_cast<char>(wert >> (8 * i) & 0xFF);
    return s;
}

// About 1 MB: a format 1 file of eight tracks, each a run of chords in sixteenths with
// running status, as sequencers write them. The goal is well under 100 ms.
std::string GrosseMidiDatei() {
    // Header chunk of length 6, format 1, eight tracks and 480 ticks per quarter note.
    std::string datei = "MThd" + Gross(6, 4) + Gross(1, 2) + Gross(8, 2) + Gross(480, 2);
    for (int spur = 0; spur < 8; ++spur) {
        std::string ereignisse;
        // Each pass adds 16 bytes, so the loop stops at exactly 131,072 bytes after 8192 passes;
        // eight such tracks make about 1 MB.
        for (int i = 0; ereignisse.size() < 128 * 1024; ++i) {
            // Keys stay between 40 and 87, so taste + 4 stays below 128.
            const char taste = static_cast<char>(40 + (i * 7 + spur * 5) % 48);
            // Only this first event carries a status byte; the next three reuse it through running
            // status. The last two end both notes with velocity zero.
            ereignisse += std::string("\x00", 1) + static_cast<char>(0x90 | spur) + taste + '\x50';
            ereignisse += std::string("\x00", 1) + static_cast<char>(taste + 4) + '\x50';
            ereignisse += std::string("\x78", 1) + taste + '\x00';
            ereignisse += std::string("\x00", 1) + static_cast<char>(taste + 4) + '\x00';
        }
        // The end-of-track meta event closes each track.
        ereignisse += std::string("\x00\xFF\x2F\x00", 4);
        datei += "MTrk" + Gross(static_cast<uint32_t>(ereignisse.size()), 4) + ereignisse;
    }
    return datei;
}

void MidiImport1MB(benchmark::State& state) {
    QTemporaryDir ordner;
    setenv("HOME", ordner.path().toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", (ordner.path() + "/.config").toLocal8Bit().constData(), 1);
    const QString pfad = ordner.filePath("gross.mid");
    QFile datei(pfad);
    const std::string bytes = GrosseMidiDatei();
    datei.open(QIODevice::WriteOnly);
    datei.write(bytes.data(), static_cast<qint64>(bytes.size()));
    datei.close();
    // A fresh MVF per iteration, so every load starts from an empty score.
    for (auto _ : state) {
        MVF partitur(nullptr, nullptr);
        Lade_MIDI(partitur, nullptr, pfad.toStdString(), StandardMIDIImport(), StandardDynamik());
        // Reading satzAnzahl keeps the load from being optimised away.
        benchmark::DoNotOptimize(partitur.HoleStueck().satzAnzahl);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(MidiImport1MB)->Unit(benchmark::kMillisecond);

// Five minutes of a pianist without a click: sixteenths over a bass on every beat, the tempo
// drifting between 84 and 96, every note a little early or late. The goal is well under 100 ms.
std::vector<ANSCHLAG> FuenfMinutenGespielt() {
    // A fixed seed gives the same timing jitter on every run.
    std::mt19937 zufall(5);
    std::uniform_real_distribution<double> wackeln(-0.02, 0.02);
    std::vector<ANSCHLAG> noten;
    double zeit = 0.5;
    for (int schlag = 0; zeit < 300; ++schlag) {
        // The tempo swings between 84 and 96 on a sine; dauer is seconds per beat, 60 / 90 ≈ 0.667
        // s at beat 0.
        const double dauer = 60 / (90 + 6 * std::sin(schlag / 40.0));
        // The bass note lasts 90% of the beat and is shifted up to 20 ms either way.
        noten.push_back({zeit + wackeln(zufall), dauer * 0.9, uint8_t(36 + schlag % 12), 90});
        // Four sixteenths per beat; the first is struck at 85, the rest at 60.
        for (int i = 0; i < 4; ++i)
            noten.push_back({zeit + i * dauer / 4 + wackeln(zufall), dauer / 4,
                             uint8_t(60 + (schlag + i * 3) % 24), uint8_t(i ? 60 : 85)});
        zeit += dauer;
    }
    // The jitter can put a note before one pushed earlier, so the list is sorted by onset time.
    std::sort(noten.begin(), noten.end(),
              [](const ANSCHLAG& a, const ANSCHLAG& b) { return a.zeit < b.zeit; });
    return noten;
}

void SchlagverfolgungFuenfMinuten(benchmark::State& state) {
    const std::vector<ANSCHLAG> noten = FuenfMinutenGespielt();
    for (auto _ : state) benchmark::DoNotOptimize(FindeSchlaege(noten));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * noten.size()));
}
BENCHMARK(SchlagverfolgungFuenfMinuten)->Unit(benchmark::kMillisecond);

} // namespace
