/*
 * Types one key click per character, carrying the character as the event's text, and overwrites a
 * field by select-all, then Backspace.
 */
#include "tests/support/ui/tippen.h"

#include <QLineEdit>
#include <QTest>

void Tippe(QWidget* ziel, const QString& text) {
    for (QChar zeichen : text)
        QTest::sendKeyEvent(QTest::Click, ziel, Qt::Key_unknown, QString(zeichen), Qt::NoModifier);
}

void Ueberschreibe(QLineEdit* feld, const QString& text) {
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_Backspace);
    Tippe(feld, text);
}
