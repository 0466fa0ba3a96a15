/*
 * Opens the voice tools from the score tree. Each command takes the tree's selection, returns
 * false when there is none, and shows its dialog modally with the help request forwarded. The
 * octave, transposition and split dialogs run their job themselves. The rest tool edits a copy of
 * the profile's values and runs its job here after "~Ok".
 */
#include "tools/ui/werkzeug_befehle.h"

#include "model/ausgabe.h"
#include "platform/ui/qt_fenster.h"
#include "settings/inirecords.h"
#include "tools/pausen.h"
#include "tools/ui/oktave_dialog.h"
#include "tools/ui/pausen_dialog.h"
#include "tools/ui/teilen_dialog.h"
#include "tools/ui/transponieren_dialog.h"
#include "tools/werkzeug.h"

namespace {

template <class DIALOG> bool ZeigeDialog(FENSTER fenster, MVF& partitur, const HILFE& hilfe) {
    auto auswahl = WerkzeugAusgabe(fenster, partitur);
    if (!auswahl) return false;
    DIALOG dialog(std::move(auswahl), AlsWidget(fenster));
    if (hilfe) QObject::connect(&dialog, &DIALOG::HilfeAngefordert, hilfe);
    // exec's result goes unused because the frame closes with Accepted even after a stop. Gelaufen
    // is what tells whether voices may have changed.
    dialog.exec();
    return dialog.Gelaufen();
}

} // namespace

bool OktaveVeraendern(FENSTER fenster, MVF& partitur, const HILFE& hilfe) {
    return ZeigeDialog<OKTAVE_DIALOG>(fenster, partitur, hilfe);
}

bool StimmenTransponieren(FENSTER fenster, MVF& partitur, const HILFE& hilfe) {
    return ZeigeDialog<TRANSPONIEREN_DIALOG>(fenster, partitur, hilfe);
}

bool StimmeTeilen(FENSTER fenster, MVF& partitur, const HILFE& hilfe) {
    return ZeigeDialog<TEILEN_DIALOG>(fenster, partitur, hilfe);
}

bool PausenAusrechnen(FENSTER fenster, MVF& partitur, const HILFE& hilfe) {
    auto auswahl = WerkzeugAusgabe(fenster, partitur);
    if (!auswahl) return false;
    MIDIIMPORT werte = StandardMIDIImport();
    // The dialog writes into this local record, so its changes last for this run only.
    HoleIniPausen(fenster, werte);
    PAUSEN_DIALOG dialog(werte, AlsWidget(fenster));
    if (hilfe) QObject::connect(&dialog, &PAUSEN_DIALOG::HilfeAngefordert, hilfe);
    if (dialog.exec() != QDialog::Accepted) return false;
    auswahl->werkzeugParameter = AlsWerkzeugParameter(ErlaubtePausen(werte));
    BearbeiteWerkzeug(fenster, *auswahl, PausenThread);
    return true;
}
