/*
 * Tests walking the marked movements and voices of an AUSGABE, whose marks sit in a
 * markiert[movement][voice] table. The fixture builds a score with four movements of 2, 0, 3 and 4
 * voices, viewed through a recording view, and points the output at it. The Hole…Nummer functions
 * return -1 when no further marked movement or voice exists, and they ignore marks on voices a
 * movement does not have. FrageMarkierungen fills the table from the view's context record and
 * selection.
 */
#include "model/ausgabe.h"
#include "model/mvf.h"
#include "tests/support/profil_umgebung.h"
#include "tests/support/sicht_rekorder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Three movements with 2, 0 and 3 voices, a fourth with 4.
class AusgabeTest : public PROFIL_TEST {
protected:
    // sicht is declared before partitur, so the view exists when the score is given its address.
    AusgabeTest() : partitur(&sicht, nullptr) {
        for (int anzahl : {2, 0, 3, 4}) {
            partitur.NeuerSatz(nullptr, 255);
            // NeuerSatz appends a movement, so the newest movement's index is satzAnzahl - 1.
            uint8_t satz = static_cast<uint8_t>(partitur.HoleStueck().satzAnzahl - 1);
            for (int i = 0; i < anzahl; ++i) partitur.NeueStimme(nullptr, satz, 255);
        }
        // The output keeps the score's address. It is declared after partitur, so it is destroyed
        // first.
        ausgabe->partitur = &partitur;
    }
    SICHT_REKORDER sicht;
    MVF partitur;
    std::unique_ptr<AUSGABE> ausgabe = std::make_unique<AUSGABE>();
};

TEST_F(AusgabeTest, WanderungDurchMarkierteSaetzeUndStimmen) {
    // With only [3][2] marked, movement 3 is the first marked movement and also the last.
    ausgabe->markiert[3][2] = 1;
    EXPECT_EQ(HoleErsteSatzNummer(*ausgabe), 3);
    EXPECT_EQ(HoleNaechsteSatzNummer(*ausgabe, 3), -1);
    EXPECT_FALSE(NaechsterSatz(*ausgabe, 3));

    ausgabe->markiert[0][1] = 1;
    ausgabe->markiert[2][0] = 1;
    ausgabe->markiert[2][2] = 1;
    ausgabe->markiert[1][0] = 1; // movement 2 has no voices: the mark does not count
    EXPECT_EQ(HoleErsteSatzNummer(*ausgabe), 0);
    EXPECT_EQ(HoleNaechsteSatzNummer(*ausgabe, 0), 2);
    EXPECT_EQ(HoleVorigeSatzNummer(*ausgabe, 2), 0);
    // Movement 0 is the first marked movement, so there is none before it.
    EXPECT_FALSE(VorigerSatz(*ausgabe, 0));
    EXPECT_FALSE(SatzMarkiert(*ausgabe, 1));
    EXPECT_EQ(HoleErsteStimmenNummer(*ausgabe, 2), 0);
    EXPECT_EQ(HoleNaechsteStimmenNummer(*ausgabe, 2, 0), 2);
    EXPECT_EQ(HoleNaechsteStimmenNummer(*ausgabe, 2, 2), -1);
    EXPECT_EQ(HoleLetzteStimmenNummer(*ausgabe, 2), 2);
    EXPECT_EQ(HoleVorigeStimmenNummer(*ausgabe, 2, 2), 0);
    // Movement 1 has no voices, so it has no first voice to return.
    EXPECT_EQ(HoleErsteStimmenNummer(*ausgabe, 1), -1);
}

TEST_F(AusgabeTest, MarkierungenAusDemBaum) {
    EXPECT_FALSE(FrageMarkierungen(nullptr, *ausgabe)); // no context record

    // context record selected: every selected record counts
    sicht.kontext = BAUMRECORD{2};
    // A movement record marks each of its voices, and a movement-and-voice record marks only that
    // voice.
    sicht.markiert = {BAUMRECORD{2}, BAUMRECORD{3, 1}};
    ASSERT_TRUE(FrageMarkierungen(nullptr, *ausgabe));
    EXPECT_TRUE(ausgabe->markiert[2][0] && ausgabe->markiert[2][1] && ausgabe->markiert[2][2]);
    EXPECT_TRUE(ausgabe->markiert[3][1]);
    EXPECT_FALSE(ausgabe->markiert[3][0]);

    // context record outside the selection: only it counts, and old marks are gone
    sicht.kontext = BAUMRECORD{0, 1};
    ASSERT_TRUE(FrageMarkierungen(nullptr, *ausgabe));
    EXPECT_EQ(HoleErsteSatzNummer(*ausgabe), 0);
    EXPECT_EQ(HoleNaechsteSatzNummer(*ausgabe, 0), -1);
    EXPECT_EQ(HoleErsteStimmenNummer(*ausgabe, 0), 1);
}

TEST_F(AusgabeTest, VollerSatzMitAllenStimmen) {
    // Fills movement 3 from its four voices up to maxStimmen, so the last possible voice index can
    // be marked and found.
    for (int i = 0; i < maxStimmen - 4; ++i) ASSERT_TRUE(partitur.NeueStimme(nullptr, 3, 255));
    ASSERT_EQ(partitur.HoleSatz(3)->stimmenAnzahl, maxStimmen);
    MarkiereAlles(*ausgabe);
    EXPECT_EQ(HoleNaechsteSatzNummer(*ausgabe, 2), 3);
    EXPECT_EQ(HoleLetzteStimmenNummer(*ausgabe, 3), maxStimmen - 1);
}

TEST_F(AusgabeTest, StimmeExistiert) {
    EXPECT_TRUE(StimmeExistiert(partitur));
    MVF leer(nullptr, nullptr);
    // Both an empty score and one whose only movement has no voices report no voice.
    EXPECT_FALSE(StimmeExistiert(leer));
    leer.NeuerSatz(nullptr, 0);
    EXPECT_FALSE(StimmeExistiert(leer));
}

} // namespace
