/*
 * Adds conditional cascades to QMenu. SetzeBedingteKaskade stores a submenu's default entry as a
 * property on its parent item and installs this menu as an event filter on the submenu. Clicks and
 * Enter on such a parent item run the default entry through FuehreStandardAus, which first closes
 * the open pop-ups. They are caught by this menu's own handlers, or by the filter while the
 * submenu is open and grabs the mouse. Clicks in the arrow strip at the item's edge go on to
 * QMenu, which opens the submenu.
 */
#include "shell/ui/kaskadenmenue.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
// Dynamic property on the submenu's menuAction holding the default QAction, or null.
constexpr const char* standardEigenschaft = "melvoraStandardEintrag";
// Width of the arrow strip. Example: an item with right() 199 in a left-to-right layout treats
// clicks at x 175 or more as the arrow.
constexpr int pfeilBreite = 24;
} // namespace

void KASKADENMENUE::SetzeBedingteKaskade(QMenu* untermenue, QAction* standard) {
    untermenue->setDefaultAction(standard);
    // The style draws the default entry bold but, when it shows a key after a tab, measures
    // it in the menu's normal font and cuts its text ("Interner…thesizer"): measured bold, it
    // fits.
    if (standard) {
        QFont fett = untermenue->font();
        fett.setBold(true);
        standard->setFont(fett);
    }
    // Stored even when standard is null; StandardEintrag then gives null and the item acts as an
    // ordinary submenu.
    untermenue->menuAction()->setProperty(standardEigenschaft, QVariant::fromValue(standard));
    // Removing first leaves a single installation of the filter, however often the cascade is set
    // again, as SetzeGeraete does.
    untermenue->removeEventFilter(this);
    untermenue->installEventFilter(this);
}

bool KASKADENMENUE::eventFilter(QObject* objekt, QEvent* ereignis) {
    auto* untermenue = qobject_cast<QMenu*>(objekt);
    // Events of a submenu whose parent menu is hidden pass through untouched.
    if (!untermenue || !isVisible()) return QMenu::eventFilter(objekt, ereignis);
    switch (ereignis->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        auto* maus = static_cast<QMouseEvent*>(ereignis);
        // Global coordinates are mapped into this menu so the parent item under the pointer can be
        // found; a click on the arrow strip yields null.
        QAction* eintrag = KaskadeUnterZeiger(mapFromGlobal(maus->globalPosition().toPoint()));
        // Other buttons, and clicks not on this submenu's own parent item, go on to QMenu.
        if (maus->button() != Qt::LeftButton || eintrag != untermenue->menuAction()) break;
        if (ereignis->type() == QEvent::MouseButtonRelease && eintrag->isEnabled())
            FuehreStandardAus(StandardEintrag(eintrag));
        // The press is swallowed as well, so the submenu neither closes nor acts on it; only the
        // release runs the default.
        return true;
    }
    case QEvent::KeyPress: {
        // Opened by resting the pointer on its parent, the submenu has no entry chosen yet:
        // Enter still means the parent item.
        int taste = static_cast<QKeyEvent*>(ereignis)->key();
        bool enter = taste == Qt::Key_Return || taste == Qt::Key_Enter;
        // A null activeAction means no entry in the submenu is highlighted yet.
        if (enter && !untermenue->activeAction() && untermenue->menuAction()->isEnabled()) {
            FuehreStandardAus(StandardEintrag(untermenue->menuAction()));
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QMenu::eventFilter(objekt, ereignis);
}

QAction* KASKADENMENUE::StandardEintrag(QAction* eintrag) {
    if (!eintrag || !eintrag->menu()) return nullptr;
    return eintrag->property(standardEigenschaft).value<QAction*>();
}

QAction* KASKADENMENUE::KaskadeUnterZeiger(const QPoint& position) const {
    QAction* eintrag = actionAt(position);
    // Only parent items of conditional cascades with a default entry count.
    if (!StandardEintrag(eintrag)) return nullptr;
    QRect feld = actionGeometry(eintrag);
    bool aufPfeil = layoutDirection() == Qt::LeftToRight
                        ? position.x() >= feld.right() - pfeilBreite
                        : position.x() <= feld.left() + pfeilBreite;
    return aufPfeil ? nullptr : eintrag;
}

// The command runs after every menu has closed, as it would from an ordinary item.
void KASKADENMENUE::FuehreStandardAus(QAction* standard) {
    // Closes the topmost pop-up again and again; 16 bounds the loop should a pop-up stay active
    // after closing.
    for (int i = 0; i < 16 && QApplication::activePopupWidget(); ++i)
        QApplication::activePopupWidget()->close();
    // The default entry itself may be disabled even when its parent item is not.
    if (standard->isEnabled()) standard->trigger();
}

void KASKADENMENUE::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::LeftButton &&
        KaskadeUnterZeiger(ereignis->position().toPoint())) {
        // Accepting the press keeps QMenu from opening the submenu on it.
        ereignis->accept();
        return;
    }
    QMenu::mousePressEvent(ereignis);
}

void KASKADENMENUE::mouseReleaseEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::LeftButton) {
        if (QAction* eintrag = KaskadeUnterZeiger(ereignis->position().toPoint())) {
            ereignis->accept();
            if (eintrag->isEnabled()) FuehreStandardAus(StandardEintrag(eintrag));
            return;
        }
    }
    QMenu::mouseReleaseEvent(ereignis);
}

void KASKADENMENUE::keyPressEvent(QKeyEvent* ereignis) {
    bool enter = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter;
    // Enter on a highlighted cascade parent runs the default entry, or does nothing when the
    // parent is disabled. Other keys, the right arrow among them, go to QMenu.
    if (QAction* standard = StandardEintrag(activeAction()); enter && standard) {
        if (activeAction()->isEnabled()) FuehreStandardAus(standard);
        return;
    }
    QMenu::keyPressEvent(ereignis);
}
