/*
 * Declares the print dialog, which edits the caller's DRUCKEN_WERTE in place and exposes its
 * controls through accessors. It keeps the abilities of both printer programs, so switching
 * printers needs no second look at the profiles.
 */
#pragma once

#include "typeset/tex.h"
#include "typeset/ui/texdialog.h"

#include <array>

class QLineEdit;
class QRadioButton;

// "Noten Drucken": copies, pages, even or odd pages, the printer and the orientation. What
// the chosen printer's program cannot do is disabled.
class DRUCKENDIALOG : public TEXDIALOG {
    Q_OBJECT
public:
    DRUCKENDIALOG(QWidget* eltern, AUSGABE& ausgabe, DRUCKEN_WERTE& gemerkt,
                  const PROG_PAR& drucker1, const PROG_PAR& drucker2);

    QLineEdit* Exemplare() const { return exemplare; }
    QLineEdit* ErsteSeite() const { return ersteSeite; }
    QLineEdit* LetzteSeite() const { return letzteSeite; }
    QRadioButton* Seiten(SEITENWAHL wahl) const { return seiten[static_cast<int>(wahl)]; }
    // Takes printer number 1 or 2, which maps to array index 0 or 1.
    QRadioButton* Drucker(int nummer) const { return drucker[nummer - 1]; }
    ORIENTIERUNGSWAHL* Orientierung() const { return orientierung; }

protected:
    void Uebernimm() override;

private:
    // Connected to both printer buttons; it enables or disables controls by the checked printer's
    // abilities.
    void DruckerGewaehlt();

    // Refers to the caller's remembered values, which must outlive the dialog.
    DRUCKEN_WERTE& gemerkt;
    std::array<DVIFAEHIGKEITEN, 2> faehigkeiten;
    QLineEdit* exemplare;
    QLineEdit* ersteSeite;
    QLineEdit* letzteSeite;
    std::array<QRadioButton*, 3> seiten;
    std::array<QRadioButton*, 2> drucker;
    ORIENTIERUNGSWAHL* orientierung;
};
