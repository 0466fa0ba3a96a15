/*
 * Adds Undo and Redo commands to an editor window and runs them on the score. Both actions call
 * VerlaufSchritt on the score the callback returns at the moment they fire, which first takes over
 * lyrics still being edited, steps the score's history, beeps when nothing was done, and makes
 * every open editor reread the score. With a menu, the items are greyed out only while it is open;
 * without one, a filter on the window's text fields lets each field keep the keys while it can
 * still undo or redo its own typing.
 */
#include "editors/ui/verlauf_befehle.h"

#include "editors/ui/graphikedit.h"
#include "editors/ui/liedtext_editor.h"
#include "editors/ui/textedit.h"
#include "editors/ui/textedit_seite.h"
#include "model/mvf.h"
#include "platform/ui/qt_fenster.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace {

LIEDTEXTEDITOR* OffenerLiedtextEditor(const MVF& partitur) {
    return qobject_cast<LIEDTEXTEDITOR*>(AlsWidget(partitur.liedtextEditor));
}

void ZeigeInDenEditoren(MVF& partitur) {
    if (TEXTEDIT* text = OffenerTextEditor(partitur)) text->Seite()->LiesNeu();
    // The graphic editor redraws starting from the first voice it currently shows.
    if (GRAPHIKEDITOR* graphik = OffenerGraphikEditor(partitur))
        graphik->ZeigeStimme(static_cast<uint8_t>(graphik->Anzeige().ersteStimme));
    if (LIEDTEXTEDITOR* lied = OffenerLiedtextEditor(partitur)) lied->LiesNeu();
}

// Without a menu the action goes onto the window itself, so its shortcuts still work there.
QAction* Befehl(QWidget* fenster, QMenu* menue, const QString& text,
                const QList<QKeySequence>& tasten) {
    auto* aktion = new QAction(text, fenster);
    aktion->setShortcuts(tasten);
    if (menue)
        menue->addAction(aktion);
    else
        fenster->addAction(aktion);
    return aktion;
}

// A text field keeps Ctrl+Z for its own typing; once it has nothing left to take back, the
// keys reach the score's history.
class FELDVERLAUF : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        // ShortcutOverride decides whether the focused field takes the keys itself or lets the
        // window's shortcut fire.
        if (ereignis->type() != QEvent::ShortcutOverride) return false;
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        const bool zurueck = taste->matches(QKeySequence::Undo);
        const bool vor = taste->matches(QKeySequence::Redo) ||
                         taste->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y);
        if (!zurueck && !vor) return false;
        // A field that can still undo or redo keeps the keys; otherwise the event is ignored and
        // swallowed, so the field never accepts it and the window's action fires.
        if (FeldKann(objekt, zurueck)) return false;
        ereignis->ignore();
        return true;
    }

private:
    // Read-only fields and widgets of any other type never claim the keys.
    static bool FeldKann(QObject* objekt, bool zurueck) {
        if (auto* zeile = qobject_cast<QLineEdit*>(objekt))
            return !zeile->isReadOnly() &&
                   (zurueck ? zeile->isUndoAvailable() : zeile->isRedoAvailable());
        if (auto* feld = qobject_cast<QPlainTextEdit*>(objekt))
            return !feld->isReadOnly() && (zurueck ? feld->document()->isUndoAvailable()
                                                   : feld->document()->isRedoAvailable());
        return false;
    }
};

void LeiteFelderWeiter(QWidget* fenster) {
    auto* filter = new FELDVERLAUF(fenster);
    for (QLineEdit* zeile : fenster->findChildren<QLineEdit*>()) zeile->installEventFilter(filter);
    for (QPlainTextEdit* feld : fenster->findChildren<QPlainTextEdit*>())
        feld->installEventFilter(filter);
}

} // namespace

bool VerlaufSchritt(MVF& partitur, bool rueckgaengig) {
    // The lyrics editor's pending text is taken over before the history moves.
    if (LIEDTEXTEDITOR* lied = OffenerLiedtextEditor(partitur)) lied->Uebernehmen();
    const bool getan = rueckgaengig ? partitur.Rueckgaengig() : partitur.Wiederherstellen();
    // When there is nothing to undo or redo, only a beep follows and no editor is refreshed.
    if (!getan) {
        QApplication::beep();
        return false;
    }
    ZeigeInDenEditoren(partitur);
    return true;
}

void FuegeVerlaufBefehleHinzu(QWidget* fenster, QMenu* menue, std::function<MVF*()> partitur) {
    QAction* zurueck =
        Befehl(fenster, menue, QStringLiteral("&Rückgängig"), {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QAction* vor = Befehl(
        fenster, menue, QStringLiteral("&Wiederherstellen"),
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // The callback is asked on each trigger; with no score the action does nothing.
    QObject::connect(zurueck, &QAction::triggered, fenster, [partitur] {
        if (MVF* p = partitur()) VerlaufSchritt(*p, true);
    });
    QObject::connect(vor, &QAction::triggered, fenster, [partitur] {
        if (MVF* p = partitur()) VerlaufSchritt(*p, false);
    });
    // Only fields existing now get the filter; one filter object, owned by the window, serves them
    // all.
    if (!menue) return LeiteFelderWeiter(fenster);
    // Greyed out only while the menu is open: a disabled item would swallow its shortcut too.
    QObject::connect(menue, &QMenu::aboutToShow, fenster, [zurueck, vor, partitur] {
        MVF* p = partitur();
        zurueck->setEnabled(p && p->KannRueckgaengig());
        vor->setEnabled(p && p->KannWiederherstellen());
    });
    // Re-enabled on hide, so the shortcuts work again whatever the menu showed.
    QObject::connect(menue, &QMenu::aboutToHide, fenster, [zurueck, vor] {
        zurueck->setEnabled(true);
        vor->setEnabled(true);
    });
}
