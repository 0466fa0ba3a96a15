#pragma once

#include "platform/fenster.h"

#include <cstdint>

class MVF;

// Kinds of symbol a click in the graphic editor places; entry type = kind + 7 from the clef on.
enum SYMBOLART : uint16_t {
    ART_NOTE = 0,
    ART_SCHLUESSEL = 1,
    ART_VORZEICHEN = 2,
    ART_TAKT = 3,
    ART_TAKTSTRICH = 4,
    ART_TEMPO = 5,
    ART_LIEDTEXT = 6,
};

// Note values 0 … 6 are the notes 1/1 … 1/64, 7 … 13 the rests of the same values.
constexpr uint16_t ersterPausenWert = 7;
// `punkt`: a triplet, one dot, two dots, none.
constexpr uint16_t punktTriole = 0;
constexpr uint16_t punktKeiner = 3;

// Pointer resources: the plain pointer, then one per note value 1/1 … 1/64 and rest value.
constexpr uint16_t zeigerAllgemein = 3100;
constexpr int zeigerAnzahl = 15;

// What the toolbar has chosen for the graphic editor's clicks. The editor owns it and reads it
// on every click; the toolbar writes every choice into it at once.
struct SYMBOLWAHL {
    int32_t einfuegen = 0; // 1: a click adds; 0: it only changes entries already there
    uint16_t symbolArt = ART_NOTE;
    int32_t mitWert = 0; // notes take pitch (from the click) and value from `notenWert`
    uint16_t notenWert = 0;
    int32_t mitVorzeichen = 0;
    uint16_t vorzeichenWahl = 0; // accidental + 2
    int32_t mitPunkt = 0;
    uint16_t punkt = 0;
    int32_t mitBindung = 0;
    uint16_t bindungWahl = 0;
    int32_t mitDynamik = 0;
    uint16_t dynamikWahl = 0;
    int32_t mitOrnament = 0;
    uint16_t ornamentWahl = 0;
    uint16_t schluesselWahl = 0;
    uint16_t vorzeichenAnzahl = 0; // key signature + 7
    uint16_t modusWahl = 0;
    int32_t allaBreve = 0;
    int32_t cTakt = 0;
    int16_t taktZaehlerWahl = 0; // as typed; the editor places only 1 … 250
    uint16_t taktNennerWahl = 0;
    uint16_t taktstrichWahl = 0;
    uint16_t tempoWert = 0; // beat note 1/1 … 1/64
    uint16_t tempoWahl = 0; // beats per minute
    uint16_t textTypWahl = 0;
    uint16_t textPositionWahl = 0;
    uint16_t textAusrichtungWahl = 0;
    uint16_t wortAnzahlWahl = 0;
    uint16_t erstesWortWahl = 0;
    uint16_t zeiger = 0;
    // given to the toolbar with the record
    FENSTER editor = nullptr;
    uint16_t satz = 0;
    MVF* partitur = nullptr;
};
