#pragma once

#include <QString>

class QWidget;

// Types `text` into the widget with focus events one character at a time, as a keyboard would;
// unlike QTest::keyClicks it handles characters beyond ASCII.
void Tippe(QWidget* ziel, const QString& text);
