#pragma once

#include "typeset/erzeugen_zustand.h"

#include <cstdint>
#include <string>
#include <vector>

// The marks that hang on a note or chord. `index` is the chord's first entry in the slot's
// voice, `anker` the staff position the marks are placed from (the lowest note when the stems
// point up, the highest when down), `halsAuf` the chord's stem direction.

// Whether the entry at `index` is part of a beam; opens a beam over a run of equal short notes
// or, while one is open, closes it where the run ends. The beam's direction then fixes the stems.
bool BalkenRegel(std::vector<SLOT>& alleSlots, SLOT& slot, uint32_t index, std::string& text);

// While a beam is open: closes it when the entry at `index` is the last of its run.
void BalkenEnde(SLOT& slot, uint32_t index, std::string& text);

// Opens a slur on `bindung` 0 and closes the open one on 2.
void BogenRegel(std::vector<SLOT>& alleSlots, SLOT& slot, uint8_t bindung, int anker, bool halsAuf,
                bool mitOrnament, std::string& text);

// Ties of a note cut at a bar line (`bindung` its marks from TeileAmTakt): a piece that goes on
// from the one before closes that one's ties, a piece that goes on after the next line opens a
// tie at each of its heads (`positionen`), upper heads of a chord curving up, lower ones down.
void BindungRegel(std::vector<SLOT>& alleSlots, SLOT& slot, uint8_t bindung,
                  const std::vector<int>& positionen, bool halsAuf, std::string& text);

void OrnamentRegel(uint8_t ornament, int anker, bool halsAuf, std::string& text);

// The position of a trill over the chord, the highest of its ornaments.
int OrnamentHoehe(int anker, bool halsAuf);

// Dynamic letters, and hairpins whose length follows the run of notes with the same mark.
void DynamikRegel(SLOT& slot, uint32_t index, uint8_t dynamik, int anker,
                  const std::string& dynamikSchrift, std::string& text);

// The triplet numeral on the first note of every group of three, counted back from the end of
// a run of triplet values. `hauptPosition` is the position of the stemmed note.
void TriolenRegel(const SLOT& slot, uint32_t index, int hauptPosition, bool halsAuf,
                  std::string& text);

// For every entry of a voice: how many notes or rests of one length run from there (lyric
// references skipped, not counted).
std::vector<uint32_t> ZaehleGleicheLaengen(const NOTE* noten, uint32_t anzahl);
