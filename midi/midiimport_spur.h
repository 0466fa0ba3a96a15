#pragma once

#include "midi/midiimport_quelle.h"

#include <cstdint>
#include <optional>
#include <string_view>

// One event of a track that the import acts on; everything else the reader passes over. The
// pressures and the pitch wheel only a player asks for.
struct MIDI_EREIGNIS {
    enum ART : uint8_t {
        NoteAus,
        NoteAn,
        Controller,
        Programm,
        Meta,
        Tastendruck,
        Kanaldruck,
        Tonrad
    };
    ART art;
    int32_t zeit; // absolute, in ticks
    uint8_t kanal = 0;
    uint8_t daten1 = 0; // key, controller, program, pressure, pitch wheel's low 7 bits or meta type
    uint8_t daten2 = 0; // velocity, controller value, key pressure or pitch wheel's high 7 bits
    std::string_view metaDaten;
};

// Reads the events of one track chunk in order. Running status lives on across system
// exclusive and meta events, as many writers rely on it; every data byte is cut to 7 bits, so
// a damaged file cannot give a key or program outside 0 … 127.
class MIDI_SPURLESER {
public:
    explicit MIDI_SPURLESER(std::string_view spur, bool alleKanalmeldungen = false)
        : quelle(spur), alleKanalmeldungen(alleKanalmeldungen) {}

    // The next event; nothing at the end of the chunk or where the track is damaged (a delta
    // time longer than 4 bytes, an event cut off by the chunk's end, a data byte without any
    // status before it, a time beyond the 32-bit range).
    std::optional<MIDI_EREIGNIS> Naechstes();
    // Time of the last event read.
    int32_t Zeit() const { return static_cast<int32_t>(zeit); }
    // Whether reading stopped at damage rather than at the end of the chunk.
    bool Beschaedigt() const { return beschaedigt; }

private:
    // false when the chunk ends inside the event
    bool LiesKanaldaten(uint8_t status, MIDI_EREIGNIS& ereignis);
    // false when the event could not be passed over completely
    bool UeberspringeSystemereignis(uint8_t status);
    std::optional<MIDI_EREIGNIS> Schaden() {
        beschaedigt = true;
        return std::nullopt;
    }

    MIDI_QUELLE quelle;
    bool alleKanalmeldungen;
    int64_t zeit = 0;
    uint8_t laufenderStatus = 0;
    bool beschaedigt = false;
};
