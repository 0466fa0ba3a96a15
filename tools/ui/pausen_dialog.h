#pragma once

#include "settings/midiimport_record.h"

#include <QDialog>

class NOTENWERTE_SEITE;

// "Pausen ausrechnen": the allowed rest values, on the note value page; "~Ok" stores the boxes
// into the record it was given.
class PAUSEN_DIALOG : public QDialog {
    Q_OBJECT
public:
    PAUSEN_DIALOG(MIDIIMPORT& werte, QWidget* besitzer);
    NOTENWERTE_SEITE* Seite() const { return seite; }

signals:
    void HilfeAngefordert(int panel);

private:
    NOTENWERTE_SEITE* seite;
};
