#pragma once

#include "platform/programmende.h"

struct AUSGABE;

// Plays the request's selection through the external MIDI player of "RTMIDI 2.5": writes it
// into the request's file (type 2 when the program reads it, else type 0) behind the progress
// dialog and starts the program on it. The program's number, 0 when the export failed or was
// cancelled or the program could not be started; `beobachter` hears when it ends.
PROGRAMM RTMidi(AUSGABE& auswahl, PROGRAMMENDE* beobachter);
