/*
 * Builds the dialog that sets how MusiXTeX output is produced: a score or individual parts,
 * uniform staff sizes, and appending to an existing file. The constructor starts the controls from
 * the remembered values in gemerkt, then locks any choice the request already fixes. Uebernimm
 * writes the controls back into gemerkt first and then copies them into the request, so the next
 * dialog opens with this choice.
 */
#include "typeset/ui/erzeugendialog.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QVBoxLayout>

ERZEUGENDIALOG::ERZEUGENDIALOG(QWidget* eltern, AUSGABE& ausgabe, ERZEUGEN_WERTE& gemerkt)
    : TEXDIALOG(eltern, ausgabe, "MusiXTeX Erzeugen", "&Erzeugen", 10000), gemerkt(gemerkt) {
    auto* art = new QGroupBox("Ausgabe", this);
    auto* artSpalte = new QVBoxLayout(art);
    partitur = new QRadioButton("Partitur ausgeben", art);
    einzelstimmen = new QRadioButton("Einzelstimmen ausgeben", art);
    artSpalte->addWidget(partitur);
    artSpalte->addWidget(einzelstimmen);
    einheitlich = new QCheckBox("Größe der Systeme einheitlich halten", this);
    anhaengen = new QCheckBox("An vorhandene Datei anhängen", this);

    (gemerkt.partitur ? partitur : einzelstimmen)->setChecked(true);
    einheitlich->setChecked(gemerkt.einheitlich);
    anhaengen->setChecked(gemerkt.anhaengen);
    // a request that comes with its kind of output is a score
    if (ausgabe.ausgabeArt != 0) {
        partitur->setChecked(true);
        art->setEnabled(false);
    }
    // a file of its own is written anew
    if (!ausgabe.name.empty()) {
        anhaengen->setChecked(false);
        anhaengen->setEnabled(false);
    }

    FuegeHinzu(art);
    FuegeHinzu(einheitlich);
    FuegeHinzu(anhaengen);
    LegeDateiFeldAn("Dateiname:", 259);
}

void ERZEUGENDIALOG::Uebernimm() {
    gemerkt = {partitur->isChecked(), einheitlich->isChecked(), anhaengen->isChecked()};
    // The request codes a score as 1 and individual parts as 0.
    ausgabe.ausgabeArt = gemerkt.partitur ? 1 : 0;
    ausgabe.einheitlich = gemerkt.einheitlich;
    ausgabe.anhaengen = gemerkt.anhaengen;
}
