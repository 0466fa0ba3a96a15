/*
 * Keeps one parameter block and one handle per editor kind, and opens at most one editor at a time
 * on a movement and voice of the score. Oeffne closes every other kind before opening, and the
 * movement is marked open in the tree while its editor is open. Insertions shift the shown
 * movement or voice and reopen the editor. Deletion is split: Vor… closes the editor and corrects
 * the indices while the old data still exist, and records in wiederOeffnen which kinds Nach… must
 * reopen once the score has changed.
 */
#include "shell/editorbuch.h"

#include "model/mvf.h"
#include "platform/meldung.h"

#include <string>
#include <utility>

namespace {
// Order in which SchliesseAlle and Oeffne close the editors.
constexpr EDITORART alleArten[] = {EDITORART::Text, EDITORART::Graphik, EDITORART::Liedtext};
// Inserting and deleting concern the editors that show one voice; the lyrics editor works
// on the movement's texts only and is left alone.
constexpr EDITORART stimmenEditoren[] = {EDITORART::Text, EDITORART::Graphik};

// F11 lies next to F12: a graphic editor full of work is not closed for another editor
// without the user saying so.
bool GraphikSchliessen(FENSTER fenster, EDITORART art) {
    // Only called for the text or lyrics editor, so any kind other than Text is named as the
    // lyrics editor.
    const char* name = art == EDITORART::Text ? "Texteditor" : "Liedtexteditor";
    const std::string frage = std::string("Der graphische Noteneditor ist offen. Soll er "
                                          "geschlossen und der ") +
                              name + " geöffnet werden? Seine Änderungen bleiben erhalten.";
    return MeldungText(fenster, frage, MELDUNGSART::Frage, KNOEPFE::JaNein) == ANTWORT::Ja;
}

} // namespace

void EDITORBUCH::Registriere(EDITORART art, EDITOR_ANSCHLUSS* anschluss) {
    anschluesse[Index(art)] = anschluss;
}

bool EDITORBUCH::IstOffen(EDITORART art) const {
    // False for a kind with no registered handle.
    return Anschluss(art) && Anschluss(art)->IstOffen();
}

void EDITORBUCH::Schliesse(EDITORART art) {
    if (!IstOffen(art)) return;
    Anschluss(art)->Schliesse();
    // The tree mark uses parameter.satz, so callers must set the index to where the movement lies
    // at the moment of closing. Without a score (after SchliesseAlle) no mark is touched.
    if (parameter.partitur)
        parameter.partitur->SetzeSatzOffen(parameter.partitur->HoleFenster(), parameter.satz,
                                           false);
}

void EDITORBUCH::SchliesseAlle() {
    for (EDITORART art : alleArten) Schliesse(art);
    // Cleared after the loop so that the closing above can still clear the tree marks.
    parameter.partitur = nullptr;
}

// The handle must be registered. The movement is marked open before the editor opens, so the
// editor finds it marked.
void EDITORBUCH::OeffneMitParameter(FENSTER fenster, MVF& partitur, EDITORART art) {
    parameter.partitur = &partitur;
    partitur.SetzeSatzOffen(fenster, parameter.satz, true);
    Anschluss(art)->Oeffne(fenster, parameter);
    // An editor that could not open (its files missing) leaves the movement shown closed.
    if (!Anschluss(art)->IstOffen()) partitur.SetzeSatzOffen(fenster, parameter.satz, false);
}

void EDITORBUCH::Oeffne(FENSTER fenster, MVF& partitur, EDITORART art, const BAUMRECORD& record) {
    if (!Anschluss(art)) return;
    // The lyrics editor may open on a movement without voices; the two voice editors may not.
    if (art != EDITORART::Liedtext && partitur.HoleStimmenAnzahl(record.satz) == 0) {
        Meldung(fenster, 503, MELDUNGSART::Warnung, KNOEPFE::Abbruch);
        return;
    }
    if (IstOffen(art)) {
        // Same movement: a voice record only switches the shown voice in place, and a movement
        // record leaves the editor as it is. Example: graphic editor on movement 2, voice 3; a
        // click on movement 2, voice 1 sets stimme to 1 and calls ZeigeStimme.
        if (parameter.satz == record.satz) {
            if (!record.IstSatz() && art != EDITORART::Liedtext) {
                parameter.stimme = record.stimme;
                Anschluss(art)->ZeigeStimme();
            }
            return;
        }
        Schliesse(art);
    }
    // Answering "No" leaves every editor as it was.
    if (art != EDITORART::Graphik && IstOffen(EDITORART::Graphik) &&
        !GraphikSchliessen(fenster, art))
        return;
    for (EDITORART andere : alleArten)
        if (andere != art) Schliesse(andere);
    parameter.satz = record.satz;
    // A movement record, or the lyrics editor, starts at voice 0.
    parameter.stimme = record.IstSatz() || art == EDITORART::Liedtext ? 0 : record.stimme;
    OeffneMitParameter(fenster, partitur, art);
}

void EDITORBUCH::SatzEingefuegt(FENSTER fenster, MVF& partitur, uint8_t satz) {
    for (EDITORART art : stimmenEditoren) {
        // Example: editor on movement 3, insert at 2 or 3 moves it to 4; insert at 4 leaves it.
        // The increment comes before Schliesse so that the tree mark is cleared at the movement's
        // new place.
        if (!IstOffen(art) || parameter.satz < satz) continue;
        ++parameter.satz;
        Schliesse(art);
        if (art == EDITORART::Text)
            OeffneMitParameter(fenster, partitur, art);
        else
            Oeffne(fenster, partitur, art, BAUMRECORD{satz});
    }
}

void EDITORBUCH::StimmeEingefuegt(FENSTER fenster, MVF& partitur, uint8_t satz, uint8_t stimme) {
    for (EDITORART art : stimmenEditoren) {
        if (!IstOffen(art) || parameter.satz != satz) continue;
        // Example: shown voice 2, insert at 2 gives 3; insert at 3 keeps 2.
        if (stimme <= parameter.stimme) ++parameter.stimme;
        Schliesse(art);
        if (art == EDITORART::Text)
            OeffneMitParameter(fenster, partitur, art);
        else
            Oeffne(fenster, partitur, art, BAUMRECORD{satz, stimme});
    }
}

void EDITORBUCH::VorSatzLoeschen(uint8_t satz) {
    for (EDITORART art : stimmenEditoren) {
        // Reset for every kind first, so that a flag from an earlier deletion never reopens an
        // editor.
        wiederOeffnen[Index(art)] = false;
        if (!IstOffen(art) || parameter.satz < satz) continue;
        Schliesse(art);
        // An editor on the deleted movement stays closed. Example: editor on 5, delete 3: it
        // closes, moves to 4 and is reopened by NachSatzLoeschen.
        if (parameter.satz > satz) {
            --parameter.satz;
            wiederOeffnen[Index(art)] = true;
        }
    }
}

void EDITORBUCH::NachSatzLoeschen(FENSTER fenster, MVF& partitur) {
    for (EDITORART art : stimmenEditoren)
        if (std::exchange(wiederOeffnen[Index(art)], false))
            OeffneMitParameter(fenster, partitur, art);
}

void EDITORBUCH::VorStimmeLoeschen(uint8_t satz, uint8_t stimme) {
    for (EDITORART art : stimmenEditoren) {
        wiederOeffnen[Index(art)] = false;
        if (!IstOffen(art) || parameter.satz != satz) continue;
        Schliesse(art);
        // Example: shown voice 3, delete 2 or 3: voice 0. Delete 4: voice 3 stays.
        if (parameter.stimme >= stimme) parameter.stimme = 0;
        wiederOeffnen[Index(art)] = true;
    }
}

void EDITORBUCH::NachStimmeLoeschen(FENSTER fenster, MVF& partitur) {
    for (EDITORART art : stimmenEditoren) {
        if (!std::exchange(wiederOeffnen[Index(art)], false)) continue;
        // A movement that lost its last voice leaves the editor closed.
        if (partitur.HoleStimmenAnzahl(parameter.satz) > 0)
            OeffneMitParameter(fenster, partitur, art);
    }
}

void EDITORBUCH::SatzGeaendert(uint8_t satz) {
    for (EDITORART art : stimmenEditoren)
        if (IstOffen(art) && parameter.satz == satz) Anschluss(art)->ZeigeStimme();
}
