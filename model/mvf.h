#pragma once

#include "model/note.h"
#include "model/verlauf.h"
#include "platform/fenster.h"
#include "platform/partitursicht.h"
#include "settings/dynamik.h"
#include "settings/kanal_einst.h"
#include "settings/layout_records.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#pragma pack(push, 1)

// The piece as stored in the score file. Pointer members are kept as the 4 bytes the file
// held; the arrays themselves live in the score object.
struct STUECK {
    char titel[128];
    char komponist[128];
    int32_t standardLayout;
    LAYOUT layout;
    int32_t standardKanaele;
    KANAL_EINST kanaele;
    int32_t standardSysteme;
    SYSTEME systeme;
    int32_t standardDynamik;
    DYNAMIK dynamikEinst;
    uint8_t satzAnzahl;
    uint32_t saetze;
};

// A movement as stored in the score file (its lyric and verse texts are kept beside it).
struct SATZ {
    char titel[128];
    char komponist[128];
    int32_t stueckKanaele;
    KANAL_EINST kanaele;
    int32_t stueckSysteme;
    SYSTEME systeme;
    int32_t stueckDynamik;
    DYNAMIK dynamikEinst;
    uint8_t stimmenAnzahl;
    uint32_t stimmen;
};

struct STIMME {
    char name[128];
    int8_t intervall;
    uint8_t midiKanal;
    char wavInstrument[260];
    uint8_t system;
    uint8_t untersystem;
    uint8_t halsRichtung;
    int32_t satzDynamik;
    DYNAMIK dynamikEinst;
    uint32_t notenAnzahl;
    uint32_t noten;
};

#pragma pack(pop)

// What a page can show of a movement: STIMME::system counts instruments from 1 up to this,
// STIMME::untersystem the staves of one instrument.
constexpr int maxInstrumente = 6;
constexpr int maxSystemeProInstrument = 4;

static_assert(sizeof(STUECK) == 2559);
static_assert(offsetof(STUECK, standardLayout) == 256);
static_assert(offsetof(STUECK, layout) == 260);
static_assert(offsetof(STUECK, standardKanaele) == 392);
static_assert(offsetof(STUECK, kanaele) == 396);
static_assert(offsetof(STUECK, standardSysteme) == 2492);
static_assert(offsetof(STUECK, systeme) == 2496);
static_assert(offsetof(STUECK, standardDynamik) == 2540);
static_assert(offsetof(STUECK, dynamikEinst) == 2544);
static_assert(offsetof(STUECK, satzAnzahl) == 2554);
static_assert(offsetof(STUECK, saetze) == 2555);
static_assert(sizeof(SATZ) == 2423);
static_assert(offsetof(SATZ, stueckKanaele) == 256);
static_assert(offsetof(SATZ, kanaele) == 260);
static_assert(offsetof(SATZ, stueckSysteme) == 2356);
static_assert(offsetof(SATZ, systeme) == 2360);
static_assert(offsetof(SATZ, stueckDynamik) == 2404);
static_assert(offsetof(SATZ, dynamikEinst) == 2408);
static_assert(offsetof(SATZ, stimmenAnzahl) == 2418);
static_assert(offsetof(SATZ, stimmen) == 2419);
static_assert(sizeof(STIMME) == 415);
static_assert(offsetof(STIMME, intervall) == 128);
static_assert(offsetof(STIMME, midiKanal) == 129);
static_assert(offsetof(STIMME, wavInstrument) == 130);
static_assert(offsetof(STIMME, system) == 390);
static_assert(offsetof(STIMME, halsRichtung) == 392);
static_assert(offsetof(STIMME, satzDynamik) == 393);
static_assert(offsetof(STIMME, dynamikEinst) == 397);
static_assert(offsetof(STIMME, notenAnzahl) == 407);
static_assert(offsetof(STIMME, noten) == 411);

constexpr int maxSaetze = 255;
constexpr int maxStimmen = 255;
constexpr uint8_t keinSatz = 255;

// The one open score: piece, movements, voices and their entries, with the file name, the
// modified state and the editor windows open on it. Texts inside the records are code page
// 850; file names are the system's own (UTF-8) paths.
class MVF {
public:
    // Builds an empty score from the profile's settings; `sicht` may be null (no window).
    MVF(PARTITURSICHT* sicht, FENSTER fenster);
    ~MVF();
    MVF(const MVF&) = delete;
    MVF& operator=(const MVF&) = delete;

    // piece and file
    STUECK& HoleStueck() { return stueck; }
    const STUECK& HoleStueck() const { return stueck; }
    const std::string& HoleDateiName() const { return dateiName; }
    const std::string& HoleAusgabeName() const { return ausgabeName; }
    // The typesetting dialogs let the user choose another base path for the generated files.
    void SetzeAusgabeName(const std::string& name) { ausgabeName = name; }
    // Sets the file name, recomputes the output base name and the window title.
    void SetzeDateiName(const std::string& name);
    bool StandardDateiName() const;
    // Writes the score file; false when it could not be written (the previous file is kept).
    bool Sichern();
    // Writes under a new name; asks before replacing an existing file (No: true, nothing written).
    bool SichernAls(FENSTER besitzer, const std::string& neuerName);
    FENSTER HoleFenster() const { return fenster; }
    PARTITURSICHT* HoleSicht() const { return sicht; }

    bool notenabstandAn() const { return notenabstandAn_; }
    int32_t notenabstand() const { return notenabstand_; }
    void SetzeNotenabstand(bool an, int32_t abstand);

    // modified state and autosave timer; SetzeVeraendert also ends the open undo step
    void SetzeVeraendert();
    bool IstVeraendert() const { return veraendert; }
    // After a successful write: not modified, autosave timer stopped.
    void LoescheVeraendert();

    // movements
    bool NeuerSatz(FENSTER fenster, uint8_t position);
    SATZ* HoleSatz(uint8_t satz);
    const SATZ* HoleSatz(uint8_t satz) const;
    bool LoescheSatz(FENSTER fenster, uint8_t satz);
    uint8_t HoleStimmenAnzahl(uint8_t satz) const;
    bool SetzeSatzOffen(FENSTER fenster, uint8_t satz, bool offen);

    // lyric and verse texts of a movement (nothing = no text)
    const std::optional<std::string>* HoleNotentext(uint8_t satz) const;
    bool SetzeNotentext(uint8_t satz, std::optional<std::string> text);
    const std::optional<std::string>* HoleStrophentext(uint8_t satz) const;
    bool SetzeStrophentext(uint8_t satz, std::optional<std::string> text);

    // voices
    bool NeueStimme(FENSTER fenster, uint8_t satz, uint8_t position);
    STIMME* HoleStimme(uint8_t satz, uint8_t stimme);
    const STIMME* HoleStimme(uint8_t satz, uint8_t stimme) const;
    bool LoescheStimme(FENSTER fenster, uint8_t satz, uint8_t stimme);

    // entries of a voice; these do not mark the score modified
    uint32_t HoleNotenAnzahl(uint8_t satz, uint8_t stimme) const;
    NOTE* HoleNoten(uint8_t satz, uint8_t stimme);
    const NOTE* HoleNoten(uint8_t satz, uint8_t stimme) const;
    bool SetzeNoten(uint8_t satz, uint8_t stimme, std::vector<NOTE> noten);
    bool SetzeNotenAnzahl(uint8_t satz, uint8_t stimme, uint32_t anzahl);
    uint32_t AddiereNotenAnzahl(uint8_t satz, uint8_t stimme, int32_t delta);

    // Undo and redo. Before changing a voice's entries or a movement's texts, remember them;
    // the changes up to the next SetzeVeraendert make one step.
    void MerkeStimme(uint8_t satz, uint8_t stimme);
    void MerkeLiedtext(uint8_t satz);
    bool KannRueckgaengig() const { return verlauf.KannRueckgaengig(); }
    bool KannWiederherstellen() const { return verlauf.KannWiederherstellen(); }
    // False when there is nothing to take back or to do again.
    bool Rueckgaengig();
    bool Wiederherstellen();
    const VERLAUF& HoleVerlauf() const { return verlauf; }

    // Adds a movement or voice exactly as read from a file, without touching the tree or
    // the modified state.
    void HaengeGelesenenSatzAn(const SATZ& satz);
    void HaengeGeleseneStimmeAn(uint8_t satz, const STIMME& stimme, std::vector<NOTE> noten);

    // editor windows open on the score (at most one at a time)
    FENSTER textEditor = nullptr;
    FENSTER graphikEditor = nullptr;
    FENSTER liedtextEditor = nullptr;

private:
    struct STIMME_DATEN {
        STIMME stimme;
        std::vector<NOTE> noten;
    };
    struct SATZ_DATEN {
        SATZ satz;
        std::vector<STIMME_DATEN> stimmen;
        std::optional<std::string> notentext;
        std::optional<std::string> strophentext;
    };

    void InitialisiereStueck();
    void ZaehleStimmen(SATZ_DATEN& satz);
    STIMME_DATEN* HoleStimmenDaten(uint8_t satz, uint8_t stimme);
    const STIMME_DATEN* HoleStimmenDaten(uint8_t satz, uint8_t stimme) const;
    void Tausche(VERLAUFSSTAND& stand);
    bool IstJetzt(const VERLAUFSSTAND& stand) const;
    void SchliesseSchritt();
    void ZeigeVeraendert();

    PARTITURSICHT* sicht;
    FENSTER fenster;
    std::string dateiName;
    std::string ausgabeName;
    STUECK stueck{};
    bool notenabstandAn_ = false;
    int32_t notenabstand_ = 0;
    bool veraendert = false;
    std::vector<SATZ_DATEN> saetze;
    VERLAUF verlauf;
};
