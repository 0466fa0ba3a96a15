/*
 * Drives an MVF's undo history through the calls an editor makes: MerkeStimme or MerkeLiedtext
 * records the state before a change, the change follows, and SetzeVeraendert closes the step. The
 * fixture builds one movement with two voices and clears the modified flag, so the starting state
 * is the floor of the history. Tests cover stepping back and forth, redo being cut off by a new
 * change, several voices forming one step, changes without effect, lyrics, the bounds on step
 * count and bytes, a separate history per score, voices and movements being inserted or removed,
 * and how undo affects the saved mark shown through SICHT_REKORDER.
 */
#include "model/mvf.h"
#include "tests/support/profil_umgebung.h"
#include "tests/support/sicht_rekorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A voice as a list of pitches: enough to tell its states apart.
std::vector<NOTE> Toene(std::initializer_list<int> hoehen) {
    // Every entry has typ 0 and carries the given number in laenge. Two voices compare equal
    // exactly when their laenge sequences match.
    std::vector<NOTE> noten;
    for (int h : hoehen) {
        NOTE n;
        n.typ(0);
        n.laenge(static_cast<uint8_t>(h));
        noten.push_back(n);
    }
    return noten;
}

class VerlaufTest : public PROFIL_TEST {
protected:
    void SetUp() override {
        PROFIL_TEST::SetUp();
        partitur = std::make_unique<MVF>(&sicht, nullptr);
        ASSERT_TRUE(partitur->NeuerSatz(nullptr, 0));
        ASSERT_TRUE(partitur->NeueStimme(nullptr, 0, 0));
        ASSERT_TRUE(partitur->NeueStimme(nullptr, 0, 1));
        partitur->SetzeNoten(0, 0, Toene({1}));
        partitur->SetzeNoten(0, 1, Toene({50}));
        // This call comes last, so building the fixture leaves the score unmodified and nothing to
        // undo.
        partitur->LoescheVeraendert();
    }
    // One change as an editor makes it: remember, change, mark modified.
    void Aendere(uint8_t stimme, std::vector<NOTE> noten) {
        // The state must be recorded before SetzeNoten overwrites it, and SetzeVeraendert then
        // closes the step.
        partitur->MerkeStimme(0, stimme);
        partitur->SetzeNoten(0, stimme, std::move(noten));
        partitur->SetzeVeraendert();
    }
    std::vector<NOTE> Stimme(uint8_t stimme) const {
        const NOTE* p = partitur->HoleNoten(0, stimme);
        return {p, p + partitur->HoleNotenAnzahl(0, stimme)};
    }

    SICHT_REKORDER sicht;
    std::unique_ptr<MVF> partitur;
};

TEST_F(VerlaufTest, SchritteGehenZurueckUndWiederVor) {
    // Voice 0 goes from [1] to [1,2] to [1,2,3], then voice 1 from [50] to [60]. Each table row is
    // the state after one call: three undos, three redos, then one undo again.
    Aendere(0, Toene({1, 2}));
    Aendere(0, Toene({1, 2, 3}));
    Aendere(1, Toene({60}));
    EXPECT_TRUE(sicht.veraendertAnzeige);

    struct FALL {
        bool rueckgaengig;
        std::vector<NOTE> stimme0, stimme1;
    };
    const std::vector<FALL> faelle = {
        {true, Toene({1, 2, 3}), Toene({50})},  {true, Toene({1, 2}), Toene({50})},
        {true, Toene({1}), Toene({50})},        {false, Toene({1, 2}), Toene({50})},
        {false, Toene({1, 2, 3}), Toene({50})}, {false, Toene({1, 2, 3}), Toene({60})},
        {true, Toene({1, 2, 3}), Toene({50})},
    };
    for (size_t i = 0; i < faelle.size(); ++i) {
        const FALL& f = faelle[i];
        EXPECT_TRUE(f.rueckgaengig ? partitur->Rueckgaengig() : partitur->Wiederherstellen()) << i;
        EXPECT_EQ(Stimme(0), f.stimme0) << i;
        EXPECT_EQ(Stimme(1), f.stimme1) << i;
        EXPECT_EQ(partitur->HoleNotenAnzahl(0, 0), f.stimme0.size()) << i;
    }
}

TEST_F(VerlaufTest, AmEndeIstNichtsZuTunUndNichtsGeaendert) {
    // From the floor, nothing can be undone or redone. After one change, undo works once and redo
    // works once, and the voice ends at [2].
    EXPECT_FALSE(partitur->KannRueckgaengig());
    EXPECT_FALSE(partitur->Rueckgaengig());
    EXPECT_FALSE(partitur->Wiederherstellen());
    EXPECT_FALSE(partitur->IstVeraendert());
    Aendere(0, Toene({2}));
    EXPECT_TRUE(partitur->Rueckgaengig());
    EXPECT_FALSE(partitur->Rueckgaengig());
    EXPECT_TRUE(partitur->Wiederherstellen());
    EXPECT_FALSE(partitur->Wiederherstellen());
    EXPECT_EQ(Stimme(0), Toene({2}));
}

TEST_F(VerlaufTest, NeueAenderungSchneidetWiederherstellenAb) {
    Aendere(0, Toene({2}));
    Aendere(0, Toene({3}));
    ASSERT_TRUE(partitur->Rueckgaengig());
    EXPECT_TRUE(partitur->KannWiederherstellen());
    // After the [3] step is undone, a change on the other voice drops the pending redo. The next
    // undo reverts only that change and leaves voice 0 at [2].
    Aendere(1, Toene({70}));
    EXPECT_FALSE(partitur->KannWiederherstellen());
    EXPECT_FALSE(partitur->Wiederherstellen());
    ASSERT_TRUE(partitur->Rueckgaengig());
    EXPECT_EQ(Stimme(1), Toene({50}));
    EXPECT_EQ(Stimme(0), Toene({2}));
}

TEST_F(VerlaufTest, EineAenderungMehrererStimmenIstEinSchritt) {
    // A tool changes every chosen voice and marks the score once.
    partitur->MerkeStimme(0, 0);
    partitur->SetzeNoten(0, 0, Toene({5}));
    partitur->MerkeStimme(0, 1);
    partitur->SetzeNoten(0, 1, Toene({55}));
    partitur->MerkeStimme(0, 0); // a second pass over the same voice keeps the first state
    partitur->SetzeNoten(0, 0, Toene({6}));
    partitur->SetzeVeraendert();
    // One undo returns both voices to the fixture state and leaves nothing else, so all three
    // MerkeStimme calls formed a single step.
    ASSERT_TRUE(partitur->Rueckgaengig());
    EXPECT_EQ(Stimme(0), Toene({1}));
    EXPECT_EQ(Stimme(1), Toene({50}));
    EXPECT_FALSE(partitur->KannRueckgaengig());
}

TEST_F(VerlaufTest, EineAenderungOhneWirkungIstKeinSchritt) {
    // Voice 0 already holds [1], so this change has no effect.
    Aendere(0, Toene({1}));
    partitur->SetzeVeraendert(); // a settings page marks the score without a voice change
    EXPECT_FALSE(partitur->KannRueckgaengig());
}

TEST_F(VerlaufTest, LiedtexteSindSchritte) {
    // The note text set before MerkeLiedtext is the recorded state. After it, both the note text
    // and the verse text change within one step, and undo restores "La le lu" with no verse text.
    partitur->SetzeNotentext(0, std::string("La le lu"));
    partitur->MerkeLiedtext(0);
    partitur->SetzeNotentext(0, std::string("Hal-lo Welt"));
    partitur->SetzeStrophentext(0, std::string("2. Strophe"));
    partitur->SetzeVeraendert();
    ASSERT_TRUE(partitur->Rueckgaengig());
    EXPECT_EQ(*partitur->HoleNotentext(0), std::optional<std::string>("La le lu"));
    EXPECT_EQ(*partitur->HoleStrophentext(0), std::nullopt);
    ASSERT_TRUE(partitur->Wiederherstellen());
    EXPECT_EQ(*partitur->HoleNotentext(0), std::optional<std::string>("Hal-lo Welt"));
    EXPECT_EQ(*partitur->HoleStrophentext(0), std::optional<std::string>("2. Strophe"));
}

TEST_F(VerlaufTest, DieZahlDerSchritteIstBegrenzt) {
    // Each change writes i % 100 + 2 followed by 1, so consecutive states always differ. The first
    // 30 steps are dropped, and undoing everything left lands on the state after i = 29, which is
    // [31, 1].
    const size_t mehr = VERLAUF::maxSchritte + 30;
    for (size_t i = 0; i < mehr; ++i) Aendere(0, Toene({static_cast<int>(i % 100) + 2, 1}));
    EXPECT_EQ(partitur->HoleVerlauf().Schritte(), VERLAUF::maxSchritte);
    size_t zurueck = 0;
    while (partitur->Rueckgaengig()) ++zurueck;
    EXPECT_EQ(zurueck, VERLAUF::maxSchritte);
    // the oldest steps are gone: the voice stands at the state after the 30th change
    EXPECT_EQ(Stimme(0), Toene({31, 1}));
}

TEST_F(VerlaufTest, DerSpeicherIstBegrenztDochDerLetzteSchrittBleibt) {
    // Each voice holds a third of the byte bound in notes; after four such changes the test
    // expects only two steps to remain.
    const size_t gross = VERLAUF::maxBytes / sizeof(NOTE) / 3;
    for (int i = 0; i < 4; ++i) Aendere(0, std::vector<NOTE>(gross, Toene({i + 2})[0]));
    EXPECT_LE(partitur->HoleVerlauf().Bytes(), VERLAUF::maxBytes);
    EXPECT_EQ(partitur->HoleVerlauf().Schritte(), 2u);
    // a voice larger than the bound alone: its step is kept, every older one goes
    const size_t riesig = VERLAUF::maxBytes / sizeof(NOTE) + 10;
    // The old [50] is recorded first, then the huge voice is recorded by the change to [60]. Only
    // that second step survives: the undo restores the huge voice, and no step back to [50]
    // remains.
    Aendere(1, std::vector<NOTE>(riesig));
    Aendere(1, Toene({60}));
    EXPECT_EQ(partitur->HoleVerlauf().Schritte(), 1u);
    ASSERT_TRUE(partitur->Rueckgaengig());
    EXPECT_EQ(partitur->HoleNotenAnzahl(0, 1), riesig);
    EXPECT_FALSE(partitur->Rueckgaengig());
}

TEST_F(VerlaufTest, JedePartiturHatIhrenEigenenVerlauf) {
    Aendere(0, Toene({2}));
    SICHT_REKORDER andereSicht;
    // A second score with its own view starts with an empty history, and its failed undo must not
    // use up the first score's step.
    MVF andere(&andereSicht, nullptr);
    ASSERT_TRUE(andere.NeuerSatz(nullptr, 0));
    ASSERT_TRUE(andere.NeueStimme(nullptr, 0, 0));
    EXPECT_FALSE(andere.KannRueckgaengig());
    EXPECT_FALSE(andere.Rueckgaengig());
    EXPECT_TRUE(partitur->Rueckgaengig());
    EXPECT_EQ(Stimme(0), Toene({1}));
}

TEST_F(VerlaufTest, SchritteFolgenEingefuegtenUndEntferntenStimmen) {
    Aendere(1, Toene({51}));
    Aendere(0, Toene({2}));
    // After the insert, undo still finds the voice changed last, now at index 1. Deleting that
    // voice removes its pending redo. The step for the old voice 1, still at index 1, then reverts
    // it to [50].
    ASSERT_TRUE(partitur->NeueStimme(nullptr, 0, 0)); // old voices move to 1 and 2
    ASSERT_TRUE(partitur->Rueckgaengig());
    EXPECT_EQ(Stimme(1), Toene({1}));
    ASSERT_TRUE(partitur->LoescheStimme(nullptr, 0, 1)); // its redo goes with it
    EXPECT_FALSE(partitur->KannWiederherstellen());
    ASSERT_TRUE(partitur->Rueckgaengig());
    EXPECT_EQ(Stimme(1), Toene({50}));
    EXPECT_FALSE(partitur->KannRueckgaengig());
}

TEST_F(VerlaufTest, SchritteFolgenEingefuegtenUndEntferntenSaetzen) {
    Aendere(1, Toene({51}));
    // The new movement at 0 pushes the original to index 1, where the undone voice is found.
    // Deleting that movement after redo removes every step, since all of them belonged to it.
    ASSERT_TRUE(partitur->NeuerSatz(nullptr, 0));
    ASSERT_TRUE(partitur->Rueckgaengig());
    EXPECT_EQ(partitur->HoleNoten(1, 1)[0].laenge(), 50);
    ASSERT_TRUE(partitur->Wiederherstellen());
    ASSERT_TRUE(partitur->LoescheSatz(nullptr, 1));
    EXPECT_FALSE(partitur->KannRueckgaengig());
    EXPECT_FALSE(partitur->KannWiederherstellen());
}

TEST_F(VerlaufTest, SichernNimmtDieMarkeAusDemTitel) {
    Aendere(0, Toene({2}));
    EXPECT_TRUE(sicht.veraendertAnzeige);
    // Once the mark is cleared, undoing past this state must set the mark again.
    partitur->LoescheVeraendert();
    EXPECT_FALSE(sicht.veraendertAnzeige);
    ASSERT_TRUE(partitur->Rueckgaengig());
    EXPECT_TRUE(sicht.veraendertAnzeige);
    EXPECT_TRUE(partitur->IstVeraendert());
}

} // namespace
