/*
 * Turns a MIDI file into a timed list of channel messages for playback from a chosen tick. Each
 * track is read in turn. Messages before the start only update a per-channel record of program,
 * controllers, wheel and pressure, and that record is put at the front of the list. The messages
 * from the start on are merged by tick and get milliseconds from the tempo map. Meta events never
 * reach the list, because Status yields 0 for them.
 */
#include "midi/abspielplan.h"

#include "midi/midiimport_datei.h"
#include "midi/midiimport_spur.h"
#include "midi/tempokarte.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace {

constexpr int kanaele = 16;
constexpr uint8_t statusNoteAus = 0x80, statusNoteAn = 0x90, statusTastendruck = 0xA0,
                  statusController = 0xB0, statusProgramm = 0xC0, statusKanaldruck = 0xD0,
                  statusTonrad = 0xE0;
constexpr uint8_t ctrlHalten = 64, ctrlAllesAus = 120, ctrlZuruecksetzen = 121, ctrlNotenAus = 123;
constexpr uint8_t ersterModusController = 120; // from here on a controller is a command, no state

// What a channel was set to before the start position.
struct KANALSTAND {
    std::optional<uint8_t> programm;
    std::map<uint8_t, uint8_t> controller;
    std::optional<std::pair<uint8_t, uint8_t>> tonrad;
    std::optional<uint8_t> druck;
};

// The channel is or-ed in unmasked, so only values 0…15 leave the kind bits intact. 0 for a meta
// event is what the caller takes as "skip".
uint8_t Status(const MIDI_EREIGNIS& e) {
    switch (e.art) {
    case MIDI_EREIGNIS::NoteAus:
        return statusNoteAus | e.kanal;
    case MIDI_EREIGNIS::NoteAn:
        return statusNoteAn | e.kanal;
    case MIDI_EREIGNIS::Controller:
        return statusController | e.kanal;
    case MIDI_EREIGNIS::Programm:
        return statusProgramm | e.kanal;
    case MIDI_EREIGNIS::Tastendruck:
        return statusTastendruck | e.kanal;
    case MIDI_EREIGNIS::Kanaldruck:
        return statusKanaldruck | e.kanal;
    case MIDI_EREIGNIS::Tonrad:
        return statusTonrad | e.kanal;
    case MIDI_EREIGNIS::Meta:
        break;
    }
    return 0;
}

// Later events overwrite earlier ones, so only the last value of each kind before the start
// counts. Notes and key pressure leave the record untouched. On reset-all-controllers the program
// survives while controllers, wheel and pressure are cleared. Masking the channel keeps the index
// inside the 16 entries.
void MerkeStand(const MIDI_EREIGNIS& e, std::array<KANALSTAND, kanaele>& stand) {
    KANALSTAND& kanal = stand[e.kanal & 0x0F];
    if (e.art == MIDI_EREIGNIS::Programm) kanal.programm = e.daten1;
    if (e.art == MIDI_EREIGNIS::Tonrad) kanal.tonrad = {e.daten1, e.daten2};
    if (e.art == MIDI_EREIGNIS::Kanaldruck) kanal.druck = e.daten1;
    if (e.art != MIDI_EREIGNIS::Controller) return;
    if (e.daten1 == ctrlZuruecksetzen) // the wheel and the pressure go back to rest too
        kanal = {kanal.programm, {}, {}, {}};
    else if (e.daten1 < ersterModusController)
        kanal.controller[e.daten1] = e.daten2;
}

// Each recorded setting is queued at tick `ab` with 0 ms, channel by channel, in the order
// program, controllers by rising number, wheel, pressure. Because these come before the file's own
// messages, they reach the device ahead of the first note at the start.
void SetzeStandVoran(const std::array<KANALSTAND, kanaele>& stand, int32_t ab,
                     std::vector<GEPLANTES_EREIGNIS>& plan) {
    for (uint8_t k = 0; k < kanaele; ++k) {
        if (stand[k].programm)
            plan.push_back({0, ab, static_cast<uint8_t>(statusProgramm | k), *stand[k].programm});
        for (const auto& [nummer, wert] : stand[k].controller)
            plan.push_back({0, ab, static_cast<uint8_t>(statusController | k), nummer, wert});
        if (stand[k].tonrad)
            plan.push_back({0, ab, static_cast<uint8_t>(statusTonrad | k), stand[k].tonrad->first,
                            stand[k].tonrad->second});
        if (stand[k].druck)
            plan.push_back({0, ab, static_cast<uint8_t>(statusKanaldruck | k), *stand[k].druck});
    }
}

} // namespace

std::vector<GEPLANTES_EREIGNIS> HoleAbspielplan(const std::string& bytes, const TEMPOKARTE& karte,
                                                int32_t ab) {
    const MIDI_DATEI midi = ZerlegeMidiDatei(bytes);
    if (midi.kopf != MIDIKOPF::Gut) return {};
    std::array<KANALSTAND, kanaele> stand;
    std::vector<GEPLANTES_EREIGNIS> ereignisse;
    for (std::string_view spur : midi.spuren) {
        MIDI_SPURLESER leser(spur, true);
        while (auto e = leser.Naechstes()) {
            const uint8_t status = Status(*e);
            if (!status) continue;
            // An event exactly at `ab` is played, not remembered. With `ab` 480, a program change
            // at tick 0 is re-sent at 480 with 0 ms, and a note-on at 480 also plays at 0 ms.
            if (e->zeit < ab)
                MerkeStand(*e, stand);
            else
                ereignisse.push_back({0, e->zeit, status, e->daten1, e->daten2});
        }
    }
    // Tracks are merged by time; within one tick each track keeps its own order.
    std::stable_sort(ereignisse.begin(), ereignisse.end(),
                     [](const auto& a, const auto& b) { return a.tick < b.tick; });
    // Times count from the start position. If tick `ab` maps to 2000 ms and an event to 2500 ms,
    // that event is due 500 ms after playing began.
    const uint32_t startMs = karte.Millisekunden(ab);
    for (GEPLANTES_EREIGNIS& e : ereignisse) e.ms = karte.Millisekunden(e.tick) - startMs;
    std::vector<GEPLANTES_EREIGNIS> plan;
    SetzeStandVoran(stand, ab, plan);
    plan.insert(plan.end(), ereignisse.begin(), ereignisse.end());
    return plan;
}

// Three controller messages with value 0 on each of the 16 channels: sustain (64), all sounds off
// (120) and all notes off (123). That makes 48 messages, all with time 0.
std::vector<GEPLANTES_EREIGNIS> AlleNotenAus() {
    std::vector<GEPLANTES_EREIGNIS> aus;
    for (uint8_t k = 0; k < kanaele; ++k)
        for (uint8_t ctrl : {ctrlHalten, ctrlAllesAus, ctrlNotenAus})
            aus.push_back({0, 0, static_cast<uint8_t>(statusController | k), ctrl, 0});
    return aus;
}
