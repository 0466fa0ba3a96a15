#pragma once

#include "tools/ui/werkzeug_dialog.h"

class QCheckBox;
class QListWidget;
class QSpinBox;

// "Transponieren": every note of the chosen voices by an interval of -12 … +12 semitones,
// chosen in the spin button or in the list of interval names, which follow each other; the key
// signatures move along when "Tonart ändern" is checked.
class TRANSPONIEREN_DIALOG : public WERKZEUG_DIALOG {
    Q_OBJECT
public:
    TRANSPONIEREN_DIALOG(std::unique_ptr<AUSGABE> auswahl, QWidget* besitzer);
    QSpinBox* HalbtonFeld() const { return halbtoene; }
    QListWidget* IntervallListe() const { return liste; }
    QCheckBox* TonartFeld() const { return tonart; }

protected:
    bool Uebernimm(AUSGABE& auswahl) override;

private:
    QSpinBox* halbtoene;
    QListWidget* liste;
    QCheckBox* tonart;
};
