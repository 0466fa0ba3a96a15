/*
 * Times two steps of lyric handling: building a word list from about 100 KB of text, and spreading
 * syllables over voices of 1000 and 10,000 bars of quarter notes. The text, word list and notes
 * are built outside the timed loops.
 */
#include "editors/liedtext_text.h"
#include "model/wortliste.h"

#include <benchmark/benchmark.h>

namespace {

// About 100 KB of lyrics: syllables of four letters and a blank.
std::string LangerLiedtext() {
    std::string text;
    while (text.size() < 100 * 1024) text += "la-la ";
    return text;
}

// Quarter notes in 4/4 with a bar line after every fourth, old automatic syllables behind each.
std::vector<NOTE> LangeStimme(int takte) {
    // A voice holds 9 entries per bar (four notes, four syllables, one bar line) after the time
    // signature: 1000 bars give 9001 entries.
    std::vector<NOTE> noten{NeuerTakt(4, 4)};
    for (int takt = 0; takt < takte; ++takt) {
        for (int schlag = 0; schlag < 4; ++schlag) {
            NOTE note = NeueNote(TYP_G, 4, 7);
            // Only the very first note gets spacing 0; every later note follows a quarter after
            // the one before.
            note.abstandZaehler(takt == 0 && schlag == 0 ? 0 : 1);
            note.abstandNenner(4);
            noten.push_back(note);
            NOTE alt = NeuerLiedtext(1, 1);
            alt.textTyp(TEXT_AUTO);
            noten.push_back(alt);
        }
        NOTE strich = NeuerTaktstrich(1);
        strich.abstandZaehler(1);
        strich.abstandNenner(4);
        noten.push_back(strich);
    }
    return noten;
}

void BM_Wortliste100KB(benchmark::State& state) {
    const std::string text = LangerLiedtext();
    for (auto _ : state) benchmark::DoNotOptimize(BaueWortliste(text.c_str()));
}
BENCHMARK(BM_Wortliste100KB);

void BM_TextAufTonUndSchlag(benchmark::State& state) {
    const auto wortliste = BaueWortliste(LangerLiedtext().c_str());
    const auto noten = LangeStimme(static_cast<int>(state.range(0)));
    TEXTAUSGABE parameter;
    parameter.autoTextSchlag = 1;
    for (auto _ : state) benchmark::DoNotOptimize(VerteileSilben(noten, parameter, wortliste));
    // Items count every entry, syllables and bar lines included, not just notes.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(noten.size()));
}
BENCHMARK(BM_TextAufTonUndSchlag)->Arg(1000)->Arg(10000);

} // namespace
