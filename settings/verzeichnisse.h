#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// The program's directories, each a NUL-terminated path.
struct VERZEICHNISSE {
    char programmPfad[260];
    char notenPfad[260];
    char imExportPfad[260];
    char tempPfad[260];
    char texPfad[260];
    char musixtexPfad[260];
    char libPfad[260];
};

// Save options.
struct SICHERN {
    int32_t sicherungskopie;
    int32_t autoSichern;
    uint8_t minuten; // 1..240
    int32_t bestaetigen;
};

// Recently used score files, most recent first.
struct RECALL {
    uint16_t anzahl; // 0..5
    char dateien[5][260];
};

#pragma pack(pop)

static_assert(sizeof(VERZEICHNISSE) == 1820);
static_assert(offsetof(VERZEICHNISSE, libPfad) == 1560);
static_assert(sizeof(SICHERN) == 13);
static_assert(offsetof(SICHERN, minuten) == 8);
static_assert(offsetof(SICHERN, bestaetigen) == 9);
static_assert(sizeof(RECALL) == 1302);
static_assert(offsetof(RECALL, dateien) == 2);

// Linux defaults: the program's data folder, and folders below ~/melv for the user's files.
VERZEICHNISSE StandardVerzeichnisse();
SICHERN StandardSichern();
RECALL StandardRecall();

// Their keys in the profile.
constexpr const char* verzeichnisseSchluessel = "VERZEICHNISSE 2.0";
constexpr const char* sichernSchluessel = "SICHERN 2.02";
constexpr const char* recallSchluessel = "RECALL 2.5";
