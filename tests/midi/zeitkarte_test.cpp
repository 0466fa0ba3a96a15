#include "midi/midiimport_zeitkarte.h"
#include "midi/schlagverfolgung.h"

#include <gtest/gtest.h>

#include <QFile>

#include <string>

namespace {

struct GELADEN {
    std::string bytes;
    MIDI_DATEI datei;
};

std::optional<GELADEN> Lade(const char* pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    GELADEN g{f.readAll().toStdString(), {}};
    g.datei = ZerlegeMidiDatei(g.bytes);
    return g;
}

// Sequenced files, quantised or humanised by a few ticks and strummed, keep their time exactly
// (so they import as they always did); files played in by hand without a click get the beat
// the music has: the invention a quarter at about 64 in 4/4, as Bach wrote it.
TEST(Zeitkarte, NurFreiGespieltesFolgtDemGefundenenSchlag) {
    const struct FALL {
        const char* datei;
        bool gespielt;
    } faelle[] = {
        {"/usr/share/doc/mma/examples/lyrics/twinkle.mid", false},
        {"/usr/share/doc/mma/examples/aria/girl.mid", false},
        {"/usr/share/doc/mma/examples/aria/bossa.mid", false},
        {"/usr/share/doc/mma/examples/misc/cascade.mid", false},
        {"/usr/share/doc/mma/examples/midi-inc/frankie3.mid", false},
        {"/usr/share/doc/mma/examples/plectrum/mandala.mid", false},
        {"/usr/share/doc/texlive-doc/latex/latex4musicians/jingle.midi", false},
        {"/usr/share/doc/chuck-data/examples/midi/bwv772.mid", true},
    };
    int gelesen = 0;
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        const std::optional<GELADEN> g = Lade(fall.datei);
        if (!g) continue;
        ++gelesen;
        const ZEITKARTE karte = ZeitkarteFuer(g->datei, StandardMIDIImport());
        EXPECT_EQ(karte.Aktiv(), fall.gespielt);
        if (!karte.Aktiv()) {
            EXPECT_EQ(karte.Abbilde(12345), 12345);
            continue;
        }
        ASSERT_TRUE(karte.taktart);
        EXPECT_EQ(karte.taktart->zaehler, 4);
        EXPECT_EQ(karte.taktart->nenner, 4);
        ASSERT_FALSE(karte.tempi.empty());
        EXPECT_NEAR(karte.tempi.front().second, 64, 3);
        EXPECT_LE(karte.tempi.size(), 4u);
        // the theme begins a sixteenth after the bar line; its g' eighth falls on the third beat
        // and the bass's g on the next bar's first; the final chord, after a ritardando, on the
        // last bar's first
        const struct {
            int64_t tick, imTakt;
        } stellen[] = {{97, 96}, {1359, 2 * 384}, {2801, 0}, {60921, 0}};
        for (const auto& stelle : stellen)
            EXPECT_NEAR(double(karte.Abbilde(stelle.tick) % (4 * 384)), double(stelle.imTakt), 24)
                << stelle.tick;
    }
    if (!gelesen) GTEST_SKIP() << "keine der Dateien ist installiert (scripts/abhaengigkeiten.sh)";
}

// A damaged file can put one note days after the others; the beat is then not looked for,
// rather than over frames for all that time.
TEST(Schlagverfolgung, EineNoteTageSpaeterBrauchtKeinenSpeicher) {
    std::vector<ANSCHLAG> noten;
    for (int i = 0; i < 40; ++i) noten.push_back({i * 0.5, 0.4, uint8_t(60 + i % 5), 80});
    ASSERT_TRUE(FindeSchlaege(noten));
    noten.push_back({4 * 24 * 3600.0, 1, 60, 80});
    EXPECT_FALSE(FindeSchlaege(noten));
}

} // namespace
