#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// Program and controller values sent on one MIDI channel at the start of a movement.
struct KANAL {
    uint8_t instrument;
    int32_t aktiv[16];
    uint8_t werte[16][2]; // coarse, fine
};

struct STEUERELEMENT {
    uint8_t grob;
    uint8_t fein;
};

struct KANAL_EINST {
    KANAL kanal[16];
    char bezeichnungen[16][32];
    STEUERELEMENT steuerelement[16];
};

#pragma pack(pop)

static_assert(sizeof(KANAL) == 97);
static_assert(offsetof(KANAL, werte) == 65);
static_assert(sizeof(KANAL_EINST) == 2096);
static_assert(offsetof(KANAL_EINST, bezeichnungen) == 1552);
static_assert(offsetof(KANAL_EINST, steuerelement) == 2064);

// Channel n gets program 8 × n; slot 0 is the pitch wheel at its centre; slot names come from
// the string table in code page 850.
KANAL_EINST StandardKanalEinst();
constexpr const char* kanaeleSchluessel = "KANAL EINSTELLUNGEN 2.0";

// A controller slot 1…15 can be set when it has a name and a coarse controller number; its
// fine value only when it also has a fine controller number. Slot 0 (the pitch wheel) always.
bool SlotBenutzbar(const KANAL_EINST& k, int slot);
bool FeinBenutzbar(const KANAL_EINST& k, int slot);

// "~Standard" of the controller page for one channel: nothing sent, pitch wheel centred, all
// other values 0; the program stays.
void SetzeReglerwerteAufStandard(KANAL& kanal);
