#pragma once

#include "platform/ui/einstellungsseite.h"
#include "settings/midiimport_record.h"

class QButtonGroup;

// The position page of the MIDI import ("Zulässige Positionsnenner:"): the finest grid for
// entry positions, one radio button per plain denominator 1 … 128 and one per triplet
// denominator 3 … 192 or "keine".
class POSITIONEN_SEITE : public EINSTELLUNGSSEITE {
    Q_OBJECT
public:
    explicit POSITIONEN_SEITE(MIDIIMPORT& record, QWidget* eltern = nullptr);

    void Fuelle(const MIDIIMPORT& werte);

    void Speichern() override;
    void Widerrufen() override;
    void Standard() override;

private:
    MIDIIMPORT& record;
    QButtonGroup* noten;
    QButtonGroup* triolen;
};
