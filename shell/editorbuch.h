#pragma once

#include "platform/fenster.h"
#include "platform/partitursicht.h"

#include <array>
#include <cstdint>

class MVF;

enum class EDITORART { Text, Graphik, Liedtext };

// What an editor is told when it opens; the block lives as long as the program, so an editor
// may keep a pointer to it and read the current voice again whenever it is told to.
struct EDITORPARAMETER {
    MVF* partitur = nullptr;
    uint8_t satz = 0;
    uint8_t stimme = 0;
};

// The tree's handle on one kind of editor. Each editor registers one with the bookkeeping.
// An open editor works on the score of the parameter block it was opened with.
class EDITOR_ANSCHLUSS {
public:
    virtual ~EDITOR_ANSCHLUSS() = default;
    virtual bool IstOffen() const = 0;
    virtual void Oeffne(FENSTER hauptfenster, EDITORPARAMETER& parameter) = 0;
    // Closes the editor; it stores what it shows into the score first.
    virtual void Schliesse() = 0;
    // Shows the voice `parameter.stimme` of the movement it is open on (again).
    virtual void ZeigeStimme() = 0;
};

// Keeps the open editor (at most one) on the movement and voice it shows while movements and
// voices are inserted and deleted before it.
class EDITORBUCH {
public:
    void Registriere(EDITORART art, EDITOR_ANSCHLUSS* anschluss);
    bool Vorhanden(EDITORART art) const { return Anschluss(art) != nullptr; }
    const EDITORPARAMETER& Parameter() const { return parameter; }
    bool IstOffen(EDITORART art) const;

    // Opens the editor on a record: on a voice that voice, on a movement its first voice.
    // Message 503 (text and graphic editor) when the movement has no voice.
    void Oeffne(FENSTER fenster, MVF& partitur, EDITORART art, const BAUMRECORD& record);
    void Schliesse(EDITORART art);
    // The score goes away: every editor on it closes.
    void SchliesseAlle();

    // After a movement or voice was inserted: an editor at or after it moves along. The text
    // editor opens again on what it showed; the graphic editor opens on the new record.
    void SatzEingefuegt(FENSTER fenster, MVF& partitur, uint8_t satz);
    void StimmeEingefuegt(FENSTER fenster, MVF& partitur, uint8_t satz, uint8_t stimme);
    // Deleting happens between Vor… and Nach…: an editor must not show what is being freed.
    void VorSatzLoeschen(uint8_t satz);
    void NachSatzLoeschen(FENSTER fenster, MVF& partitur);
    void VorStimmeLoeschen(uint8_t satz, uint8_t stimme);
    void NachStimmeLoeschen(FENSTER fenster, MVF& partitur);

    // After the movement's settings changed: editors on it show their voice again.
    void SatzGeaendert(uint8_t satz);

private:
    EDITOR_ANSCHLUSS* Anschluss(EDITORART art) const { return anschluesse[Index(art)]; }
    static size_t Index(EDITORART art) { return static_cast<size_t>(art); }
    void OeffneMitParameter(FENSTER fenster, MVF& partitur, EDITORART art);

    std::array<EDITOR_ANSCHLUSS*, 3> anschluesse{};
    EDITORPARAMETER parameter;
    // Editors closed by Vor…Loeschen that Nach…Loeschen opens again.
    std::array<bool, 3> wiederOeffnen{};
};
