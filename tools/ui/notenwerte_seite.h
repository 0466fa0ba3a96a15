#pragma once

#include "platform/ui/einstellungsseite.h"
#include "settings/midiimport_record.h"

#include <array>

class QCheckBox;

// The note value page of the MIDI import ("Zulässige Notenwerte:") and, for the rest
// computation and its options, of the allowed rests ("Zulässige Pausen:"): a grid of check
// boxes for the plain values 1/1 … 1/64, their triplets, and single and double dots, kept in
// the four value bytes of a MIDIIMPORT record. Whole notes are always allowed on the notes
// page; the rest pages let them be switched off.
class NOTENWERTE_SEITE : public EINSTELLUNGSSEITE {
    Q_OBJECT
public:
    enum class ART { Noten, Pausen };
    NOTENWERTE_SEITE(MIDIIMPORT& record, ART art, QWidget* eltern = nullptr);

    // Sets the boxes from a record, or checks all of them.
    void Fuelle(const MIDIIMPORT& werte, bool alle = false);

    void Speichern() override;
    void Widerrufen() override;
    void Standard() override;

    // The box of a column (0 plain, 1 triplets, 2 dotted, 3 double-dotted) and row k for 1/2^k;
    // null where the grid has none.
    QCheckBox* Kaestchen(int spalte, int k) const;

private:
    MIDIIMPORT& record;
    const ART art;
    std::array<std::array<QCheckBox*, 7>, 4> kaestchen{};
};
