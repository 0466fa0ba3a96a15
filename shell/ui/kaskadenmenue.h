#pragma once

#include <QMenu>

// A menu whose conditional cascades act like the window system's: a plain click (or Enter)
// on the parent item runs the submenu's default entry; the arrow at the item's right edge,
// the right arrow key or resting the pointer on it opens the submenu.
class KASKADENMENUE : public QMenu {
    Q_OBJECT
public:
    using QMenu::QMenu;

    // Makes `untermenue`, a submenu of this menu, a conditional cascade with its default entry.
    void SetzeBedingteKaskade(QMenu* untermenue, QAction* standard);
    // The default entry when `eintrag` is the parent item of a conditional cascade.
    static QAction* StandardEintrag(QAction* eintrag);

protected:
    // An open submenu gets every mouse event, also those meant for its parent item.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    QAction* KaskadeUnterZeiger(const QPoint& position) const;
    static void FuehreStandardAus(QAction* standard);
};
