#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A record of the score tree: a movement (stimme == keineStimme) or one of its voices.
struct BAUMRECORD {
    static constexpr uint8_t keineStimme = 255;
    uint8_t satz = 0;
    uint8_t stimme = keineStimme;
    bool IstSatz() const { return stimme == keineStimme; }
    bool operator==(const BAUMRECORD&) const = default;
};

// The main window as the score sees it: its title, its autosave timer and the score tree.
// The window implements it; tests use a recording double.
class PARTITURSICHT {
public:
    virtual ~PARTITURSICHT() = default;

    virtual void SetzeFensterTitel(const std::string& titel) = 0;
    // Whether the score has changes that are not saved, for the title's mark.
    virtual void ZeigeVeraendert(bool) {}
    virtual void StarteTimer(int timer, uint32_t millisekunden) = 0;
    virtual void StoppeTimer(int timer) = 0;

    // Tree records follow the score: movement 1, its voices, movement 2, ... Indices are
    // those after the insertion and before the removal.
    virtual void BaumSatzEinfuegen(uint8_t satz, const std::string& titel) = 0;
    virtual void BaumStimmeEinfuegen(uint8_t satz, uint8_t stimme, const std::string& name) = 0;
    virtual void BaumSatzEntfernen(uint8_t satz) = 0;
    virtual void BaumStimmeEntfernen(uint8_t satz, uint8_t stimme) = 0;
    virtual void BaumSetzeTitel(const std::string& titel) = 0;
    virtual void BaumSetzeSatzOffen(uint8_t satz, bool offen) = 0;

    // The record the last pop-up menu or Enter acted on, and the records selected now.
    virtual std::optional<BAUMRECORD> HoleKontextRecord() = 0;
    virtual std::vector<BAUMRECORD> HoleMarkierteRecords() = 0;
    // Gives `record` the cursor and makes it the context record (after inserting it).
    virtual void SetzeKontextRecord(const BAUMRECORD& record) = 0;

    // The score is going away: remember its file among the recent ones and close the
    // editors and players open on it.
    virtual void PartiturEndet(const std::string& dateiName) = 0;
};

constexpr int autoSichernTimer = 1;
