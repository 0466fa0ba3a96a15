#pragma once

#include "model/ausgabe.h"
#include "typeset/dvioptionen.h"

#include <QDialog>
#include <QGroupBox>

#include <array>
#include <functional>
#include <string>

class QFormLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// The eight orientation buttons; those the program cannot do are disabled.
class ORIENTIERUNGSWAHL : public QGroupBox {
    Q_OBJECT
public:
    explicit ORIENTIERUNGSWAHL(QWidget* eltern);
    void SetzeMoeglich(const std::array<bool, anzahlOrientierungen>& moeglich);
    void SetzeWert(int orientierung);
    int Wert() const;
    QRadioButton* Knopf(int orientierung) const { return knoepfe[orientierung]; }

private:
    std::array<QRadioButton*, anzahlOrientierungen> knoepfe;
};

// What the dialogs of the typesetting commands share: the output request, a form for the
// dialog's own fields, groups below it, then the field with the base path and the buttons —
// the confirming one, "~Abbruch" and "~Hilfe". Confirming stores an edited base path in the
// score.
class TEXDIALOG : public QDialog {
    Q_OBJECT
public:
    TEXDIALOG(QWidget* eltern, AUSGABE& ausgabe, const QString& titel, const QString& bestaetigen,
              int hilfePanel);

    QLineEdit* DateiFeld() const { return dateiFeld; }
    QPushButton* BestaetigenKnopf() const { return bestaetigenKnopf; }
    // The base path to work on: the request's own name, else the score's.
    std::string Basis() const;

    void accept() override;

protected:
    QFormLayout* Formular() const { return formular; }
    // The form at the bottom that holds the file field.
    QFormLayout* DateiFormular() const { return dateiFormular; }
    // Puts a group of controls below the form.
    void FuegeHinzu(QWidget* gruppe);
    // Adds the file field; it can be edited only when the request has no name of its own.
    void LegeDateiFeldAn(const QString& beschriftung, int laenge);
    // A field for a page number or a count of at most `stellen` digits, empty for 0.
    QLineEdit* Zahlenfeld(int stellen, int wert);
    // Stores the dialog's choices as remembered values; called on confirmation.
    virtual void Uebernimm() = 0;

    AUSGABE& ausgabe;

private:
    QVBoxLayout* spalte;
    QFormLayout* formular;
    QFormLayout* dateiFormular;
    QLineEdit* dateiFeld = nullptr;
    QPushButton* bestaetigenKnopf;
};

// The number in a field; 0 when it is empty.
int ZahlAus(const QLineEdit* feld);
