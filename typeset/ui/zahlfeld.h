#pragma once

#include <QString>

#include <cstdint>

class QLineEdit;
class QWidget;

// An entry field for a whole number of up to five characters (a minus sign counts), wide
// enough for them; letters cannot be typed into it.
QLineEdit* NeuesZahlfeld(QWidget* eltern, const QString& name);
void ZeigeZahl(QLineEdit* feld, int32_t wert);
int32_t LeseZahl(const QLineEdit* feld);

// Width of an entry field that shows `zeichen` characters.
int FeldBreite(const QLineEdit* feld, int zeichen);
