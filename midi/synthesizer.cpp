/*
 * Sets FluidSynth up in two halves around the caller's settings hook. Beginne makes the settings,
 * and Erzeuge builds the synthesizer from them and loads the SoundFont. Any failure is kept as
 * text in fehler rather than thrown.
 */
#include "midi/synthesizer.h"

#include "platform/klangausgabe.h"

#include <fluidsynth.h>

#include <cstdlib>
#include <filesystem>

std::string HoleSoundFont() {
    // If MELV_SOUNDFONT is set but names a missing file, the result is empty and the system files
    // are not tried.
    if (const char* gewaehlt = std::getenv("MELV_SOUNDFONT"); gewaehlt && *gewaehlt)
        return std::filesystem::exists(gewaehlt) ? gewaehlt : "";
    for (const char* datei :
         {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"})
        if (std::filesystem::exists(datei)) return datei;
    return "";
}

void SYNTHESIZER::Beginne() {
    FangeSynthesizerMeldungen();
    einstellungen = new_fluid_settings();
    // Shells and desktops without real-time rights: the synthesizer still plays.
    fluid_settings_setint(einstellungen, "synth.lock-memory", 0);
    fluid_settings_setint(einstellungen, "audio.realtime-prio", 0);
}

void SYNTHESIZER::Erzeuge() {
    // If the settings could not be made, synth stays null and this is reported like a failed
    // creation.
    synth = einstellungen ? new_fluid_synth(einstellungen) : nullptr;
    if (!synth) {
        fehler = "Der Synthesizer FluidSynth ließ sich nicht einrichten.";
        return;
    }
    const std::string soundFont = HoleSoundFont();
    // A missing or unloadable SoundFont is reported, but the synthesizer is kept, and the
    // destructor still frees it.
    if (soundFont.empty()) {
        fehler = "Keine General-MIDI-SoundFont gefunden (/usr/share/sounds/sf2/default-GM.sf2 "
                 "oder TimGM6mb.sf2; eine andere nennt die Umgebungsvariable MELV_SOUNDFONT).";
    } else if (fluid_synth_sfload(synth, soundFont.c_str(), 1) == FLUID_FAILED) {
        fehler = "Die SoundFont " + soundFont + " ließ sich nicht laden.";
    }
}

SYNTHESIZER::~SYNTHESIZER() {
    // The synthesizer is freed before the settings it was made from.
    if (synth) delete_fluid_synth(synth);
    if (einstellungen) delete_fluid_settings(einstellungen);
}
