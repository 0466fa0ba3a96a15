#include "tests/support/ui/tippen.h"

#include <QTest>

void Tippe(QWidget* ziel, const QString& text) {
    for (QChar zeichen : text)
        QTest::sendKeyEvent(QTest::Click, ziel, Qt::Key_unknown, QString(zeichen), Qt::NoModifier);
}
