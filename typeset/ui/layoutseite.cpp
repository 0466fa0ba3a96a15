/*
 * Builds the settings page for the nine page margins. Each row pairs a checkbox with a millimetre
 * field, at the same index the LAYOUT margin accessors use. Fuelle shows a given LAYOUT:
 * Widerrufen shows the bound record and Standard the default one. Only Speichern writes back,
 * storing both the checkbox and the value of every margin.
 */
#include "typeset/ui/layoutseite.h"

#include "typeset/ui/zahlfeld.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int HILFE_PANEL = 12;

constexpr const char* RAENDER[RAND_ANZAHL] = {
    "Linker Rand bei geraden Seiten",
    "Linker Rand bei ungeraden Seiten",
    "Textbreite",
    "Oberer Blattrand",
    "Seitenkopfhöhe",
    "Abstand zwischen Kopf und Text",
    "Abstand der ersten Zeile",
    "Texthöhe",
    "Abstand zwischen Text und Fuß",
};

} // namespace

LAYOUTSEITE::LAYOUTSEITE(LAYOUT& layout, QWidget* eltern)
    : EINSTELLUNGSSEITE(HILFE_PANEL, eltern), layout(layout) {
    setWindowTitle("Seitenlayout");
    auto* raster = new QGridLayout(Inhalt());
    raster->setContentsMargins(0, 0, 0, 0);
    raster->setColumnStretch(2, 1);
    // Row i of the grid is margin i, so RAENDER must list its labels in the accessors' index
    // order. The object names randAn<i> and rand<i> let a widget be found by its index.
    for (int i = 0; i < RAND_ANZAHL; ++i) {
        randAn[i] = new QCheckBox(QString::fromUtf8(RAENDER[i]), Inhalt());
        randAn[i]->setObjectName(QString("randAn%1").arg(i));
        rand[i] = NeuesZahlfeld(Inhalt(), QString("rand%1").arg(i));
        raster->addWidget(randAn[i], i, 0);
        raster->addWidget(rand[i], i, 1);
        raster->addWidget(new QLabel("mm", Inhalt()), i, 2);
    }
    // Without this first fill the fields would stay empty until Widerrufen is called.
    Widerrufen();
}

void LAYOUTSEITE::Fuelle(const LAYOUT& werte) {
    for (int i = 0; i < RAND_ANZAHL; ++i) {
        randAn[i]->setChecked(HoleRandAn(werte, i));
        ZeigeZahl(rand[i], HoleRand(werte, i));
    }
}

void LAYOUTSEITE::Speichern() {
    for (int i = 0; i < RAND_ANZAHL; ++i) {
        SetzeRandAn(layout, i, randAn[i]->isChecked());
        SetzeRand(layout, i, LeseZahl(rand[i]));
    }
}

void LAYOUTSEITE::Widerrufen() {
    Fuelle(layout);
}

void LAYOUTSEITE::Standard() {
    // Only the display changes; the record keeps its values until Speichern.
    Fuelle(StandardLayout());
}
