/*
 * Times the MusicXML export of sixteen voices of about 5000 entries, and the import of the text
 * that export produces. PARTITUR builds the score, four voices on each of four systems. The import
 * writes the XML to a temporary file before its loop and loads it into a fresh MVF in each
 * iteration.
 */
#include "model/mvf.h"
#include "musicxml/export.h"
#include "musicxml/import.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int stimmen = 16;
constexpr int eintraege = 5000;

// Quarters, eighths, triplets, a dotted note, a chord, ties, dynamics and a bar line every
// whole note, on four staves of four instruments.
std::vector<NOTE> Stimme(int nummer) {
    auto anfang = AnfangsNoten();
    std::vector<NOTE> noten(anfang.begin(), anfang.end());
    int seitStrich = 0;
    for (int i = 0; static_cast<int>(noten.size()) < eintraege; ++i) {
        // Over each run of eight notes, i % 8 of 0 to 2 gives triplet notes (12), 3 and 4 eighths
        // (8), and 5 to 7 quarters (4).
        const uint8_t laenge = i % 8 < 3 ? 12 : i % 8 < 5 ? 8 : 4;
        NOTE n = NeueNote(static_cast<uint8_t>((i + nummer) % 7), laenge, 6 + nummer % 3);
        // After a note the spacing is 1 over that note's length; after anything else it is 0/1.
        n.abstandZaehler(noten.back().IstNote() ? 1 : 0);
        n.abstandNenner(noten.back().IstNote() ? noten.back().laenge() : 1);
        if (i % 13 == 0) n.dynamik(static_cast<uint8_t>(i % 11));
        if (i % 17 == 0) n.bindung(0);
        if (i % 17 == 1) n.bindung(2);
        noten.push_back(n);
        // Counts in 768ths: a triplet note adds 64, an eighth 96, a quarter 192. Four quarters
        // reach exactly 768, and the count restarts at zero, dropping any overshoot.
        seitStrich += 768 / laenge;
        if (seitStrich >= 768) {
            NOTE strich = NeuerTaktstrich(0);
            strich.abstandZaehler(1);
            // The bar line follows the note just added by that note's length.
            strich.abstandNenner(laenge);
            noten.push_back(strich);
            seitStrich = 0;
        }
    }
    // A pass can push a note and a bar line, so the vector can end at 5001 entries; nothing trims
    // it.
    return noten;
}

struct PARTITUR {
    PARTITUR() {
        p.NeuerSatz(nullptr, 0);
        for (uint8_t v = 0; v < stimmen; ++v) {
            p.NeueStimme(nullptr, 0, v);
            p.SetzeNoten(0, v, Stimme(v));
            p.HoleStimme(0, v)->system = static_cast<uint8_t>(v / 4 + 1);
            p.HoleStimme(0, v)->untersystem = static_cast<uint8_t>(v % 4 + 1);
        }
    }
    // The member initialiser builds the MVF before the constructor body adds the movement and
    // voices.
    MVF p{nullptr, nullptr};
};

void MusicXmlExport(benchmark::State& state) {
    PARTITUR partitur;
    const KANAL_EINST kanaele = StandardKanalEinst();
    for (auto _ : state) benchmark::DoNotOptimize(ErzeugeMusicXml(partitur.p, 0, kanaele));
}
BENCHMARK(MusicXmlExport)->Unit(benchmark::kMillisecond);

void MusicXmlImport(benchmark::State& state) {
    PARTITUR partitur;
    QTemporaryDir ordner;
    const std::string datei = ordner.filePath("gross.musicxml").toStdString();
    const std::string xml = ErzeugeMusicXml(partitur.p, 0, StandardKanalEinst());
    QFile f(QString::fromStdString(datei));
    f.open(QIODevice::WriteOnly);
    f.write(xml.data(), static_cast<qint64>(xml.size()));
    f.close();
    for (auto _ : state) {
        MVF ziel(nullptr, nullptr);
        benchmark::DoNotOptimize(Lade_MusicXML(ziel, nullptr, datei));
    }
}
BENCHMARK(MusicXmlImport)->Unit(benchmark::kMillisecond);

} // namespace
