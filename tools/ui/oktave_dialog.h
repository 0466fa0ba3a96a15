#pragma once

#include "tools/ui/werkzeug_dialog.h"

class QSpinBox;

// "Oktave verändern": every note of the chosen voices by -15 … +15 octaves.
class OKTAVE_DIALOG : public WERKZEUG_DIALOG {
    Q_OBJECT
public:
    OKTAVE_DIALOG(std::unique_ptr<AUSGABE> auswahl, QWidget* besitzer);
    QSpinBox* OktavFeld() const { return oktaven; }

protected:
    bool Uebernimm(AUSGABE& auswahl) override;

private:
    QSpinBox* oktaven;
};
