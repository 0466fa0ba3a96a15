#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// Key velocities of the dynamics marks and the steps of crescendo and decrescendo.
struct DYNAMIK {
    uint8_t fff;
    uint8_t ff;
    uint8_t f;
    uint8_t mf;
    uint8_t mp;
    uint8_t p;
    uint8_t pp;
    uint8_t ppp;
    int8_t crescendo;
    int8_t decrescendo;
};
#pragma pack(pop)

static_assert(sizeof(DYNAMIK) == 10);
static_assert(offsetof(DYNAMIK, crescendo) == 8);

DYNAMIK StandardDynamik();
constexpr const char* dynamikSchluessel = "DYNAMIK 2.0";
