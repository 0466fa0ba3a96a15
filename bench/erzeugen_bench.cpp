/*
 * Times ErzeugeTeX on one movement of sixteen voices of 5000 entries each, shaped like ordinary
 * music with beamed eighths, triplets, dynamics, ornaments, lyrics and ties over bar lines. Stimme
 * builds each voice through a small lambda that carries the spacing of the next note.
 * ErzeugeSechzehnStimmen sets up a temporary home and the lyric text of the movement, puts four
 * voices on each system and marks everything for output before the timed loop.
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

constexpr int stimmenAnzahl = 16;
constexpr int eintraegeJeStimme = 5000;

// Takes the note by value and returns it with its spacing fraction set to zaehler/nenner.
NOTE Mit(NOTE note, uint16_t zaehler, uint16_t nenner) {
    note.abstandZaehler(zaehler);
    note.abstandNenner(nenner);
    return note;
}

// A voice of everyday music: bars of beamed eighths, triplets, chords with marks, lyrics,
// notes tied over the bar line.
std::vector<NOTE> Stimme(int nummer) {
    auto anfang = AnfangsNoten();
    std::vector<NOTE> noten(anfang.begin(), anfang.end());
    // Odd voices sit in octave 6, even ones in 7.
    const uint8_t oktave = static_cast<uint8_t>(nummer % 2 ? 6 : 7);
    // offen/nenner is the spacing the next note gets: 0/1 at the start, then 1 over the length of
    // the note before, so each note follows its predecessor.
    uint16_t offen = 0, nenner = 1;
    auto note = [&](uint8_t typ, uint8_t laenge) {
        noten.push_back(Mit(NeueNote(typ, laenge, oktave), offen, nenner));
        offen = 1;
        nenner = laenge;
    };
    // The size is checked only at the top of each bar, so the last bar can overshoot; the resize
    // below trims it.
    for (int takt = 0; noten.size() < eintraegeJeStimme; ++takt) {
        for (uint8_t typ : {0, 1, 2, 3}) note(typ, 8);
        note(4, 4);
        // The quarter just added gets dynamik 8 in even bars and 6 in odd ones.
        noten.back().dynamik(takt % 2 ? 6 : 8);
        // Word numbers run 1 to 50, matching the fifty words given to SetzeNotentext.
        noten.push_back(NeuerLiedtext(static_cast<uint16_t>(takt % 50 + 1), 1));
        note(2, 4);
        // Pushed directly rather than through the lambda, so offen and nenner are not updated by
        // this note.
        noten.push_back(NeueNote(4, 4, oktave));
        noten.back().ornament(static_cast<uint8_t>(takt % 35 + 1));
        noten.push_back(Mit(NeuerTaktstrich(1), 1, 4));
        // The first triplet note after the bar line gets spacing 0 over the current nenner.
        offen = 0;
        for (uint8_t typ : {0, 2, 4}) note(typ, 12);
        // With three triplet notes just added, size − 3 is the first of them.
        noten[noten.size() - 3].bindung(0);
        note(5, 2);
        noten.back().bindung(2);
        // the half runs a quarter into the next bar, where it is printed tied
        noten.push_back(Mit(NeuerTaktstrich(1), 1, 4));
        // After the bar line the next bar's first eighth comes a quarter later, the part of the
        // half that runs over.
        offen = 1;
        nenner = 4;
    }
    noten.resize(eintraegeJeStimme);
    return noten;
}

void ErzeugeSechzehnStimmen(benchmark::State& state) {
    QTemporaryDir heim;
    setenv("HOME", heim.path().toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", (heim.path() + "/.config").toLocal8Bit().constData(), 1);
    MVF partitur(nullptr, nullptr);
    partitur.NeuerSatz(nullptr, 0);
    std::string text;
    // Builds "Wort1 Wort2 … Wort50 " with a trailing blank.
    for (int w = 1; w <= 50; ++w) text += "Wort" + std::to_string(w) + " ";
    partitur.SetzeNotentext(0, text);
    for (int v = 0; v < stimmenAnzahl; ++v) {
        partitur.NeueStimme(nullptr, 0, static_cast<uint8_t>(v));
        STIMME& stimme = *partitur.HoleStimme(0, static_cast<uint8_t>(v));
        // Voices 0–3 go on system 1, 4–7 on system 2 and so on, with subsystems 1 to 4 within
        // each.
        stimme.system = static_cast<uint8_t>(v / 4 + 1);
        stimme.untersystem = static_cast<uint8_t>(v % 4 + 1);
        partitur.SetzeNoten(0, static_cast<uint8_t>(v), Stimme(v));
    }
    auto ausgabe = std::make_unique<AUSGABE>();
    ausgabe->partitur = &partitur;
    ausgabe->name = (heim.path() + "/gross").toStdString();
    // Marks everything once, before the loop, so each timed call works on the whole score.
    MarkiereAlles(*ausgabe);
    for (auto _ : state)
        if (ErzeugeTeX(*ausgabe) != 1) state.SkipWithError("ErzeugeTeX fehlgeschlagen");
    state.SetItemsProcessed(state.iterations() * stimmenAnzahl * eintraegeJeStimme);
}

BENCHMARK(ErzeugeSechzehnStimmen)->Unit(benchmark::kMillisecond);

} // namespace
