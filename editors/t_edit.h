#pragma once

#include "model/mvf.h"
#include "model/note.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What the text note editor knows besides the score: which voice it shows, which entry is
// current, the marked blocks and the words of the movement's lyric text. The window shows
// this state; every change of entries goes through the functions below, which hand the
// changed voice to the score and mark it modified.

constexpr int32_t keinBlock = -1;
// The clef, key and tempo every voice begins with are neither deleted nor preceded.
constexpr int32_t kopfEintraege = 3;

struct TEDIT_ZUSTAND {
    MVF* partitur = nullptr;
    uint8_t satz = 0;
    uint8_t stimme = 0;
    // The current entry; the entry count means that none is current (after appending).
    int32_t aktuell = 0;
    // Marked block per voice of the movement, kept while the user switches voices.
    std::array<int32_t, maxStimmen> blockAnfang{};
    std::array<int32_t, maxStimmen> blockEnde{};
    int32_t blockGroesse = 0;
    // Onset of the current entry when the voice was last switched, in 1/384 whole notes.
    int64_t zeitZiel = 0;
    // Element 0 is a blank; the words of the lyric text (code page 850) follow.
    std::vector<std::string> wortliste;
};

// Starts on a voice: no blocks, entry 0 current, the word list built from the lyric text.
void TEditOeffne(TEDIT_ZUSTAND& z, MVF& partitur, uint8_t satz, uint8_t stimme);

// Turns to another voice (or shows the same one again). The new current entry is the first
// one whose onset reaches the onset of the old current entry, or the last entry.
void TEditZeigeStimme(TEDIT_ZUSTAND& z, uint8_t stimme);

// The voices or the lyric text changed behind the editor's back (undo, redo): the current
// entry and the blocks stay within the entries, the word list follows the text.
void TEditNeuGelesen(TEDIT_ZUSTAND& z);

uint32_t TEditAnzahl(const TEDIT_ZUSTAND& z);
const NOTE* TEditNoten(const TEDIT_ZUSTAND& z);
// The current entry; null when none is current.
const NOTE* TEditAktuelleNote(const TEDIT_ZUSTAND& z);
bool TEditIstKopfeintrag(const TEDIT_ZUSTAND& z);

// Editing commands. Each returns false, and changes nothing, when it is not possible now.
void TEditAnhaengen(TEDIT_ZUSTAND& z, const NOTE& note);
bool TEditEinfuegen(TEDIT_ZUSTAND& z, const NOTE& note);
bool TEditVeraendern(TEDIT_ZUSTAND& z, const NOTE& note);
bool TEditLoeschen(TEDIT_ZUSTAND& z);

// Block and clipboard commands.
bool TEditBlockAnfang(TEDIT_ZUSTAND& z);
bool TEditBlockEnde(TEDIT_ZUSTAND& z);
bool TEditKopieren(TEDIT_ZUSTAND& z);
bool TEditAusschneiden(TEDIT_ZUSTAND& z);
// Inserts before the current entry, or appends, what the clipboard holds; the pasted range
// becomes the block and its first entry the current one.
bool TEditAblageEinfuegen(TEDIT_ZUSTAND& z);
bool TEditAblageAnhaengen(TEDIT_ZUSTAND& z);

// Lines of the list: the entries, with a marker line above the block's first and below its
// last entry.
struct TEDIT_ZEILE {
    enum ART { Eintrag, BlockAnfang, BlockEnde };
    ART art = Eintrag;
    uint32_t eintrag = 0; // for entry lines
};
uint32_t TEditZeilenAnzahl(const TEDIT_ZUSTAND& z);
TEDIT_ZEILE TEditZeileArt(const TEDIT_ZUSTAND& z, uint32_t zeile);
uint32_t TEditZeileVonEintrag(const TEDIT_ZUSTAND& z, uint32_t eintrag);
std::string TEditZeilenText(const TEDIT_ZUSTAND& z, uint32_t zeile);

// The user picked a list line: a marker line gives way to the entry next to it, whose entry
// becomes current. Returns the line that stays selected.
uint32_t TEditWaehleZeile(TEDIT_ZUSTAND& z, uint32_t zeile);

// Which commands can run now; `eintragTyp` is the kind chosen in the form.
struct TEDIT_KNOEPFE {
    bool einfuegen = false;
    bool veraendern = false;
    bool loeschen = false;
};
TEDIT_KNOEPFE TEditKnoepfe(const TEDIT_ZUSTAND& z, int eintragTyp);

struct TEDIT_BLOCKMENUE {
    bool anfang = false;
    bool ende = false;
    bool ausschneiden = false;
    bool kopieren = false;
    bool einfuegen = false;
    bool anhaengen = false;
};
TEDIT_BLOCKMENUE TEditBlockMenue(const TEDIT_ZUSTAND& z, bool ablageHatNoten);
