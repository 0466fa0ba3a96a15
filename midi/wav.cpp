#include "midi/wav.h"

#include "midi/synthesizer.h"
#include "midi/tempokarte.h"
#include "platform/ausgabedatei.h"

#include <fluidsynth.h>

#include <cmath>
#include <filesystem>

namespace {

struct DATEIRENDERER {
    explicit DATEIRENDERER(fluid_synth_t* synth) : renderer(new_fluid_file_renderer(synth)) {}
    ~DATEIRENDERER() {
        if (renderer) delete_fluid_file_renderer(renderer); // completes the file's header
    }
    fluid_file_renderer_t* renderer;
};

// Plays one file from its start until the synthesizer has rendered `ziel` samples in all.
bool SpieleDatei(fluid_synth_t* synth, fluid_file_renderer_t* renderer, const std::string& datei,
                 int periode, int64_t& gerendert, int64_t ziel) {
    fluid_player_t* spieler = new_fluid_player(synth);
    const bool gut = spieler && fluid_player_add(spieler, datei.c_str()) == FLUID_OK &&
                     fluid_player_play(spieler) == FLUID_OK;
    for (; gut && gerendert < ziel; gerendert += periode)
        if (fluid_file_renderer_process_block(renderer) != FLUID_OK) break;
    if (spieler) delete_fluid_player(spieler);
    fluid_synth_all_notes_off(synth, -1);
    return gut && gerendert >= ziel;
}

} // namespace

bool ErzeugeWav(const std::vector<std::string>& midiDateien, const std::string& ziel,
                std::string& fehler) {
    fehler = AusgabeHindernis(ziel);
    if (!fehler.empty()) return false;
    SYNTHESIZER synthesizer([&](fluid_settings_t* e) {
        fluid_settings_setstr(e, "player.timing-source", "sample");
        fluid_settings_setstr(e, "audio.file.name", ziel.c_str());
        fluid_settings_setstr(e, "audio.file.type", "wav");
    });
    if (!synthesizer.Bereit()) {
        fehler = synthesizer.Fehler();
        return false;
    }
    DATEIRENDERER datei(synthesizer.synth);
    if (!datei.renderer) {
        fehler = "Die Datei " + ziel + " lässt sich nicht schreiben.";
        return false;
    }
    double rate = 44100;
    int periode = 64;
    fluid_settings_getnum(synthesizer.einstellungen, "synth.sample-rate", &rate);
    fluid_settings_getint(synthesizer.einstellungen, "audio.period-size", &periode);
    int64_t gerendert = 0;
    double sekunden = 0;
    for (const std::string& midi : midiDateien) {
        const auto karte = TEMPOKARTE::Lade(midi);
        if (!karte) {
            fehler = "Die Datei " + midi + " ist keine lesbare MIDI-Datei.";
            return false;
        }
        sekunden += karte->LaengeMs() / 1000.0;
        if (!SpieleDatei(synthesizer.synth, datei.renderer, midi, periode, gerendert,
                         std::llround(sekunden * rate))) {
            fehler = "Die Datei " + ziel + " ließ sich nicht vollständig schreiben.";
            return false;
        }
    }
    return true;
}
