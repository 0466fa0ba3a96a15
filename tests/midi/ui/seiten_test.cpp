/*
 * Exercises the dynamics, instrument, controller and channel-option pages, each built on a
 * reference to a record. The tests set widgets by object name, call Standard, Widerrufen,
 * Speichern or ZeigeKanal, and read the record to see when values are written. The instrument and
 * controller pages show one channel at a time, and ZeigeKanal writes the shown channel back before
 * switching. The channel-option page writes as the user types.
 */
#include "midi/ui/dynamikseite.h"
#include "midi/ui/kanalseiten.h"
#include "tests/support/ui/elemente.h"
#include "tests/support/ui/tippen.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>

#include <cstring>
#include <vector>

namespace {

TEST(DynamikSeite, StandardUndSpeichern) {
    // Brace initialisation accepts -10 only because that field is signed.
    DYNAMIK d{1, 2, 3, 4, 5, 6, 7, 8, -10, 10};
    DYNAMIKSEITE seite(d);
    EXPECT_EQ(Element<QSlider>(seite, "crescendo")->value(), 0);
    EXPECT_EQ(Element<QSlider>(seite, "decrescendo")->value(), 20);
    Element<QSlider>(seite, "mf")->setValue(100);
    // Moving a slider does not touch the record until Speichern.
    EXPECT_EQ(d.mf, 4) << "written only when the notebook closes";
    seite.Standard();
    seite.Speichern();
    // Reading the record byte by byte compares all ten one-byte fields at once; a signed field
    // holding -4 reads as 252.
    const auto* b = reinterpret_cast<const uint8_t*>(&d);
    EXPECT_EQ(std::vector<int>(b, b + sizeof d),
              (std::vector<int>{127, 111, 95, 79, 63, 47, 28, 12, 4, 252}));
    // With these arguments the crescendo slider is disabled while the level sliders such as fff
    // stay enabled.
    seite.SetzeBedienbar(true, false);
    EXPECT_FALSE(Element<QSlider>(seite, "crescendo")->isEnabled());
    EXPECT_TRUE(Element<QSlider>(seite, "fff")->isEnabled());
}

TEST(InstrumentSeite, KanalwechselUndStandard) {
    KANAL_EINST k = StandardKanalEinst();
    INSTRUMENTSEITE seite(k);
    auto* liste = Element<QListWidget>(seite, "instrument");
    // Rows are numbered from zero and the text from one, so row 40 reads " 41 - Violin".
    ASSERT_EQ(liste->count(), 128);
    EXPECT_EQ(liste->item(40)->text(), " 41 - Violin");
    EXPECT_TRUE(Element<QPushButton>(seite, "start")->isEnabled());
    EXPECT_FALSE(Element<QPushButton>(seite, "stop")->isEnabled());
    // Channel 2 shows its default instrument 16.
    seite.ZeigeKanal(2);
    EXPECT_EQ(liste->currentRow(), 16);
    liste->setCurrentRow(40);
    // Switching to channel 5 writes the row chosen for channel 2 into k.kanal[2] first.
    seite.ZeigeKanal(5);
    EXPECT_EQ(k.kanal[2].instrument, 40);
    seite.Standard();
    EXPECT_EQ(liste->currentRow(), 40);
    seite.ZeigeKanal(2);
    // Widerrufen puts channel 2 back to 16, while channel 5 keeps the 40 that Speichern then
    // stores.
    seite.Widerrufen();
    seite.Speichern();
    EXPECT_EQ(k.kanal[2].instrument, 16);
    EXPECT_EQ(k.kanal[5].instrument, 40);
}

// k is declared before seite, and members are built in declaration order, so the record exists
// before the page that holds a reference to it.
class ReglerSeite : public ::testing::Test {
protected:
    QCheckBox* Box(const char* name) { return Element<QCheckBox>(seite, name); }
    QSlider* Schieber(const char* name) { return Element<QSlider>(seite, name); }
    QListWidget* Liste() { return Element<QListWidget>(seite, "regler"); }

    KANAL_EINST k = StandardKanalEinst();
    REGLERSEITE seite{k};
};

TEST_F(ReglerSeite, UnbenutzteSlots) {
    // Row r stands for slot r + 1: row 2 is slot 3 ("Fußpedal") and row 12 is slot 13.
    EXPECT_EQ(Liste()->count(), 15);
    EXPECT_EQ(Liste()->item(12)->text(), "- Unbenutzt -");
    EXPECT_EQ(Liste()->item(2)->text(), "Fußpedal");
    // Slot 13 gets a name but still no controller number, so it stays unusable and selecting it
    // clears its active flag.
    std::strcpy(k.bezeichnungen[13], "Eigen");
    k.kanal[0].aktiv[13] = 1;
    seite.ZeigeKanal(0);
    Liste()->setCurrentRow(12);
    EXPECT_FALSE(Box("slotAktiv")->isEnabled());
    EXPECT_FALSE(Schieber("slotGrob")->isEnabled());
    EXPECT_EQ(k.kanal[0].aktiv[13], 0);

    // With coarse number 16 and fine number 0, the slot can be switched on; its coarse slider
    // becomes usable, but its fine slider does not.
    k.steuerelement[13] = {16, 0};
    seite.ZeigeKanal(0);
    Liste()->setCurrentRow(12);
    Box("slotAktiv")->setChecked(true);
    EXPECT_TRUE(Schieber("slotGrob")->isEnabled());
    EXPECT_FALSE(Schieber("slotFein")->isEnabled());
    EXPECT_EQ(k.kanal[0].aktiv[13], 1);
}

TEST_F(ReglerSeite, KanalwechselBehaeltDieWerte) {
    seite.ZeigeKanal(3);
    // The wheel controls write slot 0, and list row 5 writes slot 6.
    Box("radAktiv")->setChecked(true);
    Schieber("radGrob")->setValue(100);
    Liste()->setCurrentRow(5); // slot 6, volume
    Box("slotAktiv")->setChecked(true);
    Schieber("slotGrob")->setValue(90);
    // Switching channels writes channel 3 back and shows channel 7 at its defaults: wheel off at
    // 64.
    seite.ZeigeKanal(7);
    EXPECT_FALSE(Box("radAktiv")->isChecked());
    EXPECT_EQ(Schieber("radGrob")->value(), 64);
    EXPECT_EQ(k.kanal[3].aktiv[0], 1);
    EXPECT_EQ(k.kanal[3].werte[0][0], 100);
    EXPECT_EQ(k.kanal[3].aktiv[6], 1);
    EXPECT_EQ(k.kanal[3].werte[6][0], 90);

    seite.ZeigeKanal(3);
    k.kanal[3].instrument = 9;
    // Standard resets the shown channel's controllers but leaves its instrument alone.
    seite.Standard();
    EXPECT_EQ(k.kanal[3].aktiv[0], 0);
    EXPECT_EQ(k.kanal[3].werte[0][0], 64);
    EXPECT_EQ(k.kanal[3].instrument, 9);
    // Widerrufen brings the controllers back to the record as it was when the page was built, so
    // slot 6 goes back to 0 rather than 90, and the instrument still stays 9.
    seite.Widerrufen();
    EXPECT_EQ(k.kanal[3].werte[6][0], 0);
    EXPECT_EQ(k.kanal[3].instrument, 9);
}

TEST(KanalOptionenSeite, NamenUndNummern) {
    KANAL_EINST k = StandardKanalEinst();
    KANALOPTIONENSEITE seite(k);
    auto* grob13 = Element<QLineEdit>(seite, "grob13");
    auto* fein13 = Element<QLineEdit>(seite, "fein13");
    EXPECT_FALSE(grob13->isEnabled());
    // This page writes to the record as each key is typed.
    Tippe(Element<QLineEdit>(seite, "name13"), "Eigen");
    EXPECT_STREQ(k.bezeichnungen[13], "Eigen");
    // The coarse field opens only once slot 13 has a name, and the fine field only once the coarse
    // number is not zero.
    EXPECT_TRUE(grob13->isEnabled());
    EXPECT_FALSE(fein13->isEnabled());
    Ueberschreibe(grob13, "16");
    EXPECT_EQ(k.steuerelement[13].grob, 16);
    EXPECT_TRUE(fein13->isEnabled());
    Ueberschreibe(grob13, "999");
    EXPECT_EQ(k.steuerelement[13].grob, 99) << "three digits at most, none beyond 127";
    // Standard clears the name and number in the record at once, and slot 3 shows its default name
    // again.
    seite.Standard();
    EXPECT_STREQ(k.bezeichnungen[13], "");
    EXPECT_EQ(k.steuerelement[13].grob, 0);
    EXPECT_EQ(Element<QLineEdit>(seite, "name3")->text(), "Fußpedal");
}

} // namespace
