#pragma once

#include "midi/dynamik.h"
#include "midi/midiimport_record.h"
#include "platform/fenster.h"

#include <string>

class MVF;

// How far a MIDI import got; every outcome but Gelesen has shown its message.
enum class MIDIERGEBNIS {
    Gelesen,
    NichtGeoeffnet, // 502, nothing imported
    Abgelehnt,      // 609, 610 or a file that gives no times: nothing imported
    Unvollstaendig, // the score keeps the movements read before the damage or the limit
};

// Reads a Standard MIDI file of format 0, 1 or 2 into `partitur`, a new score without
// movements, quantised by `optionen`; `dynamik` maps velocities to dynamics marks. The
// movements and voices are registered in the score tree.
MIDIERGEBNIS Lade_MIDI(MVF& partitur, FENSTER fenster, const std::string& dateiName,
                       const MIDIIMPORT& optionen, const DYNAMIK& dynamik);

// The same with the options and dynamics stored in the profile.
MIDIERGEBNIS LadeMidiMitProfil(MVF& partitur, FENSTER fenster, const std::string& dateiName);

// Whether the file begins as a MIDI file; a file that cannot be read is none.
bool IstMidiDatei(const std::string& dateiName);
