#pragma once

#include "platform/fenster.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct AUSGABE;
class MVF;

// Highest device number the menus can name (commands 700 + n).
constexpr int hoechstesGeraet = 255;

// The request of a playback on device `geraet`: one file per movement in the temporary folder,
// all voices or the tree's choice. Nothing, after message 503 or 598, when there is nothing to
// play.
std::unique_ptr<AUSGABE> SpielAuftrag(FENSTER fenster, MVF& partitur, uint8_t geraet,
                                      bool ausDemBaum);

// What a player window shows and plays, taken from the request once the files are written, so
// the player does not depend on the score staying open.
struct SPIELLISTE {
    uint8_t geraet = 1;
    std::string stueckTitel, komponist; // UTF-8
    struct SATZ_EINTRAG {
        int16_t satz;
        std::string titel; // UTF-8
        std::string datei;
    };
    std::vector<SATZ_EINTRAG> saetze;
};
SPIELLISTE HoleSpielliste(const AUSGABE& auftrag);

// The player's time line: "12:34 min:s von 16:40 min:s", whole seconds, cut off.
std::string Zeitanzeige(uint32_t positionMs, uint32_t laengeMs);
