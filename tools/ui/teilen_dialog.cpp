/*
 * Builds the voice-splitting dialog: a pitch field over all pitch names, set to tonC1, and two
 * radio buttons for the higher or lower notes. SetzeWerte hands these controls to the frame, which
 * places them above its buttons. On "~Ok" the frame calls Uebernimm, which stores the choice in
 * the selection before the job starts.
 */
#include "tools/ui/teilen_dialog.h"

#include "model/ausgabe.h"
#include "platform/ui/werte_drehfeld.h"
#include "tools/teilen.h"
#include "tools/ui/werkzeug_hilfe.h"

#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
QStringList TonNamen() {
    QStringList namen;
    // The names go in index order, so position t in the field stands for pitch t.
    for (int t = 0; t < tonAnzahl; ++t) namen << QString::fromStdString(TeilungsTonName(t));
    return namen;
}
} // namespace

TEILEN_DIALOG::TEILEN_DIALOG(std::unique_ptr<AUSGABE> auswahl, QWidget* besitzer)
    : WERKZEUG_DIALOG("Teilen einer Stimme", hilfeWerkzeuge, std::move(auswahl), TeilenThread,
                      besitzer),
      ton(new WERTE_DREHFELD(TonNamen())), hoehere(new QRadioButton("Höhere Noten")),
      tiefere(new QRadioButton("Tiefere Noten")) {
    ton->setObjectName("12201");
    ton->setValue(tonC1);
    hoehere->setObjectName("12202");
    tiefere->setObjectName("12203");
    hoehere->setChecked(true);

    auto* werte = new QWidget;
    auto* spalte = new QVBoxLayout(werte);
    spalte->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    form->addRow("Teilen ab:", ton);
    spalte->addLayout(form);
    spalte->addWidget(hoehere);
    spalte->addWidget(tiefere);
    spalte->addWidget(new QLabel("in die Zwischenablage legen"));
    SetzeWerte(werte);
}

bool TEILEN_DIALOG::Uebernimm(AUSGABE& auswahl) {
    auswahl.werkzeugParameter = ton->value();
    // ausgabeArt 1 means the higher notes and 0 the lower. The method always returns true, so
    // every choice runs the job.
    auswahl.ausgabeArt = hoehere->isChecked() ? 1 : 0;
    return true;
}
