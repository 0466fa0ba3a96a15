#pragma once

#include "tools/ui/werkzeug_dialog.h"

class QRadioButton;
class WERTE_DREHFELD;

// "Teilen einer Stimme": the notes of the first chosen voice above or below a pitch go to the
// clipboard as a voice block of their own; the voice keeps the others.
class TEILEN_DIALOG : public WERKZEUG_DIALOG {
    Q_OBJECT
public:
    TEILEN_DIALOG(std::unique_ptr<AUSGABE> auswahl, QWidget* besitzer);
    WERTE_DREHFELD* TonFeld() const { return ton; }
    QRadioButton* HoehereFeld() const { return hoehere; }
    QRadioButton* TiefereFeld() const { return tiefere; }

protected:
    bool Uebernimm(AUSGABE& auswahl) override;

private:
    WERTE_DREHFELD* ton;
    QRadioButton* hoehere;
    QRadioButton* tiefere;
};
