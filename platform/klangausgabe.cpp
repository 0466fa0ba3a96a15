/*
 * Makes sound outputs through an installable factory, falling back to SOUNDKARTE, which tries the
 * system's audio drivers in turn. It also keeps FluidSynth's last error message so that a failure
 * can quote it. One mutex guards both the factory and that message.
 */
#include "platform/klangausgabe.h"

#include <fluidsynth.h>

#include <mutex>

namespace {

// Guards both `fabrik` and `letzteMeldung`, since each can be touched from any thread.
std::mutex sperre;
KLANGAUSGABE_FABRIK fabrik;
std::string letzteMeldung;

// Called by FluidSynth's logging; a null text is stored as an empty one.
void MerkeMeldung(int, const char* text, void*) {
    std::lock_guard<std::mutex> halte(sperre);
    letzteMeldung = text ? text : "";
}

// The first audio driver of the system that opens.
class SOUNDKARTE : public KLANGAUSGABE {
public:
    ~SOUNDKARTE() override {
        if (treiber) delete_fluid_audio_driver(treiber);
    }
    void Einstellen(fluid_settings_t*) override {}
    bool Starte(fluid_settings_t* einstellungen, fluid_synth_t* synth,
                std::string& fehler) override {
        // The first name that the settings accept and whose driver is created wins. A name the
        // settings reject is skipped without trying a driver.
        for (const char* name : {"pulseaudio", "alsa", "jack", "sdl2", "oss"}) {
            if (fluid_settings_setstr(einstellungen, "audio.driver", name) != FLUID_OK) continue;
            treiber = new_fluid_audio_driver(einstellungen, synth);
            if (treiber) return true;
        }
        // Holds a reason only if FangeSynthesizerMeldungen was called earlier; otherwise it is
        // empty and the message leaves it out.
        const std::string grund = LetzteSynthesizerMeldung();
        fehler = "Keine Tonausgabe möglich: keine Soundkarte oder kein Audiodienst (PulseAudio, "
                 "ALSA, JACK) ließ sich öffnen." +
                 (grund.empty() ? std::string() : "\nLetzte Meldung: " + grund);
        return false;
    }

private:
    fluid_audio_driver_t* treiber = nullptr;
};

} // namespace

std::unique_ptr<KLANGAUSGABE> NeueKlangausgabe() {
    {
        std::lock_guard<std::mutex> halte(sperre);
        // The lock is held while the factory runs, so a factory must not call NeueKlangausgabe or
        // SetzeKlangausgabe, which take the same mutex.
        if (fabrik) return fabrik();
    }
    return std::make_unique<SOUNDKARTE>();
}

void SetzeKlangausgabe(KLANGAUSGABE_FABRIK neu) {
    std::lock_guard<std::mutex> halte(sperre);
    fabrik = std::move(neu);
}

void FangeSynthesizerMeldungen() {
    // Only panic and error messages are kept, FLUID_PANIC and FLUID_ERR being the lowest levels;
    // warnings, information and debug messages are given no function.
    for (int stufe : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(stufe, stufe <= FLUID_ERR ? MerkeMeldung : nullptr, nullptr);
}

std::string LetzteSynthesizerMeldung() {
    std::lock_guard<std::mutex> halte(sperre);
    return letzteMeldung;
}
