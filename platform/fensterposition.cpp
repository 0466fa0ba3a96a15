/*
 * Converts between a top-down Qt rectangle and the record, which counts from the lower left corner
 * of the screen area.
 */
#include "platform/fensterposition.h"

FENSTERPOSITION PositionAusRechteck(const QRect& fenster, const QRect& bildschirm, bool maximiert,
                                    bool minimiert) {
    FENSTERPOSITION position{};
    position.flags = (maximiert ? fensterMaximiert : 0u) | (minimiert ? fensterMinimiert : 0u);
    position.hoehe = fenster.height();
    position.breite = fenster.width();
    position.x = fenster.x() - bildschirm.x();
    // Screen y 0 with height 1000 and a window at y 100 with height 300: the window's bottom edge
    // is at 400, so the record's y is 1000 - 400 = 600.
    position.y = bildschirm.y() + bildschirm.height() - (fenster.y() + fenster.height());
    return position;
}

QRect RechteckAusPosition(const FENSTERPOSITION& position, const QRect& bildschirm) {
    // The inverse: 0 + 1000 - 600 - 300 = 100, the window's top again.
    int oben = bildschirm.y() + bildschirm.height() - position.y - position.hoehe;
    return QRect(bildschirm.x() + position.x, oben, position.breite, position.hoehe);
}
