/*
 * Edits a DYNAMIK record through sliders. Zeige fills the sliders from a set of values and
 * Speichern writes them back. Widerrufen refills them from the record and Standard from the
 * defaults, and neither touches the record. The eight marks use sliders from 0 to 127. The
 * crescendo and decrescendo steps, from -10 to +10, sit on 0..20 sliders, shifted by schrittMitte.
 */
#include "midi/ui/dynamikseite.h"

#include "midi/ui/skala.h"

#include <QGridLayout>
#include <QLabel>
#include <QSlider>

namespace {

constexpr int hilfeDynamik = 75;
constexpr int schrittMitte = 10; // slider position of a step of 0

QSlider* NeuerSchieber(QWidget* eltern, const QString& name, int bis) {
    auto* schieber = new QSlider(Qt::Horizontal, eltern);
    schieber->setObjectName(name);
    schieber->setRange(0, bis);
    // Only the 21-position step sliders get tick marks and move one step per page. The velocity
    // sliders move by 8 per page.
    schieber->setTickPosition(bis == 2 * schrittMitte ? QSlider::TicksBelow : QSlider::NoTicks);
    schieber->setTickInterval(1);
    schieber->setPageStep(bis == 2 * schrittMitte ? 1 : 8);
    return schieber;
}

} // namespace

DYNAMIKSEITE::DYNAMIKSEITE(DYNAMIK& dynamik, QWidget* eltern)
    : EINSTELLUNGSSEITE(hilfeDynamik, eltern), dynamik(dynamik) {
    auto* raster = new QGridLayout(Inhalt());
    raster->setColumnStretch(1, 1);
    const char* const namen[8] = {"fff", "ff", "f", "mf", "mp", "p", "pp", "ppp"};
    int zeile = 0;
    for (int i = 0; i < 8; ++i) {
        stufe[i] = NeuerSchieber(Inhalt(), namen[i], 127);
        raster->addWidget(new QLabel(namen[i], Inhalt()), zeile, 0);
        raster->addWidget(stufe[i], zeile++, 1);
        // The 0–127 scale appears only once, under the first slider and in its own row, so zeile
        // advances twice here.
        if (i == 0) raster->addWidget(Skala(Inhalt(), {"0", "127"}), zeile++, 1);
    }
    crescendo = NeuerSchieber(Inhalt(), "crescendo", 2 * schrittMitte);
    decrescendo = NeuerSchieber(Inhalt(), "decrescendo", 2 * schrittMitte);
    raster->addWidget(new QLabel("Crescendo", Inhalt()), zeile, 0);
    raster->addWidget(crescendo, zeile++, 1);
    raster->addWidget(Skala(Inhalt(), {"-10", "0", "+10"}), zeile++, 1);
    raster->addWidget(new QLabel("Decrescendo", Inhalt()), zeile, 0);
    raster->addWidget(decrescendo, zeile, 1);
    // Fills the sliders from the stored record at once, so the page opens showing the current
    // values.
    Widerrufen();
}

void DYNAMIKSEITE::Zeige(const DYNAMIK& werte) {
    const uint8_t stufen[8] = {werte.fff, werte.ff, werte.f,  werte.mf,
                               werte.mp,  werte.p,  werte.pp, werte.ppp};
    for (int i = 0; i < 8; ++i) stufe[i]->setValue(stufen[i]);
    // Adds the offset, so a step of -3 is shown at position 7 and +10 at position 20.
    crescendo->setValue(werte.crescendo + schrittMitte);
    decrescendo->setValue(werte.decrescendo + schrittMitte);
}

void DYNAMIKSEITE::Speichern() {
    uint8_t* stufen[8] = {&dynamik.fff, &dynamik.ff, &dynamik.f,  &dynamik.mf,
                          &dynamik.mp,  &dynamik.p,  &dynamik.pp, &dynamik.ppp};
    for (int i = 0; i < 8; ++i) *stufen[i] = static_cast<uint8_t>(stufe[i]->value());
    // Removes the offset again: position 13 is stored as +3 and position 0 as -10.
    dynamik.crescendo = static_cast<int8_t>(crescendo->value() - schrittMitte);
    dynamik.decrescendo = static_cast<int8_t>(decrescendo->value() - schrittMitte);
}

void DYNAMIKSEITE::Widerrufen() {
    Zeige(dynamik);
}

void DYNAMIKSEITE::Standard() {
    Zeige(StandardDynamik());
}

void DYNAMIKSEITE::SetzeBedienbar(bool an, bool crescendoAn) {
    // The step sliders are enabled only when the whole page is usable and crescendo is allowed.
    EINSTELLUNGSSEITE::SetzeBedienbar(an);
    crescendo->setEnabled(an && crescendoAn);
    decrescendo->setEnabled(an && crescendoAn);
}
