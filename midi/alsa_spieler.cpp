/*
 * Plays through the ALSA sequencer. It lists the writable ports of other clients, and opens one
 * through a port and queue of its own. A feeding thread then hands the plan over in portions. The
 * handle is non-blocking and shared by the caller and that thread, so the calls that can run while
 * the thread lives take the mutex `zugriff`. Spiele first stops any running playback through Halte
 * and restarts the queue at time 0. Halte joins the thread, reads the position, discards what has
 * not sounded and silences all channels.
 */
#include "midi/alsa_spieler.h"

#include "midi/alsa_ereignis.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string_view>

namespace {

using namespace std::chrono_literals;

// A port qualifies only if it both accepts writes and allows write subscriptions, since playback
// reaches it through a subscription.
constexpr unsigned nimmtNoten = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
// How long the feeding thread sleeps between rounds, both while the pool is full and while
// awaiting the end.
constexpr auto warteschritt = 10ms;

snd_seq_t* OeffneSequencer(std::string& grund) {
    snd_seq_t* seq = nullptr;
    // Output only and non-blocking, so a full pool answers -EAGAIN instead of stalling the feeding
    // thread.
    const int fehler = snd_seq_open(&seq, "default", SND_SEQ_OPEN_OUTPUT, SND_SEQ_NONBLOCK);
    if (fehler < 0) {
        grund = std::string("Der ALSA-Sequencer lässt sich nicht öffnen: ") + snd_strerror(fehler);
        return nullptr;
    }
    snd_seq_set_client_name(seq, "Melvora");
    return seq;
}

// Ports only a sound system's own plumbing uses: the timer and announcements of the system
// client and the loop-back ports, which would play into nothing.
bool IstSystemClient(snd_seq_client_info_t* info) {
    return snd_seq_client_info_get_client(info) == SND_SEQ_CLIENT_SYSTEM ||
           std::string_view(snd_seq_client_info_get_name(info)) == "Midi Through";
}

// Starting at port -1 makes the first query yield the client's first port. Ports marked not for
// export are skipped too.
void LiesPorts(snd_seq_t* seq, int client, std::vector<ALSA_GERAET>& geraete) {
    snd_seq_port_info_t* port;
    snd_seq_port_info_alloca(&port);
    snd_seq_port_info_set_client(port, client);
    snd_seq_port_info_set_port(port, -1);
    while (snd_seq_query_next_port(seq, port) >= 0) {
        const unsigned kann = snd_seq_port_info_get_capability(port);
        if ((kann & nimmtNoten) != nimmtNoten || (kann & SND_SEQ_PORT_CAP_NO_EXPORT)) continue;
        geraete.push_back(
            {snd_seq_port_info_get_name(port), client, snd_seq_port_info_get_port(port)});
    }
}

} // namespace

// A short-lived handle serves only this query and is closed before returning. Our own client is
// skipped so the list never offers the player's own port. When the sequencer cannot be opened, the
// list is empty and the reason is dropped.
std::vector<ALSA_GERAET> HoleAlsaGeraete() {
    std::string grund;
    snd_seq_t* seq = OeffneSequencer(grund);
    if (!seq) return {};
    std::vector<ALSA_GERAET> geraete;
    snd_seq_client_info_t* info;
    snd_seq_client_info_alloca(&info);
    snd_seq_client_info_set_client(info, -1);
    const int selbst = snd_seq_client_id(seq);
    while (snd_seq_query_next_client(seq, info) >= 0) {
        const int client = snd_seq_client_info_get_client(info);
        if (client != selbst && !IstSystemClient(info)) LiesPorts(seq, client, geraete);
    }
    snd_seq_close(seq);
    return geraete;
}

// The constructor is private, so `new` is used instead of make_unique. Port number, connection
// result and queue id are all non-negative on success. The first negative one ends the chain and
// gives the library's error text. Returning nullptr lets the destructor close the handle.
std::unique_ptr<ALSA_SPIELER> ALSA_SPIELER::Oeffne(const ALSA_GERAET& geraet, std::string& grund) {
    std::unique_ptr<ALSA_SPIELER> spieler(new ALSA_SPIELER);
    spieler->seq = OeffneSequencer(grund);
    if (!spieler->seq) return nullptr;
    spieler->port = snd_seq_create_simple_port(
        spieler->seq, "Abspielen", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
        SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    int fehler = spieler->port;
    if (fehler >= 0)
        fehler = snd_seq_connect_to(spieler->seq, spieler->port, geraet.client, geraet.port);
    if (fehler >= 0) fehler = spieler->queue = snd_seq_alloc_named_queue(spieler->seq, "Melvora");
    if (fehler < 0) {
        grund = "Das Abspielgerät „" + geraet.name +
                "“ lässt sich nicht öffnen: " + snd_strerror(fehler);
        return nullptr;
    }
    return spieler;
}

// Nothing to release when the sequencer never opened. The queue is stopped and freed only when it
// was allocated, through Halte first, so the feeding thread is joined before the handle goes.
ALSA_SPIELER::~ALSA_SPIELER() {
    if (!seq) return;
    if (queue >= 0) {
        Halte();
        snd_seq_free_queue(seq, queue);
    }
    snd_seq_close(seq);
}

int ALSA_SPIELER::Sende(const GEPLANTES_EREIGNIS& e, bool sofort) {
    std::optional<snd_seq_event_t> ev = AlsaEreignis(e);
    // A status AlsaEreignis cannot express counts as taken (0), so the feeding loop moves past it.
    if (!ev) return 0;
    snd_seq_ev_set_source(&*ev, port);
    snd_seq_ev_set_subs(&*ev);
    if (sofort) {
        snd_seq_ev_set_direct(&*ev);
    } else {
        // Scheduled in real time from the queue's start: ms 1500 becomes 1 s and 500000000 ns.
        snd_seq_real_time_t zeit{e.ms / 1000, (e.ms % 1000) * 1000000};
        snd_seq_ev_schedule_real(&*ev, queue, 0, &zeit);
    }
    return snd_seq_event_output(seq, &*ev);
}

bool ALSA_SPIELER::Spiele(std::vector<GEPLANTES_EREIGNIS> plan, uint32_t dauerMs,
                          std::function<void()> ende, std::string& grund) {
    // Halte runs before the lock because it locks by itself and joins the previous feeding thread.
    // Assigning to `futter` while it is still joinable would terminate the program.
    Halte();
    std::lock_guard sperre(zugriff);
    int fehler = snd_seq_start_queue(seq, queue, nullptr); // from time 0
    if (fehler >= 0) fehler = snd_seq_drain_output(seq);
    if (fehler < 0) {
        grund = std::string("Die Wiedergabe lässt sich nicht starten: ") + snd_strerror(fehler);
        return false;
    }
    // Cleared only after the queue has started, so the new thread's first check of the flag lets
    // it run.
    anhalten = false;
    futter = std::thread(&ALSA_SPIELER::Fuettere, this, std::move(plan), dauerMs, std::move(ende));
    return true;
}

// The sequencer as the feeding sees it; each call holds the handle for itself only, so the
// volume and the position can be had between two portions.
class ALSA_SPIELER::AUSGANG : public ALSA_AUSGANG {
public:
    explicit AUSGANG(ALSA_SPIELER& spieler) : spieler(spieler) {}
    int Sende(const GEPLANTES_EREIGNIS& e) override {
        std::lock_guard sperre(spieler.zugriff);
        return spieler.Sende(e, false);
    }
    void Leere() override {
        std::lock_guard sperre(spieler.zugriff);
        snd_seq_drain_output(spieler.seq);
    }
    bool Wartet() override {
        std::lock_guard sperre(spieler.zugriff);
        return snd_seq_event_output_pending(spieler.seq) != 0;
    }
    // No lock here, because Gespielt takes the mutex itself and std::mutex cannot be locked twice
    // by one thread.
    uint32_t Zeit() override { return spieler.Gespielt(); }

private:
    ALSA_SPIELER& spieler;
};

void ALSA_SPIELER::Fuettere(std::vector<GEPLANTES_EREIGNIS> plan, uint32_t dauerMs,
                            std::function<void()> ende) {
    AUSGANG ausgang(*this);
    // `ende` runs on the feeding thread, and only when the full duration was reached, never after
    // a stop.
    if (FuettereAlsa(
            plan, dauerMs, ausgang, [this] { return anhalten.load(); },
            [] { std::this_thread::sleep_for(warteschritt); }) &&
        ende)
        ende();
}

// The caller holds the lock. A failed status query gives 0. Seconds and nanoseconds become
// milliseconds: 2 s and 250000000 ns give 2250.
uint32_t ALSA_SPIELER::QueueZeit() {
    snd_seq_queue_status_t* status;
    snd_seq_queue_status_alloca(&status);
    if (snd_seq_get_queue_status(seq, queue, status) < 0) return 0;
    const snd_seq_real_time_t* zeit = snd_seq_queue_status_get_real_time(status);
    return zeit->tv_sec * 1000 + zeit->tv_nsec / 1000000;
}

uint32_t ALSA_SPIELER::Gespielt() {
    std::lock_guard sperre(zugriff);
    return QueueZeit();
}

// What waits in our buffer and in the kernel goes first: only then has the client's pool room
// for the stop and the silencing messages, which are sent waiting, so none of them is lost.
uint32_t ALSA_SPIELER::Halte() {
    // The flag is set before the join, because the feeding loop checks it each round and only then
    // leaves.
    anhalten = true;
    if (futter.joinable()) futter.join();
    std::lock_guard sperre(zugriff);
    // Read before the queue stops, so the result is the position that playback had reached.
    const uint32_t gespielt = QueueZeit();
    // Our own buffer is emptied here; the remove request then takes this queue's events out of the
    // kernel as well.
    snd_seq_drop_output(seq);
    snd_seq_remove_events_t* entfernen;
    snd_seq_remove_events_alloca(&entfernen);
    snd_seq_remove_events_set_condition(entfernen, SND_SEQ_REMOVE_OUTPUT);
    snd_seq_remove_events_set_queue(entfernen, queue);
    snd_seq_remove_events(seq, entfernen);
    // Blocking while silencing, so a full pool makes the sends wait; non-blocking is restored
    // afterwards for the next feeding.
    snd_seq_nonblock(seq, 0);
    snd_seq_stop_queue(seq, queue, nullptr);
    for (const GEPLANTES_EREIGNIS& e : AlleNotenAus()) Sende(e, true);
    snd_seq_drain_output(seq);
    snd_seq_nonblock(seq, 1);
    return gespielt;
}

// The universal system exclusive master volume, so the file's own channel volumes stay as set.
void ALSA_SPIELER::SetzeLautstaerke(unsigned prozent) {
    // Percent is mapped onto the 14-bit range 0…16383, anything above 100 counting as 100. For 50
    // the value is 8191, sent as low 7 bits 127 and high 7 bits 63.
    const unsigned wert = std::min(prozent, 100u) * 0x3FFF / 100;
    unsigned char daten[] = {0xF0,
                             0x7F,
                             0x7F,
                             0x04,
                             0x01,
                             static_cast<unsigned char>(wert & 0x7F),
                             static_cast<unsigned char>(wert >> 7),
                             0xF7};
    snd_seq_event_t ev;
    snd_seq_ev_clear(&ev);
    snd_seq_ev_set_source(&ev, port);
    snd_seq_ev_set_subs(&ev);
    // Sent directly, not through the queue, so the change is heard at once, also during playback.
    snd_seq_ev_set_direct(&ev);
    snd_seq_ev_set_sysex(&ev, sizeof daten, daten);
    std::lock_guard sperre(zugriff);
    snd_seq_event_output(seq, &ev);
    snd_seq_drain_output(seq);
}
