#pragma once

#include "platform/fenster.h"

#include <array>
#include <cstdint>
#include <string>

class MVF;

// What an output or tool works on: the score and the movements and voices marked in it.
// Large (the mark table has 65025 entries): allocate it on the heap, one per operation.
struct AUSGABE {
    MVF* partitur = nullptr;
    FENSTER fenster = nullptr;
    std::string name; // empty: the score's output base name
    std::array<std::array<int32_t, 255>, 255> markiert{};
    uint8_t ausgabeArt = 0;
    uint8_t geraet = 0;
    uint8_t anhaengen = 0;
    uint8_t einheitlich = 0;
    int32_t werkzeugParameter = 0;
};

// Fills the marks from the score tree: the selected records when the context record is one of
// them, else the context record alone. False when there is no context record.
bool FrageMarkierungen(FENSTER fenster, AUSGABE& ausgabe);

// Marks every voice of every movement.
void MarkiereAlles(AUSGABE& ausgabe);

int16_t HoleErsteSatzNummer(const AUSGABE& ausgabe);
int16_t HoleNaechsteSatzNummer(const AUSGABE& ausgabe, int16_t satz);
bool NaechsterSatz(const AUSGABE& ausgabe, int16_t satz);
int16_t HoleVorigeSatzNummer(const AUSGABE& ausgabe, int16_t satz);
bool VorigerSatz(const AUSGABE& ausgabe, int16_t satz);
bool SatzMarkiert(const AUSGABE& ausgabe, int16_t satz);
int16_t HoleErsteStimmenNummer(const AUSGABE& ausgabe, int16_t satz);
int16_t HoleLetzteStimmenNummer(const AUSGABE& ausgabe, int16_t satz);
int16_t HoleNaechsteStimmenNummer(const AUSGABE& ausgabe, int16_t satz, int16_t stimme);
int16_t HoleVorigeStimmenNummer(const AUSGABE& ausgabe, int16_t satz, int16_t stimme);

// Whether any movement of the score has a voice.
bool StimmeExistiert(const MVF& partitur);
