#pragma once

#include "midi/abspielplan.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

typedef struct _snd_seq snd_seq_t;

// A MIDI port of the system's ALSA sequencer that takes notes.
struct ALSA_GERAET {
    std::string name;
    int client = 0;
    int port = 0;
};

// The writable ports of the other sequencer clients; empty when there is no sequencer.
std::vector<ALSA_GERAET> HoleAlsaGeraete();

// Plays a prepared list of messages on one ALSA port through a queue of our own. The list is fed
// to the queue by a thread in portions as the kernel takes them (FuettereAlsa), so a long file
// never blocks.
class ALSA_SPIELER {
public:
    // Nothing, with the reason in `grund`, when the port cannot be reached.
    static std::unique_ptr<ALSA_SPIELER> Oeffne(const ALSA_GERAET& geraet, std::string& grund);
    ~ALSA_SPIELER();
    ALSA_SPIELER(const ALSA_SPIELER&) = delete;
    ALSA_SPIELER& operator=(const ALSA_SPIELER&) = delete;

    // Starts the queue at time 0 with `plan`; `ende` is called on the feeding thread once
    // `dauerMs` have passed.
    bool Spiele(std::vector<GEPLANTES_EREIGNIS> plan, uint32_t dauerMs, std::function<void()> ende,
                std::string& grund);
    // Stops the queue, drops what has not sounded yet and silences every channel. Returns the
    // milliseconds played since the start.
    uint32_t Halte();
    uint32_t Gespielt();
    // The device's master volume in percent.
    void SetzeLautstaerke(unsigned prozent);

private:
    class AUSGANG;
    ALSA_SPIELER() = default;
    void Fuettere(std::vector<GEPLANTES_EREIGNIS> plan, uint32_t dauerMs,
                  std::function<void()> ende);
    // What the library answers: negative on failure, -EAGAIN while the pool is full.
    int Sende(const GEPLANTES_EREIGNIS& e, bool sofort);
    uint32_t QueueZeit();

    snd_seq_t* seq = nullptr;
    int port = -1;
    int queue = -1;
    std::mutex zugriff; // the handle is used by the feeding thread and by the caller
    std::thread futter;
    std::atomic<bool> anhalten{false};
};
