#pragma once

// Quick typing in the note form: with the focus in the note-name field the user can type
// "8c1." and the length, the name and the dots each land in their own field.

enum class TEDIT_FELD { Note, Laenge, Punkte };

struct TEDIT_TASTE {
    enum ART {
        Normal,       // the field handles the character itself
        Weiterleiten, // the character goes to `ziel`, and so does the focus
        Verwerfen,    // the character is dropped
    };
    ART art = Normal;
    TEDIT_FELD ziel = TEDIT_FELD::Note;
    bool laengeUndPunkteLeeren = false;
};

// State of the filter: whether the first length digit or dot since the last form reset has
// been typed (later ones no longer empty the length and dots fields).
struct TEDIT_TASTENFILTER {
    bool ersteZifferGetippt = false;
};

// A character typed in `feld`; `notenfeldHatText` says whether the note-name field holds text.
TEDIT_TASTE TEditZeichen(TEDIT_TASTENFILTER& filter, TEDIT_FELD feld, char32_t zeichen,
                         bool notenfeldHatText);

// A key that types no character (cursor keys, backspace …) or the release of any key.
void TEditAndereTaste(TEDIT_TASTENFILTER& filter, TEDIT_FELD feld);
