#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// LaTeX document options, page margins and spacing switches of the typeset score.
struct LAYOUT {
    char format[50];
    char stil[9];
    char seitenStil[14];
    uint8_t schriftGroesse; // 0 = 10pt, 1 = 11pt, 2 = 12pt
    int32_t taktnummernAlle;
    uint8_t zeilenabstandAn;
    int32_t zeilenabstand;
    uint8_t systemabstandAn;
    int32_t systemabstand;
    uint8_t neueSeiteNachSatz;
    uint8_t geschwindigkeitAusgeben;
    int32_t randGerade;
    int32_t randUngerade;
    int32_t textbreite;
    int32_t obererRand;
    int32_t kopfhoehe;
    int32_t kopfAbstand;
    int32_t ersteZeile;
    int32_t texthoehe;
    int32_t fussAbstand;
    int32_t reserviert;
    uint16_t randAn; // bit i: margin field i (randGerade .. fussAbstand) is written
};

// How the staff systems look.
struct SYSTEME {
    int32_t namenDrucken;
    uint16_t einrueckung;
    uint8_t anzahlSysteme;
    uint8_t groesse; // 16, 20, 24 or 28 points
    uint8_t untersysteme[6];
    uint8_t systemGroesse[6];
    uint8_t reserviert[24];
};

// Fixed note spacing in hundredths of a millimetre.
struct NOTENABSTAND {
    uint8_t an;
    int32_t abstand;
};

#pragma pack(pop)

static_assert(sizeof(LAYOUT) == 132);
static_assert(offsetof(LAYOUT, stil) == 50);
static_assert(offsetof(LAYOUT, seitenStil) == 59);
static_assert(offsetof(LAYOUT, schriftGroesse) == 73);
static_assert(offsetof(LAYOUT, taktnummernAlle) == 74);
static_assert(offsetof(LAYOUT, zeilenabstandAn) == 78);
static_assert(offsetof(LAYOUT, systemabstandAn) == 83);
static_assert(offsetof(LAYOUT, neueSeiteNachSatz) == 88);
static_assert(offsetof(LAYOUT, randGerade) == 90);
static_assert(offsetof(LAYOUT, fussAbstand) == 122);
static_assert(offsetof(LAYOUT, randAn) == 130);
static_assert(sizeof(SYSTEME) == 44);
static_assert(offsetof(SYSTEME, einrueckung) == 4);
static_assert(offsetof(SYSTEME, untersysteme) == 8);
static_assert(offsetof(SYSTEME, systemGroesse) == 14);
static_assert(sizeof(NOTENABSTAND) == 5);

LAYOUT StandardLayout();
SYSTEME StandardSysteme();
NOTENABSTAND StandardNotenAbstand();

// Their keys in the profile.
constexpr const char* layoutSchluessel = "LAYOUT 2.5";
constexpr const char* systemeSchluessel = "SYSTEME 2.0";
constexpr const char* notenAbstandSchluessel = "NOTENABSTAND 2.5";
