/*
 * Shows a spin box whose integer value is an index into a fixed text list, displaying the entry
 * instead of the number. textFromValue and valueFromText translate between index and text, and
 * validate accepts only exact entries. The size hints add Zusatzbreite so the widest entry fits.
 */
#include "platform/ui/werte_drehfeld.h"

#include <QLineEdit>

#include <algorithm>

WERTE_DREHFELD::WERTE_DREHFELD(const QStringList& werte, QWidget* eltern)
    : QSpinBox(eltern), werte(werte) {
    setRange(0, static_cast<int>(werte.size()) - 1);
    // With wrapping, stepping past the last entry returns to index 0.
    setWrapping(true);
    // Only the arrows choose; typed text could name nothing in the list.
    lineEdit()->setReadOnly(true);
}

QString WERTE_DREHFELD::textFromValue(int wert) const {
    return werte.value(wert);
}

int WERTE_DREHFELD::valueFromText(const QString& text) const {
    // Unknown text gives -1 from indexOf, which is clamped to the first entry.
    return std::max(0, static_cast<int>(werte.indexOf(text)));
}

QValidator::State WERTE_DREHFELD::validate(QString& text, int&) const {
    return werte.contains(text) ? QValidator::Acceptable : QValidator::Invalid;
}

int WERTE_DREHFELD::Zusatzbreite() const {
    QFontMetrics metrik(font());
    int breiteste = 0;
    for (const QString& wert : werte)
        breiteste = std::max(breiteste, metrik.horizontalAdvance(wert));
    int enden = std::max(metrik.horizontalAdvance(werte.value(0)),
                         metrik.horizontalAdvance(werte.value(werte.size() - 1)));
    // Example: widths 30, 50 and 40 give 50 minus max(30, 40), so 10 extra pixels; never negative.
    return std::max(0, breiteste - enden);
}

QSize WERTE_DREHFELD::sizeHint() const {
    return QSpinBox::sizeHint() + QSize(Zusatzbreite(), 0);
}

QSize WERTE_DREHFELD::minimumSizeHint() const {
    return QSpinBox::minimumSizeHint() + QSize(Zusatzbreite(), 0);
}
