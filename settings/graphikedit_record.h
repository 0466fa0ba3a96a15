#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// View and editing settings of the graphic note editor; the flags are 0 or 1.
struct GRAPHIKEDIT {
    uint16_t raster;     // grid step 1/raster whole note: 2, 4, … 128
    int32_t triolen;     // each grid step split into three
    uint16_t vertikal;   // staff strips in the window height, at least 1
    uint16_t horizontal; // grid cells across the window width, at least 3
    int32_t hilfslinien;
    int32_t filterNoten;
    int32_t filterSchluessel;
    int32_t filterVorzeichen;
    int32_t filterTaktart;
    int32_t filterTaktstrich;
    int32_t filterTempo;
    int32_t filterLiedtext;
    int32_t mauszeiger; // pointer shows the toolbar's chosen symbol
    int32_t autoAbstaende;
    int32_t autoTaktstriche;
    int32_t autoTextTon;
    int32_t autoTextSchlag;
    int16_t schlagAbstand; // 1 … 4 while autoTextSchlag is on; 0 = no interval chosen yet
};
#pragma pack(pop)

static_assert(sizeof(GRAPHIKEDIT) == 64);
static_assert(offsetof(GRAPHIKEDIT, raster) == 0);
static_assert(offsetof(GRAPHIKEDIT, triolen) == 2);
static_assert(offsetof(GRAPHIKEDIT, vertikal) == 6);
static_assert(offsetof(GRAPHIKEDIT, horizontal) == 8);
static_assert(offsetof(GRAPHIKEDIT, hilfslinien) == 10);
static_assert(offsetof(GRAPHIKEDIT, filterNoten) == 14);
static_assert(offsetof(GRAPHIKEDIT, filterSchluessel) == 18);
static_assert(offsetof(GRAPHIKEDIT, filterVorzeichen) == 22);
static_assert(offsetof(GRAPHIKEDIT, filterTaktart) == 26);
static_assert(offsetof(GRAPHIKEDIT, filterTaktstrich) == 30);
static_assert(offsetof(GRAPHIKEDIT, filterTempo) == 34);
static_assert(offsetof(GRAPHIKEDIT, filterLiedtext) == 38);
static_assert(offsetof(GRAPHIKEDIT, mauszeiger) == 42);
static_assert(offsetof(GRAPHIKEDIT, autoAbstaende) == 46);
static_assert(offsetof(GRAPHIKEDIT, autoTaktstriche) == 50);
static_assert(offsetof(GRAPHIKEDIT, autoTextTon) == 54);
static_assert(offsetof(GRAPHIKEDIT, autoTextSchlag) == 58);
static_assert(offsetof(GRAPHIKEDIT, schlagAbstand) == 62);

// Raster 1/8 without triplets, one strip of 15 cells, everything shown, the pointer and the
// automatic spacing and bar lines on, automatic lyrics off.
GRAPHIKEDIT StandardGraphikEdit();
constexpr const char* graphikEditSchluessel = "GRAPHIKEDIT EINSTELLUNGEN 2.6";

// A record read from a damaged or foreign profile made usable: a raster outside 2 … 128 (powers
// of two) becomes 8, the zooms at least one strip and three cells, flags 0 or 1, no triplets
// at 1/128, a beat interval outside 0 … 4 becomes 0.
void PruefeGraphikEdit(GRAPHIKEDIT& record);
