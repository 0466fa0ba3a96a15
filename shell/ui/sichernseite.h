#pragma once

#include "platform/ui/einstellungsseite.h"
#include "settings/verzeichnisse.h"

class QCheckBox;
class QSpinBox;

// The save options (tab "~Sichern" of the options notebook): backup copy, automatic saving
// after a number of minutes, and whether to ask before it.
class SICHERNSEITE : public EINSTELLUNGSSEITE {
    Q_OBJECT
public:
    explicit SICHERNSEITE(SICHERN& sichern, QWidget* eltern = nullptr);

    void Speichern() override;
    void Widerrufen() override;
    void Standard() override;

    QCheckBox* sicherungskopie;
    QCheckBox* autoSichern;
    QSpinBox* minuten;
    QCheckBox* bestaetigen;

private:
    void Fuelle(const SICHERN& werte);

    SICHERN& sichern;
};
