/*
 * Builds the transposition dialog: a semitone spin box and a list of interval names that follow
 * each other, plus the key-signature box. Uebernimm stores the semitones and the key choice in the
 * selection.
 */
#include "tools/ui/transponieren_dialog.h"

#include "model/ausgabe.h"
#include "tools/transponieren.h"
#include "tools/ui/werkzeug_hilfe.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>

TRANSPONIEREN_DIALOG::TRANSPONIEREN_DIALOG(std::unique_ptr<AUSGABE> auswahl, QWidget* besitzer)
    : WERKZEUG_DIALOG("Transponieren", hilfeWerkzeuge, std::move(auswahl), TransponierenThread,
                      besitzer),
      halbtoene(new QSpinBox), liste(new QListWidget), tonart(new QCheckBox("Tonart ändern")) {
    halbtoene->setObjectName("12801");
    halbtoene->setRange(-maxHalbtoene, maxHalbtoene);
    halbtoene->setSuffix(" HT.");
    liste->setObjectName("12802");
    // top to bottom from +12 to -12: row i stands for 12 - i semitones
    for (int s = maxHalbtoene; s >= -maxHalbtoene; --s)
        liste->addItem(QString::fromStdString(IntervallName(s)));
    // Row maxHalbtoene is the 0 interval, which matches the spin box's start value of 0.
    liste->setCurrentRow(maxHalbtoene);
    tonart->setObjectName("12803");
    tonart->setChecked(true);
    // Each side sets the other only through Qt setters, which signal just on a real change, so the
    // pair settles after one round. With maxHalbtoene 12, the value -5 selects row 17, and row 17
    // sets -5 again, which no longer signals.
    connect(halbtoene, &QSpinBox::valueChanged, liste,
            [this](int wert) { liste->setCurrentRow(maxHalbtoene - wert); });
    connect(liste, &QListWidget::currentRowChanged, halbtoene, [this](int zeile) {
        // Row -1 comes when the list has no current row, and it maps to no interval.
        if (zeile >= 0) halbtoene->setValue(maxHalbtoene - zeile);
    });

    auto* werte = new QWidget;
    auto* intervall = new QGroupBox("Intervall:", werte);
    auto* raster = new QGridLayout(intervall);
    raster->addWidget(halbtoene, 0, 0);
    raster->addWidget(liste, 0, 1);
    auto* spalte = new QVBoxLayout(werte);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(intervall);
    spalte->addWidget(tonart);
    SetzeWerte(werte);
}

bool TRANSPONIEREN_DIALOG::Uebernimm(AUSGABE& auswahl) {
    auswahl.werkzeugParameter = halbtoene->value();
    auswahl.ausgabeArt = tonart->isChecked() ? 1 : 0;
    // 0 semitones leaves nothing to do, so the dialog closes without running the job.
    return halbtoene->value() != 0;
}
