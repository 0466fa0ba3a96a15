/*
 * Steps through one track chunk event by event, keeping absolute time and running status across
 * calls. Naechstes reads a delta, resolves the status, and either returns a channel or meta event
 * or passes over system events and unwanted channel messages and reads on. Any failed read sets
 * the damage flag, and from then on every call returns nothing.
 */
#include "midi/midiimport_spur.h"

#include <limits>

namespace {

int DatenBytes(uint8_t status) {
    // Program change and channel pressure carry one data byte; every other channel message carries
    // two.
    switch (status & 0xF0) {
    case 0xC0:
    case 0xD0:
        return 1;
    default:
        return 2;
    }
}

// Pressure and pitch wheel carry nothing for the score, only for a player.
std::optional<MIDI_EREIGNIS::ART> KanalArt(uint8_t status, bool alleKanalmeldungen) {
    switch (status & 0xF0) {
    case 0x80:
        return MIDI_EREIGNIS::NoteAus;
    case 0x90:
        return MIDI_EREIGNIS::NoteAn;
    case 0xB0:
        return MIDI_EREIGNIS::Controller;
    case 0xC0:
        return MIDI_EREIGNIS::Programm;
    case 0xA0:
        return alleKanalmeldungen ? std::optional(MIDI_EREIGNIS::Tastendruck) : std::nullopt;
    case 0xD0:
        return alleKanalmeldungen ? std::optional(MIDI_EREIGNIS::Kanaldruck) : std::nullopt;
    // Only 0xE0 reaches here, since Naechstes passes status bytes from 0x80 to 0xEF.
    default:
        return alleKanalmeldungen ? std::optional(MIDI_EREIGNIS::Tonrad) : std::nullopt;
    }
}

} // namespace

std::optional<MIDI_EREIGNIS> MIDI_SPURLESER::Naechstes() {
    for (;;) {
        if (quelle.Ende() || beschaedigt) return std::nullopt;
        auto delta = quelle.VarZahl();
        if (!delta) return Schaden();
        zeit += *delta;
        // zeit is 64-bit, so adding a delta of at most 28 bits cannot overflow before this check.
        if (zeit > std::numeric_limits<int32_t>::max()) return Schaden();
        auto status = quelle.Schaue();
        if (!status) return Schaden();
        // A status byte is consumed; a data byte stays for LiesKanaldaten under the stored status:
        // in 90 3C 40 00 3E 40 the second note reads 3E 40 as 0x90.
        if (*status & 0x80) {
            quelle.Byte();
        } else if (laufenderStatus) {
            status = laufenderStatus;
        } else {
            return Schaden();
        }
        if (*status < 0xF0) {
            // Only channel statuses set running status; meta and system events leave it as it was.
            laufenderStatus = *status;
            MIDI_EREIGNIS ereignis{
                MIDI_EREIGNIS::Controller, Zeit(), static_cast<uint8_t>(*status & 0x0F), 0, 0, {}};
            // The data is read even for a message that is then dropped, so the position moves past
            // it; art is set afterwards.
            if (!LiesKanaldaten(*status, ereignis)) return Schaden();
            if (auto art = KanalArt(*status, alleKanalmeldungen)) {
                ereignis.art = *art;
                return ereignis;
            }
            // A dropped message's delta stays in zeit, so the next event's time still counts from
            // it.
            continue;
        }
        if (*status == 0xFF) {
            auto typ = quelle.Byte();
            auto laenge = quelle.VarZahl();
            if (!typ || !laenge) return Schaden();
            auto daten = quelle.Nimm(*laenge);
            if (!daten) return Schaden();
            // The meta data is a view into the chunk's bytes.
            return MIDI_EREIGNIS{MIDI_EREIGNIS::Meta, Zeit(), 0, *typ, 0, *daten};
        }
        if (!UeberspringeSystemereignis(*status)) return Schaden();
    }
}

bool MIDI_SPURLESER::LiesKanaldaten(uint8_t status, MIDI_EREIGNIS& ereignis) {
    // A one-byte message leaves daten2 at 0.
    uint8_t* ziel[2] = {&ereignis.daten1, &ereignis.daten2};
    for (int i = 0; i < DatenBytes(status); ++i) {
        auto b = quelle.Byte();
        if (!b) return false;
        *ziel[i] = *b & 0x7F;
    }
    return true;
}

bool MIDI_SPURLESER::UeberspringeSystemereignis(uint8_t status) {
    switch (status) {
    case 0xF0:
    case 0xF7: { // system exclusive and its escape form both carry a counted block
        auto laenge = quelle.VarZahl();
        return laenge && quelle.Ueberspringe(*laenge);
    }
    case 0xF2:
        return quelle.Ueberspringe(2);
    case 0xF1:
    case 0xF3:
        return quelle.Ueberspringe(1);
    // The remaining statuses, from 0xF4 up except 0xFF, carry no data here.
    default:
        return true; // the one-byte real-time and common messages
    }
}
