#pragma once

#include <cstdint>

class HAUPTFENSTER;
class MVF;
class QWidget;

// The property notebooks of piece, movement and voice, shown modally. Closing one stores its
// pages and marks the score modified, changed or not.
void ZeigeStueckNotizbuch(QWidget* eltern, MVF& partitur);
void ZeigeSatzNotizbuch(QWidget* eltern, MVF& partitur, uint8_t satz);
void ZeigeStimmeNotizbuch(QWidget* eltern, MVF& partitur, uint8_t satz, uint8_t stimme);

// The tree's commands 131 (piece settings) and 1014 (settings of the context record).
void RegistriereNotizbuecher(HAUPTFENSTER& fenster);
