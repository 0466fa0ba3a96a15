/*
 * Builds the value pop-up as a grid of checkable buttons, one for each value of the field, held in
 * a QButtonGroup whose button ids are the values. A click emits Gewaehlt with that value. Close
 * requests are ignored until Schliessen sets its flag, and reject does nothing, so Esc cannot
 * close it either.
 */
#include "editors/ui/toolbar_zweig.h"

#include "editors/ui/toolbar_bilder.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QToolButton>

#include <cmath>

TOOLBARZWEIG::TOOLBARZWEIG(const SYMBOLE& symbole, TOOLFELD feld, int aktuell, QWidget* toolbar)
    : QDialog(toolbar, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), feld(feld) {
    auto* gitter = new QGridLayout(this);
    gitter->setSpacing(2);
    gitter->setContentsMargins(4, 4, 4, 4);
    auto* gruppe = new QButtonGroup(this);
    const int anzahl = WertAnzahl(feld);
    const bool text = feld == TOOLFELD::Modus;
    // Columns are the rounded-up square root of the value count: 10 values give 4 columns and 3
    // rows; modes are a single text column.
    const int spalten = text ? 1 : static_cast<int>(std::ceil(std::sqrt(anzahl)));
    for (int wert = 0; wert < anzahl; ++wert) {
        auto* knopf = new QToolButton(this);
        knopf->setCheckable(true);
        knopf->setToolTip(ToolbarName(feld, wert));
        if (text) {
            knopf->setText(ToolbarName(feld, wert));
            knopf->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        } else {
            const QPixmap bild = ToolbarBild(symbole, feld, wert);
            knopf->setIcon(bild);
            knopf->setIconSize(bild.size());
        }
        // The button of the current value starts pressed; the group then keeps one button pressed
        // at a time.
        knopf->setChecked(wert == aktuell);
        gruppe->addButton(knopf, wert);
        // Buttons fill the grid row by row: with 4 columns value 5 lands in row 1, column 1.
        gitter->addWidget(knopf, wert / spalten, wert % spalten);
        knoepfe.push_back(knopf);
    }
    // The group id is the value, so idClicked passes the value directly to Gewaehlt.
    connect(gruppe, &QButtonGroup::idClicked, this, &TOOLBARZWEIG::Gewaehlt);
}

void TOOLBARZWEIG::Schliessen() {
    schliessen = true;
    close();
}

void TOOLBARZWEIG::closeEvent(QCloseEvent* ereignis) {
    if (!schliessen) ereignis->ignore();
}
