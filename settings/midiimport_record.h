#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// Options of the MIDI import; the same record under "PAUSEN 2.5" holds, in its four value
// bytes, the rest values the rest computation may produce.
struct MIDIIMPORT {
    int32_t dynamikAusDatei;
    int32_t tonartAusDatei;
    int8_t standardVorzeichen; // -7 … +7, negative = flats
    uint8_t standardModus;     // "Dur", "Moll", then the church modes
    int32_t taktartAusDatei;
    uint8_t standardZaehler; // 254 = C, 255 = alla breve
    uint8_t standardNenner;
    int32_t tempoAusDatei;
    uint8_t standardTempoLaenge;
    uint16_t standardGeschwindigkeit;
    uint8_t erlaubteNoten;             // bit k: 1/2^k
    uint8_t erlaubteTriolen;           // bit k: triplet of 1/2^k
    uint8_t erlaubtePunktierte;        // bit k: 1/2^k dotted
    uint8_t erlaubteDoppeltPunktierte; // bit k: 1/2^k double-dotted
    uint8_t positionsNenner;
    uint8_t triolenNenner; // 0 = no triplet positions
};
#pragma pack(pop)

static_assert(sizeof(MIDIIMPORT) == 29);
static_assert(offsetof(MIDIIMPORT, dynamikAusDatei) == 0);
static_assert(offsetof(MIDIIMPORT, tonartAusDatei) == 4);
static_assert(offsetof(MIDIIMPORT, standardVorzeichen) == 8);
static_assert(offsetof(MIDIIMPORT, standardModus) == 9);
static_assert(offsetof(MIDIIMPORT, taktartAusDatei) == 10);
static_assert(offsetof(MIDIIMPORT, standardZaehler) == 14);
static_assert(offsetof(MIDIIMPORT, standardNenner) == 15);
static_assert(offsetof(MIDIIMPORT, tempoAusDatei) == 16);
static_assert(offsetof(MIDIIMPORT, standardTempoLaenge) == 20);
static_assert(offsetof(MIDIIMPORT, standardGeschwindigkeit) == 21);
static_assert(offsetof(MIDIIMPORT, erlaubteNoten) == 23);
static_assert(offsetof(MIDIIMPORT, erlaubteTriolen) == 24);
static_assert(offsetof(MIDIIMPORT, erlaubtePunktierte) == 25);
static_assert(offsetof(MIDIIMPORT, erlaubteDoppeltPunktierte) == 26);
static_assert(offsetof(MIDIIMPORT, positionsNenner) == 27);
static_assert(offsetof(MIDIIMPORT, triolenNenner) == 28);

// Defaults of "MIDI IMPORT 2.02" and of "PAUSEN 2.5": everything taken from the file,
// otherwise C major, 4/4 and quarter = 120; notes down to 1/16, quarter and eighth
// triplets, dotted halves to eighths; positions on sixteenths and twelfths.
MIDIIMPORT StandardMIDIImport();
constexpr const char* midiImportSchluessel = "MIDI IMPORT 2.02";
constexpr const char* pausenSchluessel = "PAUSEN 2.5";
