/*
 * Builds the print dialog and keeps its controls in step with the chosen printer. The abilities of
 * both printer programs are read once in the constructor. Each toggle of a printer button applies
 * the chosen program's abilities to copies, last page, even/odd pages and orientations. Uebernimm
 * then writes the values back into the remembered record, with fallbacks for disabled fields.
 */
#include "typeset/ui/druckendialog.h"

#include "platform/textfeld.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

DRUCKENDIALOG::DRUCKENDIALOG(QWidget* eltern, AUSGABE& ausgabe, DRUCKEN_WERTE& gemerkt,
                             const PROG_PAR& drucker1, const PROG_PAR& drucker2)
    : TEXDIALOG(eltern, ausgabe, "Noten Drucken", "&Drucken", 10105),
      gemerkt(gemerkt), faehigkeiten{HoleDviFaehigkeiten(HoleDviWerkzeug(drucker1)),
                                     HoleDviFaehigkeiten(HoleDviWerkzeug(drucker2))} {
    exemplare = Zahlenfeld(3, gemerkt.exemplare);
    ersteSeite = Zahlenfeld(4, gemerkt.ersteSeite);
    letzteSeite = Zahlenfeld(4, gemerkt.letzteSeite);
    Formular()->addRow("Anzahl Exemplare:", exemplare);
    Formular()->addRow("Start bei Seite:", ersteSeite);
    Formular()->addRow("Ende bei Seite:", letzteSeite);

    auto* seitenGruppe = new QGroupBox("Seiten", this);
    auto* seitenZeile = new QHBoxLayout(seitenGruppe);
    const char* seitenNamen[] = {"Alle Seiten", "Gerade Seiten", "Ungerade Seiten"};
    for (int i = 0; i < 3; ++i) {
        seiten[i] = new QRadioButton(seitenNamen[i], seitenGruppe);
        seitenZeile->addWidget(seiten[i]);
    }
    // Seiten indexes the buttons by SEITENWAHL's integer value, so the enum's order must match the
    // order Alle, Gerade, Ungerade.
    Seiten(gemerkt.seiten)->setChecked(true);

    auto* druckerGruppe = new QGroupBox("Drucker", this);
    auto* druckerSpalte = new QVBoxLayout(druckerGruppe);
    const PROG_PAR* programme[] = {&drucker1, &drucker2};
    for (int i = 0; i < 2; ++i) {
        drucker[i] = new QRadioButton(
            QString::fromStdString(HoleTextfeld(programme[i]->bezeichnung)), druckerGruppe);
        druckerSpalte->addWidget(drucker[i]);
        // Each call reads which button is checked at that moment, so whichever toggle comes last
        // applies the final choice.
        connect(drucker[i], &QRadioButton::toggled, this, &DRUCKENDIALOG::DruckerGewaehlt);
    }

    orientierung = new ORIENTIERUNGSWAHL(this);
    FuegeHinzu(seitenGruppe);
    FuegeHinzu(druckerGruppe);
    FuegeHinzu(orientierung);
    LegeDateiFeldAn("Dateiname:", 259);

    // The printer is checked only after every control exists, because the toggle calls
    // DruckerGewaehlt, which uses them. Any remembered value other than 2 selects printer 1.
    Drucker(gemerkt.drucker == 2 ? 2 : 1)->setChecked(true);
    // The orientation is set after the toggle has already limited the possible orientations.
    orientierung->SetzeWert(gemerkt.orientierung);
}

void DRUCKENDIALOG::DruckerGewaehlt() {
    const DVIFAEHIGKEITEN& kann = faehigkeiten[drucker[1]->isChecked() ? 1 : 0];
    exemplare->setEnabled(kann.exemplare);
    letzteSeite->setEnabled(kann.letzteSeite);
    for (QRadioButton* knopf : {seiten[1], seiten[2]}) knopf->setEnabled(kann.geradeUngerade);
    // A checked even or odd button would stay checked while disabled, so the choice falls back to
    // all pages.
    if (!kann.geradeUngerade) seiten[0]->setChecked(true);
    orientierung->SetzeMoeglich(kann.orientierungen);
}

void DRUCKENDIALOG::Uebernimm() {
    const int anzahl = ZahlAus(exemplare);
    // A disabled field, or an entry of 0 or less, stores one copy; for example, "0" becomes 1.
    gemerkt.exemplare = exemplare->isEnabled() && anzahl > 0 ? anzahl : 1;
    gemerkt.ersteSeite = ZahlAus(ersteSeite);
    gemerkt.letzteSeite = letzteSeite->isEnabled() ? ZahlAus(letzteSeite) : 0;
    // When neither even nor odd is checked, all pages are stored.
    gemerkt.seiten = seiten[1]->isChecked()   ? SEITENWAHL::Gerade
                     : seiten[2]->isChecked() ? SEITENWAHL::Ungerade
                                              : SEITENWAHL::Alle;
    gemerkt.drucker = drucker[1]->isChecked() ? 2 : 1;
    gemerkt.orientierung = orientierung->Wert();
}
