#pragma once

#include "midi/abspielplan.h"

#include <alsa/asoundlib.h>

#include <cerrno>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The sequencer event of a channel message: kind, channel and values set, source and timing
// left to the sender. Nothing for a status that is no channel message.
std::optional<snd_seq_event_t> AlsaEreignis(const GEPLANTES_EREIGNIS& e);

// Where the feeding puts the messages: in the player the sequencer, in a test a stand-in.
class ALSA_AUSGANG {
public:
    virtual ~ALSA_AUSGANG() = default;
    // The message scheduled at its time: 0 or more when taken, -EAGAIN while the pool is full,
    // another negative value when the port cannot take it at all.
    virtual int Sende(const GEPLANTES_EREIGNIS& e) = 0;
    // Hands what has been taken to the kernel.
    virtual void Leere() = 0;
    // Whether messages still wait in our buffer.
    virtual bool Wartet() = 0;
    // Milliseconds on the queue's clock since the start.
    virtual uint32_t Zeit() = 0;
};

// Offers the plan to `ausgang` as the kernel takes it: what it refuses now is offered again after
// `warte`, until the list is through; then the end is awaited on the queue's clock. True when
// `dauerMs` have passed, false when `anhalten` came first.
bool FuettereAlsa(const std::vector<GEPLANTES_EREIGNIS>& plan, uint32_t dauerMs,
                  ALSA_AUSGANG& ausgang, const std::function<bool()>& anhalten,
                  const std::function<void()>& warte);
