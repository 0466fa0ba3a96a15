/*
 * Provides the orientation choice and the shared frame of the typesetting dialogs. TEXDIALOG
 * stacks the subclass's form, any groups added to it and the file form, with the button box last.
 * A subclass adds its fields, calls LegeDateiFeldAn and implements Uebernimm, which accept calls
 * before the dialog closes. ORIENTIERUNGSWAHL falls back to its first button when the checked one
 * becomes unavailable.
 */
#include "typeset/ui/texdialog.h"

#include "model/mvf.h"
#include "platform/hilfe.h"
#include "typeset/tex.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

ORIENTIERUNGSWAHL::ORIENTIERUNGSWAHL(QWidget* eltern) : QGroupBox("Orientierung", eltern) {
    auto* raster = new QGridLayout(this);
    for (int o = 0; o < anzahlOrientierungen; ++o) {
        knoepfe[o] = new QRadioButton(QString::fromUtf8(OrientierungsName(o)), this);
        // Four rows for each column: button 5, for example, goes to row 1, column 1.
        raster->addWidget(knoepfe[o], o % 4, o / 4);
    }
    knoepfe[0]->setChecked(true);
}

void ORIENTIERUNGSWAHL::SetzeMoeglich(const std::array<bool, anzahlOrientierungen>& moeglich) {
    for (int o = 0; o < anzahlOrientierungen; ++o) knoepfe[o]->setEnabled(moeglich[o]);
    // When the checked button has just been disabled, the choice moves to the first button.
    if (!knoepfe[Wert()]->isEnabled()) knoepfe[0]->setChecked(true);
}

void ORIENTIERUNGSWAHL::SetzeWert(int orientierung) {
    // Values out of range become 0; a disabled target leaves the current choice unchanged.
    if (orientierung < 0 || orientierung >= anzahlOrientierungen) orientierung = 0;
    if (knoepfe[orientierung]->isEnabled()) knoepfe[orientierung]->setChecked(true);
}

int ORIENTIERUNGSWAHL::Wert() const {
    for (int o = 0; o < anzahlOrientierungen; ++o)
        if (knoepfe[o]->isChecked()) return o;
    // 0 when no button is checked.
    return 0;
}

TEXDIALOG::TEXDIALOG(QWidget* eltern, AUSGABE& ausgabe, const QString& titel,
                     const QString& bestaetigen, int hilfePanel)
    : QDialog(eltern), ausgabe(ausgabe) {
    setWindowTitle(titel);
    spalte = new QVBoxLayout(this);
    formular = new QFormLayout;
    dateiFormular = new QFormLayout;
    // FuegeHinzu inserts groups before dateiFormular, so they land between the two forms in the
    // order they are added.
    spalte->addLayout(formular);
    spalte->addLayout(dateiFormular);

    auto* knoepfe = new QDialogButtonBox(this);
    bestaetigenKnopf = knoepfe->addButton(bestaetigen, QDialogButtonBox::AcceptRole);
    bestaetigenKnopf->setDefault(true);
    knoepfe->addButton("&Abbruch", QDialogButtonBox::RejectRole);
    QPushButton* hilfe = knoepfe->addButton("&Hilfe", QDialogButtonBox::HelpRole);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this,
            [hilfePanel] { HilfeMsg(HILFEMSG::Panel, hilfePanel); });
    spalte->addWidget(knoepfe);
}

std::string TEXDIALOG::Basis() const {
    return Basispfad(ausgabe);
}

void TEXDIALOG::accept() {
    // dateiFeld has to exist here, so every subclass must call LegeDateiFeldAn. Only a request
    // without its own name has an editable field, and its text becomes the score's output name.
    if (ausgabe.name.empty()) ausgabe.partitur->SetzeAusgabeName(dateiFeld->text().toStdString());
    Uebernimm();
    QDialog::accept();
}

void TEXDIALOG::FuegeHinzu(QWidget* gruppe) {
    spalte->insertWidget(spalte->indexOf(dateiFormular), gruppe);
}

void TEXDIALOG::LegeDateiFeldAn(const QString& beschriftung, int laenge) {
    dateiFeld = new QLineEdit(QString::fromStdString(Basis()), this);
    dateiFeld->setMaxLength(laenge);
    dateiFeld->setEnabled(ausgabe.name.empty());
    // Wide enough for about 45 average characters, whatever the length limit.
    dateiFeld->setMinimumWidth(dateiFeld->fontMetrics().averageCharWidth() * 45);
    dateiFormular->addRow(beschriftung, dateiFeld);
}

QLineEdit* TEXDIALOG::Zahlenfeld(int stellen, int wert) {
    // 0 or a negative value shows an empty field, which ZahlAus reads back as 0. With stellen 3
    // the pattern is [0-9]{0,3} and the width is seven zeros.
    auto* feld = new QLineEdit(wert > 0 ? QString::number(wert) : QString(), this);
    feld->setMaxLength(stellen);
    feld->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QString("[0-9]{0,%1}").arg(stellen)), feld));
    feld->setMaximumWidth(feld->fontMetrics().horizontalAdvance('0') * (stellen + 4));
    return feld;
}

int ZahlAus(const QLineEdit* feld) {
    // toInt gives 0 for empty text or text that does not parse.
    return feld->text().toInt();
}
