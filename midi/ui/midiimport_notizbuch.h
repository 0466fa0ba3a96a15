#pragma once

#include "settings/dynamik.h"
#include "settings/midiimport_record.h"

class QWidget;

// The options of one MIDI import: the first page, the note values, the positions and the
// dynamics page on the records given. Its place is remembered in the profile. False when the
// user cancels; the pages have stored their values either way.
bool FrageMidiImport(QWidget* eltern, MIDIIMPORT& optionen, DYNAMIK& dynamik);
