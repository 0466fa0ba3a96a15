/*
 * Checks that the radio buttons on the import page map to and from a MIDIIMPORT record's position
 * and triplet denominators. It also checks that the record is written only by Speichern, and that
 * a value with no matching button falls back to the coarsest grids.
 */
#include "midi/ui/positionen_seite.h"
#include "tests/support/ui/elemente.h"

#include <gtest/gtest.h>

#include <QRadioButton>

namespace {

// The buttons' object names are their decimal ids, so Knopf(seite, 13155) finds "13155".
QRadioButton* Knopf(POSITIONEN_SEITE& seite, int id) {
    return Element<QRadioButton>(seite, QString::number(id));
}

// Every button stores the denominator it names: 1/1 … 1/128 and "keine", (1/3) … (1/192).
TEST(PositionenSeite, KnopfSpeichertSeinenNenner) {
    // A default record holds position 16 and triplet 12. Each case presses one button, so a
    // position button changes only the first value and a triplet button only the second.
    const struct FALL {
        int knopf;
        int positionsNenner, triolenNenner;
    } faelle[] = {
        {13151, 1, 12}, {13155, 16, 12}, {13158, 128, 12}, {13159, 16, 0},
        {13160, 16, 3}, {13163, 16, 24}, {13166, 16, 192},
    };
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(fall.knopf);
        // Each case gets a fresh record and page, so one button's choice cannot carry over to the
        // next.
        MIDIIMPORT r = StandardMIDIImport();
        POSITIONEN_SEITE seite(r);
        Knopf(seite, fall.knopf)->setChecked(true);
        EXPECT_EQ(r.positionsNenner, 16) << "written only when the notebook closes";
        seite.Speichern();
        EXPECT_EQ(r.positionsNenner, fall.positionsNenner);
        EXPECT_EQ(r.triolenNenner, fall.triolenNenner);
    }
}

TEST(PositionenSeite, FuellenWiderrufenStandard) {
    MIDIIMPORT r = StandardMIDIImport();
    r.positionsNenner = 4;
    r.triolenNenner = 0;
    // Position 4 checks 13153, and triplet 0 checks 13159.
    POSITIONEN_SEITE seite(r);
    EXPECT_TRUE(Knopf(seite, 13153)->isChecked());
    EXPECT_TRUE(Knopf(seite, 13159)->isChecked());
    EXPECT_EQ(Knopf(seite, 13166)->text(), "(1/192)");
    // Standard checks the buttons for 16 and 12 without writing to r.
    seite.Standard();
    EXPECT_TRUE(Knopf(seite, 13155)->isChecked());
    EXPECT_TRUE(Knopf(seite, 13162)->isChecked()) << "(1/12)";
    // Widerrufen rereads r, which still holds 4 and 0, so 13153 is checked again and 13155 is not.
    seite.Widerrufen();
    EXPECT_TRUE(Knopf(seite, 13153)->isChecked());
    EXPECT_FALSE(Knopf(seite, 13155)->isChecked());

    // A value without a button (a damaged profile) checks nothing; storing then falls back to
    // the coarsest plain grid and the coarsest triplet grid.
    r.positionsNenner = 5;
    r.triolenNenner = 7;
    // Rereading 5 and 7 finds no button, so nothing is checked; Speichern then stores 1 and 3.
    seite.Widerrufen();
    seite.Speichern();
    EXPECT_EQ(r.positionsNenner, 1);
    EXPECT_EQ(r.triolenNenner, 3);
}

} // namespace
