#pragma once

#include <QRect>

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// Where a window was: the window system's position record, with x and y of the lower left
// corner counted from the lower left corner of the screen.
struct FENSTERPOSITION {
    uint32_t flags;
    int32_t hoehe;
    int32_t breite;
    int32_t y;
    int32_t x;
    uint8_t systemdaten[16]; // stored as zeros, never read
};
#pragma pack(pop)

static_assert(sizeof(FENSTERPOSITION) == 36);
static_assert(offsetof(FENSTERPOSITION, hoehe) == 4);
static_assert(offsetof(FENSTERPOSITION, y) == 12);
static_assert(offsetof(FENSTERPOSITION, x) == 16);

constexpr uint32_t fensterMaximiert = 0x800;
constexpr uint32_t fensterMinimiert = 0x400;

// `fenster` is the window's rectangle with the top left corner counted from the top of the
// screen area `bildschirm` (as the window system here counts); the record counts from below.
FENSTERPOSITION PositionAusRechteck(const QRect& fenster, const QRect& bildschirm, bool maximiert,
                                    bool minimiert);
QRect RechteckAusPosition(const FENSTERPOSITION& position, const QRect& bildschirm);
