#pragma once

#include "platform/ui/einstellungsseite.h"
#include "settings/playini_records.h"

class QCheckBox;
class QSpinBox;

// Options page 7150: the waits of the internal player before the first movement and between
// two movements. The record is written only when the notebook closes.
class PAUSESEITE : public EINSTELLUNGSSEITE {
    Q_OBJECT
public:
    explicit PAUSESEITE(PAUSEABSPIELEN& pausen, QWidget* eltern = nullptr);

    void Speichern() override;
    void Widerrufen() override;
    void Standard() override;

private:
    void Zeige(const PAUSEABSPIELEN& werte);

    PAUSEABSPIELEN& pausen;
    QCheckBox* vorStart;
    QSpinBox* sekundenVorStart;
    QCheckBox* satzpause;
    QSpinBox* sekundenSatzpause;
};

inline void FuellePauseAbspielenDlg(PAUSESEITE* seite) {
    seite->Widerrufen();
}
