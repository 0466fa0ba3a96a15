/*
 * Edits a SICHERN record on one settings page. `Fuelle` copies a record into the controls, and
 * `Speichern` writes the controls back into the bound record. `Widerrufen` refills from that
 * record, while `Standard` fills from the defaults without touching the record until `Speichern`
 * runs. The auto-save box turns the minutes field, its two labels and the confirmation box on or
 * off.
 */
#include "shell/ui/sichernseite.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
constexpr int sichernHilfe = 26;
}

SICHERNSEITE::SICHERNSEITE(SICHERN& sichern, QWidget* eltern)
    : EINSTELLUNGSSEITE(sichernHilfe, eltern), sichern(sichern) {
    QWidget* inhalt = Inhalt();
    sicherungskopie = new QCheckBox("Beim Sichern eine Sicherungs&kopie anlegen", inhalt);
    autoSichern = new QCheckBox("&Automatisches sichern des Stückes", inhalt);
    minuten = new QSpinBox(inhalt);
    // The range 1 to 240 fits the `uint8_t` that `Speichern` stores.
    minuten->setRange(1, 240);
    // This width leaves room for four digits plus 40 pixels for the spin arrows.
    minuten->setFixedWidth(minuten->fontMetrics().horizontalAdvance("0000") + 40);
    bestaetigen = new QCheckBox("&Bestätigung vor dem Sichern", inhalt);
    auto* nach = new QLabel("&nach", inhalt);
    nach->setBuddy(minuten);
    auto* min = new QLabel("min", inhalt);
    // The captured labels are children of `inhalt`, so they live as long as the page and its
    // connection.
    connect(autoSichern, &QCheckBox::toggled, this, [this, nach, min](bool an) {
        for (QWidget* w : {static_cast<QWidget*>(minuten), static_cast<QWidget*>(bestaetigen),
                           static_cast<QWidget*>(nach), static_cast<QWidget*>(min)})
            w->setEnabled(an);
    });

    auto* zeile = new QHBoxLayout;
    zeile->addSpacing(24);
    zeile->addWidget(nach);
    zeile->addWidget(minuten);
    zeile->addWidget(min);
    zeile->addStretch();
    auto* bestaetigenZeile = new QHBoxLayout;
    bestaetigenZeile->addSpacing(24);
    bestaetigenZeile->addWidget(bestaetigen);
    auto* layout = new QVBoxLayout(inhalt);
    layout->addWidget(sicherungskopie);
    layout->addSpacing(8);
    layout->addWidget(autoSichern);
    layout->addLayout(zeile);
    layout->addLayout(bestaetigenZeile);
    Fuelle(sichern);
}

void SICHERNSEITE::Fuelle(const SICHERN& werte) {
    sicherungskopie->setChecked(werte.sicherungskopie);
    // setChecked reports only a change; the dependent controls must follow the record now
    autoSichern->setChecked(!werte.autoSichern);
    // For example, a new check box starts unchecked. A record with auto-save off would emit no
    // toggle and leave the minutes field enabled. Setting the opposite value first forces exactly
    // one toggle that matches the record.
    autoSichern->setChecked(werte.autoSichern);
    minuten->setValue(werte.minuten);
    bestaetigen->setChecked(werte.bestaetigen);
}

void SICHERNSEITE::Widerrufen() {
    Fuelle(sichern);
}

void SICHERNSEITE::Standard() {
    Fuelle(StandardSichern());
}

void SICHERNSEITE::Speichern() {
    sichern.sicherungskopie = sicherungskopie->isChecked();
    sichern.autoSichern = autoSichern->isChecked();
    // The narrowing keeps the value exactly, because of the spin box's range.
    sichern.minuten = static_cast<uint8_t>(minuten->value());
    sichern.bestaetigen = bestaetigen->isChecked();
}
