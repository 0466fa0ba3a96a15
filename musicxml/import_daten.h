#pragma once

#include "model/note.h"
#include "musicxml/tabellen.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// What the reader of a MusicXML document collects and the movement is built from. Times are
// 768ths of a whole note from the start of the movement.

struct XMLSILBE {
    int strophe = 1;
    std::string text; // UTF-8; ends in "-" when the next syllable continues the word
};

// A note, a chord member or a rest, as written.
struct XMLNOTE {
    int zeit = 0;
    int dauer = 0;
    bool pause = false;
    uint8_t typ = 0; // letter 0..6
    int8_t versetzung = 0;
    uint8_t oktave = 7;
    std::optional<NOTENWERT> wert;               // the written value, when it matches the duration
    bool bindeAnfang = false, bindeEnde = false; // tie
    bool bogenAnfang = false, bogenEnde = false; // slur
    uint8_t ornament = 0;
    uint8_t dynamik = DYNAMIK_KEINE;
    std::vector<XMLSILBE> silben;
};

// Dynamics and wedges stand apart from the notes; they go to a voice's next note.
struct XMLMARKE {
    int zeit = 0;
    uint8_t dynamik = DYNAMIK_KEINE;
    std::string stimme; // empty: the first voice of `system`
    int system = 1;
};

// Clef, key or meter of a part; a clef belongs to one staff, the others to all (system 0).
struct XMLSTEUERUNG {
    int zeit = 0;
    NOTE eintrag;
    int system = 0;
};

struct XMLSTIMME {
    std::string nummer;
    int system = 1; // staff of its first note
    std::vector<XMLNOTE> noten;
};

struct XMLTEIL {
    std::string id;
    std::string name;
    int kanal = -1;    // 0..15, -1 none given
    int programm = -1; // 0..127
    int systeme = 1;
    int transposition = 0; // semitones from written to sounding
    std::vector<XMLSTIMME> stimmen;
    std::vector<XMLSTEUERUNG> steuerungen;
    std::vector<XMLMARKE> marken;
};

// Repeats, endings and bar styles at one time.
struct XMLSTRICH {
    bool wiederholungVor = false, wiederholungZurueck = false;
    int volta = 0; // an ending begins: 1 or 2
    bool doppelt = false, schluss = false;
};

struct XMLSATZ {
    std::string werk, satz, komponist;
    std::vector<XMLTEIL> teile;
    std::vector<int> taktEnden;
    std::map<int, XMLSTRICH> striche;
    std::map<int, NOTE> tempi;
    // German names of what the score cannot hold, each named once
    std::set<std::string> ausgelassen;
};
