#pragma once

#include "platform/fenster.h"
#include "settings/dynamik.h"
#include "settings/midiimport_record.h"

#include <string>

class Bearbeiten;
class MVF;

// How far a MIDI import got; every outcome but Gelesen has shown its message.
enum class MIDIERGEBNIS {
    Gelesen,
    NichtGeoeffnet, // 502, nothing imported
    Abgelehnt,      // 609, 610 or a file that gives no times: nothing imported
    Unvollstaendig, // the score keeps what was read before the damage, the limit or a cancel
};

// Reads a Standard MIDI file of format 0, 1 or 2 into `partitur`, a new score without
// movements, quantised by `optionen`; `dynamik` maps velocities to dynamics marks. The
// movements and voices are registered in the score tree. Run by `job`, it reports its
// progress, hands every finished movement to the window thread and stops at a cancel,
// keeping what it read (Unvollstaendig).
MIDIERGEBNIS Lade_MIDI(MVF& partitur, FENSTER fenster, const std::string& dateiName,
                       const MIDIIMPORT& optionen, const DYNAMIK& dynamik,
                       Bearbeiten* job = nullptr);

// Lade_MIDI as a job behind the progress dialog with the MIDI icon: the window stays alive
// during a long import, and the user may cancel it (message 599).
MIDIERGEBNIS ImportiereMidi(MVF& partitur, FENSTER fenster, const std::string& dateiName,
                            const MIDIIMPORT& optionen, const DYNAMIK& dynamik);

// The options and dynamics of an import as the profile holds them, defaults where it has none.
void HoleMidiImportProfil(FENSTER fenster, MIDIIMPORT& optionen, DYNAMIK& dynamik);

// Lade_MIDI with the options and dynamics stored in the profile.
MIDIERGEBNIS LadeMidiMitProfil(MVF& partitur, FENSTER fenster, const std::string& dateiName);

// Whether the file begins as a MIDI file; a file that cannot be read is none.
bool IstMidiDatei(const std::string& dateiName);
