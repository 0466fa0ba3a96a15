/*
 * Declares the viewer dialog, which edits the caller's ANSEHEN_WERTE in place and exposes its page
 * fields and orientation choice.
 */
#pragma once

#include "typeset/tex.h"
#include "typeset/ui/texdialog.h"

class QLineEdit;

// "Noten Ansehen": first and last page and the orientation for the viewer.
class ANSEHENDIALOG : public TEXDIALOG {
    Q_OBJECT
public:
    ANSEHENDIALOG(QWidget* eltern, AUSGABE& ausgabe, ANSEHEN_WERTE& gemerkt,
                  const PROG_PAR& betrachter);

    QLineEdit* ErsteSeite() const { return ersteSeite; }
    QLineEdit* LetzteSeite() const { return letzteSeite; }
    ORIENTIERUNGSWAHL* Orientierung() const { return orientierung; }

protected:
    void Uebernimm() override;

private:
    // Refers to the caller's remembered values, which must outlive the dialog.
    ANSEHEN_WERTE& gemerkt;
    QLineEdit* ersteSeite;
    QLineEdit* letzteSeite;
    ORIENTIERUNGSWAHL* orientierung;
};
