/*
 * Tests importing MIDI files into scores. Lied builds, in memory, a one-track file with a track
 * name, 3/4 meter, a tempo, a program change and two channels. The tests save it as a score and
 * check it through "info", the error messages for non-MIDI and time-code files, and the refusal to
 * overwrite the source. They also cover the fallback to defaults when the profile cannot be read,
 * and typesetting straight from a .mid file through "tex" and "pdf".
 */
#include "model/mvf.h"
#include "model/mvf_datei.h"
#include "tests/midi/midi_bytes.h"
#include "tests/support/melvtool_lauf.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

class MidiImportTest : public PARTITUR_TEST {
protected:
    // Two voices in 3/4, with a track name and a tempo.
    std::string Lied() const {
        // The meta events are type 3 (the track name, which becomes the title), 0x58 (3/4) and
        // 0x51, whose 0x0927C0 = 600000 µs is a quarter at 100 per minute. The program change sets
        // channel 1 to General MIDI program 42 (zero-based), Cello.
        std::string spur = MetaE(0, 3, "Menuett") + MetaE(0, 0x58, Bytes({3, 2, 24, 8})) +
                           MetaE(0, 0x51, Bytes({0x09, 0x27, 0xC0})) + E(0, {0xC1, 42});
        for (int takt = 0; takt < 8; ++takt) {
            // In each of the 8 bars, channel 0 plays three 480-tick notes, raised by takt % 3
            // semitones.
            for (int t : {67, 69, 71}) spur += An(0, 0, t + takt % 3) + Aus(480, 0, t + takt % 3);
        }
        // Channel 1 holds key 43 for all 8 bars, 1440 × 8 ticks.
        spur += An(0, 1, 43) + Aus(1440 * 8, 1, 43);
        return Kopf(0, 1) + Spur(spur + Ende());
    }
};

TEST_F(MidiImportTest, SichertDieMidiDateiAlsPartitur) {
    SchreibeBytes(Pfad("Menuett.mid"), Lied());
    LAUF lauf = Melvtool({"import", QString::fromStdString(Pfad("Menuett.mid"))});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    // Without -o, the score is written beside the MIDI file with the ending .MVF.
    EXPECT_EQ(lauf.aus, Pfad("Menuett.MVF") + "\n");
    LAUF info = Melvtool({"info", QString::fromStdString(Pfad("Menuett.MVF"))});
    // The title comes from the track name, and the composer is filled in as "MIDI-Import".
    EXPECT_NE(info.aus.find("Titel: \"Menuett\"\nKomponist: \"MIDI-Import\"\nSätze: 1\n"),
              std::string::npos)
        << info.aus;
    // MIDI channel 1 is shown as "MIDI-Kanal: 2", so info counts channels from 1.
    EXPECT_NE(info.aus.find("Stimme 2: \"Cello\"\n    MIDI-Kanal: 2"), std::string::npos)
        << info.aus;

    lauf = Melvtool({"import", QString::fromStdString(Pfad("Menuett.mid")), "-o",
                     QString::fromStdString(Pfad("anders.MVF"))});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    // The first six bytes of the saved file are "MVF020".
    EXPECT_EQ(LiesBytes(Pfad("anders.MVF")).substr(0, 6), "MVF020");
}

TEST_F(MidiImportTest, FehlerUndFalscherAufruf) {
    SchreibeBytes(Pfad("text.mid"), "kein MIDI");
    // A set high bit in the header's division field selects time-code format, which import refuses
    // with 610.
    SchreibeBytes(Pfad("tc.mid"), Kopf(0, 1, 0xE728));
    struct FALL {
        QStringList argumente;
        int status;
        std::string fehler;
    } faelle[] = {
        {{"import", QString::fromStdString(Pfad("fehlt.mid"))},
         1,
         "Melvora: 502 " + Pfad("fehlt.mid") + " nicht gefunden!\n"},
        {{"import", QString::fromStdString(Pfad("text.mid"))},
         1,
         "Melvora: 609 Datei ist keine MIDI-Datei.\n"},
        {{"import", QString::fromStdString(Pfad("tc.mid"))},
         1,
         "Melvora: 610 MIDI Time-Code-Format wird nicht unterstützt.\n"},
        {{"import"}, 2, "Aufruf: melvtool import DATEI [-o AUSGABE.MVF]\n"},
        {{"import", "a.mid", "b.mid"}, 2, "Aufruf: melvtool import DATEI [-o AUSGABE.MVF]\n"},
    };
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(fall.argumente.join(' ').toStdString());
        LAUF lauf = Melvtool(fall.argumente);
        EXPECT_EQ(lauf.status, fall.status);
        EXPECT_EQ(lauf.fehler, fall.fehler);
    }
    // A failed import leaves no score behind.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Pfad("text.MVF"))));
}

// The score never takes the place of the MIDI file it is read from.
TEST_F(MidiImportTest, UeberschreibtNieDieEigeneQuelle) {
    // A MIDI file named ".MVF" would have itself as the default target, so that import is refused
    // too.
    SchreibeBytes(Pfad("lied.MVF"), Lied());
    SchreibeBytes(Pfad("song.mid"), Lied());
    // The same target is caught whether it is named directly or through "./".
    const QStringList aufrufe[] = {
        {"import", Q(Pfad("lied.MVF"))},
        {"import", Q(Pfad("song.mid")), "-o", Q(Pfad("song.mid"))},
        {"import", Q(Pfad("song.mid")), "-o", Q(Pfad("./song.mid"))},
    };
    for (const QStringList& aufruf : aufrufe) {
        SCOPED_TRACE(aufruf.join(' ').toStdString());
        LAUF lauf = Melvtool(aufruf);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_NE(lauf.fehler.find("die importierte Datei selbst"), std::string::npos)
            << lauf.fehler;
    }
    // Both sources are still byte for byte what Lied produced.
    EXPECT_TRUE(LiesBytes(Pfad("lied.MVF")) == Lied());
    EXPECT_TRUE(LiesBytes(Pfad("song.mid")) == Lied());
}

// A profile that cannot be read gives its defaults for the run, told once: the score gets a
// layout that typesets, not one of zeros.
TEST_F(MidiImportTest, KaputtesProfilGibtStandardwerte) {
    SchreibeBytes(Pfad("Menuett.mid"), Lied());
    // The profile is removed, or is known to be absent, before a directory is put in its place.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(ProfilDatei())) ||
                !QFile::exists(QString::fromStdString(ProfilDatei())));
    // A directory at the profile's path cannot be read as a profile.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(ProfilDatei())));
    LAUF lauf = Melvtool({"import", Q(Pfad("Menuett.mid"))});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    size_t anzahl = 0;
    // Each occurrence of "4400" in standard error is counted, and the message must appear exactly
    // once in the run.
    for (size_t p = lauf.fehler.find("4400"); p != std::string::npos;
         p = lauf.fehler.find("4400", p + 1))
        ++anzahl;
    EXPECT_EQ(anzahl, 1u) << lauf.fehler;
    MVF& partitur = NeuePartitur();
    ASSERT_EQ(LiesPartitur(partitur, nullptr, Pfad("Menuett.MVF")), LESEERGEBNIS::Gelesen);
    // The defaults give the layout "a4paper" and the style "article".
    EXPECT_STREQ(partitur.HoleStueck().layout.format, "a4paper");
    EXPECT_STREQ(partitur.HoleStueck().layout.stil, "article");
}

TEST_F(MidiImportTest, PdfDirektAusDerMidiDatei) {
    for (const char* programm : {"latex", "musixflx", "pdflatex"})
        if (QStandardPaths::findExecutable(programm).isEmpty())
            GTEST_SKIP() << programm << " ist nicht installiert (TeX Live fehlt)";
    SchreibeBytes(Pfad("Menuett.mid"), Lied());
    // "pdf" takes the .mid file directly, and the PDF is written beside it.
    LAUF lauf = Melvtool({"pdf", QString::fromStdString(Pfad("Menuett.mid"))});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler << lauf.aus;
    EXPECT_EQ(lauf.aus, Pfad("Menuett.pdf") + "\n");
    EXPECT_EQ(LiesBytes(Pfad("Menuett.pdf")).substr(0, 5), "%PDF-");
}

// An imported band of four channels prints all four, each on a staff with its instrument name,
// and none is left out with a warning.
TEST_F(MidiImportTest, JederKanalAufDerSeite) {
    for (const char* programm : {"latex", "musixflx", "pdflatex", "pdftotext"})
        if (QStandardPaths::findExecutable(programm).isEmpty())
            GTEST_SKIP() << programm << " ist nicht installiert";
    // Channels 0 to 3 get General MIDI programs 73, 40, 42 and 58 (zero-based): flute, violin,
    // cello and tuba.
    std::string spur = E(0, {0xC0, 73}) + E(0, {0xC1, 40}) + E(0, {0xC2, 42}) + E(0, {0xC3, 58});
    for (int takt = 0; takt < 4; ++takt)
        for (int kanal = 0; kanal < 4; ++kanal)
            spur += An(0, kanal, 79 - 12 * kanal + takt) + Aus(1920, kanal, 79 - 12 * kanal + takt);
    SchreibeBytes(Pfad("Band.mid"), Kopf(0, 1) + Spur(spur + Ende()));

    LAUF lauf = Melvtool({"tex", QString::fromStdString(Pfad("Band.mid"))});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    // Standard error must stay empty, so no channel is left out with a warning.
    EXPECT_EQ(lauf.fehler, "");
    const std::string tex = LiesBytes(Pfad("Band.TeX"));
    EXPECT_NE(tex.find("\\instrumentnumber{4}"), std::string::npos) << tex;
    EXPECT_NE(tex.find("\\setclef1{{6}"), std::string::npos) << tex; // tuba, at the bottom

    lauf = Melvtool({"pdf", QString::fromStdString(Pfad("Band.mid"))});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler << lauf.aus;
    EXPECT_EQ(lauf.fehler, "");
    QProcess text;
    // pdftotext writes the page text to standard output when the target is "-".
    text.start("pdftotext", {QString::fromStdString(Pfad("Band.pdf")), "-"});
    ASSERT_TRUE(text.waitForFinished());
    const std::string seite = text.readAllStandardOutput().toStdString();
    // The printed instrument names are the English names of the General MIDI programs.
    for (const char* name : {"Flute", "Violin", "Cello", "Tuba"})
        EXPECT_NE(seite.find(name), std::string::npos) << name << "\n" << seite;
}

} // namespace
