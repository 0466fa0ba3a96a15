#pragma once

#include "platform/ui/einstellungsseite.h"
#include "settings/midiimport_record.h"

class DYNAMIKSEITE;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

// The first page of the MIDI import options: what to take from the file (dynamics, key, meter,
// tempo) and the key, meter and tempo to use where the file gives none.
class MIDIIMPORT_SEITE : public EINSTELLUNGSSEITE {
    Q_OBJECT
public:
    explicit MIDIIMPORT_SEITE(MIDIIMPORT& record, QWidget* eltern = nullptr);

    void Fuelle(const MIDIIMPORT& werte);
    // In the import notebook the dynamics page is only usable while dynamics come from the file.
    void SetzeDynamikSeite(DYNAMIKSEITE* seite);

    void Speichern() override;
    void Widerrufen() override;
    void Standard() override;

private:
    void PruefeZaehler();
    void StelleDynamikSeite();

    MIDIIMPORT& record;
    DYNAMIKSEITE* dynamikSeite = nullptr;
    QCheckBox* dynamik;
    QCheckBox* tonart;
    QComboBox* vorzeichen;
    QComboBox* modus;
    QCheckBox* taktart;
    QLineEdit* zaehler;
    QComboBox* nenner;
    QCheckBox* tempo;
    QComboBox* tempoLaenge;
    QSpinBox* geschwindigkeit;
};
