#pragma once

#include "model/ausgabe.h"
#include "model/note.h"

#include <cstdint>

class Bearbeiten;
class MIDIDATEI;
struct KANAL_EINST;

// Output modes of a MIDI export (the request's ausgabeArt).
constexpr uint8_t midiTyp0 = 0;     // all movements one after another in one track
constexpr uint8_t midiTyp2 = 2;     // one track per movement
constexpr uint8_t midiJeSatz = 255; // one type 0 file per movement, for the internal player
constexpr uint32_t midiTicksProViertel = 480;

// Writes the chosen movements and voices of the request as a Standard MIDI file (or, in mode
// 255, one file per movement named after the request's name, the movement and the device).
// True when every file was written completely. False after message 524 (a file could not be
// opened) or 523 (a write failed; that file is removed), or when the job was cancelled (the
// file stays as far as it got). `job` may be null: then nothing is shown in a progress dialog
// and nothing cancels.
bool Midi_Export(AUSGABE* ausgabe, Bearbeiten* job = nullptr);

// The MIDI key of a note: −1 for a rest or an octave below 2, −255 for any other entry.
int16_t RechneTon(const NOTE* note);

// Name of the file of movement `satz` in mode 255.
std::string SatzDateiName(const AUSGABE& ausgabe, int satz);

// The set-up of one channel at delta 0: the values of its active controller slots (the pitch
// wheel fine value first), then its program.
void SchreibeKanal(MIDIDATEI& datei, const KANAL_EINST& k, uint8_t kanal);
