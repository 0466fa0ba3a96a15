/*
 * Catches F1 for the whole application through one event filter and shows help for the widget that
 * has the focus. SetzeHilfePanel stores the property that the outward walk reads first.
 * FangeHilfetaste replaces any earlier filter.
 */
#include "platform/ui/hilfetaste.h"

#include "platform/hilfe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

constexpr const char* panelEigenschaft = "hilfePanel";

// Null both when no usable button reads "Hilfe" and when two or more do, since the choice would
// then be unclear; the mnemonic '&' is ignored, so "&Hilfe" counts.
QAbstractButton* EinzigerHilfeKnopf(QWidget* bereich) {
    QAbstractButton* gefunden = nullptr;
    for (QAbstractButton* knopf : bereich->findChildren<QAbstractButton*>()) {
        if (!knopf->isVisible() || !knopf->isEnabled()) continue;
        if (QString(knopf->text()).remove('&') != QStringLiteral("Hilfe")) continue;
        if (gefunden) return nullptr;
        gefunden = knopf;
    }
    return gefunden;
}

// From the focus outwards: the page the user works on decides before the window around it, and
// a window without help of its own (a toolbar, a message) shows that of the window it belongs to.
bool ZeigeHilfeZu(QWidget* fokus) {
    for (QWidget* w = fokus; w; w = w->parentWidget()) {
        if (QVariant panel = w->property(panelEigenschaft); panel.isValid())
            return HilfeMsg(HILFEMSG::Panel, panel.toInt());
        // A button is only sought after this widget names no panel itself.
        if (QAbstractButton* knopf = EinzigerHilfeKnopf(w)) {
            knopf->click();
            return true;
        }
    }
    return false;
}

class HILFETASTE : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        // Only a plain F1 is handled; every other event passes through.
        if (ereignis->type() != QEvent::KeyPress) return false;
        auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->key() != Qt::Key_F1 || taste->modifiers() != Qt::NoModifier) return false;
        QWidget* fokus = qobject_cast<QWidget*>(objekt);
        // The event's receiver may be no widget, so the focus widget, then the active window stand
        // in.
        if (!fokus) fokus = QApplication::focusWidget();
        if (!fokus) fokus = QApplication::activeWindow();
        if (!fokus || !ZeigeHilfeZu(fokus)) HilfeMsg(HILFEMSG::Index);
        // Plain F1 is always consumed, also when only the index is shown, so no widget gets it.
        return true;
    }
};

QPointer<HILFETASTE> hilfetaste;

} // namespace

void SetzeHilfePanel(QWidget* fenster, int panel) {
    fenster->setProperty(panelEigenschaft, panel);
}

void FangeHilfetaste(QObject* anwendung) {
    // QPointer turns null once the filter is destroyed, so this delete is a no-op when there is
    // none; the old filter goes before a new one is installed.
    delete hilfetaste;
    if (!anwendung) return;
    hilfetaste = new HILFETASTE(anwendung);
    anwendung->installEventFilter(hilfetaste);
}
