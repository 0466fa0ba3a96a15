/*
 * Checks storing and restoring window positions in the profile that the fixture sets up. A saved
 * geometry comes back in another widget, and a missing key changes nothing. A maximized record
 * maximizes the window, and a record lying off every screen restores only its size. Records are
 * either written from a live widget or built with PositionAusRechteck against the primary screen's
 * virtual geometry.
 */
#include "platform/fensterposition.h"
#include "platform/ui/fensterposition.h"
#include "platform/ui/qt_fenster.h"
#include "settings/inifile.h"
#include "tests/support/profil_umgebung.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class FensterpositionTest : public PROFIL_TEST {
protected:
    QWidget fenster;
};

TEST_F(FensterpositionTest, GespeichertePositionKommtZurueck) {
    fenster.resize(333, 222);
    fenster.move(40, 60);
    ASSERT_TRUE(SchreibeIniDlg(AlsFenster(&fenster), "POSITION TEST"));

    QWidget anderes;
    anderes.resize(10, 10);
    ASSERT_TRUE(HoleIniDlg(AlsFenster(&anderes), "POSITION TEST"));
    EXPECT_EQ(anderes.size(), QSize(333, 222));
    EXPECT_EQ(anderes.pos(), QPoint(40, 60));

    // Read back raw, the stored y counts from the bottom of the virtual desktop: on a desktop from
    // 0 to 1079, bottom() + 1 - (60 + 222) gives 798.
    FENSTERPOSITION gespeichert{};
    ASSERT_TRUE(HoleIni(nullptr, "POSITION TEST", &gespeichert, sizeof gespeichert));
    QRect bild = QGuiApplication::primaryScreen()->virtualGeometry();
    EXPECT_EQ(gespeichert.y, bild.bottom() + 1 - (60 + 222)) << "counted from below";
}

TEST_F(FensterpositionTest, FehlenderSchluesselAendertNichts) {
    fenster.resize(123, 45);
    // A missing key still counts as success and raises no message.
    EXPECT_TRUE(HoleIniFenster(AlsFenster(&fenster), "POSITION FEHLT"));
    EXPECT_EQ(fenster.size(), QSize(123, 45));
    EXPECT_TRUE(meldungen.meldungen.empty());
}

TEST_F(FensterpositionTest, MaximiertGewinntGegenAlleMasse) {
    FENSTERPOSITION p = PositionAusRechteck(
        QRect(5, 5, 50, 50), QGuiApplication::primaryScreen()->virtualGeometry(), true, false);
    ASSERT_TRUE(SchreibeIniRecord(nullptr, "POSITION TEST", p));
    ASSERT_TRUE(HoleIniFenster(AlsFenster(&fenster), "POSITION TEST"));
    EXPECT_TRUE(fenster.windowState() & Qt::WindowMaximized);
}

TEST_F(FensterpositionTest, PositionNebenAllenBildschirmenBehaeltNurDieGroesse) {
    QRect bild = QGuiApplication::primaryScreen()->virtualGeometry();
    FENSTERPOSITION p =
        PositionAusRechteck(QRect(bild.right() + 5000, 10, 300, 200), bild, false, false);
    ASSERT_TRUE(SchreibeIniRecord(nullptr, "POSITION TEST", p));
    fenster.move(20, 30);
    ASSERT_TRUE(HoleIniFenster(AlsFenster(&fenster), "POSITION TEST"));
    EXPECT_EQ(fenster.size(), QSize(300, 200));
    EXPECT_EQ(fenster.pos(), QPoint(20, 30));
}

} // namespace
