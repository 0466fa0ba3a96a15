/*
 * Times Midi_Export on sixteen voices of 5000 entries, each voice on a MIDI channel of its own.
 * Stimme varies note value, dotting, ties, spacing and dynamics over a ten-step cycle and brackets
 * every 300 notes with two kinds of bar line. MidiExportTyp0 builds the score in a temporary home,
 * marks all of it for output and times only the export.
 */
#include "midi/midi_exp.h"
#include "model/ausgabe.h"
#include "model/mvf.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

constexpr int stimmen = 16;
constexpr int eintraege = 5000;

// Music as it comes: quarters, eighths, triplets, a dotted note, a chord, a tie now and then,
// dynamics, and a repeated section every few hundred entries.
std::vector<NOTE> Stimme(int nummer) {
    auto anfang = AnfangsNoten();
    std::vector<NOTE> noten(anfang.begin(), anfang.end());
    for (int i = 0; static_cast<int>(noten.size()) < eintraege; ++i) {
        // The pitch type moves with i and the voice; the octave runs 5 to 8 with the voice number.
        NOTE note = NeueNote(static_cast<uint8_t>((i + nummer) % 7), 4, 5 + nummer % 4);
        note.abstandZaehler(1);
        note.abstandNenner(4);
        // Steps 0 to 6 of the cycle change one property each; steps 7 to 9 stay plain quarters.
        switch (i % 10) {
        case 0:
            // Only multiples of 10 reach this case, and i % 11 on them still walks through all of
            // 0 to 10 over time.
            note.dynamik(static_cast<uint8_t>(i % 11));
            break;
        case 1:
            note.laenge(8);
            note.abstandNenner(8);
            break;
        case 2:
            note.laenge(12);
            note.abstandNenner(12);
            break;
        case 3:
            note.punktierung(1);
            break;
        case 4:
            note.bindung(0);
            break;
        case 5:
            // Spacing 0 puts this note at the same time as the one before.
            note.abstandZaehler(0);
            break;
        case 6:
            note.ornament(7);
            break;
        default:
            break;
        }
        // NeuerTaktstrich(4) comes before notes 0, 300, 600 …, and NeuerTaktstrich(5) after notes
        // 299, 599 …, so each pair encloses 300 notes.
        if (i % 300 == 0) noten.push_back(NeuerTaktstrich(4));
        noten.push_back(note);
        if (i % 300 == 299) noten.push_back(NeuerTaktstrich(5));
    }
    // One pass can push up to three entries, so the loop can overshoot 5000; the resize trims it.
    noten.resize(eintraege);
    return noten;
}

void MidiExportTyp0(benchmark::State& state) {
    QTemporaryDir heim;
    setenv("HOME", heim.path().toUtf8().constData(), 1);
    setenv("XDG_CONFIG_HOME", (heim.path() + "/.config").toUtf8().constData(), 1);
    MVF partitur(nullptr, nullptr);
    partitur.NeuerSatz(nullptr, 255);
    for (int s = 0; s < stimmen; ++s) {
        partitur.NeueStimme(nullptr, 0, 255);
        partitur.SetzeNoten(0, static_cast<uint8_t>(s), Stimme(s));
        // Channels 0 to 15, one per voice.
        partitur.HoleStimme(0, static_cast<uint8_t>(s))->midiKanal = static_cast<uint8_t>(s);
    }
    auto ausgabe = std::make_unique<AUSGABE>();
    ausgabe->partitur = &partitur;
    ausgabe->name = (heim.path() + "/bench.mid").toStdString();
    MarkiereAlles(*ausgabe);
    for (auto _ : state) benchmark::DoNotOptimize(Midi_Export(ausgabe.get()));
    state.SetItemsProcessed(state.iterations() * stimmen * eintraege);
}
BENCHMARK(MidiExportTyp0)->Unit(benchmark::kMillisecond);

} // namespace
