/*
 * Tests the in-memory score model MVF: its default and output names, inserting and deleting
 * movements and voices, the limit of 255 for both, rejected indices, setting note entries, and the
 * autosave timer started by the first change. The fixture creates the score lazily with a
 * SICHT_REKORDER as its view. A test can therefore write profile settings before the score reads
 * them. Every view call (window title, tree, timers) can then be checked through the recorder.
 */
#include "model/mvf.h"
#include "settings/inirecords.h"
#include "tests/support/profil_umgebung.h"
#include "tests/support/sicht_rekorder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class MvfTest : public PROFIL_TEST {
protected:
    MVF& Partitur() {
        // The score is created on first use, after any profile settings the test has written,
        // because it reads the profile when it is built.
        if (!partitur) partitur = std::make_unique<MVF>(&sicht, nullptr);
        return *partitur;
    }
    void Saetze(int anzahl) {
        // Position 255 lies past every existing movement, so each call appends.
        for (int i = 0; i < anzahl; ++i) ASSERT_TRUE(Partitur().NeuerSatz(nullptr, 255));
    }

    SICHT_REKORDER sicht;
    std::unique_ptr<MVF> partitur;
};

TEST_F(MvfTest, NeuePartiturHeisstKeinnameUndLiestDasProfil) {
    DYNAMIK dynamik = StandardDynamik();
    // A changed profile value shows that a new score takes its dynamics from the profile.
    dynamik.fff = 120;
    ASSERT_TRUE(SchreibeIniDynamik(nullptr, dynamik));

    MVF& p = Partitur();
    EXPECT_TRUE(p.StandardDateiName());
    EXPECT_EQ(sicht.fensterTitel, "Melvora - Keinname.Mvf");
    // The output name is the file name without extension, in the TEX folder under the profile
    // home.
    EXPECT_EQ(p.HoleAusgabeName(), Heim() + "/melv/TEX/Keinname");
    EXPECT_EQ(p.HoleStueck().dynamikEinst.fff, 120);
    EXPECT_EQ(p.HoleStueck().satzAnzahl, 0);
    EXPECT_FALSE(p.IstVeraendert());
}

TEST_F(MvfTest, AusgabeNameErsetztLeerzeichen) {
    Partitur().SetzeDateiName("/noten/Mein Lied.MVF");
    EXPECT_EQ(Partitur().HoleAusgabeName(), Heim() + "/melv/TEX/Mein_Lied");
    EXPECT_EQ(sicht.fensterTitel, "Melvora - /noten/Mein Lied.MVF");
    EXPECT_FALSE(Partitur().StandardDateiName());
}

TEST_F(MvfTest, NeuerSatzFuegtAnDerPositionEinOderHaengtAn) {
    Saetze(3);
    std::strcpy(Partitur().HoleSatz(0)->titel, "alt");
    // Inserting at 0 moves the old first movement to index 1, and the new one starts with an empty
    // title.
    ASSERT_TRUE(Partitur().NeuerSatz(nullptr, 0));
    EXPECT_STREQ(Partitur().HoleSatz(1)->titel, "alt");
    EXPECT_STREQ(Partitur().HoleSatz(0)->titel, "");
    // 200 is beyond the four movements, so a fifth is appended, and the tree is renumbered S1 to
    // S5.
    ASSERT_TRUE(Partitur().NeuerSatz(nullptr, 200));
    EXPECT_EQ(Partitur().HoleStueck().satzAnzahl, 5);
    EXPECT_EQ(sicht.BaumText(), (std::vector<std::string>{"S1", "S2", "S3", "S4", "S5"}));
}

TEST_F(MvfTest, NeuerSatzErbtDieEinstellungenDesStuecks) {
    Partitur().HoleStueck().dynamikEinst.p = 33;
    Partitur().HoleStueck().systeme.groesse = 16;
    Saetze(1);
    const SATZ* s = Partitur().HoleSatz(0);
    // A new movement is marked as using the piece's channels, staves and dynamics, and it copies
    // their values.
    EXPECT_EQ(int{s->stueckKanaele}, 1);
    EXPECT_EQ(int{s->stueckSysteme}, 1);
    EXPECT_EQ(int{s->stueckDynamik}, 1);
    EXPECT_EQ(s->dynamikEinst.p, 33);
    EXPECT_EQ(s->systeme.groesse, 16);
    EXPECT_EQ(Partitur().HoleStimmenAnzahl(0), 0);
}

TEST_F(MvfTest, Hoechstens255SaetzeUndStimmen) {
    Saetze(255);
    EXPECT_FALSE(Partitur().NeuerSatz(nullptr, 0));
    // A refused movement gives message 504 and leaves the count at 255; a refused voice gives 505.
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{504});
    EXPECT_EQ(meldungen.meldungen[0].text, "Maximale Satzanzahl erreicht!");
    EXPECT_EQ(Partitur().HoleStueck().satzAnzahl, 255);

    for (int i = 0; i < 255; ++i) ASSERT_TRUE(Partitur().NeueStimme(nullptr, 0, 255));
    EXPECT_FALSE(Partitur().NeueStimme(nullptr, 0, 0));
    EXPECT_EQ(meldungen.Nummern(), (std::vector<int>{504, 505}));
    EXPECT_EQ(Partitur().HoleStimmenAnzahl(0), 255);
}

TEST_F(MvfTest, NeueStimmeHatVierEintraegeUndDieDynamikDesSatzes) {
    Partitur().HoleStueck().dynamikEinst.f = 90;
    Saetze(1);
    Partitur().HoleSatz(0)->dynamikEinst.f = 77;
    ASSERT_TRUE(Partitur().NeueStimme(nullptr, 0, 0));
    const STIMME* st = Partitur().HoleStimme(0, 0);
    ASSERT_NE(st, nullptr);
    // The voice copies the movement's dynamics (77), not the piece's (90).
    EXPECT_EQ(st->dynamikEinst.f, 77);
    EXPECT_EQ(int{st->satzDynamik}, 1);
    EXPECT_EQ(st->system, 1);
    EXPECT_EQ(st->untersystem, 1);
    ASSERT_EQ(Partitur().HoleNotenAnzahl(0, 0), 4u);
    auto anfang = AnfangsNoten();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Partitur().HoleNoten(0, 0)[i], anfang[i]);
}

TEST_F(MvfTest, UngueltigeIndizes) {
    Saetze(1);
    // An index past the last movement gives 255 voices, not 0.
    EXPECT_EQ(Partitur().HoleStimmenAnzahl(1), 255);
    EXPECT_EQ(Partitur().HoleSatz(1), nullptr);
    EXPECT_EQ(Partitur().HoleStimme(1, 0), nullptr);
    // Movement 0 exists but has no voice yet, so every voice operation on it fails.
    EXPECT_EQ(Partitur().HoleStimme(0, 0), nullptr);
    EXPECT_FALSE(Partitur().NeueStimme(nullptr, 1, 0));
    EXPECT_FALSE(Partitur().LoescheStimme(nullptr, 0, 0));
    EXPECT_FALSE(Partitur().LoescheSatz(nullptr, 1));
    EXPECT_FALSE(Partitur().SetzeNoten(0, 0, {}));
    EXPECT_FALSE(Partitur().SetzeNotenAnzahl(0, 0, 3));
    EXPECT_EQ(Partitur().AddiereNotenAnzahl(0, 0, 1), 0u);
}

TEST_F(MvfTest, LoeschenHaeltBaumUndZaehlerGleich) {
    Saetze(2);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Partitur().NeueStimme(nullptr, 0, 255));
    ASSERT_TRUE(Partitur().NeueStimme(nullptr, 1, 0));
    std::strcpy(Partitur().HoleStimme(0, 2)->name, "drei");
    EXPECT_EQ(sicht.BaumText(),
              (std::vector<std::string>{"S1", "S1/1", "S1/2", "S1/3", "S2", "S2/1"}));

    // Deleting voice 1 of three moves "drei" down to index 1, and the tree is renumbered.
    ASSERT_TRUE(Partitur().LoescheStimme(nullptr, 0, 1));
    EXPECT_STREQ(Partitur().HoleStimme(0, 1)->name, "drei");
    EXPECT_EQ(sicht.BaumText(), (std::vector<std::string>{"S1", "S1/1", "S1/2", "S2", "S2/1"}));

    // Deleting movement 0 takes its voices with it, and the former S2 becomes S1.
    ASSERT_TRUE(Partitur().LoescheSatz(nullptr, 0));
    EXPECT_EQ(Partitur().HoleStueck().satzAnzahl, 1);
    EXPECT_EQ(sicht.BaumText(), (std::vector<std::string>{"S1", "S1/1"}));

    // the only voice goes, then a fresh one comes
    ASSERT_TRUE(Partitur().LoescheStimme(nullptr, 0, 0));
    EXPECT_EQ(Partitur().HoleStimmenAnzahl(0), 0);
    ASSERT_TRUE(Partitur().NeueStimme(nullptr, 0, 0));
    EXPECT_EQ(Partitur().HoleNotenAnzahl(0, 0), 4u);
}

TEST_F(MvfTest, NotenSetzenMarkiertNicht) {
    Saetze(1);
    ASSERT_TRUE(Partitur().NeueStimme(nullptr, 0, 0));
    // Clearing the flag first lets the test see whether setting notes marks the score.
    Partitur().LoescheVeraendert();
    std::vector<NOTE> noten(10, NeuePause(4));
    ASSERT_TRUE(Partitur().SetzeNoten(0, 0, noten));
    EXPECT_EQ(uint32_t{Partitur().HoleStimme(0, 0)->notenAnzahl}, 10u);
    // AddiereNotenAnzahl returns the new count: 10 - 3 = 7, and then 7 - 30 stops at 0.
    EXPECT_EQ(Partitur().AddiereNotenAnzahl(0, 0, -3), 7u);
    EXPECT_EQ(uint32_t{Partitur().HoleStimme(0, 0)->notenAnzahl}, 7u);
    EXPECT_EQ(Partitur().AddiereNotenAnzahl(0, 0, -30), 0u);
    EXPECT_FALSE(Partitur().IstVeraendert());
}

TEST_F(MvfTest, AutosichernStartetNurBeiDerErstenAenderung) {
    SICHERN sichern = StandardSichern();
    sichern.minuten = 2;
    ASSERT_TRUE(SchreibeIniSichern(nullptr, sichern));
    Saetze(1);
    EXPECT_TRUE(Partitur().IstVeraendert());
    // Two minutes give an interval of 120000 ms.
    EXPECT_EQ(sicht.timer_.at(autoSichernTimer), 120000u);
    Saetze(1);
    // A second change while the score is already modified does not start the timer again.
    EXPECT_EQ(sicht.timerStarts, 1);

    // Clearing the flag stops the timer, so the next change starts it a second time.
    Partitur().LoescheVeraendert();
    EXPECT_EQ(sicht.timer_.count(autoSichernTimer), 0u);
    Saetze(1);
    EXPECT_EQ(sicht.timerStarts, 2);
}

TEST_F(MvfTest, NullMinutenWerdenZuEinerMinute) {
    SICHERN sichern = StandardSichern();
    sichern.minuten = 0;
    ASSERT_TRUE(SchreibeIniSichern(nullptr, sichern));
    Saetze(1);
    // Zero minutes are raised to one minute: 60000 ms.
    EXPECT_EQ(sicht.timer_.at(autoSichernTimer), 60000u);
}

TEST_F(MvfTest, OhneAutosichernKeinTimer) {
    SICHERN sichern = StandardSichern();
    sichern.autoSichern = 0;
    ASSERT_TRUE(SchreibeIniSichern(nullptr, sichern));
    Saetze(1);
    EXPECT_TRUE(Partitur().IstVeraendert());
    EXPECT_EQ(sicht.timerStarts, 0);
}

TEST_F(MvfTest, ZerstoerungMeldetDenDateinamenUndLeertDenBaum) {
    Saetze(2);
    ASSERT_TRUE(Partitur().NeueStimme(nullptr, 1, 0));
    // Destroying the score reports its name to the view and removes its tree entries.
    partitur.reset();
    EXPECT_EQ(sicht.beendet, std::vector<std::string>{"Keinname.Mvf"});
    EXPECT_TRUE(sicht.baum.empty());
}

} // namespace
