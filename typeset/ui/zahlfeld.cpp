/*
 * Creates whole-number entry fields, sized to the width of their digits, and converts their text
 * to and from int32_t.
 */
#include "typeset/ui/zahlfeld.h"

#include "typeset/layout.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

QLineEdit* NeuesZahlfeld(QWidget* eltern, const QString& name) {
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(name);
    feld->setMaxLength(ZAHLFELD_LAENGE);
    // An optional leading minus, then digits; text such as "" or "-" alone passes the validator
    // and can reach LeseZahl.
    feld->setValidator(new QRegularExpressionValidator(QRegularExpression("-?[0-9]*"), feld));
    feld->setAlignment(Qt::AlignRight);
    // One character wider than the length limit.
    feld->setFixedWidth(FeldBreite(feld, ZAHLFELD_LAENGE + 1));
    return feld;
}

void ZeigeZahl(QLineEdit* feld, int32_t wert) {
    feld->setText(QString::number(wert));
}

int32_t LeseZahl(const QLineEdit* feld) {
    return LeseGanzzahl(feld->text().toStdString());
}

int FeldBreite(const QLineEdit* feld, int zeichen) {
    const QMargins rand = feld->textMargins() + feld->contentsMargins();
    // The width of `zeichen` zeros, plus the left and right text and contents margins, plus 12
    // pixels.
    return feld->fontMetrics().horizontalAdvance(QString(zeichen, '0')) + rand.left() +
           rand.right() + 12;
}
