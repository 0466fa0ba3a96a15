#include "midi/quantisierung.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int q = 480;

QUANTISIERUNG Standard() {
    QUANTISIERUNG k;
    k.q = q;
    k.optionen = StandardMIDIImport();
    return k;
}

KANALSTIMME NeueKanalstimme() {
    KANALSTIMME s;
    s.dynamik = StandardDynamik();
    s.noten.assign(4, NOTE{}); // stands for the four opening entries
    return s;
}

struct WERT {
    int laenge, punktierung;
    bool operator==(const WERT&) const = default;
};

WERT Gehalten(QUANTISIERUNG k, int ticks) {
    KANALSTIMME s = NeueKanalstimme();
    OeffneNote(s, k, 60, 100, 0);
    SchliesseNote(s, k, 60, ticks);
    return {s.noten[4].laenge(), s.noten[4].punktierung()};
}

TEST(Quantisierung, NotenwertIstDerKuerzesteErlaubteNichtKuerzere) {
    struct FALL {
        int ticks;
        WERT wert;
    } faelle[] = {
        {470, {4, 0}},  {480, {4, 0}}, {490, {4, 1}}, {125, {12, 0}},
        {160, {12, 0}}, {161, {8, 0}}, {1, {16, 0}},  {1920, {1, 0}},
        {1440, {2, 1}}, {721, {2, 0}}, {0, {16, 0}},
    };
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(fall.ticks);
        EXPECT_EQ(Gehalten(Standard(), fall.ticks), fall.wert);
    }
}

TEST(Quantisierung, NurGanzeErlaubtHaeltDieLaengsteErlaubte) {
    QUANTISIERUNG k = Standard();
    k.optionen.erlaubteNoten = 0x01;
    k.optionen.erlaubteTriolen = k.optionen.erlaubtePunktierte = 0;
    EXPECT_EQ(Gehalten(k, 100), (WERT{1, 0}));
}

// The pieces carry the mark that the note goes on, so the voice can be written with ties.
TEST(Quantisierung, UeberlangeNoteGehtInGanzenWeiter) {
    QUANTISIERUNG k = Standard();
    k.optionen.erlaubteNoten = 0x01 | 0x10; // whole notes and sixteenths only
    k.optionen.erlaubteTriolen = k.optionen.erlaubtePunktierte = 0;
    KANALSTIMME s = NeueKanalstimme();
    OeffneNote(s, k, 60, 100, 0);
    SchliesseNote(s, k, 60, 5 * q * 2); // 2.5 whole notes
    ASSERT_EQ(s.noten.size(), 7u);
    for (int i : {4, 5}) {
        EXPECT_EQ(s.noten[i].laenge(), 1);
        EXPECT_EQ(s.noten[i].bindung(), 0);
    }
    EXPECT_EQ(s.noten[6].bindung(), BINDUNG_KEINE);
    EXPECT_EQ(s.noten[5].abstandZaehler(), 1);
    EXPECT_EQ(s.noten[5].abstandNenner(), 1);
    EXPECT_EQ(s.noten[6].laenge(), 1); // the last half note rounds up to the whole note
    EXPECT_EQ(s.noten[6].typ(), TYP_C);
    EXPECT_EQ(s.noten[6].oktave(), 7);
}

TEST(Quantisierung, AbstaendeAufDemRaster) {
    struct FALL {
        int abstand;
        int zaehler, nenner;
    } faelle[] = {
        // a chord note a few ticks late, then binary and triplet positions; the finer
        // triplet positions snap down to the sixteenths
        {3, 0, 3},   {121, 1, 16}, {120, 1, 16}, {480, 1, 4},  {160, 1, 12},
        {240, 1, 8}, {80, 0, 16},  {1920, 1, 1}, {100, 0, 16}, {2000, 16, 16},
    };
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(fall.abstand);
        QUANTISIERUNG k = Standard();
        KANALSTIMME s = NeueKanalstimme();
        auto [zaehler, nenner] = Platziere(s, k, fall.abstand);
        EXPECT_EQ(zaehler, fall.zaehler);
        EXPECT_EQ(nenner, fall.nenner);
    }
}

TEST(Quantisierung, LangeLueckeWirdMitGanzenPausenGefuellt) {
    QUANTISIERUNG k = Standard();
    k.optionen.positionsNenner = 1;
    k.optionen.triolenNenner = 0;
    KANALSTIMME s = NeueKanalstimme();
    OeffneNote(s, k, 60, 100, int64_t{300} * 4 * q);
    ASSERT_EQ(s.noten.size(), 6u);
    EXPECT_EQ(s.noten[4].typ(), TYP_PAUSE);
    EXPECT_EQ(s.noten[4].laenge(), 1);
    EXPECT_EQ(s.noten[4].abstandZaehler(), 255);
    EXPECT_EQ(s.noten[4].abstandNenner(), 1);
    EXPECT_EQ(s.noten[5].typ(), TYP_C);
    EXPECT_EQ(s.noten[5].abstandZaehler(), 45);
    EXPECT_EQ(s.noten[5].abstandNenner(), 1);
}

TEST(Quantisierung, StimmeLaeuftNieZurueck) {
    // One tick per quarter: the rounding makes the voice run ahead of the file's times.
    QUANTISIERUNG k = Standard();
    k.q = 1;
    KANALSTIMME s = NeueKanalstimme();
    s.zeit = 10;
    auto [zaehler, nenner] = Platziere(s, k, 8);
    EXPECT_EQ(zaehler, 0);
    EXPECT_GT(nenner, 0);
}

// Velocities jittering around a level's edge and a single accent leave no mark; a level that
// holds for three notes is marked at the first of them.
TEST(Quantisierung, DynamikNurWoDieLautstaerkeBleibt) {
    QUANTISIERUNG k = Standard();
    KANALSTIMME s = NeueKanalstimme();
    const int staerken[] = {80, 78, 81, 79, 80, 40, 41, 39, 110, 40, 127, 120, 126};
    const int marken[] = {8, -1, -1, -1, -1, 2, -1, -1, -1, -1, 10, -1, -1};
    const int anzahl = static_cast<int>(std::size(staerken));
    for (int i = 0; i < anzahl; ++i) {
        OeffneNote(s, k, 60, static_cast<uint8_t>(staerken[i]), i * q);
        SchliesseNote(s, k, 60, i * q + q);
    }
    for (int i = 0; i < anzahl; ++i)
        EXPECT_EQ(s.noten[4 + std::size_t(i)].dynamik(), marken[i] < 0 ? DYNAMIK_KEINE : marken[i])
            << i;

    k.optionen.dynamikAusDatei = 0;
    KANALSTIMME ohne = NeueKanalstimme();
    OeffneNote(ohne, k, 60, 127, 0);
    EXPECT_EQ(ohne.noten[4].dynamik(), DYNAMIK_KEINE);
}

TEST(Quantisierung, UeberlangeKlingendeNoteWirdBeimNaechstenEintragGeteilt) {
    QUANTISIERUNG k = Standard();
    KANALSTIMME s = NeueKanalstimme();
    OeffneNote(s, k, 48, 100, 0);
    OeffneNote(s, k, 60, 100, 3 * 4 * q);
    // the held 48 became a whole note and starts again at the new note's time
    ASSERT_EQ(s.noten.size(), 7u);
    EXPECT_EQ(s.noten[4].laenge(), 1);
    EXPECT_EQ(s.noten[5].typ(), TYP_C);
    EXPECT_EQ(s.noten[5].oktave(), 6);
    EXPECT_EQ(s.noten[5].abstandZaehler(), 3);
    EXPECT_EQ(s.noten[6].oktave(), 7);
    EXPECT_EQ(s.noten[6].abstandZaehler(), 0);
}

struct GESCHRIEBEN {
    int typ, versetzung, oktave;
    bool operator==(const GESCHRIEBEN&) const = default;
};

GESCHRIEBEN Buchstabiert(int vorzeichen, int taste, uint8_t modus = 0, int danach = -1) {
    QUANTISIERUNG k = Standard();
    KANALSTIMME s = NeueKanalstimme();
    s.noten[1] = NeueVorzeichen(static_cast<int8_t>(vorzeichen), modus);
    OeffneNote(s, k, taste, 100, 0);
    if (danach >= 0) OeffneNote(s, k, danach, 100, q);
    BuchstabiereStimme(s.noten);
    return {s.noten[4].typ(), s.noten[4].versetzung(), s.noten[4].oktave()};
}

// The scale's letters, the chromatic steps of the key (in minor the leading tone raised), and
// a note outside the scale by where it goes.
TEST(Quantisierung, BuchstabierenNachTonartUndZusammenhang) {
    constexpr uint8_t dur = 0, moll = 1;
    struct FALL {
        int vorzeichen;
        uint8_t modus;
        int taste, danach;
        GESCHRIEBEN note;
    } faelle[] = {
        {0, dur, 61, -1, {TYP_C, 1, 7}},    {-3, dur, 61, -1, {TYP_D, -1, 7}},
        {7, dur, 60, -1, {TYP_H, 1, 6}},    {6, dur, 65, -1, {TYP_E, 1, 7}},
        {5, dur, 65, -1, {TYP_E, 1, 7}},    {-6, dur, 59, -1, {TYP_C, -1, 7}},
        {-7, dur, 64, -1, {TYP_F, -1, 7}},  {-6, dur, 64, -1, {TYP_F, -1, 7}},
        {-1, dur, 70, -1, {TYP_H, -1, 7}},  {2, dur, 70, -1, {TYP_A, 1, 7}},
        {7, dur, 0, -1, {TYP_H, 1, 1}},     {-7, dur, 59, -1, {TYP_C, -1, 7}},
        {-1, dur, 66, -1, {TYP_F, 1, 7}},   // F major: the leading tone of the dominant
        {-1, moll, 61, -1, {TYP_C, 1, 7}},  // D minor: its leading tone, not des
        {-2, moll, 66, -1, {TYP_F, 1, 7}},  // G minor
        {0, moll, 68, -1, {TYP_G, 1, 7}},   // A minor
        {-1, moll, 63, -1, {TYP_E, -1, 7}}, // D minor: the Neapolitan es
        {0, dur, 63, 64, {TYP_D, 1, 7}},    // C major: dis up to e
        {0, dur, 63, 62, {TYP_E, -1, 7}},   // es down to d
        {-3, dur, 66, 67, {TYP_F, 1, 7}},   // E flat major: fis up to g
    };
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.vorzeichen) + " " + std::to_string(fall.modus) + " " +
                     std::to_string(fall.taste));
        EXPECT_EQ(Buchstabiert(fall.vorzeichen, fall.taste, fall.modus, fall.danach), fall.note);
    }
}

TEST(Quantisierung, BudgetBegrenztDieEintraege) {
    QUANTISIERUNG k = Standard();
    k.q = 1;
    k.optionen.erlaubteNoten = 1;
    k.eintragsBudget = 1000;
    KANALSTIMME s = NeueKanalstimme();
    OeffneNote(s, k, 60, 100, 0);
    SchliesseNote(s, k, 60, 0x7FFFFFFF);
    EXPECT_TRUE(k.erschoepft);
    EXPECT_LE(s.noten.size(), 1004u);
}

} // namespace
