/*
 * Damages the MVF1 sample files at random and checks that each import still ends in a consistent
 * state. For each of seven files, main and voice files alike, it writes rundenJeDatei damaged
 * copies in turn next to the intact others and loads the matching main file. Each load is checked
 * against a single expected message, the model's limits, the tree and a byte-exact save-and-read
 * round trip. The generator has a fixed seed, so each run damages the files in the same way.
 */
#include "model/mvf1.h"
#include "model/mvf1_laden.h"
#include "tests/support/partitur_test.h"
#include "tests/support/verfaelschen.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>

namespace {

class Mvf1FuzzTest : public PARTITUR_TEST {};

// With seven files this gives 700 loads per run.
constexpr int rundenJeDatei = 100;

// Whatever a damaged main or voice file held, the import ends with the right message, a score
// within the model's limits whose tree matches it, and entries that can be saved and read
// again without loss.
TEST_F(Mvf1FuzzTest, BeschaedigteDateienWerdenSicherImportiert) {
    const char* dateien[] = {"SONATE.MVF", "LIED.MVF",  "SONATE.10", "SONATE.1A",
                             "SONATE.20",  "SONATE.23", "lied.3"};
    // All intact copies are written first, so damage in one file always meets intact companions.
    for (const char* name : dateien)
        SchreibeBytes(Pfad(name), LiesBytes(Testdatei(std::string("mvf1/") + name)));
    // The fixed seed makes every round repeatable; SCOPED_TRACE names the file and round of a
    // failure.
    std::mt19937 zufall(19930412);
    const std::string kopie = Pfad("kopie.MVF");
    for (const char* name : dateien) {
        const std::string vorlage = LiesBytes(Testdatei(std::string("mvf1/") + name));
        ASSERT_FALSE(vorlage.empty()) << name;
        // Files whose names begin with l or L belong to LIED.MVF, and all others to SONATE.MVF.
        const std::string haupt = Pfad(std::tolower(name[0]) == 'l' ? "LIED.MVF" : "SONATE.MVF");
        for (int runde = 0; runde < rundenJeDatei; ++runde) {
            SCOPED_TRACE(std::string(name) + ", Runde " + std::to_string(runde));
            SchreibeBytes(Pfad(name), Verfaelsche(vorlage, zufall));
            // Cleared so that only this round's messages are counted.
            meldungen.meldungen.clear();
            MVF& p = NeuePartitur();
            const LESEERGEBNIS ergebnis = Lade_MVF1(p, nullptr, haupt);

            // The main file always exists, so the load gets past opening it.
            ASSERT_NE(ergebnis, LESEERGEBNIS::NichtGeoeffnet);
            // FalscheKennung must bring message 515, Unvollstaendig message 509, and any other
            // result no message.
            const int meldung = ergebnis == LESEERGEBNIS::FalscheKennung   ? 515
                                : ergebnis == LESEERGEBNIS::Unvollstaendig ? 509
                                                                           : 0;
            ASSERT_EQ(meldungen.Nummern(),
                      meldung ? std::vector<int>{meldung} : std::vector<int>{});
            ASSERT_FALSE(p.IstVeraendert());
            ASSERT_TRUE(p.StandardDateiName());
            ASSERT_EQ(sicht.baumTitel, p.HoleStueck().titel);
            size_t baumRecords = 0;
            // HoleSatz returns null after the last movement, which ends the loop.
            for (uint8_t satz = 0; p.HoleSatz(satz); ++satz) {
                ASSERT_LE(p.HoleStimmenAnzahl(satz), mvf1Stimmen);
                baumRecords += 1 + p.HoleStimmenAnzahl(satz);
                for (uint8_t stimme = 0; stimme < p.HoleStimmenAnzahl(satz); ++stimme) {
                    // Each voice starts with at least four entries, even when its file is empty,
                    // missing or damaged.
                    ASSERT_GE(p.HoleNotenAnzahl(satz, stimme), 4u);
                    for (uint32_t i = 0; i < p.HoleNotenAnzahl(satz, stimme); ++i)
                        ASSERT_NE(p.HoleNoten(satz, stimme)[i].abstandNenner(), 0) << i;
                }
            }
            // The tree holds one record per movement plus one per voice.
            ASSERT_EQ(sicht.baum.size(), baumRecords);

            const std::string geschrieben = PartiturBytes(p);
            SchreibeBytes(kopie, geschrieben);
            MVF wieder(nullptr, nullptr);
            // The round trip must read back cleanly and give the same bytes, so nothing the import
            // accepted is lost when saved.
            ASSERT_EQ(LiesPartitur(wieder, nullptr, kopie), LESEERGEBNIS::Gelesen);
            ASSERT_EQ(PartiturBytes(wieder), geschrieben);
        }
        // Restores the intact file before the next file's rounds.
        SchreibeBytes(Pfad(name), vorlage);
    }
}

} // namespace
