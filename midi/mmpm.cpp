/*
 * Plays one MIDI file on either the built-in FluidSynth synthesizer (device 1) or a system ALSA
 * port (device 2 on). The constructor opens the device and loads the file; Play, Halte and Seek
 * move a kept start tick, and the TEMPOKARTE read from the file's bytes converts between ticks and
 * milliseconds for both paths. With the synthesizer a fluid player reports its ticks through
 * TickGemeldet inside the rendering, which also signals the end; the ALSA player gets a schedule
 * built from the bytes and calls back at its end.
 */
#include "midi/mmpm.h"

#include "midi/abspielplan.h"
#include "midi/alsa_spieler.h"
#include "midi/synthesizer.h"
#include "platform/klangausgabe.h"
#include "platform/meldung.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace {

constexpr uint8_t internerSynthesizer = 1;
constexpr float volleLautstaerke = 0.2f; // the synthesizer's own default gain

} // namespace

void ShowMCIErrorMessage(FENSTER fenster, const std::string& fehler) {
    MeldungText(fenster, fehler.empty() ? "?" : fehler, MELDUNGSART::Fehler, KNOEPFE::Abbruch);
}

MMPM::MMPM(FENSTER fenster, const std::string& datei, uint8_t geraet, std::function<void()> ende)
    : fenster(fenster), ende(std::move(ende)) {
    if (geraet == internerSynthesizer)
        OeffneSynthesizer();
    else
        OeffneAlsa(geraet);
    if (Gueltig()) Load(datei);
}

void MMPM::OeffneSynthesizer() {
    auto klang = NeueKlangausgabe();
    // The sound output configures the synthesizer's settings before the synthesizer is built on
    // them.
    auto synth = std::make_unique<SYNTHESIZER>([&](fluid_settings_t* e) { klang->Einstellen(e); });
    std::string grund = synth->Fehler();
    // Synthesizer and output are kept only when both started, so a failure leaves neither.
    if (!synth->Bereit() || !klang->Starte(synth->einstellungen, synth->synth, grund)) {
        Fehler(grund);
        return;
    }
    synthesizer = std::move(synth);
    ausgabe = std::move(klang);
}

// The devices after the internal synthesizer are the system's ports in the order listed.
void MMPM::OeffneAlsa(uint8_t geraet) {
    const std::vector<ALSA_GERAET> ports = HoleAlsaGeraete();
    // Device 2 is port 0; device 0 would wrap the index, which the check before it turns away.
    const size_t index = geraet - (internerSynthesizer + 1);
    if (geraet <= internerSynthesizer || index >= ports.size()) {
        Fehler("Das Abspielgerät " + std::to_string(geraet) + " gibt es nicht.");
        return;
    }
    std::string grund;
    alsa = ALSA_SPIELER::Oeffne(ports[index], grund);
    if (!alsa) Fehler(grund);
}

MMPM::~MMPM() {
    Halte();
    // The output stops taking sound before the players and the synthesizer go: a player must
    // never be freed while the synthesizer renders, its timer runs inside the rendering.
    ausgabe.reset();
    // Players retired by Load are kept until here, so none is freed while the output may still
    // render.
    if (spieler) delete_fluid_player(spieler);
    for (fluid_player_t* alt : alteSpieler) delete_fluid_player(alt);
}

bool MMPM::Fehler(const std::string& text) {
    ShowMCIErrorMessage(fenster, text);
    // Returns false so a caller can report and fail in one statement.
    return false;
}

bool MMPM::Bereit() {
    if (!Gueltig()) return Fehler("Das Abspielgerät ist nicht geöffnet.");
    if (!karte) return Fehler("Es ist keine MIDI-Datei geladen.");
    return true;
}

bool MMPM::Load(const std::string& neu) {
    if (!Gueltig()) return Fehler("Das Abspielgerät ist nicht geöffnet.");
    Halte();
    // The previous player is set aside rather than deleted, for the same rendering reason as in
    // the destructor.
    if (spieler) alteSpieler.push_back(spieler);
    spieler = nullptr;
    std::ifstream ein(neu, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(ein), {});
    // The bytes are parsed only when the stream reports no failure; the ALSA path plays from these
    // bytes and this map alone.
    karte = ein ? TEMPOKARTE::AusBytes(bytes) : std::nullopt;
    startTick = 0;
    if (!karte) return Fehler("Die Datei " + neu + " ist keine lesbare MIDI-Datei.");
    endTick = karte->GesamtTicks();
    if (alsa) return true;
    spieler = new_fluid_player(synthesizer->synth);
    if (!spieler || fluid_player_add(spieler, neu.c_str()) != FLUID_OK) {
        // Dropping the map makes Bereit refuse every later call until a file loads.
        karte.reset();
        return Fehler("Die Datei " + neu + " lässt sich nicht abspielen.");
    }
    fluid_player_set_tick_callback(spieler, &MMPM::TickGemeldet, this);
    return true;
}

int MMPM::TickGemeldet(void* daten, int tick) {
    auto* mmpm = static_cast<MMPM*>(daten);
    mmpm->gemeldeterTick = tick;
    // endTick comes from the file's total ticks; the exchange makes the end callback fire once per
    // Play, which resets the flag.
    if (tick >= mmpm->endTick && !mmpm->endeGemeldet.exchange(true) && mmpm->ende) mmpm->ende();
    return FLUID_OK;
}

// The player begins at the kept position, with the programs and controllers that the file set
// before it; after the end it starts over from there too.
bool MMPM::Play() {
    if (!Bereit()) return false;
    if (spielt) return true;
    endeGemeldet = false;
    // −1 marks that no tick has been reported since this start; Position then answers with
    // startTick.
    gemeldeterTick = -1;
    if (alsa) return SpieleAlsa();
    if (fluid_player_seek(spieler, startTick) != FLUID_OK || fluid_player_play(spieler) != FLUID_OK)
        return Fehler("Die MIDI-Datei lässt sich nicht abspielen.");
    spielt = true;
    return true;
}

bool MMPM::SpieleAlsa() {
    const uint32_t abMs = karte->Millisekunden(startTick);
    std::string grund;
    // The ALSA player gets a schedule from the kept tick and the milliseconds that remain.
    if (!alsa->Spiele(
            HoleAbspielplan(bytes, *karte, startTick), karte->LaengeMs() - abMs,
            [this] {
                if (!endeGemeldet.exchange(true) && ende) ende();
            },
            grund))
        return Fehler(grund);
    spielt = true;
    return true;
}

void MMPM::Halte() {
    if (!spielt) return;
    if (alsa) {
        // The new start is the old start's time plus the milliseconds Halte returns, turned back
        // into a tick.
        startTick = karte->Tick(karte->Millisekunden(startTick) + alsa->Halte());
        spielt = false;
        return;
    }
    fluid_player_stop(spieler);
    // The position must be read while spielt is still set, or it would return the old start tick.
    startTick = Position();
    spielt = false;
    // Channel −1 silences every channel, so notes held at the stop do not hang on.
    fluid_synth_all_notes_off(synthesizer->synth, -1);
}

bool MMPM::Stop() {
    if (!Bereit()) return false;
    // Stopping keeps the position, so Play continues from there; Pause is the same.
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
    const bool weiter = spielt;
    Halte();
    startTick = karte->Tick(ms);
    // Playback resumes at the new position only when it was running before.
    return !weiter || Play();
}

bool MMPM::Rewind() {
    return Seek(0);
}

bool MMPM::FastF() {
    return Bereit() && Seek(karte->LaengeMs());
}

// Until the synthesizer has rendered a block since the start, the player still reports where
// it stood before: the position is then the one it was started from.
int32_t MMPM::Position() const {
    if (!spielt) return startTick;
    if (alsa) return karte->Tick(karte->Millisekunden(startTick) + alsa->Gespielt());
    const int32_t tick = gemeldeterTick;
    // A reported tick is held to the file's length.
    return tick < 0 ? startTick : std::clamp(tick, 0, endTick.load());
}

uint32_t MMPM::Tell() {
    // Both report 0 when no file is loaded, after the message.
    return Bereit() ? karte->Millisekunden(Position()) : 0;
}

uint32_t MMPM::MIDILaenge() {
    return Bereit() ? karte->LaengeMs() : 0;
}

bool MMPM::SetMidiVolume(uint16_t lautstaerke, int32_t stumm) {
    if (!Gueltig()) return Fehler("Das Abspielgerät ist nicht geöffnet.");
    if (alsa) {
        // An ALSA port takes the volume as given, 0 when muted.
        alsa->SetzeLautstaerke(stumm ? 0 : lautstaerke);
        return true;
    }
    // Volumes above 100 count as 100; e.g. 50 sets the gain to 0.2·0.5 = 0.1.
    const float anteil = stumm ? 0.0f : std::min<uint16_t>(lautstaerke, 100) / 100.0f;
    fluid_synth_set_gain(synthesizer->synth, volleLautstaerke * anteil);
    return true;
}
