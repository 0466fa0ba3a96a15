#pragma once

#include "midi/dynamik.h"
#include "midi/midiimport_record.h"
#include "platform/fenster.h"

#include <functional>
#include <string>

class MVF;

// How far a MIDI import got; every outcome but Gelesen has shown its message.
enum class MIDIERGEBNIS {
    Gelesen,
    NichtGeoeffnet, // 502, nothing imported
    Abgelehnt,      // 609, 610 or a file that gives no times: nothing imported
    Unvollstaendig, // the score keeps the movements read before the damage or the limit
    Abgebrochen,    // the user cancelled the options: nothing imported
};

// Shows the options of one import on copies of the profile's records; false cancels it.
using MIDIOPTIONEN_FRAGE = std::function<bool(MIDIIMPORT& optionen, DYNAMIK& dynamik)>;

// Reads a Standard MIDI file of format 0, 1 or 2 into `partitur`, a new score without
// movements, quantised by `optionen`; `dynamik` maps velocities to dynamics marks. The
// movements and voices are registered in the score tree.
MIDIERGEBNIS Lade_MIDI(MVF& partitur, FENSTER fenster, const std::string& dateiName,
                       const MIDIIMPORT& optionen, const DYNAMIK& dynamik);

// The same with the options and dynamics stored in the profile, first shown to `frage` where
// there is one; what it changes applies to this import only.
MIDIERGEBNIS LadeMidiMitProfil(MVF& partitur, FENSTER fenster, const std::string& dateiName,
                               const MIDIOPTIONEN_FRAGE& frage = {});

// Whether the file begins as a MIDI file; a file that cannot be read is none.
bool IstMidiDatei(const std::string& dateiName);
