#pragma once

#include "platform/partitursicht.h"

#include <map>
#include <string>
#include <vector>

// The main window as a score sees it, kept in plain members: the tree as a list of records
// in tree order, the title and the running timers.
class SICHT_REKORDER : public PARTITURSICHT {
public:
    struct EINTRAG {
        BAUMRECORD record;
        std::string name;
        bool offen = false;
    };

    void SetzeFensterTitel(const std::string& titel) override { fensterTitel = titel; }
    void ZeigeVeraendert(bool veraendert) override { veraendertAnzeige = veraendert; }
    void StarteTimer(int timer, uint32_t ms) override;
    void StoppeTimer(int timer) override { timer_.erase(timer); }
    void BaumSatzEinfuegen(uint8_t satz, const std::string& titel) override;
    void BaumStimmeEinfuegen(uint8_t satz, uint8_t stimme, const std::string& name) override;
    void BaumSatzEntfernen(uint8_t satz) override;
    void BaumStimmeEntfernen(uint8_t satz, uint8_t stimme) override;
    void BaumSetzeTitel(const std::string& titel) override { baumTitel = titel; }
    void BaumSetzeSatzOffen(uint8_t satz, bool offen) override;
    std::optional<BAUMRECORD> HoleKontextRecord() override { return kontext; }
    std::vector<BAUMRECORD> HoleMarkierteRecords() override { return markiert; }
    void SetzeKontextRecord(const BAUMRECORD& record) override {
        kontext = record;
        markiert = {record};
    }
    void PartiturEndet(const std::string& dateiName) override { beendet.push_back(dateiName); }

    // Records in tree order as text: "S1" for movement 1, "S1/2" for its voice 2.
    std::vector<std::string> BaumText() const;

    std::string fensterTitel;
    bool veraendertAnzeige = false;
    std::string baumTitel;
    std::vector<EINTRAG> baum;
    std::map<int, uint32_t> timer_;
    int timerStarts = 0;
    std::optional<BAUMRECORD> kontext;
    std::vector<BAUMRECORD> markiert;
    std::vector<std::string> beendet;

private:
    size_t SatzPosition(uint8_t satz) const;
    void Nummeriere();
};
