/*
 * Tests "melvtool midi" on one score that Schreibe builds and saves: two voices in G major, 3/4,
 * with a repeat, two endings, a tie, a chord, triplets and two dynamics. The exported file is
 * checked event by event through MidiEreignisse, as format 2 through midicsv, and as sound through
 * fluidsynth and sox. A final test covers call and file errors. Expected times use 480 ticks per
 * quarter, so one 3/4 bar is 1440 ticks.
 */
#include "model/mvf.h"
#include "tests/support/melvtool_lauf.h"
#include "tests/support/midi_lesen.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <cstring>
#include <filesystem>

namespace {

using ZEILEN = std::vector<std::string>;

// Every note is in octave 7. The distance zaehler/nenner places it after the preceding entry, and
// 0/1 puts it at the same time as that entry.
NOTE Ton(uint8_t typ, uint8_t laenge, uint16_t zaehler, uint16_t nenner, uint8_t bindung = 1,
         uint8_t punkte = 0) {
    NOTE n = NeueNote(typ, laenge, 7);
    n.abstandZaehler(zaehler);
    n.abstandNenner(nenner);
    n.bindung(bindung);
    n.punktierung(punkte);
    return n;
}

// A bar line of the given kind, at the given distance from the preceding entry.
NOTE Strich(uint8_t art, uint16_t zaehler, uint16_t nenner) {
    NOTE n = NeuerTaktstrich(art);
    n.abstandZaehler(zaehler);
    n.abstandNenner(nenner);
    return n;
}

class MidiBefehlTest : public PARTITUR_TEST {
protected:
    // In G major, 3/4, quarter = 90. Voice 1 on channel 0: ‖: c1 dotted quarter, d1 eighth,
    // chord e1+g1 quarter [1. a1 half tied to a1 quarter [2. h1 triplet quarters ×3; voice 2 on
    // channel 5: c1 half (f) and a rest, [1. c1 half (p) [2. c1 half.
    std::string Schreibe(const std::string& name) {
        MVF& p = NeuePartitur();
        std::strcpy(p.HoleStueck().titel, "Lied");
        p.NeuerSatz(nullptr, 255);
        p.NeueStimme(nullptr, 0, 255);
        p.NeueStimme(nullptr, 0, 255);
        // Both voices begin with the same clef, key, tempo and meter entries, so each voice sends
        // its own tempo, meter and key events.
        std::vector<NOTE> anfang = {NeuerSchluessel(0), NeueVorzeichen(1), NeuesTempo(4, 90),
                                    NeuerTakt(3, 4)};
        std::vector<NOTE> oben = anfang;
        // The distances follow the values: d1 comes 3/8 after the dotted quarter c1, e1 comes 1/8
        // after d1, and g1 at 0/1 sounds with e1 as a chord.
        for (const NOTE& n :
             {Strich(4, 0, 1), Ton(TYP_C, 4, 0, 1, 1, 1), Ton(TYP_D, 8, 3, 8), Ton(TYP_E, 4, 1, 8),
              Ton(TYP_G, 4, 0, 1), Strich(7, 1, 4), Ton(TYP_A, 2, 0, 1, 0), Ton(TYP_A, 4, 1, 2, 2),
              Strich(8, 1, 4), Ton(TYP_H, 6, 0, 1), Ton(TYP_H, 6, 1, 6), Ton(TYP_H, 6, 1, 6)})
            oben.push_back(n);
        std::vector<NOTE> unten = anfang;
        NOTE pause = NeuePause(4);
        // The rest comes 1/2 after the half note before it.
        pause.abstandZaehler(1);
        pause.abstandNenner(2);
        NOTE laut = Ton(TYP_C, 2, 0, 1);
        // Dynamics 8 and 2 come out as velocities 95 and 47, while notes without them get 71.
        laut.dynamik(8);
        NOTE leise = Ton(TYP_C, 2, 0, 1);
        leise.dynamik(2);
        for (const NOTE& n : {Strich(4, 0, 1), laut, pause, Strich(7, 1, 4), leise, Strich(8, 3, 4),
                              Ton(TYP_C, 2, 0, 1)})
            unten.push_back(n);
        p.SetzeNoten(0, 0, oben);
        p.SetzeNoten(0, 1, unten);
        // Only voice 2 is moved to channel 5. Voice 1 keeps channel 0.
        p.HoleStimme(0, 1)->midiKanal = 5;
        p.SetzeDateiName(Pfad(name));
        EXPECT_TRUE(p.Sichern());
        return Pfad(name);
    }
};

TEST_F(MidiBefehlTest, PartiturAlsTyp0NebenDieDatei) {
    const std::string datei = Schreibe("lied.MVF");
    const LAUF lauf = Melvtool({"midi", Q(datei)});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, Pfad("lied.mid") + "\n");
    const ZEILEN z = MidiEreignisse(Pfad("lied.mid"));
    // One track in format 0, with 480 ticks per quarter.
    EXPECT_EQ(z.front(), "typ 0 spuren 1 ticks 480");
    // 60,000,000 µs / 90 quarters = 666666 µs per quarter. There are two of each event because
    // each voice sends its own.
    EXPECT_EQ(Nur(z, "tempo"), ZEILEN(2, "0 tempo 666666"));
    EXPECT_EQ(Nur(z, "takt"), ZEILEN(2, "0 takt 3/4"));
    EXPECT_EQ(Nur(z, "tonart"), ZEILEN(2, "0 tonart G"));
    // First pass: bar 1, first ending (a1 tied: one note of three quarters); second pass: bar 1,
    // second ending with the triplets.
    EXPECT_EQ(Nur(Nur(z, " 0 "), "on"),
              (ZEILEN{"0 on 0 60 71", "720 on 0 62 71", "960 on 0 64 71", "960 on 0 67 71",
                      "1440 on 0 69 71", "2880 on 0 60 71", "3600 on 0 62 71", "3840 on 0 64 71",
                      "3840 on 0 67 71", "4320 on 0 71 71", "4640 on 0 71 71", "4960 on 0 71 71"}));
    // The tied a1 sounds as one note: on at 1440 and off at 2880, which is three quarters of 480
    // ticks later.
    EXPECT_EQ(Nur(Nur(z, " 0 "), "off 0 69"), ZEILEN{"2880 off 0 69 71"});
    // First pass: bar 1 at 0 and the first ending at 1440. Second pass: bar 1 again at 2880 and
    // the second ending at 4320. The p half note has velocity 47, and each half note ends 960
    // ticks after it starts.
    EXPECT_EQ(Nur(Nur(z, " 5 "), "on"),
              (ZEILEN{"0 on 5 60 95", "1440 on 5 60 47", "2880 on 5 60 95", "4320 on 5 60 95"}));
    EXPECT_EQ(Nur(Nur(z, " 5 "), "off"), (ZEILEN{"960 off 5 60 95", "2400 off 5 60 47",
                                                 "3840 off 5 60 95", "5280 off 5 60 95"}));
}

// A second independent reader, the one Debian ships as a command.
TEST_F(MidiBefehlTest, Typ2MitAusgabeNameLiestMidicsv) {
    const std::string datei = Schreibe("lied.MVF");
    // Format 2 is chosen with --typ, and -o accepts an upper-case .MID name.
    const LAUF lauf = Melvtool({"midi", Q(datei), "--typ", "2", "-o", Q(Pfad("zwei.MID"))});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    QProcess midicsv;
    midicsv.start("midicsv", {Q(Pfad("zwei.MID"))});
    ASSERT_TRUE(midicsv.waitForFinished(30000));
    const std::string csv = midicsv.readAllStandardOutput().toStdString();
    EXPECT_EQ(midicsv.exitCode(), 0);
    // The midicsv header line gives the format (2), the number of tracks (1) and the division
    // (480).
    EXPECT_NE(csv.find("0, 0, Header, 2, 1, 480"), std::string::npos) << csv;
    // The a1 of the first ending starts at tick 1440 in track 1.
    EXPECT_NE(csv.find("1, 1440, Note_on_c, 0, 69, 71"), std::string::npos) << csv;
    EXPECT_NE(csv.find("0, 0, End_of_file"), std::string::npos) << csv;
}

// What a listener gets: the exported file played by a synthesizer is not silent.
TEST_F(MidiBefehlTest, ErklingtMitFluidsynth) {
    const std::string datei = Schreibe("lied.MVF");
    ASSERT_EQ(Melvtool({"midi", Q(datei)}).status, 0);
    QProcess synth;
    // The file is rendered without a shell or MIDI input (-ni) into a 22050 Hz WAV, using a
    // General MIDI sound font.
    synth.start("fluidsynth", {"-ni", "-F", Q(Pfad("lied.wav")), "-r", "22050",
                               "/usr/share/sounds/sf2/TimGM6mb.sf2", Q(Pfad("lied.mid"))});
    ASSERT_TRUE(synth.waitForFinished(60000));
    QProcess sox;
    sox.start("sox", {Q(Pfad("lied.wav")), "-n", "stat"});
    ASSERT_TRUE(sox.waitForFinished(30000));
    const QString stat = QString::fromUtf8(sox.readAllStandardError());
    // sox writes its statistics to standard error. section takes the text after each label, up to
    // the end of that line.
    const QString rms = stat.section("RMS     amplitude:", 1).section('\n', 0, 0).trimmed();
    const QString laenge = stat.section("Length (seconds):", 1).section('\n', 0, 0).trimmed();
    EXPECT_GT(rms.toDouble(), 0.002) << "silence is about 0.00003: " << stat.toStdString();
    // 2 passes of 3/4 at quarter = 90, 5.5 bars: about 11 s, and the synthesizer's release
    EXPECT_GT(laenge.toDouble(), 7.0) << stat.toStdString();
}

// --typ 1, a missing value and an unknown option are call errors (status 2). A missing score and
// an output folder that does not exist are file errors (status 1).
TEST_F(MidiBefehlTest, FalscheAufrufeUndFehler) {
    const std::string datei = Schreibe("lied.MVF");
    struct FALL {
        QStringList argumente;
        int status;
    } const faelle[] = {
        {{"midi"}, 2},
        {{"midi", Q(datei), "--typ", "1"}, 2},
        {{"midi", Q(datei), "--typ"}, 2},
        {{"midi", Q(datei), "-x"}, 2},
        {{"midi", Q(Pfad("fehlt.MVF"))}, 1},
        {{"midi", Q(datei), "-o", Q(Pfad("fehlt/aus.mid"))}, 1},
    };
    for (const FALL& f : faelle) {
        const LAUF lauf = Melvtool(f.argumente);
        EXPECT_EQ(lauf.status, f.status) << f.argumente.join(' ').toStdString() << lauf.fehler;
    }
    // Writing into a folder that does not exist is reported with message 524.
    EXPECT_NE(Melvtool({"midi", Q(datei), "-o", Q(Pfad("fehlt/aus.mid"))}).fehler.find("524"),
              std::string::npos);
}

} // namespace
