#pragma once

#include "platform/ui/einstellungsseite.h"
#include "typeset/layout.h"

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSpinBox;

// How the number of staff systems is entered: with a spin button (dialog 6100) or, as on
// systems without one, in a plain number field that corrects what is typed (dialog 6101).
enum class ANZAHLEINGABE { Drehfeld, Zahlenfeld };

// The page "Notensysteme": how the staff systems of a SYSTEME record look.
class SYSTEMESEITE : public EINSTELLUNGSSEITE {
    Q_OBJECT
public:
    explicit SYSTEMESEITE(SYSTEME& systeme, ANZAHLEINGABE eingabe = ANZAHLEINGABE::Drehfeld,
                          QWidget* eltern = nullptr);

    void Speichern() override;
    void Widerrufen() override;
    void Standard() override;

private:
    QGridLayout* BaueAllgemeines(ANZAHLEINGABE eingabe);
    QWidget* NeueAnzahl(ANZAHLEINGABE eingabe);
    QGridLayout* BaueSystemZeilen();
    void Fuelle(const SYSTEME& werte);

    int HoleAnzahl() const;
    void ZeigeAnzahl(int anzahl);
    void AnzahlGetippt(const QString& text);
    // Only the planned systems can be set; the others stay visible but unavailable.
    void SchalteSystemZeilen();
    // A smaller music size allows less shrinking of a system.
    void BegrenzeSystemGroessen();

    SYSTEME& systeme;
    QCheckBox* namenDrucken;
    QSpinBox* einrueckung;
    QSpinBox* anzahlDrehfeld = nullptr;
    QLineEdit* anzahlFeld = nullptr;
    QButtonGroup* groesse;
    QLabel* systemName[MAX_SYSTEME];
    QSpinBox* untersysteme[MAX_SYSTEME];
    QSpinBox* systemGroesse[MAX_SYSTEME];
};

inline void EnableSystemeDlg(SYSTEMESEITE* seite, bool an) {
    seite->SetzeBedienbar(an);
}
