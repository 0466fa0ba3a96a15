/*
 * Damages four valid MIDI files in many random ways and loads each result. A seeded generator
 * makes every damaged file the same on each run, and a trace names the template and round of any
 * failure. After each load the test requires either a message for a failed read or a score whose
 * entries keep the rules the rest of the program relies on: at least five entries per voice, a
 * positive distance denominator, a numerator no larger than 255 and a positive length for notes
 * and rests.
 */
#include "midi/midi_imp.h"
#include "model/mvf.h"
#include "tests/midi/midi_bytes.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Damaged MIDI files made from valid ones by a seeded generator, so every run reads the same
// files and a failure can be replayed from the reported template and round.
class MidiFuzzTest : public PARTITUR_TEST {};

constexpr int rundenJeVorlage = 250;

std::vector<std::string> Vorlagen() {
    // Mixes note events, events that reuse the previous status byte, system-exclusive messages, a
    // drum channel, pitch bend, a controller and a long delta time, so damage can hit each kind.
    const std::string noten = E(0, {0xC0, 19}) + An(0, 0, 60) + E(120, {62, 90}) +
                              E(0, {0xF0, 3, 1, 2, 0xF7}) + E(120, {60, 0}) + An(0, 9, 36) +
                              E(0, {0xE0, 0, 64}) + Aus(960, 9, 36) + E(0, {0xB0, 123, 0}) +
                              An(10, 3, 70) + E(0, {0xF7, 1, 0}) + Ende(30);
    // Meta events of several types, including a second tempo change 700 ticks later.
    const std::string metas = MetaE(0, 3, "Satz") + MetaE(0, 4, "Stimme") +
                              MetaE(0, 0x51, Bytes({7, 0xA1, 0x20})) +
                              MetaE(0, 0x58, Bytes({6, 3, 24, 8})) + MetaE(0, 0x59, Bytes({2, 0})) +
                              MetaE(700, 0x51, Bytes({3, 0xD0, 0x90})) + MetaE(10, 1, "Titel");
    // Templates cover types 0, 1 and 2, a stray single-byte event followed by a zero byte between
    // tracks, and a division of 1 tick.
    return {
        Kopf(0, 1) + Spur(metas + noten),
        Kopf(1, 3) + Spur(metas + Ende()) + Spur(noten) + Spur(noten),
        Kopf(2, 2) + Spur(metas + noten + E(0, {0xF8})) + '\0' + Spur(noten),
        Kopf(1, 2, 1) + Spur(noten) + Spur(metas + noten),
    };
}

// Values that break code which trusts counts, lengths and times.
constexpr uint32_t boeseWerte[] = {0xFFFFFFFF, 0x80000000, 0x7FFFFFFF, 0x0FFFFFFF, 0x10000, 0};

std::string Verfaelsche(std::string bytes, std::mt19937& zufall) {
    auto bis = [&](size_t n) {
        // Returns a uniform value in 0 to n-1, or 0 when n is 0, since an empty range cannot form
        // a distribution.
        return n ? std::uniform_int_distribution<size_t>(0, n - 1)(zufall) : 0;
    };
    // Between one and four damage steps; it stops early once the bytes are empty.
    for (int i = 0, schritte = 1 + static_cast<int>(bis(4)); i < schritte && !bytes.empty(); ++i) {
        switch (bis(6)) {
        case 0: // a few flipped bits
            for (int b = 0, n = 1 + static_cast<int>(bis(8)); b < n; ++b)
                bytes[bis(bytes.size())] ^= static_cast<char>(1 << bis(8));
            break;
        case 1: // cut short
            // The new size can be anything from 0 up to the full length.
            bytes.resize(bis(bytes.size() + 1));
            break;
        case 2: // a huge length or time anywhere
            if (bytes.size() >= 4)
                bytes.replace(bis(bytes.size() - 3), 4,
                              Gross(boeseWerte[bis(std::size(boeseWerte))], 4));
            break;
        case 3: // a long delta time or count
            bytes.insert(bis(bytes.size()), Bytes({0x8F, 0xFF, 0xFF, 0x7F}));
            break;
        case 4: // a stray status or data byte
            bytes.insert(bis(bytes.size()), 1, static_cast<char>(bis(256)));
            break;
        case 5: { // a piece repeated elsewhere
            size_t von = bis(bytes.size()),
                   laenge = bis(std::min<size_t>(40, bytes.size() - von) + 1);
            bytes.insert(bis(bytes.size()), bytes.substr(von, laenge));
            break;
        }
        }
    }
    return bytes;
}

TEST_F(MidiFuzzTest, BeschaedigteDateienGebenMeldungOderGueltigePartitur) {
    const std::vector<std::string> vorlagen = Vorlagen();
    // A fixed seed, so each run produces the same damaged files.
    std::mt19937 zufall(18);
    const std::string datei = Pfad("kaputt.MID");
    for (size_t v = 0; v < vorlagen.size(); ++v) {
        for (int runde = 0; runde < rundenJeVorlage; ++runde) {
            SCOPED_TRACE("Vorlage " + std::to_string(v) + ", Runde " + std::to_string(runde));
            SchreibeBytes(datei, Verfaelsche(vorlagen[v], zufall));
            // Messages are cleared so those from an earlier round cannot count for this one.
            meldungen.meldungen.clear();
            MIDIERGEBNIS ergebnis =
                Lade_MIDI(NeuePartitur(), nullptr, datei, StandardMIDIImport(), StandardDynamik());
            if (ergebnis != MIDIERGEBNIS::Gelesen) {
                // A read that does not fully succeed must tell the user why.
                EXPECT_FALSE(meldungen.meldungen.empty());
            }
            const MVF& p = *partitur;
            for (uint8_t satz = 0; satz < p.HoleStueck().satzAnzahl; ++satz) {
                for (uint8_t stimme = 0; stimme < p.HoleStimmenAnzahl(satz); ++stimme) {
                    const NOTE* n = p.HoleNoten(satz, stimme);
                    const uint32_t anzahl = p.HoleNotenAnzahl(satz, stimme);
                    // Each voice holds at least five entries, however damaged the file.
                    ASSERT_GE(anzahl, 5u);
                    for (uint32_t i = 0; i < anzahl; ++i) {
                        ASSERT_GT(n[i].abstandNenner(), 0) << i;
                        ASSERT_LE(n[i].abstandZaehler(), 255) << i;
                        if (n[i].IstNoteOderPause()) {
                            ASSERT_GT(n[i].laenge(), 0) << i;
                        }
                    }
                }
            }
        }
    }
}

} // namespace
