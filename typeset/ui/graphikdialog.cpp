/*
 * Builds the dialog that exports one page of the typeset notes to a graphic file. The constructor
 * fills the page, options, TeX file and graphic file fields from the remembered values. It offers
 * only the file types and orientations that the configured graphic program can produce. Uebernimm
 * itself writes only into gemerkt: the page, the orientation, the checked type, the options and
 * the graphic file name.
 */
#include "typeset/ui/graphikdialog.h"

#include "platform/textfeld.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

GRAPHIKDIALOG::GRAPHIKDIALOG(QWidget* eltern, AUSGABE& ausgabe, GRAPHIK_WERTE& gemerkt,
                             const PROG_PAR& graphik)
    : TEXDIALOG(eltern, ausgabe, "Noten in Graphikdatei exportieren", "&Graphik Export", 10200),
      gemerkt(gemerkt) {
    const DVIWERKZEUG werkzeug = HoleDviWerkzeug(graphik);
    // The graphic file name starts from Basis() only the first time the dialog opens. After that
    // the flag keeps the name the user last confirmed.
    if (!gemerkt.graphikDateiGesetzt) {
        gemerkt.graphikDatei = Basis();
        gemerkt.graphikDateiGesetzt = true;
    }

    seite = Zahlenfeld(4, gemerkt.seite);
    Formular()->addRow("Seite:", seite);
    auto* programm = new QLabel(QString::fromStdString(HoleTextfeld(graphik.bezeichnung)), this);
    programm->setToolTip("Das Graphikprogramm der Standardeinstellungen; eine PDF-Datei schreibt "
                         "pdfTeX (Profil „TeX Live - PDF (schnell)“) oder dvipdfmx.");
    Formular()->addRow("Graphikprogramm:", programm);
    optionen = new QLineEdit(QString::fromStdString(gemerkt.optionen), this);
    optionen->setMaxLength(200);
    Formular()->addRow("Optionen:", optionen);
    LegeDateiFeldAn("TeX-Datei:", 255);
    graphikDatei = new QLineEdit(QString::fromStdString(gemerkt.graphikDatei), this);
    graphikDatei->setMaxLength(255);
    DateiFormular()->addRow("Graphik-D.", graphikDatei);
    // Room for a real path and a line of options, not just for a short name.
    for (QLineEdit* feld : {optionen, DateiFeld(), graphikDatei})
        feld->setMinimumWidth(feld->fontMetrics().averageCharWidth() * 64);

    auto* typGruppe = new QGroupBox("Dateityp", this);
    auto* typSpalte = new QVBoxLayout(typGruppe);
    const GRAPHIKTYP gewaehlt = WaehleGraphikTyp(graphik, gemerkt.typ);
    for (GRAPHIKTYP typ : AngeboteneGraphikTypen(graphik)) {
        auto* knopf = new QRadioButton(QString::fromUtf8(GraphikTypName(typ)), typGruppe);
        knopf->setChecked(typ == gewaehlt);
        typSpalte->addWidget(knopf);
        typen.emplace_back(typ, knopf);
    }

    orientierung = new ORIENTIERUNGSWAHL(this);
    // The orientations come from the DVI tool that was derived once from the graphic program's
    // record at the top of the constructor.
    orientierung->SetzeMoeglich(HoleDviFaehigkeiten(werkzeug).orientierungen);
    orientierung->SetzeWert(gemerkt.orientierung);
    FuegeHinzu(orientierung);
    FuegeHinzu(typGruppe);
}

void GRAPHIKDIALOG::Uebernimm() {
    gemerkt.seite = ZahlAus(seite);
    gemerkt.orientierung = orientierung->Wert();
    // All buttons share typGruppe, so at most one is checked. When none is, gemerkt.typ keeps its
    // previous value.
    for (const auto& [typ, knopf] : typen)
        if (knopf->isChecked()) gemerkt.typ = typ;
    gemerkt.optionen = optionen->text().toStdString();
    gemerkt.graphikDatei = graphikDatei->text().toStdString();
}
