/*
 * Shows the two playback waits of a PAUSEABSPIELEN record, each a checkbox with its seconds, and
 * writes them back on Speichern; Widerrufen reshows the record and Standard the defaults.
 */
#include "midi/ui/pauseseite.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QSpinBox>

namespace {

constexpr int hilfePausen = 73;

// Every seconds field allows 1..240, which fits the uint8_t Speichern stores; a stored 0 shows as
// 1.
QSpinBox* Sekunden(QWidget* eltern, const QString& name) {
    auto* feld = new QSpinBox(eltern);
    feld->setObjectName(name);
    feld->setRange(1, 240); // three digits at most
    feld->setSuffix(" s");
    return feld;
}

} // namespace

PAUSESEITE::PAUSESEITE(PAUSEABSPIELEN& pausen, QWidget* eltern)
    : EINSTELLUNGSSEITE(hilfePausen, eltern), pausen(pausen) {
    auto* raster = new QGridLayout(Inhalt());
    vorStart = new QCheckBox("Pause vor Abspielen des ersten Satzes", Inhalt());
    vorStart->setObjectName("k7153");
    sekundenVorStart = Sekunden(Inhalt(), "k7154");
    satzpause = new QCheckBox("Pause beim Abspielen zwischen zwei Sätzen", Inhalt());
    satzpause->setObjectName("k7152");
    sekundenSatzpause = Sekunden(Inhalt(), "k7151");
    raster->addWidget(vorStart, 0, 0);
    raster->addWidget(sekundenVorStart, 0, 1);
    raster->addWidget(satzpause, 1, 0);
    raster->addWidget(sekundenSatzpause, 1, 1);
    raster->setRowStretch(2, 1);
    // These keep each seconds field usable only while its wait is on.
    connect(vorStart, &QCheckBox::toggled, sekundenVorStart, &QSpinBox::setEnabled);
    connect(satzpause, &QCheckBox::toggled, sekundenSatzpause, &QSpinBox::setEnabled);
    // Shows the record as soon as the page exists.
    Widerrufen();
}

void PAUSESEITE::Zeige(const PAUSEABSPIELEN& werte) {
    vorStart->setChecked(werte.pauseVorStart != 0);
    sekundenVorStart->setValue(werte.sekundenVorStart);
    // Set directly because setChecked emits toggled only on a change, so the connection alone
    // would miss a checkbox already in the new state.
    sekundenVorStart->setEnabled(werte.pauseVorStart != 0);
    satzpause->setChecked(werte.satzpause != 0);
    sekundenSatzpause->setValue(werte.sekundenSatzpause);
    sekundenSatzpause->setEnabled(werte.satzpause != 0);
}

void PAUSESEITE::Speichern() {
    pausen.pauseVorStart = vorStart->isChecked();
    pausen.sekundenVorStart = static_cast<uint8_t>(sekundenVorStart->value());
    pausen.satzpause = satzpause->isChecked();
    pausen.sekundenSatzpause = static_cast<uint8_t>(sekundenSatzpause->value());
}

void PAUSESEITE::Widerrufen() {
    Zeige(pausen);
}

void PAUSESEITE::Standard() {
    Zeige(StandardPauseAbspielen());
}
