/*
 * Times one full repaint of the graphic editor into an offscreen 1280 × 800 image, over a movement
 * of sixteen voices of 5000 entries each. BEISPIEL builds the score, the word list and the symbol
 * images. Beispiel keeps it in a function-local static, so every argument set reuses it. Each
 * iteration works out the columns from the fixed geometry and draws the strips onto the same image
 * through a QT_ZEICHNER.
 */
#include "editors/g_edit_zeichnen.h"
#include "editors/ui/graphik_zeichner.h"
#include "model/mvf.h"
#include "model/wortliste.h"
#include "platform/pfade.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

namespace {

constexpr int stimmen = 16;
constexpr int eintraege = 5000;

// One voice of the usual mix: notes and chords of several values, rests, accidentals, marks,
// bar lines and words.
std::vector<NOTE> Stimme(int nummer) {
    auto anfang = AnfangsNoten();
    std::vector<NOTE> noten(anfang.begin(), anfang.end());
    // Odd voices get schluessel 6, even ones 0.
    noten[0].schluessel(static_cast<uint8_t>(nummer % 2 ? 6 : 0));
    for (int i = 0; noten.size() < eintraege; ++i) {
        // The last argument is true on every fifth note; odd voices use octave 5, even ones 7.
        NOTE n = NeueNote(static_cast<uint8_t>((i + nummer) % 7), 8, nummer % 2 ? 5 : 7,
                          static_cast<int8_t>(i % 5 == 0));
        n.abstandZaehler(1);
        n.abstandNenner(8);
        // dynamik follows i % 13 for 0 to 10 and is 5 for 11 and 12.
        n.dynamik(static_cast<uint8_t>(i % 13 < 11 ? i % 13 : 5));
        // Only every ninth note gets an ornament; since i is then a multiple of 9, i % 36 is 0, 9,
        // 18 or 27.
        n.ornament(static_cast<uint8_t>(i % 9 == 0 ? i % 36 : 0));
        // bindung is 0 when i % 6 is 0, 2 when it is 3, and 1 otherwise.
        n.bindung(static_cast<uint8_t>(i % 6 == 0 ? 0 : i % 6 == 3 ? 2 : 1));
        noten.push_back(n);
        // Adds a second note with no spacing set after every note with i % 4 == 1.
        if (i % 4 == 1) { // a chord
            NOTE terz = NeueNote(static_cast<uint8_t>((i + nummer + 2) % 7), 8, nummer % 2 ? 5 : 7);
            noten.push_back(terz);
        }
        noten.push_back(NeuerLiedtext(static_cast<uint16_t>(i % 50 + 1), 1));
        // After every eighth note comes a bar line and an eighth rest.
        if (i % 8 == 7) {
            NOTE strich = NeuerTaktstrich(1);
            strich.abstandZaehler(1), strich.abstandNenner(8);
            noten.push_back(strich);
            noten.push_back(NeuePause(8));
        }
    }
    noten.resize(eintraege);
    return noten;
}

struct BEISPIEL {
    BEISPIEL() {
        // The offscreen platform needs no display; it must be set before the QGuiApplication is
        // built.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Static because QGuiApplication keeps referring to argc and argv, so they must outlive
        // it.
        static int argc = 1;
        static char name[] = "melvbench";
        static char* argv[] = {name, nullptr};
        // Created only when no application exists and never deleted, so it lives for the whole
        // process.
        if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
        partitur = std::make_unique<MVF>(nullptr, nullptr);
        partitur->NeuerSatz(nullptr, 0);
        std::string text;
        for (int i = 0; i < 50; ++i) text += "Wort" + std::to_string(i) + " ";
        partitur->SetzeNotentext(0, text);
        for (int s = 0; s < stimmen; ++s) {
            partitur->NeueStimme(nullptr, 0, static_cast<uint8_t>(s));
            partitur->SetzeNoten(0, static_cast<uint8_t>(s), Stimme(s));
        }
        // Built from the same text as the movement's lyrics, so word numbers 1 to 50 find their
        // words.
        wortliste = BaueWortliste(text.c_str());
        auto geladen = LadeSymbole(ProgrammDatenPfad());
        // Builds a SYMBOLBILDER owned by this struct from the loaded symbols.
        bilder = std::make_unique<SYMBOLBILDER>(*geladen);
    }
    std::unique_ptr<MVF> partitur;
    std::vector<std::string> wortliste;
    std::unique_ptr<SYMBOLBILDER> bilder;
};

BEISPIEL& Beispiel() {
    // Built on the first call and shared by all three argument sets.
    static BEISPIEL beispiel;
    return beispiel;
}

// A full repaint of a 1280 × 800 window, scrolled to the middle of the movement, with
// `vertikal` strips (1: the default zoom, 3: "Optimal", 16: every voice at once).
void GraphikNeuZeichnen(benchmark::State& state) {
    BEISPIEL& b = Beispiel();
    GRAPHIKEDIT e = StandardGraphikEdit();
    // range(0) sets the vertical strips and range(1) the horizontal value of each argument pair.
    e.vertikal = static_cast<uint16_t>(state.range(0));
    e.horizontal = static_cast<uint16_t>(state.range(1));
    ANZEIGEN a;
    a.partitur = b.partitur.get();
    a.posGanze = 150;
    QImage bild(1280, 800, QImage::Format_ARGB32_Premultiplied);
    // The geometry depends only on the editor settings, the view and the image size, so it is made
    // once, outside the loop.
    const GEOMETRIE g(e, a, bild.width(), bild.height());
    for (auto _ : state) {
        // the places of the window are worked out anew on every repaint
        const SPALTEN spalten = SpaltenDesSatzes(g, e, a);
        // The painter is made and destroyed in each iteration, so each repaint ends before the
        // next starts.
        QPainter maler(&bild);
        QT_ZEICHNER zeichner(maler, bild.height(), *b.bilder);
        ZeichneStreifen(zeichner, GEDIT_BILD{e, a, g, spalten, b.wortliste}, 0, bild.height());
    }
}
BENCHMARK(GraphikNeuZeichnen)
    ->Args({1, 15})
    ->Args({3, 25})
    ->Args({16, 25})
    ->Unit(benchmark::kMillisecond);

} // namespace
