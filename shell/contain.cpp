/*
 * Registers the score tree's commands as lambdas that hold the command table and the editor book
 * by reference, so both must outlive the table's entries. New movement and new voice insert after
 * the context record, move the context to the new record, run command 1014 through the table and
 * then tell the editors. Deletion asks first and tells the editors before and after. Editor
 * commands open either the context record or the first selected one.
 */
#include "shell/contain.h"

#include "model/mvf.h"
#include "platform/meldung.h"

namespace {

void Warnung(FENSTER fenster, int nummer) {
    Meldung(fenster, nummer, MELDUNGSART::Warnung, KNOEPFE::Abbruch);
}

bool Bestaetigt(FENSTER fenster, int frage) {
    return Meldung(fenster, frage, MELDUNGSART::Frage, KNOEPFE::JaNein) == ANTWORT::Ja;
}

void NeuerSatz(const BEFEHLSTABELLE& tabelle, EDITORBUCH& editoren, FENSTER fenster,
               PARTITUR& partitur) {
    PARTITURSICHT* sicht = partitur->HoleSicht();
    auto kontext = sicht->HoleKontextRecord();
    // The new movement goes after the context's movement, or first when there is no context; a
    // context in movement 2 gives position 3.
    uint8_t position = kontext ? kontext->satz + 1 : 0;
    if (!partitur->NeuerSatz(fenster, position)) return;
    sicht->SetzeKontextRecord(BAUMRECORD{position});
    // The result is not checked: without a function for 1014 this step is skipped and the editors
    // are still told.
    tabelle.FuehreAus(fenster, BEFEHL::Einstellungen, partitur);
    editoren.SatzEingefuegt(fenster, *partitur, position);
}

void NeueStimme(const BEFEHLSTABELLE& tabelle, EDITORBUCH& editoren, FENSTER fenster,
                PARTITUR& partitur) {
    PARTITURSICHT* sicht = partitur->HoleSicht();
    auto kontext = sicht->HoleKontextRecord();
    if (!kontext) return Warnung(fenster, 598);
    // On a movement the voice goes first; on voice 1 of movement 2 it becomes voice 2 there.
    uint8_t position = kontext->IstSatz() ? 0 : kontext->stimme + 1;
    if (!partitur->NeueStimme(fenster, kontext->satz, position)) return;
    sicht->SetzeKontextRecord(BAUMRECORD{kontext->satz, position});
    tabelle.FuehreAus(fenster, BEFEHL::Einstellungen, partitur);
    editoren.StimmeEingefuegt(fenster, *partitur, kontext->satz, position);
}

void Loesche(EDITORBUCH& editoren, FENSTER fenster, PARTITUR& partitur) {
    auto kontext = partitur->HoleSicht()->HoleKontextRecord();
    if (!kontext) return Warnung(fenster, 598);
    MVF& p = *partitur;
    if (kontext->IstSatz()) {
        if (!Bestaetigt(fenster, 1401)) return;
        // The editors are told before the movement goes and again after, with the changed score.
        editoren.VorSatzLoeschen(kontext->satz);
        p.LoescheSatz(fenster, kontext->satz);
        editoren.NachSatzLoeschen(fenster, p);
    } else {
        if (!Bestaetigt(fenster, 1402)) return;
        editoren.VorStimmeLoeschen(kontext->satz, kontext->stimme);
        p.LoescheStimme(fenster, kontext->satz, kontext->stimme);
        editoren.NachStimmeLoeschen(fenster, p);
    }
}

// The pop-up menu's editor commands act on the context record, the keys on the selection.
void OeffneEditor(EDITORBUCH& editoren, EDITORART art, bool ausAuswahl, FENSTER fenster,
                  PARTITUR& partitur) {
    PARTITURSICHT* sicht = partitur->HoleSicht();
    std::optional<BAUMRECORD> record;
    if (ausAuswahl) {
        auto markiert = sicht->HoleMarkierteRecords();
        if (markiert.empty()) return Warnung(fenster, 512);
        // Only the first of several selected records is opened.
        record = markiert.front();
    } else {
        record = sicht->HoleKontextRecord();
        if (!record) return Warnung(fenster, 598);
    }
    editoren.Oeffne(fenster, *partitur, art, *record);
}

} // namespace

void RegistriereBaumBefehle(BEFEHLSTABELLE& tabelle, EDITORBUCH& editoren) {
    auto satz = [&tabelle, &editoren](FENSTER f, int, PARTITUR& p) {
        NeuerSatz(tabelle, editoren, f, p);
    };
    tabelle.Registriere(BEFEHL::Erstellen, satz);
    // Commands 132 and 1016 share one function; 1015 and 1017 share the new-voice one.
    tabelle.Registriere(BEFEHL::NeuerSatz, satz);
    auto stimme = [&tabelle, &editoren](FENSTER f, int, PARTITUR& p) {
        NeueStimme(tabelle, editoren, f, p);
    };
    tabelle.Registriere(BEFEHL::ErstellenRecord, stimme);
    tabelle.Registriere(BEFEHL::NeueStimme, stimme);
    tabelle.Registriere(BEFEHL::Loeschen,
                        [&editoren](FENSTER f, int, PARTITUR& p) { Loesche(editoren, f, p); });
}

void RegistriereEditor(BEFEHLSTABELLE& tabelle, EDITORBUCH& editoren, EDITORART art,
                       EDITOR_ANSCHLUSS& anschluss) {
    editoren.Registriere(art, &anschluss);
    struct BEFEHLE {
        int menue;
        int taste;
    };
    // Any kind other than text and graphic gets the lyrics commands.
    BEFEHLE befehle = art == EDITORART::Text ? BEFEHLE{BEFEHL::TextEditor, BEFEHL::TextEditorTaste}
                      : art == EDITORART::Graphik
                          ? BEFEHLE{BEFEHL::GraphikEditor, BEFEHL::GraphikEditorTaste}
                          : BEFEHLE{BEFEHL::LiedtextEditor, BEFEHL::LiedtextEditorTaste};
    // The menu command takes the context record, the key the selection.
    tabelle.Registriere(befehle.menue, [&editoren, art](FENSTER f, int, PARTITUR& p) {
        OeffneEditor(editoren, art, false, f, p);
    });
    tabelle.Registriere(befehle.taste, [&editoren, art](FENSTER f, int, PARTITUR& p) {
        OeffneEditor(editoren, art, true, f, p);
    });
}
