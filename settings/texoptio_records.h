#pragma once

#include <cstddef>
#include <cstdint>

// Roles of an outside program of the typesetting chain (PROG_PAR::art).
enum PROGRAMMART : int32_t {
    artLaTeX = 151,
    artAnsehen = 152,
    artDrucker1 = 153,
    artDrucker2 = 154,
    artGraphik = 155,
    artEditor = 156,
    artMusiXflx = 157,
};

// Position of each role's record in MUSICTEX::programme; the stored order is not the
// numeric order of the roles.
enum MUSICTEXPROGRAMM : std::size_t {
    programmLaTeX,
    programmMusiXflx,
    programmAnsehen,
    programmDrucker1,
    programmDrucker2,
    programmGraphik,
    programmEditor,
    anzahlMusicTeXProgramme,
};

// The role of the record at a position of MUSICTEX::programme.
constexpr PROGRAMMART MusicTeXRolle(MUSICTEXPROGRAMM position) {
    constexpr PROGRAMMART rollen[anzahlMusicTeXProgramme] = {
        artLaTeX, artMusiXflx, artAnsehen, artDrucker1, artDrucker2, artGraphik, artEditor};
    return rollen[position];
}

#pragma pack(push, 1)
struct PROG_PAR {
    int32_t art;
    uint16_t profilNummer;
    uint16_t port;
    char bezeichnung[128];
    char programm[260];
    char parameter[128];
    int32_t sitzungsTyp;
};

struct MUSICTEX {
    int32_t benutzerUmgebung;
    char umgebungsDatei[260];
    PROG_PAR programme[anzahlMusicTeXProgramme];
};
#pragma pack(pop)

static_assert(sizeof(PROG_PAR) == 528);
static_assert(offsetof(PROG_PAR, art) == 0);
static_assert(offsetof(PROG_PAR, profilNummer) == 4);
static_assert(offsetof(PROG_PAR, port) == 6);
static_assert(offsetof(PROG_PAR, bezeichnung) == 8);
static_assert(offsetof(PROG_PAR, programm) == 136);
static_assert(offsetof(PROG_PAR, parameter) == 396);
static_assert(offsetof(PROG_PAR, sitzungsTyp) == 524);

static_assert(sizeof(MUSICTEX) == 3960);
static_assert(offsetof(MUSICTEX, benutzerUmgebung) == 0);
static_assert(offsetof(MUSICTEX, umgebungsDatei) == 4);
static_assert(offsetof(MUSICTEX, programme[programmLaTeX]) == 264);
static_assert(offsetof(MUSICTEX, programme[programmMusiXflx]) == 792);
static_assert(offsetof(MUSICTEX, programme[programmAnsehen]) == 1320);
static_assert(offsetof(MUSICTEX, programme[programmDrucker1]) == 1848);
static_assert(offsetof(MUSICTEX, programme[programmDrucker2]) == 2376);
static_assert(offsetof(MUSICTEX, programme[programmGraphik]) == 2904);
static_assert(offsetof(MUSICTEX, programme[programmEditor]) == 3432);

// The texts of a PROG_PAR (paths, parameter lines, names) are the system's own UTF-8, like
// the paths of VERZEICHNISSE: they go to programs and the file system unchanged.

// The record used while the profile holds no "MUSICTEX 2.5": the TeX Live programs, and the
// environment file in the TeX folder of the default directories.
MUSICTEX StandardMusicTeX();
constexpr const char* musicTeXSchluessel = "MUSICTEX 2.5";

// The record an emTeX installation under C:\EMTEX started with. It is deliberately not what
// SetzeTeXProgramme would make of profile 0.
MUSICTEX EmTeXVorlageMusicTeX();

// The external player's record used while the profile holds no "RTMIDI 2.5": the fluidsynth
// program from Debian with the system's General MIDI SoundFont, playing type 0 files.
PROG_PAR StandardRTMidi();
constexpr const char* rtMidiSchluessel = "RTMIDI 2.5";
