#pragma once

#include "typeset/tex.h"
#include "typeset/ui/texdialog.h"

#include <utility>
#include <vector>

class QLineEdit;
class QRadioButton;

// "Noten in Graphikdatei exportieren": one page, orientation, free options, the graphic
// file and its type — the types the graphic-export program can write.
class GRAPHIKDIALOG : public TEXDIALOG {
    Q_OBJECT
public:
    GRAPHIKDIALOG(QWidget* eltern, AUSGABE& ausgabe, GRAPHIK_WERTE& gemerkt,
                  const PROG_PAR& graphik);

    QLineEdit* Seite() const { return seite; }
    QLineEdit* Optionen() const { return optionen; }
    QLineEdit* GraphikDatei() const { return graphikDatei; }
    ORIENTIERUNGSWAHL* Orientierung() const { return orientierung; }
    // The file type buttons, in the order offered.
    const std::vector<std::pair<GRAPHIKTYP, QRadioButton*>>& Typen() const { return typen; }

protected:
    void Uebernimm() override;

private:
    GRAPHIK_WERTE& gemerkt;
    QLineEdit* seite;
    QLineEdit* optionen;
    QLineEdit* graphikDatei;
    ORIENTIERUNGSWAHL* orientierung;
    std::vector<std::pair<GRAPHIKTYP, QRadioButton*>> typen;
};
