/*
 * Replaces a sound card with FluidSynth's file renderer. Einstellen points the settings at a WAV
 * file with sample timing, and Starte creates the renderer on the synth and starts a thread that
 * renders one period per step, paced to `faktor` times real time. The destructor raises `halt`,
 * joins that thread and only then deletes the renderer. DATEIKLANG_EINSATZ installs a factory for
 * these outputs and clears it again.
 */
#include "tests/support/dateiklang.h"

#include <fluidsynth.h>

#include <chrono>

DATEIKLANG::~DATEIKLANG() {
    // The thread uses the renderer, so it must be stopped and joined before the renderer is
    // deleted.
    halt = true;
    if (faden.joinable()) faden.join();
    if (renderer) delete_fluid_file_renderer(renderer);
}

void DATEIKLANG::Einstellen(fluid_settings_t* einstellungen) {
    fluid_settings_setstr(einstellungen, "player.timing-source", "sample");
    fluid_settings_setstr(einstellungen, "audio.file.name", datei.c_str());
    fluid_settings_setstr(einstellungen, "audio.file.type", "wav");
}

bool DATEIKLANG::Starte(fluid_settings_t* einstellungen, fluid_synth_t* synth,
                        std::string& fehler) {
    renderer = new_fluid_file_renderer(synth);
    if (!renderer) {
        fehler = "Die Datei " + datei + " lässt sich nicht schreiben.";
        return false;
    }
    // These values stay in place when the settings do not provide them.
    double rate = 44100;
    int periode = 64;
    fluid_settings_getnum(einstellungen, "synth.sample-rate", &rate);
    fluid_settings_getint(einstellungen, "audio.period-size", &periode);
    faden = std::thread([this, rate, periode] { Rendere(rate, periode); });
    return true;
}

void DATEIKLANG::Rendere(double samplesProSekunde, int periode) {
    using namespace std::chrono;
    const auto beginn = steady_clock::now();
    for (int64_t samples = 0; !halt; samples += periode) {
        if (fluid_file_renderer_process_block(renderer) != FLUID_OK) return;
        // This is the target time for the block after `samples` samples. With 44100 samples per
        // second and faktor 4, the block after 44100 samples waits until 0.25 s after start.
        const duration<double> soll(samples / samplesProSekunde / faktor);
        std::this_thread::sleep_until(beginn + duration_cast<steady_clock::duration>(soll));
    }
}

DATEIKLANG_EINSATZ::DATEIKLANG_EINSATZ(const std::string& ordner, double faktor) {
    // `nummer` lives in the mutable lambda, so successive outputs write klang-1.wav, klang-2.wav
    // and so on.
    SetzeKlangausgabe([ordner, faktor, nummer = 0]() mutable {
        return std::make_unique<DATEIKLANG>(ordner + "/klang-" + std::to_string(++nummer) + ".wav",
                                            faktor);
    });
}

DATEIKLANG_EINSATZ::~DATEIKLANG_EINSATZ() {
    SetzeKlangausgabe({});
}
