#include "midi/mmpm.h"

#include "midi/synthesizer.h"
#include "platform/klangausgabe.h"
#include "platform/meldung.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr uint8_t internerSynthesizer = 1;
constexpr float volleLautstaerke = 0.2f; // the synthesizer's own default gain

} // namespace

void ShowMCIErrorMessage(FENSTER fenster, const std::string& fehler) {
    MeldungText(fenster, fehler.empty() ? "?" : fehler, MELDUNGSART::Fehler, KNOEPFE::Abbruch);
}

MMPM::MMPM(FENSTER fenster, const std::string& datei, uint8_t geraet, std::function<void()> ende)
    : fenster(fenster), ende(std::move(ende)) {
    if (geraet != internerSynthesizer) {
        Fehler("Das Abspielgerät " + std::to_string(geraet) + " gibt es nicht.");
        return;
    }
    auto klang = NeueKlangausgabe();
    auto synth = std::make_unique<SYNTHESIZER>([&](fluid_settings_t* e) { klang->Einstellen(e); });
    std::string grund = synth->Fehler();
    if (!synth->Bereit() || !klang->Starte(synth->einstellungen, synth->synth, grund)) {
        Fehler(grund);
        return;
    }
    synthesizer = std::move(synth);
    ausgabe = std::move(klang);
    Load(datei);
}

MMPM::~MMPM() {
    Halte();
    ausgabe.reset(); // the output stops taking sound before the synthesizer goes
}

bool MMPM::Fehler(const std::string& text) {
    ShowMCIErrorMessage(fenster, text);
    return false;
}

bool MMPM::Bereit() {
    if (!synthesizer) return Fehler("Das Abspielgerät ist nicht geöffnet.");
    if (!karte) return Fehler("Es ist keine MIDI-Datei geladen.");
    return true;
}

bool MMPM::Load(const std::string& neu) {
    if (!synthesizer) return Fehler("Das Abspielgerät ist nicht geöffnet.");
    Halte();
    karte = TEMPOKARTE::Lade(neu);
    datei = neu;
    startTick = 0;
    if (!karte) return Fehler("Die Datei " + neu + " ist keine lesbare MIDI-Datei.");
    endTick = karte->GesamtTicks();
    return true;
}

int MMPM::TickGemeldet(void* daten, int tick) {
    auto* mmpm = static_cast<MMPM*>(daten);
    if (tick >= mmpm->endTick && !mmpm->endeGemeldet.exchange(true) && mmpm->ende) mmpm->ende();
    return FLUID_OK;
}

// A new player for every start: it begins at the kept position, with the programs and
// controllers that the file set before it.
bool MMPM::Play() {
    if (!Bereit()) return false;
    if (Spielt()) return true;
    fluid_player_t* neu = new_fluid_player(synthesizer->synth);
    if (!neu || fluid_player_add(neu, datei.c_str()) != FLUID_OK) {
        if (neu) delete_fluid_player(neu);
        return Fehler("Die Datei " + datei + " lässt sich nicht abspielen.");
    }
    fluid_player_set_tick_callback(neu, &MMPM::TickGemeldet, this);
    fluid_player_seek(neu, startTick);
    endeGemeldet = false;
    if (fluid_player_play(neu) != FLUID_OK) {
        delete_fluid_player(neu);
        return Fehler("Die Datei " + datei + " lässt sich nicht abspielen.");
    }
    spieler = neu;
    return true;
}

void MMPM::Halte() {
    if (!spieler) return;
    startTick = std::clamp(fluid_player_get_current_tick(spieler), startTick, endTick.load());
    delete_fluid_player(spieler);
    spieler = nullptr;
    fluid_synth_all_notes_off(synthesizer->synth, -1);
}

bool MMPM::Stop() {
    if (!Bereit()) return false;
    Halte();
    return true;
}

bool MMPM::Pause() {
    return Stop();
}

bool MMPM::Resume() {
    return Play();
}

bool MMPM::Seek(uint32_t ms) {
    if (!Bereit()) return false;
    const bool weiter = Spielt();
    Halte();
    startTick = karte->Tick(ms);
    return !weiter || Play();
}

bool MMPM::Rewind() {
    return Seek(0);
}

bool MMPM::FastF() {
    return Bereit() && Seek(karte->LaengeMs());
}

uint32_t MMPM::Tell() {
    if (!Bereit()) return 0;
    int32_t tick = startTick;
    // Until the new player's first block it still reports 0: it stands at the kept position.
    if (Spielt())
        tick = std::clamp(fluid_player_get_current_tick(spieler), startTick, endTick.load());
    return karte->Millisekunden(tick);
}

uint32_t MMPM::MIDILaenge() {
    return Bereit() ? karte->LaengeMs() : 0;
}

bool MMPM::SetMidiVolume(uint16_t lautstaerke, int32_t stumm) {
    if (!synthesizer) return Fehler("Das Abspielgerät ist nicht geöffnet.");
    const float anteil = stumm ? 0.0f : std::min<uint16_t>(lautstaerke, 100) / 100.0f;
    fluid_synth_set_gain(synthesizer->synth, volleLautstaerke * anteil);
    return true;
}
