#pragma once

// The files of the program's first generation (1.x) and their conversion into the model: a
// main file with the piece and a chain of movement records, and one file of 8-byte records
// per voice.

#include "model/mvf.h"
#include "model/note.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view mvf1KennungMitLayout = "MVF011";
inline constexpr std::string_view mvf1KennungOhneLayout = "MVF010";
constexpr size_t mvf1Kennungslaenge = 6;
constexpr size_t mvf1TextLaenge = 50;
constexpr size_t mvf1LayoutLaenge = 128;
constexpr int mvf1Stimmen = 16; // voice slots of a movement record
constexpr size_t mvf1RecordLaenge = 8;

#pragma pack(push, 1)

// Controllers of one MIDI channel as a 1.x movement sends them.
struct MVF1_KANAL {
    uint16_t reglerMaske; // bit k: controller k (0..12) is sent
    uint8_t werte[13][2]; // coarse, fine
    uint8_t ungelesen[6];
};

struct MVF1_SATZ {
    uint8_t dateiNummer; // part of the voice files' names
    char titel[mvf1TextLaenge];
    char tonart[4];      // "Ces", "as", "fis" ...
    uint8_t taktZaehler; // 255: alla breve
    uint8_t taktNenner;  // also the beat of the tempo and of the pickup
    uint16_t auftakt;    // pickup in beats, 0: none
    uint8_t tempo;
    uint8_t stimmenAnzahl;
    uint8_t schluessel[mvf1Stimmen];
    uint8_t stimmenDatei[mvf1Stimmen];
    char namen[mvf1Stimmen][mvf1TextLaenge];
    uint8_t programm[mvf1Stimmen];
    uint8_t kanal[mvf1Stimmen];
    MVF1_KANAL kanaele[16];
};

#pragma pack(pop)

static_assert(sizeof(MVF1_KANAL) == 34);
static_assert(sizeof(MVF1_SATZ) == 1469);
static_assert(offsetof(MVF1_SATZ, tonart) == 51);
static_assert(offsetof(MVF1_SATZ, auftakt) == 57);
static_assert(offsetof(MVF1_SATZ, stimmenAnzahl) == 60);
static_assert(offsetof(MVF1_SATZ, namen) == 93);
static_assert(offsetof(MVF1_SATZ, programm) == 893);
static_assert(offsetof(MVF1_SATZ, kanal) == 909);
static_assert(offsetof(MVF1_SATZ, kanaele) == 925);

// A text field of a 1.x record: up to its first NUL, at most the whole field.
std::string Mvf1Text(const char* feld, size_t laenge);

// The layout block of an "MVF011" main file laid over the piece's layout.
void UebernimmMvf1Layout(const std::array<uint8_t, mvf1LayoutLaenge>& block, LAYOUT& layout);

struct MVF1_TONART {
    int8_t vorzeichen;
    uint8_t modus; // 1 "Moll" when the name begins with a lower-case letter
};
MVF1_TONART Mvf1Tonart(const char (&name)[4]);

// The movement with its channel, staff and dynamics settings, built on the piece's records.
SATZ BaueMvf1Satz(const STUECK& stueck, const MVF1_SATZ& record);
// Voice `stimme` of the movement, and the clef, key, tempo and meter it begins with.
STIMME BaueMvf1Stimme(const SATZ& satz, const MVF1_SATZ& record, int stimme);
std::array<NOTE, 4> Mvf1AnfangsNoten(const MVF1_SATZ& record, int stimme);

// The voice's records (complete 8-byte records; a cut-off rest is ignored) as entries after
// `noten`, with the bar lines of repeats and endings, the bar after a pickup and the final bar.
void WandleMvf1Records(std::string_view records, uint8_t taktNenner, uint16_t auftakt,
                       std::vector<NOTE>& noten);

// The extension of a voice file: voice file number + 16 × movement file number, in lower-case
// hexadecimal.
std::string Mvf1StimmenEndung(uint8_t satzDatei, uint8_t stimmenDatei);
