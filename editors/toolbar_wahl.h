#pragma once

#include "editors/symbolwahl.h"

#include <cstdint>
#include <string>

// The toolbar's rules over the SYMBOLWAHL record, without any window: the dialog shows what
// these leave in the record.

// Fields of the record that the toolbar shows as a picture button.
enum class TOOLFELD {
    Art,
    Wert,
    Vorzeichen,
    Punkt,
    Bindung,
    Dynamik,
    Ornament,
    Schluessel,
    Tonart,
    Taktstrich,
    TempoWert,
    TextTyp,
    TextPosition,
    TextAusrichtung,
    Modus, // chosen in its pop-up only, by text buttons
};
constexpr int toolfeldAnzahl = 15;

// Number of values of a field, counted from 0 in the order the pop-up shows them.
int WertAnzahl(TOOLFELD feld);
uint16_t HoleWert(const SYMBOLWAHL& wahl, TOOLFELD feld);
void SetzeWert(SYMBOLWAHL& wahl, TOOLFELD feld, uint16_t wert);
// The switch a picture button stands for, or null when it is no switch.
int32_t* Schalter(SYMBOLWAHL& wahl, TOOLFELD feld);
const int32_t* Schalter(const SYMBOLWAHL& wahl, TOOLFELD feld);

// The record as a new toolbar sets it up: insert a quarter note, nothing else switched on.
void SetzeAnfangsWahl(SYMBOLWAHL& wahl);

// Pointer of the chosen symbol: the note or rest value while it is taken from the click, else
// the plain pointer.
void SetzeZeiger(SYMBOLWAHL& wahl);

// A click on a switch button leaves it `gedrueckt`; the rules may press it again (a note placed
// in insert mode always takes its value).
void KlickeSchalter(SYMBOLWAHL& wahl, TOOLFELD feld, bool gedrueckt);
void KlickeAllaBreve(SYMBOLWAHL& wahl, bool gedrueckt);
void KlickeCTakt(SYMBOLWAHL& wahl, bool gedrueckt);

// After a value pop-up of `feld` closed; `gewaehlt` when a value was picked in it (the value is
// already in the record).
void UebernimmPopup(SYMBOLWAHL& wahl, TOOLFELD feld, bool gewaehlt);

// Key commands 11501 … 11531 and 11540 (after the editor inserted a note). False for any other
// number.
bool ToolbarBefehl(SYMBOLWAHL& wahl, int befehl);
constexpr int befehlNachNote = 11540;
constexpr int ersterTastenBefehl = 11501;
constexpr int letzterTastenBefehl = 11531;

// The key commands raised by a character key ("n", "#" …) or by function key F`nummer`; 0 for
// other keys. The toolbar leaves the digits to its number fields; the editor passes them on.
int ZeichenBefehl(char zeichen, bool mitZiffern);
int FunktionstastenBefehl(int nummer);

// The meter numerator as typed: the number at its start, 4 for none or 0. True when the user
// must be told that it is out of range (message 522); it is then 4 too. The denominator is the
// spin field's current value. Either releases alla breve and common time.
bool SetzeTaktZaehlerText(SYMBOLWAHL& wahl, const std::string& text, uint16_t nenner);
void SetzeTaktNenner(SYMBOLWAHL& wahl, uint16_t nenner);

// Choosing in the word lists; both return the index each list shows afterwards.
struct WORTLISTEN {
    int erstes = 0;
    int letztes = 0;
};
WORTLISTEN WaehleErstesWort(SYMBOLWAHL& wahl, int index);
WORTLISTEN WaehleLetztesWort(SYMBOLWAHL& wahl, int erstes, int letztes);
