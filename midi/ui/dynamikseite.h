#pragma once

#include "platform/ui/einstellungsseite.h"
#include "settings/dynamik.h"

class QSlider;

// The dynamics page: key velocities of the eight dynamics marks and the steps of crescendo and
// decrescendo. The record is written only when the notebook closes.
class DYNAMIKSEITE : public EINSTELLUNGSSEITE {
    Q_OBJECT
public:
    explicit DYNAMIKSEITE(DYNAMIK& dynamik, QWidget* eltern = nullptr);

    void Speichern() override;
    void Widerrufen() override;
    void Standard() override;

    // The crescendo and decrescendo steps only mean something where a score is played; the
    // MIDI import's notebook keeps them unavailable.
    void SetzeBedienbar(bool an, bool crescendoAn);
    using EINSTELLUNGSSEITE::SetzeBedienbar;

private:
    void Zeige(const DYNAMIK& werte);

    DYNAMIK& dynamik;
    QSlider* stufe[8];
    QSlider* crescendo;
    QSlider* decrescendo;
};

inline void EnableDynamikDlg(DYNAMIKSEITE* seite, bool an, bool crescendoAn) {
    seite->SetzeBedienbar(an, crescendoAn);
}
