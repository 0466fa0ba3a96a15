/*
 * Builds the viewer dialog from the remembered values and the viewer program's abilities;
 * Uebernimm writes the fields back into those values.
 */
#include "typeset/ui/ansehendialog.h"

#include <QFormLayout>
#include <QLineEdit>

ANSEHENDIALOG::ANSEHENDIALOG(QWidget* eltern, AUSGABE& ausgabe, ANSEHEN_WERTE& gemerkt,
                             const PROG_PAR& betrachter)
    : TEXDIALOG(eltern, ausgabe, "Noten Ansehen", "An&sehen", 10104), gemerkt(gemerkt) {
    const DVIFAEHIGKEITEN kann = HoleDviFaehigkeiten(HoleDviWerkzeug(betrachter));
    ersteSeite = Zahlenfeld(4, gemerkt.ersteSeite);
    letzteSeite = Zahlenfeld(4, gemerkt.letzteSeite);
    // A viewer that cannot stop at a last page gets a disabled field.
    letzteSeite->setEnabled(kann.letzteSeite);
    Formular()->addRow("Start bei Seite:", ersteSeite);
    Formular()->addRow("Ende bei Seite:", letzteSeite);
    orientierung = new ORIENTIERUNGSWAHL(this);
    orientierung->SetzeMoeglich(kann.orientierungen);
    orientierung->SetzeWert(gemerkt.orientierung);
    FuegeHinzu(orientierung);
    LegeDateiFeldAn("Dateiname:", 259);
}

void ANSEHENDIALOG::Uebernimm() {
    gemerkt.ersteSeite = ZahlAus(ersteSeite);
    // A disabled last-page field is stored as 0, which stands for no page, whatever text it still
    // holds.
    gemerkt.letzteSeite = letzteSeite->isEnabled() ? ZahlAus(letzteSeite) : 0;
    gemerkt.orientierung = orientierung->Wert();
}
