/*
 * Builds the page for the external MIDI program: two CP850 line edits for program name and
 * parameters, the "MIDI-Typ 2" check box, and one radio button per entry of SitzungsTypen(). Zeige
 * fills the texts and the session type from a PROG_PAR but never the check box, which the
 * constructor and Standard set from `port`. Speichern copies everything back into the referenced
 * record.
 */
#include "midi/ui/rtmidiseite.h"

#include "platform/ui/cp850_eingabe.h"
#include "settings/texoptio.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

constexpr int hilfeRTMidi = 17;

} // namespace

RTMIDISEITE::RTMIDISEITE(PROG_PAR& programm, QWidget* eltern)
    : EINSTELLUNGSSEITE(hilfeRTMidi, eltern), programm(programm) {
    auto* raster = new QGridLayout(Inhalt());
    name = new QLineEdit(Inhalt());
    name->setObjectName("k8114");
    // The input limit is one less than the record field's size.
    BindeCp850Feld(name, sizeof programm.programm - 1);
    parameter = new QLineEdit(Inhalt());
    parameter->setObjectName("k8115");
    BindeCp850Feld(parameter, sizeof programm.parameter - 1);
    typ2 = new QCheckBox("Programm unterstützt MIDI-Typ 2", Inhalt());
    typ2->setObjectName("k16003");
    raster->addWidget(new QLabel("Programmname:", Inhalt()), 0, 0);
    raster->addWidget(name, 0, 1);
    raster->addWidget(new QLabel("Parameter:", Inhalt()), 1, 0);
    raster->addWidget(parameter, 1, 1);
    raster->addWidget(typ2, 2, 1);
    sitzung = new QButtonGroup(this);
    int zeile = 3;
    // Each session button's id and object name ("k" plus the number) come from its `typ`, so
    // checkedId() is the value stored in the record.
    for (const SITZUNGSTYP& art : SitzungsTypen()) {
        auto* knopf = new QRadioButton(QString::fromUtf8(art.name), Inhalt());
        knopf->setObjectName(QString("k%1").arg(art.typ));
        knopf->setToolTip(QString::fromUtf8(art.erklaerung));
        sitzung->addButton(knopf, art.typ);
        raster->addWidget(knopf, zeile++, 1);
    }
    // The stretch below the last button keeps the rows packed at the top.
    raster->setRowStretch(zeile, 1);
    Zeige(programm);
    typ2->setChecked(programm.port != 0);
}

void RTMIDISEITE::Zeige(const PROG_PAR& werte) {
    name->setText(AlsText(werte.programm));
    parameter->setText(AlsText(werte.parameter));
    // A stored type with no button leaves the earlier check in place; nothing is cleared first.
    if (QAbstractButton* knopf = sitzung->button(werte.sitzungsTyp)) knopf->setChecked(true);
}

void RTMIDISEITE::Speichern() {
    KopiereText(programm.programm, name->text());
    KopiereText(programm.parameter, parameter->text());
    // The bool is stored as 1 or 0.
    programm.port = typ2->isChecked();
    // Only a positive id is written: −1 (nothing checked) or an id of 0 leaves the stored type as
    // it was.
    if (sitzung->checkedId() > 0) programm.sitzungsTyp = sitzung->checkedId();
}

void RTMIDISEITE::Widerrufen() {
    Zeige(programm);
}

// Unlike Widerrufen, the defaults also reset the check box.
void RTMIDISEITE::Standard() {
    const PROG_PAR standard = StandardRTMidi();
    Zeige(standard);
    typ2->setChecked(standard.port != 0);
}
