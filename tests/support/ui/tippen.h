#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// Types `text` into the widget with focus events one character at a time, as a keyboard would;
// unlike QTest::keyClicks it handles characters beyond ASCII.
void Tippe(QWidget* ziel, const QString& text);

// Selects the field's text, deletes it and types `text` in its place.
void Ueberschreibe(QLineEdit* feld, const QString& text);
