/*
 * Asks for an octave shift from -15 to +15, starting at 1, and hands it to OktaveThread through
 * the selection's werkzeugParameter.
 */
#include "tools/ui/oktave_dialog.h"

#include "model/ausgabe.h"
#include "tools/oktave.h"
#include "tools/ui/werkzeug_hilfe.h"

#include <QFormLayout>
#include <QSpinBox>

OKTAVE_DIALOG::OKTAVE_DIALOG(std::unique_ptr<AUSGABE> auswahl, QWidget* besitzer)
    : WERKZEUG_DIALOG("Oktave verändern", hilfeWerkzeuge, std::move(auswahl), OktaveThread,
                      besitzer),
      oktaven(new QSpinBox) {
    oktaven->setObjectName("12761");
    oktaven->setRange(-15, 15);
    oktaven->setValue(1);
    auto* werte = new QWidget;
    auto* form = new QFormLayout(werte);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow("Oktavänderung:", oktaven);
    SetzeWerte(werte);
}

// The value is written even when it is zero, but zero returns false.
bool OKTAVE_DIALOG::Uebernimm(AUSGABE& auswahl) {
    auswahl.werkzeugParameter = oktaven->value();
    return oktaven->value() != 0;
}
