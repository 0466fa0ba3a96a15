/*
 * Builds and shows the MIDI import notebook: the first page, note values and positions under one
 * tab, then the dynamics tab from FuegeMidiSeitenHinzu, whose page the first page then switches.
 */
#include "midi/ui/midiimport_notizbuch.h"

#include "midi/ui/dynamikseite.h"
#include "midi/ui/midiimport_seite.h"
#include "midi/ui/midiseiten.h"
#include "midi/ui/positionen_seite.h"
#include "platform/ui/bearbeit_dialog.h"
#include "platform/ui/notizbuch.h"
#include "platform/ui/wartezeiger.h"
#include "tools/ui/notenwerte_seite.h"

#include "settings/positionsschluessel.h"
#include <optional>

bool FrageMidiImport(QWidget* eltern, MIDIIMPORT& optionen, DYNAMIK& dynamik) {
    NOTIZBUCH buch(eltern, "MIDI-Import", midiImportPosition, NOTIZBUCHABBRUCH::Abbruch);
    buch.setObjectName("13000");
    buch.setWindowIcon(JobSymbol(iconMidi));
    std::optional<WARTEZEIGER> warten(std::in_place); // while the pages are built
    auto* erste = new MIDIIMPORT_SEITE(optionen);
    buch.NeuerReiter("~MIDI-Import");
    buch.FuegeSeiteHinzu(erste);
    buch.NeuerUnterreiter("~Noten");
    buch.FuegeSeiteHinzu(new NOTENWERTE_SEITE(optionen, NOTENWERTE_SEITE::ART::Noten));
    buch.NeuerUnterreiter("~Positionen");
    buch.FuegeSeiteHinzu(new POSITIONEN_SEITE(optionen));
    FuegeMidiSeitenHinzu(buch, dynamik, 0);
    // Without channel settings FuegeMidiSeitenHinzu returns right after adding the dynamics page,
    // so that page is the last one here.
    erste->SetzeDynamikSeite(dynamic_cast<DYNAMIKSEITE*>(buch.Seiten().back()));
    // The wait cursor ends before Zeige so it does not stay up while the notebook is shown.
    warten.reset();
    return buch.Zeige();
}
