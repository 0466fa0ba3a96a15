#pragma once

#include "typeset/tex.h"
#include "typeset/ui/texdialog.h"

class QCheckBox;
class QRadioButton;

// "MusiXTeX Erzeugen": score or individual parts, uniform staff sizes, appending, and the
// base path of the file. Confirming puts the choices into the request.
class ERZEUGENDIALOG : public TEXDIALOG {
    Q_OBJECT
public:
    ERZEUGENDIALOG(QWidget* eltern, AUSGABE& ausgabe, ERZEUGEN_WERTE& gemerkt);

    QRadioButton* Partitur() const { return partitur; }
    QRadioButton* Einzelstimmen() const { return einzelstimmen; }
    QCheckBox* Einheitlich() const { return einheitlich; }
    QCheckBox* Anhaengen() const { return anhaengen; }

protected:
    void Uebernimm() override;

private:
    ERZEUGEN_WERTE& gemerkt;
    QRadioButton* partitur;
    QRadioButton* einzelstimmen;
    QCheckBox* einheitlich;
    QCheckBox* anhaengen;
};
