#pragma once

#include <functional>
#include <memory>
#include <string>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;

// Where the internal synthesizer's sound goes: the sound card in melv, a file renderer in the
// tests, so that playback can be tested on a machine without any sound device.
class KLANGAUSGABE {
public:
    virtual ~KLANGAUSGABE() = default;
    // Settings the output needs; called before the synthesizer and its player are made.
    virtual void Einstellen(fluid_settings_t* einstellungen) = 0;
    // Starts taking sound from `synth`. False with the reason (German) when no output opens.
    virtual bool Starte(fluid_settings_t* einstellungen, fluid_synth_t* synth,
                        std::string& fehler) = 0;
};

using KLANGAUSGABE_FABRIK = std::function<std::unique_ptr<KLANGAUSGABE>()>;

// A new output of the kind installed; the sound card unless a test installed its own.
std::unique_ptr<KLANGAUSGABE> NeueKlangausgabe();
// Installs the kind of output made from now on; an empty function restores the sound card.
void SetzeKlangausgabe(KLANGAUSGABE_FABRIK fabrik);

// FluidSynth writes its complaints to stderr; from now on the last one is kept instead, so it
// can be shown as the reason of a failure.
void FangeSynthesizerMeldungen();
std::string LetzteSynthesizerMeldung();
