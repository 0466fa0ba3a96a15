#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// Player settings of one sequencer device.
struct PLAYINI {
    uint16_t lautstaerke; // percent, 0 … 100
    int32_t tonAn;        // 0 = muted; lautstaerke is kept for when the sound comes back
};

// Waits during playback, shared by all devices.
struct PAUSEABSPIELEN {
    int32_t pauseVorStart;
    uint8_t sekundenVorStart; // 1 … 240
    int32_t satzpause;
    uint8_t sekundenSatzpause; // 1 … 240
};
#pragma pack(pop)

static_assert(sizeof(PLAYINI) == 6);
static_assert(offsetof(PLAYINI, lautstaerke) == 0);
static_assert(offsetof(PLAYINI, tonAn) == 2);

static_assert(sizeof(PAUSEABSPIELEN) == 10);
static_assert(offsetof(PAUSEABSPIELEN, pauseVorStart) == 0);
static_assert(offsetof(PAUSEABSPIELEN, sekundenVorStart) == 4);
static_assert(offsetof(PAUSEABSPIELEN, satzpause) == 5);
static_assert(offsetof(PAUSEABSPIELEN, sekundenSatzpause) == 9);

// Full volume, sound on.
PLAYINI StandardPlayINI();
// Its key in the profile: one record per playback device, the device's number appended.
constexpr const char* playIniSchluessel = "MMPM PLAY 2.5 DEVICE ";

// No wait before the start (2 s when switched on), 2 s between movements.
PAUSEABSPIELEN StandardPauseAbspielen();
constexpr const char* pauseAbspielenSchluessel = "PAUSE ABSPIELEN 2.5";
