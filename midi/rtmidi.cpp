/*
 * Plays the selection through an external MIDI player: reads the player's settings, exports the
 * selection behind a progress dialog, then starts the program on the written file.
 */
#include "midi/rtmidi.h"

#include "midi/export.h"
#include "midi/midi_exp.h"
#include "model/ausgabe.h"
#include "platform/bearbeit.h"
#include "settings/inirecords.h"
#include "typeset/session.h"

PROGRAMM RTMidi(AUSGABE& auswahl, PROGRAMMENDE* beobachter) {
    PROG_PAR programm = StandardRTMidi();
    HoleIniRTMidi(auswahl.fenster, programm);
    // A non-zero port picks the type-2 export, zero the type-0 one.
    auswahl.ausgabeArt = programm.port ? midiTyp2 : midiTyp0;
    Bearbeiten job(bearbeitDialog, iconMidi, MidiExport2Thread, &auswahl);
    // A failed or cancelled export returns 0 and starts nothing.
    if (!job.bearbeite(auswahl.fenster)) return 0;
    return TeX_Aufrufen(auswahl.fenster, beobachter, programm, "", "", auswahl.name, true);
}
