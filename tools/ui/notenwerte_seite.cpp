/*
 * Lays out a grid of check boxes with one column per value byte of a MIDIIMPORT record and one row
 * per value 1/2^k, box k of a column standing for bit k of its byte. Fuelle only sets boxes and
 * only Speichern writes the record, so Widerrufen and Standard just refill the boxes from the held
 * record or the defaults.
 */
#include "tools/ui/notenwerte_seite.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int hilfeNotenwerte = 29;
constexpr int zeilen = 7;

// First and last row of each column, and the id of its first box.
struct SPALTE {
    int von, bis, ersteId;
};
// Triplets start at 1/2 and double dots end at 1/32; the box ids run on without gaps from 13102 to
// 13127.
constexpr SPALTE spalten[4] = {{0, 6, 13102}, {1, 6, 13109}, {0, 6, 13115}, {0, 5, 13122}};

uint8_t* Byte(MIDIIMPORT& r, int spalte) {
    uint8_t* bytes[4] = {&r.erlaubteNoten, &r.erlaubteTriolen, &r.erlaubtePunktierte,
                         &r.erlaubteDoppeltPunktierte};
    return bytes[spalte];
}

} // namespace

NOTENWERTE_SEITE::NOTENWERTE_SEITE(MIDIIMPORT& record, ART art, QWidget* eltern)
    : EINSTELLUNGSSEITE(hilfeNotenwerte, eltern), record(record), art(art) {
    const bool pausen = art == ART::Pausen;
    auto* rahmen = new QGroupBox(pausen ? "Zulässige Pausen:" : "Zulässige Notenwerte:", Inhalt());
    auto* raster = new QGridLayout(rahmen);
    raster->addWidget(new QLabel(pausen ? "Pausen" : "Noten"), 0, 1, 2, 1, Qt::AlignBottom);
    raster->addWidget(new QLabel("Triolen"), 0, 2, 2, 1, Qt::AlignBottom);
    raster->addWidget(new QLabel("Punktierungen"), 0, 3, 1, 2, Qt::AlignHCenter);
    raster->addWidget(new QLabel("einfach"), 1, 3);
    raster->addWidget(new QLabel("doppelt"), 1, 4);
    // Two header rows and the label column put box k of column s at row k+2, column s+1; slots
    // outside a column's rows stay null.
    for (int k = 0; k < zeilen; ++k) {
        raster->addWidget(new QLabel(QString("1/%1").arg(1 << k)), k + 2, 0);
        for (int s = 0; s < 4; ++s) {
            if (k < spalten[s].von || k > spalten[s].bis) continue;
            auto* box = new QCheckBox;
            box->setObjectName(QString::number(spalten[s].ersteId + k - spalten[s].von));
            box->setAccessibleName(QString("1/%1 Spalte %2").arg(1 << k).arg(s + 1));
            raster->addWidget(box, k + 2, s + 1, Qt::AlignHCenter);
            kaestchen[s][k] = box;
        }
    }
    kaestchen[0][0]->setEnabled(pausen);
    auto* alle = new QPushButton("&Alle zulassen");
    alle->setObjectName("13101");
    alle->setAutoDefault(false);
    // Checks every box but leaves the record alone until Speichern.
    connect(alle, &QPushButton::clicked, this, [this] { Fuelle(this->record, true); });

    auto* spalte = new QVBoxLayout(Inhalt());
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(rahmen);
    spalte->addWidget(alle, 0, Qt::AlignLeft);
    Fuelle(record);
}

QCheckBox* NOTENWERTE_SEITE::Kaestchen(int spalte, int k) const {
    if (spalte < 0 || spalte >= 4 || k < 0 || k >= zeilen) return nullptr;
    return kaestchen[spalte][k];
}

void NOTENWERTE_SEITE::Fuelle(const MIDIIMPORT& werte, bool alle) {
    // Byte hands out writable pointers, hence the copy of the const record.
    MIDIIMPORT kopie = werte;
    for (int s = 0; s < 4; ++s)
        for (int k = spalten[s].von; k <= spalten[s].bis; ++k)
            kaestchen[s][k]->setChecked(alle || (*Byte(kopie, s) >> k & 1));
    // The whole-value box ends up checked whatever the record's bit says.
    kaestchen[0][0]->setChecked(true);
}

void NOTENWERTE_SEITE::Speichern() {
    for (int s = 0; s < 4; ++s) {
        uint8_t bits = 0;
        // Each byte is rebuilt from zero, so bits outside the column's rows end up cleared.
        for (int k = spalten[s].von; k <= spalten[s].bis; ++k)
            if (kaestchen[s][k]->isChecked()) bits |= static_cast<uint8_t>(1u << k);
        *Byte(record, s) = bits;
    }
    if (art == ART::Noten) record.erlaubteNoten |= 1;
}

void NOTENWERTE_SEITE::Widerrufen() {
    Fuelle(record);
}

void NOTENWERTE_SEITE::Standard() {
    Fuelle(StandardMIDIImport());
}
