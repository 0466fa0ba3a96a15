#pragma once

#include "midi/tempokarte.h"
#include "platform/fenster.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ALSA_SPIELER;
class KLANGAUSGABE;
class SYNTHESIZER;
typedef struct _fluid_player_t fluid_player_t;

// Shows why the device failed, in an error box with a cancel button.
void ShowMCIErrorMessage(FENSTER fenster, const std::string& fehler);

// One opened sequencer device with one MIDI file loaded. Device 1 is the internal synthesizer,
// the further ones are the ports `HoleSequencer` lists after it, played by a queue of our own.
// Positions and lengths are milliseconds of the file's own tempo map. The synthesizer's player
// has no pause: stopping keeps the position, and playing goes on from there. Every failing
// operation shows its reason to `fenster` and reports false (or 0).
class MMPM {
public:
    // `ende` is called on the player's thread once the loaded file has been played to its
    // last event.
    MMPM(FENSTER fenster, const std::string& datei, uint8_t geraet,
         std::function<void()> ende = {});
    ~MMPM();
    MMPM(const MMPM&) = delete;
    MMPM& operator=(const MMPM&) = delete;

    bool Gueltig() const { return synthesizer || alsa; }

    bool Load(const std::string& datei);
    bool Play();
    bool Stop();
    bool Pause();
    bool Resume();
    bool Rewind();
    bool FastF();
    bool Seek(uint32_t ms);
    uint32_t Tell();
    uint32_t MIDILaenge();
    // Volume in percent; silent while `stumm` is non-zero.
    bool SetMidiVolume(uint16_t lautstaerke, int32_t stumm);

private:
    bool Fehler(const std::string& text);
    void OeffneSynthesizer();
    void OeffneAlsa(uint8_t geraet);
    bool SpieleAlsa();
    bool Bereit();
    void Halte();
    int32_t Position() const;
    static int TickGemeldet(void* daten, int tick);

    FENSTER fenster;
    std::function<void()> ende;
    std::unique_ptr<SYNTHESIZER> synthesizer;
    std::unique_ptr<KLANGAUSGABE> ausgabe;
    fluid_player_t* spieler = nullptr;        // of the loaded file
    std::vector<fluid_player_t*> alteSpieler; // freed only once the output has stopped
    std::unique_ptr<ALSA_SPIELER> alsa;
    std::string bytes; // of the loaded file, for the ALSA player
    bool spielt = false;
    std::optional<TEMPOKARTE> karte;
    int32_t startTick = 0; // where the player began or stands
    std::atomic<int32_t> endTick{0};
    std::atomic<bool> endeGemeldet{false};
    std::atomic<int32_t> gemeldeterTick{-1}; // the player's tick at its last block, -1: none yet
};
