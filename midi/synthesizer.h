#pragma once

#include <string>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;

// The General MIDI SoundFont the internal synthesizer plays with: the file named by the
// environment variable MELV_SOUNDFONT, else the system's default GM SoundFont, else the small
// one the set-up script installs. Empty when none of them exists.
std::string HoleSoundFont();

// A FluidSynth synthesizer with its settings and the SoundFont loaded. Settings that an output
// needs are made by `einstellen` before the synthesizer exists.
class SYNTHESIZER {
public:
    template <class EINSTELLEN> explicit SYNTHESIZER(EINSTELLEN einstellen) {
        Beginne();
        einstellen(einstellungen);
        Erzeuge();
    }
    ~SYNTHESIZER();
    SYNTHESIZER(const SYNTHESIZER&) = delete;
    SYNTHESIZER& operator=(const SYNTHESIZER&) = delete;

    // False with the reason (German) when no synthesizer or no SoundFont could be had.
    bool Bereit() const { return fehler.empty(); }
    const std::string& Fehler() const { return fehler; }

    fluid_settings_t* einstellungen = nullptr;
    fluid_synth_t* synth = nullptr;

private:
    void Beginne();
    void Erzeuge();
    std::string fehler;
};
