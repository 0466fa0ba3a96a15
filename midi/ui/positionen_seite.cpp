/*
 * Builds the MIDI import's position page from two exclusive radio-button groups, one for plain and
 * one for triplet denominators. Each button's id is the denominator it stands for, so the checked
 * id goes straight into the record. Fuelle checks buttons from any MIDIIMPORT. Speichern writes
 * the checked ids into the referenced record. Widerrufen shows the stored record again. Standard
 * shows the defaults but leaves the record alone until Speichern.
 */
#include "midi/ui/positionen_seite.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int hilfePositionen = 29;

// The button ids are the denominators they stand for; 0 is "keine".
QButtonGroup* Gruppe(QGroupBox* rahmen, int ersteId, const QList<std::pair<QString, int>>& werte) {
    auto* gruppe = new QButtonGroup(rahmen);
    auto* spalte = new QVBoxLayout(rahmen);
    for (int i = 0; i < werte.size(); ++i) {
        auto* knopf = new QRadioButton(werte[i].first);
        // Object names count on from `ersteId`: the eight note buttons get 13151…13158, and the
        // eight triplet buttons ("keine" plus seven) get 13159…13166.
        knopf->setObjectName(QString::number(ersteId + i));
        gruppe->addButton(knopf, werte[i].second);
        spalte->addWidget(knopf);
    }
    return gruppe;
}

// The checked button's value, or `ohne` when none of them is checked.
uint8_t Wert(const QButtonGroup* gruppe, uint8_t ohne) {
    // checkedId() is −1 when nothing is checked; every id here is at most 192, so the cast to
    // uint8_t keeps it.
    return gruppe->checkedId() < 0 ? ohne : static_cast<uint8_t>(gruppe->checkedId());
}

void Waehle(QButtonGroup* gruppe, int wert) {
    // A value that has no button (only a damaged profile holds one) leaves nothing checked.
    gruppe->setExclusive(false);
    for (QAbstractButton* knopf : gruppe->buttons()) knopf->setChecked(false);
    gruppe->setExclusive(true);
    if (QAbstractButton* knopf = gruppe->button(wert)) knopf->setChecked(true);
}

} // namespace

POSITIONEN_SEITE::POSITIONEN_SEITE(MIDIIMPORT& record, QWidget* eltern)
    : EINSTELLUNGSSEITE(hilfePositionen, eltern), record(record) {
    auto* rahmen = new QGroupBox("Zulässige Positionsnenner:", Inhalt());
    auto* notenRahmen = new QGroupBox("Noten");
    auto* triolenRahmen = new QGroupBox("Triolen");
    QList<std::pair<QString, int>> notenWerte, triolenWerte{{"keine", 0}};
    // k = 0…7 gives the denominators 1, 2, 4, … 128.
    for (int k = 0; k < 8; ++k) notenWerte.append({QString("1/%1").arg(1 << k), 1 << k});
    // 3 << k >> 1 gives 3·2^(k−1): k = 1 gives 3 and k = 7 gives 384 >> 1 = 192, so the buttons
    // run 3, 6, 12, … 192 after "keine" (0).
    for (int k = 1; k < 8; ++k)
        triolenWerte.append({QString("(1/%1)").arg(3 << k >> 1), 3 << k >> 1});
    noten = Gruppe(notenRahmen, 13151, notenWerte);
    triolen = Gruppe(triolenRahmen, 13159, triolenWerte);
    auto* zeile = new QHBoxLayout(rahmen);
    zeile->addWidget(notenRahmen);
    zeile->addWidget(triolenRahmen);
    auto* spalte = new QVBoxLayout(Inhalt());
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(rahmen);
    Fuelle(record);
}

void POSITIONEN_SEITE::Fuelle(const MIDIIMPORT& werte) {
    Waehle(noten, werte.positionsNenner);
    Waehle(triolen, werte.triolenNenner);
}

void POSITIONEN_SEITE::Speichern() {
    // When a damaged value left no button checked, the record gets 1 and 3 rather than a missing
    // value.
    record.positionsNenner = Wert(noten, 1);
    record.triolenNenner = Wert(triolen, 3);
}

void POSITIONEN_SEITE::Widerrufen() {
    Fuelle(record);
}

void POSITIONEN_SEITE::Standard() {
    Fuelle(StandardMIDIImport());
}
