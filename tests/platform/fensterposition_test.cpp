/*
 * Tests the conversion between a Qt window rectangle and FENSTERPOSITION, which counts y from the
 * bottom of the screen area to the window's lower edge, and back, on one screen and on a virtual
 * desktop with a negative origin, plus the maximised and minimised flags.
 */
#include "platform/fensterposition.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(Fensterposition, UntereLinkeEckeVomBildschirmUntenGezaehlt) {
    const QRect bildschirm(0, 0, 1920, 1080);
    FENSTERPOSITION p = PositionAusRechteck(QRect(100, 200, 640, 480), bildschirm, false, false);
    EXPECT_EQ(p.x, 100);
    // Top 200 plus height 480 puts the lower edge at 680, which is 400 above the bottom of a
    // 1080-high screen.
    EXPECT_EQ(p.y, 1080 - 680);
    EXPECT_EQ(p.breite, 640);
    EXPECT_EQ(p.hoehe, 480);
    EXPECT_EQ(p.flags, 0u);
    const uint8_t null[16] = {};
    EXPECT_EQ(std::memcmp(p.systemdaten, null, 16), 0);
    EXPECT_EQ(RechteckAusPosition(p, bildschirm), QRect(100, 200, 640, 480));
}

TEST(Fensterposition, ZweiterBildschirmUndZustaende) {
    // The round trip must hold when the area's origin is negative.
    const QRect bildschirm(-1280, -200, 3200, 1280); // virtual desktop of two screens
    const QRect fenster(-1000, 50, 300, 200);
    FENSTERPOSITION p = PositionAusRechteck(fenster, bildschirm, true, false);
    EXPECT_EQ(p.flags, fensterMaximiert);
    EXPECT_EQ(RechteckAusPosition(p, bildschirm), fenster);
    EXPECT_EQ(PositionAusRechteck(fenster, bildschirm, false, true).flags, fensterMinimiert);
}

} // namespace
