#pragma once

#include "model/mvf.h"
#include "platform/partitursicht.h"

#include <QMainWindow>

#include <memory>

class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

// The main window: owns the open score and shows it as a tree of movements and voices.
class HAUPTFENSTER : public QMainWindow, public PARTITURSICHT {
    Q_OBJECT
public:
    HAUPTFENSTER();
    ~HAUPTFENSTER() override;

    MVF& Partitur() { return *partitur; }
    QTreeWidget* Baum() const { return baum; }

    void SetzeFensterTitel(const std::string& titel) override;
    void StarteTimer(int timer, uint32_t millisekunden) override;
    void StoppeTimer(int timer) override;
    void BaumSatzEinfuegen(uint8_t satz, const std::string& titel) override;
    void BaumStimmeEinfuegen(uint8_t satz, uint8_t stimme, const std::string& name) override;
    void BaumSatzEntfernen(uint8_t satz) override;
    void BaumStimmeEntfernen(uint8_t satz, uint8_t stimme) override;
    void BaumSetzeTitel(const std::string& titel) override;
    void BaumSetzeSatzOffen(uint8_t satz, bool offen) override;
    std::optional<BAUMRECORD> HoleKontextRecord() override;
    std::vector<BAUMRECORD> HoleMarkierteRecords() override;
    void SetzeKontextRecord(const BAUMRECORD& record) override;
    void PartiturEndet(const std::string& dateiName) override;

private:
    BAUMRECORD RecordVon(QTreeWidgetItem* eintrag) const;

    QTreeWidget* baum;
    QTimer* autoSichern;
    std::unique_ptr<MVF> partitur;
};
