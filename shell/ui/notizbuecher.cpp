/*
 * Shows the property notebooks of piece, movement and voice and registers the two tree commands
 * that open them. Each Zeige… function builds a NOTIZBUCH on the stack, adds tabs and pages, links
 * the first page's group switches to the notebook, and shows it. It then marks the score modified;
 * the piece notebook also writes the note spacing back. EinstellungenDesRecords opens the movement
 * or voice notebook for the tree's context record and afterwards copies the name, possibly
 * changed, into the tree.
 */
#include "shell/ui/notizbuecher.h"

#include "midi/ui/midiseiten.h"
#include "model/mvf.h"
#include "platform/meldung.h"
#include "platform/ui/cp850_eingabe.h"
#include "platform/ui/notizbuch.h"
#include "shell/seitenwerte.h"
#include "shell/ui/baum.h"
#include "shell/ui/eigenschaftsseiten.h"
#include "shell/ui/hauptfenster.h"
#include "typeset/ui/layoutseite.h"
#include "typeset/ui/musictexseite.h"
#include "typeset/ui/systemeseite.h"

#include <QLineEdit>

namespace {

// The first page's boxes decide which of the pages after it are read-only.
// The notebook opens with the focus in the first page's name field, so that a new movement or
// voice can be named by typing at once.
template <class SEITE> void VerbindeGruppen(SEITE* seite, NOTIZBUCH& buch, QLineEdit* name) {
    // Connected before MeldeGruppen, so the first states already reach the notebook.
    QObject::connect(seite, &SEITE::GruppeGeschaltet, &buch, &NOTIZBUCH::SetzeGruppeAktiv);
    // Reports the current box states, so the grouped pages start read-only or editable to match.
    seite->MeldeGruppen();
    // Once the notebook is up: it gives the focus to its tabs while it opens.
    QMetaObject::invokeMethod(
        name, [name] { name->setFocus(); }, Qt::QueuedConnection);
}

// The notebook of the context record, with the record marked as in use meanwhile.
void EinstellungenDesRecords(HAUPTFENSTER& fenster, PARTITUR& partitur) {
    // The record the tree's context menu refers to, or none.
    auto record = partitur->HoleSicht()->HoleKontextRecord();
    if (!record) {
        // Without a context record only a warning appears and nothing opens.
        Meldung(fenster.Fenster(), 598, MELDUNGSART::Warnung, KNOEPFE::Abbruch);
        return;
    }
    PARTITURBAUM* baum = fenster.Baum();
    // Marked in use while its notebook is open and cleared afterwards.
    baum->SetzeInBenutzung(*record, true);
    QString name;
    if (record->IstSatz()) {
        ZeigeSatzNotizbuch(&fenster, *partitur, record->satz);
        // Read after the notebook has closed, so an edited title reaches the tree.
        name = AlsText(partitur->HoleSatz(record->satz)->titel);
    } else {
        ZeigeStimmeNotizbuch(&fenster, *partitur, record->satz, record->stimme);
        name = AlsText(partitur->HoleStimme(record->satz, record->stimme)->name);
    }
    baum->SetzeName(*record, name);
    // The editors learn of the change by movement number, also for a voice record.
    fenster.Editoren().SatzGeaendert(record->satz);
    baum->SetzeInBenutzung(*record, false);
}

} // namespace

void ZeigeStueckNotizbuch(QWidget* eltern, MVF& partitur) {
    NOTIZBUCH buch(eltern, "Stückeinstellungen");
    STUECK& stueck = partitur.HoleStueck();
    // A copy the MUSICTEX page edits; it is written back after the notebook closes, the 8-bit flag
    // turned back into a bool.
    NOTENABSTAND abstand{static_cast<uint8_t>(partitur.notenabstandAn()), partitur.notenabstand()};
    buch.NeuerReiter("~Stück");
    auto* seite = new SEITE_TITEL(StueckSeite(stueck), &buch);
    buch.FuegeSeiteHinzu(seite);
    VerbindeGruppen(seite, buch, seite->titel);
    buch.NeuerReiter("~Layout");
    // Pages in a group are switched read-only or editable by the first page's boxes.
    buch.FuegeSeiteHinzu(new MUSICTEXSEITE(stueck.layout, abstand, &buch), GruppeLayout);
    buch.FuegeSeiteHinzu(new LAYOUTSEITE(stueck.layout, &buch), GruppeLayout);
    buch.NeuerReiter("~Notensysteme");
    buch.FuegeSeiteHinzu(new SYSTEMESEITE(stueck.systeme, ANZAHLEINGABE::Drehfeld, &buch),
                         GruppeSysteme);
    // The piece gets both dynamics and channels pages; a voice gets only dynamics.
    FuegeMidiSeitenHinzu(buch, stueck.dynamikEinst, GruppeDynamik, &stueck.kanaele, GruppeKanaele);
    buch.Zeige();
    partitur.SetzeNotenabstand(abstand.an != 0, abstand.abstand);
    // Marked modified even when nothing changed.
    partitur.SetzeVeraendert();
}

void ZeigeSatzNotizbuch(QWidget* eltern, MVF& partitur, uint8_t satz) {
    SATZ* s = partitur.HoleSatz(satz);
    // An unknown movement number shows nothing and leaves the score untouched.
    if (!s) return;
    NOTIZBUCH buch(eltern, "Satzeinstellungen");
    buch.NeuerReiter("~Satz");
    auto* seite = new SEITE_TITEL(SatzSeite(*s), &buch);
    buch.FuegeSeiteHinzu(seite);
    VerbindeGruppen(seite, buch, seite->titel);
    buch.NeuerReiter("~Notensysteme");
    buch.FuegeSeiteHinzu(new SYSTEMESEITE(s->systeme, ANZAHLEINGABE::Drehfeld, &buch),
                         GruppeSysteme);
    FuegeMidiSeitenHinzu(buch, s->dynamikEinst, GruppeDynamik, &s->kanaele, GruppeKanaele);
    buch.Zeige();
    partitur.SetzeVeraendert();
}

void ZeigeStimmeNotizbuch(QWidget* eltern, MVF& partitur, uint8_t satz, uint8_t stimme) {
    STIMME* s = partitur.HoleStimme(satz, stimme);
    if (!s) return;
    NOTIZBUCH buch(eltern, "Stimmeneinstellungen");
    buch.NeuerReiter("~Stimme");
    auto* seite =
        new SEITE_STIMME(*s, GeltendeSysteme(partitur.HoleFenster(), partitur, satz), &buch);
    buch.FuegeSeiteHinzu(seite);
    VerbindeGruppen(seite, buch, seite->name);
    FuegeMidiSeitenHinzu(buch, s->dynamikEinst, GruppeDynamik);
    buch.Zeige();
    partitur.SetzeVeraendert();
}

void RegistriereNotizbuecher(HAUPTFENSTER& fenster) {
    fenster.Befehle().Registriere(
        BEFEHL::StueckEinstellungen, [&fenster](FENSTER, int, PARTITUR& partitur) {
            // After the notebook, the tree's title is refreshed from the piece's title.
            ZeigeStueckNotizbuch(&fenster, *partitur);
            fenster.Baum()->SetzeTitel(AlsText(partitur->HoleStueck().titel));
        });
    fenster.Befehle().Registriere(BEFEHL::Einstellungen,
                                  [&fenster](FENSTER, int, PARTITUR& partitur) {
                                      EinstellungenDesRecords(fenster, partitur);
                                  });
}
