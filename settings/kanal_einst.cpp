/*
 * Builds the channel-settings defaults and decides which controller slots can be edited, using the
 * names and controller numbers held in the record itself.
 */
#include "settings/kanal_einst.h"

#include "platform/cp850.h"
#include "platform/texte.h"

#include <cstring>

namespace {

// Coarse and fine controller numbers for each slot. A fine number of 0 makes a slot coarse only; a
// coarse number of 0, as in slots 13 to 15, makes it unusable.
constexpr STEUERELEMENT standardSteuerelemente[16] = {
    {255, 255}, {1, 33}, {2, 34}, {4, 36}, {5, 37}, {6, 38}, {7, 39}, {10, 42},
    {11, 43},   {64, 0}, {65, 0}, {66, 0}, {67, 0}, {0, 0},  {0, 0},  {0, 0}};

constexpr int ersterBezeichnungsText = 5402; // names of slots 1..12
constexpr int schlagzeugKanal = 9;           // channel 10, where General MIDI has its drum kits

} // namespace

KANAL_EINST StandardKanalEinst() {
    KANAL_EINST k{};
    for (int kanal = 0; kanal < 16; ++kanal) {
        // A drum kit other than 0 is missing in many General MIDI players.
        k.kanal[kanal].instrument = kanal == schlagzeugKanal ? 0 : static_cast<uint8_t>(kanal * 8);
        k.kanal[kanal].werte[0][0] = 64;
    }
    for (int slot = 1; slot < 16; ++slot) {
        std::string name = NachCp850(HoleText(ersterBezeichnungsText + slot - 1));
        // Copies at most 31 bytes; the 32nd stays zero from k{}, so a long name is cut short but
        // stays terminated. Slot s reads text 5402 + s − 1, so slot 3 reads text 5404.
        std::strncpy(k.bezeichnungen[slot], name.c_str(), sizeof k.bezeichnungen[slot] - 1);
    }
    std::memcpy(k.steuerelement, standardSteuerelemente, sizeof k.steuerelement);
    return k;
}

bool SlotBenutzbar(const KANAL_EINST& k, int slot) {
    if (slot == 0) return true;
    return slot > 0 && slot < 16 && k.bezeichnungen[slot][0] != 0 &&
           k.steuerelement[slot].grob != 0;
}

bool FeinBenutzbar(const KANAL_EINST& k, int slot) {
    return slot == 0 || (SlotBenutzbar(k, slot) && k.steuerelement[slot].fein != 0);
}

void SetzeReglerwerteAufStandard(KANAL& kanal) {
    for (int slot = 0; slot < 16; ++slot) {
        kanal.aktiv[slot] = 0;
        kanal.werte[slot][0] = slot == 0 ? 64 : 0;
        kanal.werte[slot][1] = 0;
    }
}
