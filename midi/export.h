#pragma once

#include "platform/fenster.h"

#include <cstdint>

struct AUSGABE;
class Bearbeiten;
class MVF;

// The save-as dialog of "MIDI Typ 0" and "MIDI Typ 2". It starts at the file chosen last in
// this run of the program, at first at "*.MID" in the import/export folder; on OK the name
// goes into the request. False when the user cancels.
bool Export(FENSTER fenster, AUSGABE* ausgabe);

// The export job: piece and composer in the progress dialog, the worker at idle priority, then
// Midi_Export on the job's request.
bool MidiExport2Thread(Bearbeiten& job);

// The commands "MIDI Typ 0" (mode 0) and "MIDI Typ 2" (mode 2): every voice from the main menu,
// the tree's choice from its pop-up menu; then the file dialog and the job behind the progress
// dialog. True when the file was written.
bool MidiExportieren(FENSTER fenster, MVF& partitur, uint8_t modus, bool ausDemBaum);
