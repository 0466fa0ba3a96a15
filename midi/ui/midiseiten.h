#pragma once

#include "settings/dynamik.h"
#include "settings/kanal_einst.h"

class NOTIZBUCH;

// The major tab "~Dynamik" of a notebook: the dynamics page and, with channel settings,
// the sixteen "MIDI-Kanal %d" tabs (instrument and controller page, shared by all channels)
// and "~Kontrollw.". The groups let the notebook's first page make them read-only.
void FuegeMidiSeitenHinzu(NOTIZBUCH& buch, DYNAMIK& dynamik, int dynamikGruppe,
                          KANAL_EINST* kanaele = nullptr, int kanalGruppe = 0);
