#pragma once

#include "platform/klangausgabe.h"

#include <atomic>
#include <string>
#include <thread>

typedef struct _fluid_file_renderer_t fluid_file_renderer_t;

// Stands in for the sound card: FluidSynth's file renderer writes the sound into a WAV file on
// a thread of its own, `faktor` times faster than real time, so playback can be watched while
// it runs on a machine without any sound device.
class DATEIKLANG : public KLANGAUSGABE {
public:
    DATEIKLANG(std::string datei, double faktor) : datei(std::move(datei)), faktor(faktor) {}
    ~DATEIKLANG() override;

    void Einstellen(fluid_settings_t* einstellungen) override;
    bool Starte(fluid_settings_t* einstellungen, fluid_synth_t* synth,
                std::string& fehler) override;

private:
    void Rendere(double samplesProSekunde, int periode);

    std::string datei;
    double faktor;
    fluid_file_renderer_t* renderer = nullptr;
    std::atomic<bool> halt{false};
    std::thread faden;
};

// Installs DATEIKLANG for every synthesizer opened while it lives, each writing its own file
// into `ordner`.
class DATEIKLANG_EINSATZ {
public:
    DATEIKLANG_EINSATZ(const std::string& ordner, double faktor);
    ~DATEIKLANG_EINSATZ();
};
