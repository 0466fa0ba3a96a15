#pragma once

#include "platform/ui/einstellungsseite.h"
#include "settings/texoptio_records.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

// Options page 16001 "Externer MIDI-Spieler/Sequencer": the program that plays the score from
// a temporary MIDI file and records through the real-time sequencer command. The record is
// written only when the notebook closes.
class RTMIDISEITE : public EINSTELLUNGSSEITE {
    Q_OBJECT
public:
    explicit RTMIDISEITE(PROG_PAR& programm, QWidget* eltern = nullptr);

    void Speichern() override;
    // Program, parameters and session type as stored; the check box keeps its state.
    void Widerrufen() override;
    void Standard() override;

private:
    void Zeige(const PROG_PAR& werte);

    PROG_PAR& programm;
    QLineEdit* name;
    QLineEdit* parameter;
    QCheckBox* typ2;
    QButtonGroup* sitzung;
};
