#include "platform/ui/fensterposition.h"

#include "platform/fensterposition.h"
#include "platform/ui/qt_fenster.h"
#include "settings/inifile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

QRect Bildschirm() {
    QScreen* bildschirm = QGuiApplication::primaryScreen();
    return bildschirm ? bildschirm->virtualGeometry() : QRect(0, 0, 1024, 768);
}

// The window's top left corner is where its frame begins; its size is that of its contents,
// so that a position read back and applied puts the window exactly where it was.
bool Schreibe(QWidget* fenster, const char* schluessel) {
    QRect rechteck = fenster->isMaximized() || fenster->isMinimized()
                         ? fenster->normalGeometry()
                         : QRect(fenster->pos(), fenster->size());
    FENSTERPOSITION position =
        PositionAusRechteck(rechteck, Bildschirm(), fenster->isMaximized(), fenster->isMinimized());
    return SchreibeIniRecord(AlsFenster(fenster), schluessel, position);
}

// A stored position that lies wholly off the screens of today (fewer or smaller screens than
// when it was stored) keeps its size but not its place.
bool AufEinemBildschirm(const QRect& rechteck) {
    for (QScreen* bildschirm : QGuiApplication::screens())
        if (bildschirm->availableGeometry().intersects(rechteck)) return true;
    return false;
}

bool Hole(QWidget* fenster, const char* schluessel) {
    FENSTERPOSITION position{};
    bool vorhanden = false;
    INIPROFIL* profil = OeffneIni(AlsFenster(fenster));
    if (!profil) return false;
    vorhanden = IniSchluesselVorhanden(AlsFenster(fenster), schluessel, profil) &&
                HoleIni(AlsFenster(fenster), schluessel, &position, sizeof position, profil);
    SchliesseIni(profil);
    if (!vorhanden) return true;
    if (position.flags & fensterMaximiert) {
        fenster->setWindowState(Qt::WindowMaximized);
        return true;
    }
    if (position.flags & fensterMinimiert) {
        fenster->setWindowState(Qt::WindowMinimized);
        return true;
    }
    QRect rechteck = RechteckAusPosition(position, Bildschirm());
    if (rechteck.width() > 0 && rechteck.height() > 0) fenster->resize(rechteck.size());
    if (AufEinemBildschirm(rechteck)) fenster->move(rechteck.topLeft());
    fenster->activateWindow();
    return true;
}

} // namespace

bool HoleIniFenster(FENSTER fenster, const char* schluessel) {
    return Hole(AlsWidget(fenster)->window(), schluessel);
}

bool SchreibeIniFenster(FENSTER fenster, const char* schluessel) {
    return Schreibe(AlsWidget(fenster)->window(), schluessel);
}

bool HoleIniDlg(FENSTER fenster, const char* schluessel) {
    return Hole(AlsWidget(fenster), schluessel);
}

bool SchreibeIniDlg(FENSTER fenster, const char* schluessel) {
    return Schreibe(AlsWidget(fenster), schluessel);
}
