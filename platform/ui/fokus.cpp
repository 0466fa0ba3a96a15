/*
 * Walks the owner chain to the first visible window when no visible window is active.
 */
#include "platform/ui/fokus.h"

#include <QApplication>
#include <QWidget>

void GibFokusZurueck(QWidget* besitzer) {
    QWidget* aktiv = QApplication::activeWindow();
    if (aktiv && aktiv->isVisible()) return;
    for (QWidget* w = besitzer; w; w = w->parentWidget()) {
        QWidget* fenster = w->window();
        if (fenster->isVisible()) {
            fenster->raise();
            fenster->activateWindow();
            return;
        }
        // Jumping to the window lets the loop step to its owner, skipping the window's inner
        // widgets.
        w = fenster;
    }
}
