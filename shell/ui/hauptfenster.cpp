#include "shell/ui/hauptfenster.h"

#include "platform/cp850.h"
#include "platform/ui/qt_fenster.h"

#include <QHeaderView>
#include <QTimer>
#include <QTreeWidget>

namespace {
QString Text(const std::string& cp850) {
    return QString::fromStdString(AusCp850(cp850));
}
} // namespace

HAUPTFENSTER::HAUPTFENSTER() : baum(new QTreeWidget(this)), autoSichern(new QTimer(this)) {
    baum->setHeaderHidden(true);
    baum->setSelectionMode(QAbstractItemView::ExtendedSelection);
    setCentralWidget(baum);
    resize(640, 480);
    partitur = std::make_unique<MVF>(this, AlsFenster(this));
}

HAUPTFENSTER::~HAUPTFENSTER() {
    partitur.reset();
}

void HAUPTFENSTER::SetzeFensterTitel(const std::string& titel) {
    setWindowTitle(QString::fromStdString(titel));
}

void HAUPTFENSTER::StarteTimer(int, uint32_t millisekunden) {
    autoSichern->start(static_cast<int>(millisekunden));
}

void HAUPTFENSTER::StoppeTimer(int) {
    autoSichern->stop();
}

void HAUPTFENSTER::BaumSatzEinfuegen(uint8_t satz, const std::string& titel) {
    auto* eintrag = new QTreeWidgetItem(QStringList(Text(titel)));
    baum->insertTopLevelItem(satz, eintrag);
}

void HAUPTFENSTER::BaumStimmeEinfuegen(uint8_t satz, uint8_t stimme, const std::string& name) {
    baum->topLevelItem(satz)->insertChild(stimme, new QTreeWidgetItem(QStringList(Text(name))));
    baum->topLevelItem(satz)->setExpanded(true);
}

void HAUPTFENSTER::BaumSatzEntfernen(uint8_t satz) {
    delete baum->takeTopLevelItem(satz);
}

void HAUPTFENSTER::BaumStimmeEntfernen(uint8_t satz, uint8_t stimme) {
    delete baum->topLevelItem(satz)->takeChild(stimme);
}

void HAUPTFENSTER::BaumSetzeTitel(const std::string& titel) {
    baum->setHeaderLabel(Text(titel));
}

void HAUPTFENSTER::BaumSetzeSatzOffen(uint8_t, bool) {}

BAUMRECORD HAUPTFENSTER::RecordVon(QTreeWidgetItem* eintrag) const {
    if (auto* satz = eintrag->parent())
        return {static_cast<uint8_t>(baum->indexOfTopLevelItem(satz)),
                static_cast<uint8_t>(satz->indexOfChild(eintrag))};
    return {static_cast<uint8_t>(baum->indexOfTopLevelItem(eintrag))};
}

std::optional<BAUMRECORD> HAUPTFENSTER::HoleKontextRecord() {
    if (!baum->currentItem()) return std::nullopt;
    return RecordVon(baum->currentItem());
}

std::vector<BAUMRECORD> HAUPTFENSTER::HoleMarkierteRecords() {
    std::vector<BAUMRECORD> records;
    for (auto* eintrag : baum->selectedItems()) records.push_back(RecordVon(eintrag));
    return records;
}

void HAUPTFENSTER::SetzeKontextRecord(const BAUMRECORD& record) {
    auto* satz = baum->topLevelItem(record.satz);
    baum->setCurrentItem(record.IstSatz() ? satz : satz->child(record.stimme));
}

void HAUPTFENSTER::PartiturEndet(const std::string&) {}
