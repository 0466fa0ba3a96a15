#include "midi/alsa_ereignis.h"

std::optional<snd_seq_event_t> AlsaEreignis(const GEPLANTES_EREIGNIS& e) {
    snd_seq_event_t ev;
    snd_seq_ev_clear(&ev);
    // Low nibble is the channel, high nibble the kind; any other high nibble, such as 0xF0, yields
    // nothing.
    const uint8_t kanal = e.status & 0x0F;
    switch (e.status & 0xF0) {
    case 0x80:
        snd_seq_ev_set_noteoff(&ev, kanal, e.daten1, e.daten2);
        break;
    case 0x90:
        snd_seq_ev_set_noteon(&ev, kanal, e.daten1, e.daten2);
        break;
    case 0xA0:
        snd_seq_ev_set_keypress(&ev, kanal, e.daten1, e.daten2);
        break;
    case 0xB0:
        snd_seq_ev_set_controller(&ev, kanal, e.daten1, e.daten2);
        break;
    case 0xC0:
        snd_seq_ev_set_pgmchange(&ev, kanal, e.daten1);
        break;
    case 0xD0:
        snd_seq_ev_set_chanpress(&ev, kanal, e.daten1);
        break;
    case 0xE0: // the sequencer counts the wheel from its middle
        // The two 7-bit bytes form 0…16383, low byte first; subtracting 0x2000 turns 8192 into 0,
        // so 0 becomes -8192 and 16383 becomes 8191.
        snd_seq_ev_set_pitchbend(&ev, kanal, (e.daten2 << 7 | e.daten1) - 0x2000);
        break;
    default:
        return std::nullopt;
    }
    return ev;
}

// A message the port cannot take at all is passed over rather than offered forever.
bool FuettereAlsa(const std::vector<GEPLANTES_EREIGNIS>& plan, uint32_t dauerMs,
                  ALSA_AUSGANG& ausgang, const std::function<bool()>& anhalten,
                  const std::function<void()>& warte) {
    size_t naechstes = 0;
    while (!anhalten()) {
        while (naechstes < plan.size() && ausgang.Sende(plan[naechstes]) != -EAGAIN) ++naechstes;
        ausgang.Leere();
        // The loop ends only when the whole plan is sent, nothing waits in our buffer and the
        // queue clock has reached `dauerMs`.
        if (naechstes == plan.size() && !ausgang.Wartet() && ausgang.Zeit() >= dauerMs) return true;
        warte();
    }
    return false;
}
