/*
 * Builds three pages that edit one shared KANAL_EINST for the current channel. The instrument page
 * picks a program and can play a test scale. The controller page edits the pitch wheel (slot 0)
 * and the controller slots 1 to 15. The controller table page names slots 1 to 15 and gives their
 * coarse and fine controller numbers. The controller and table pages write into the record as the
 * user edits and keep a copy, taken at construction, for Widerrufen. The instrument page writes
 * the selected program only in Speichern, which also runs on a channel switch and before a test.
 */
#include "midi/ui/kanalseiten.h"

#include "midi/ui/skala.h"

#include "midi/instrumente.h"
#include "midi/mmpm.h"
#include "midi/testklang.h"
#include "platform/meldung.h"
#include "platform/pfade.h"
#include "platform/texte.h"
#include "platform/ui/cp850_eingabe.h"
#include "platform/ui/qt_fenster.h"
#include "settings/inirecords.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <cstdio>
#include <cstring>

namespace {

constexpr int hilfeKanal = 76;
constexpr int textUnbenutzt = 5400;
constexpr int ersterNamensText = 5402;

QSlider* NeuerSchieber(QWidget* eltern, const QString& name) {
    auto* schieber = new QSlider(Qt::Horizontal, eltern);
    schieber->setObjectName(name);
    schieber->setRange(0, 127);
    return schieber;
}

void Setze(QSlider* schieber, int wert) {
    // Signals are blocked so that filling the page does not fire the edit handlers, which would
    // write back into the record.
    QSignalBlocker still(schieber);
    schieber->setValue(wert);
}

void Setze(QCheckBox* box, bool an) {
    QSignalBlocker still(box);
    box->setChecked(an);
}

} // namespace

// ---- instrument page

INSTRUMENTSEITE::INSTRUMENTSEITE(KANAL_EINST& kanaele, QWidget* eltern)
    : KANALSEITE(hilfeKanal, eltern), kanaele(kanaele) {
    // Keeps each channel's program as it was when the page opened, for Widerrufen.
    for (int k = 0; k < 16; ++k) vorher[k] = kanaele.kanal[k].instrument;
    auto* spalte = new QVBoxLayout(Inhalt());
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(new QLabel("Instrument:", Inhalt()));
    liste = new QListWidget(Inhalt());
    liste->setObjectName("instrument");
    // The program numbers are right-aligned in three places; that only lines up in a fixed font.
    liste->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    for (int p = 0; p < instrumentAnzahl; ++p)
        liste->addItem(QString::fromStdString(InstrumentEintrag(p)));
    spalte->addWidget(liste);
    auto* test = new QHBoxLayout;
    test->addWidget(new QLabel("Test:", Inhalt()));
    start = new QPushButton("Start", Inhalt());
    start->setObjectName("start");
    stop = new QPushButton("Stop", Inhalt());
    stop->setObjectName("stop");
    // Turning off auto-default keeps Enter in the notebook from starting or stopping the test.
    for (QPushButton* knopf : {start, stop}) {
        knopf->setAutoDefault(false);
        test->addWidget(knopf);
    }
    stop->setEnabled(false);
    connect(start, &QPushButton::clicked, this, &INSTRUMENTSEITE::StarteTest);
    connect(stop, &QPushButton::clicked, this, &INSTRUMENTSEITE::BeendeTest);
    test->addStretch();
    spalte->addLayout(test);
    WaehleProgramm(kanaele.kanal[0].instrument);
}

INSTRUMENTSEITE::~INSTRUMENTSEITE() {
    // Ends a running test so the player and its temporary file are gone before the page is.
    BeendeTest();
}

void INSTRUMENTSEITE::StarteTest() {
    // Stores the list selection first, so the test plays the program selected now rather than the
    // stored one.
    Speichern();
    VERZEICHNISSE verzeichnisse = StandardVerzeichnisse();
    HoleIniVerzeichnisse(AlsFenster(this), verzeichnisse);
    ErstelleOrdner(verzeichnisse.tempPfad);
    // Uses a fixed name in the temporary folder. Only one test runs at a time, because Start stays
    // disabled until BeendeTest.
    testDatei = std::string(verzeichnisse.tempPfad) + "/mv-test.mid";
    if (!SchreibeTestklang(testDatei, kanaele, static_cast<uint8_t>(kanal))) {
        Meldung(AlsFenster(this), 524, MELDUNGSART::Fehler, KNOEPFE::Abbruch);
        return;
    }
    stop->setEnabled(true);
    start->setEnabled(false);
    // The end callback is forwarded as a queued call guarded by a QPointer, so BeendeTest runs in
    // the page's event loop and is skipped if the page has been deleted meanwhile.
    QPointer<INSTRUMENTSEITE> selbst(this);
    test = std::make_unique<MMPM>(AlsFenster(this), testDatei, 1, [selbst] {
        QMetaObject::invokeMethod(
            selbst,
            [selbst] {
                if (selbst) selbst->BeendeTest();
            },
            Qt::QueuedConnection);
    });
    // If the player cannot be opened, take the volume or start playing, the test is torn down
    // again and Start is re-enabled.
    if (!test->Gueltig() || !test->SetMidiVolume(100, 0) || !test->Play()) BeendeTest();
}

// "Stop", the end of the scale and the closing of the notebook.
void INSTRUMENTSEITE::BeendeTest() {
    // When no test is running, nothing is done, so the calls from Stop, the end callback and the
    // destructor can overlap safely in any order.
    if (!test) return;
    // The player is released before the file it plays is removed.
    test.reset();
    std::remove(testDatei.c_str());
    stop->setEnabled(false);
    start->setEnabled(true);
}

void INSTRUMENTSEITE::WaehleProgramm(int programm) {
    // Masks the value to 0–127 so that any stored value selects one of the 128 rows.
    liste->setCurrentRow(programm & 0x7F);
    liste->scrollToItem(liste->currentItem());
}

void INSTRUMENTSEITE::Speichern() {
    const QListWidgetItem* gewaehlt = liste->currentItem();
    kanaele.kanal[kanal].instrument =
        ProgrammAusEintrag(gewaehlt ? gewaehlt->text().toStdString() : std::string());
}

void INSTRUMENTSEITE::ZeigeKanal(int neu) {
    // Stores the old channel's selection before switching, so each channel keeps its own choice.
    Speichern();
    kanal = neu & 0x0F;
    WaehleProgramm(kanaele.kanal[kanal].instrument);
}

void INSTRUMENTSEITE::Widerrufen() {
    // Restores only the current channel's program as it was when the page opened.
    WaehleProgramm(vorher[kanal]);
}

void INSTRUMENTSEITE::Standard() {
    // The default program is eight times the channel number: channel 2 gets program 16 and channel
    // 15 gets program 120.
    WaehleProgramm(8 * kanal);
}

// ---- controller page

REGLERSEITE::REGLERSEITE(KANAL_EINST& kanaele, QWidget* eltern)
    : KANALSEITE(hilfeKanal, eltern), kanaele(kanaele), vorher(kanaele) {
    auto* raster = new QGridLayout(Inhalt());
    raster->setColumnStretch(1, 1);
    radAktiv = new QCheckBox("Aktiv", Inhalt());
    radAktiv->setObjectName("radAktiv");
    radGrob = NeuerSchieber(Inhalt(), "radGrob");
    radFein = NeuerSchieber(Inhalt(), "radFein");
    raster->addWidget(new QLabel("Tonhöhenrad:", Inhalt()), 0, 0);
    raster->addWidget(radAktiv, 0, 1);
    raster->addWidget(new QLabel("Grob", Inhalt()), 1, 0);
    raster->addWidget(radGrob, 1, 1);
    raster->addWidget(Skala(Inhalt(), {"-100%", "0%", "100%"}), 2, 1);
    raster->addWidget(new QLabel("Fein", Inhalt()), 3, 0);
    raster->addWidget(radFein, 3, 1);

    liste = new QListWidget(Inhalt());
    liste->setObjectName("regler");
    raster->addWidget(new QLabel("Steuerelement:", Inhalt()), 4, 0);
    raster->addWidget(liste, 5, 0, 1, 2);
    slotAktiv = new QCheckBox("&Aktiv", Inhalt());
    slotAktiv->setObjectName("slotAktiv");
    slotGrob = NeuerSchieber(Inhalt(), "slotGrob");
    slotFein = NeuerSchieber(Inhalt(), "slotFein");
    raster->addWidget(slotAktiv, 6, 1);
    raster->addWidget(new QLabel("Grob", Inhalt()), 7, 0);
    raster->addWidget(slotGrob, 7, 1);
    raster->addWidget(Skala(Inhalt(), {"0%", "100%"}), 8, 1);
    raster->addWidget(new QLabel("Fein", Inhalt()), 9, 0);
    raster->addWidget(slotFein, 9, 1);

    // Each control writes straight into the current channel's record, and the wheel's sliders
    // follow its Aktiv box.
    connect(radAktiv, &QCheckBox::toggled, this, [this](bool an) {
        Kanal().aktiv[0] = an;
        radGrob->setEnabled(an);
        radFein->setEnabled(an);
    });
    connect(radGrob, &QSlider::valueChanged, this, [this](int w) { Kanal().werte[0][0] = w; });
    connect(radFein, &QSlider::valueChanged, this, [this](int w) { Kanal().werte[0][1] = w; });
    connect(liste, &QListWidget::currentRowChanged, this, [this](int zeile) {
        // List rows 0–14 stand for slots 1–15. Row -1, meaning no current row, is ignored.
        if (zeile >= 0) ZeigeSlot(zeile + 1);
    });
    connect(slotAktiv, &QCheckBox::toggled, this, [this](bool an) {
        Kanal().aktiv[slot] = an;
        SchalteSlot();
    });
    // These handlers use the slot member, so they always edit the slot that ZeigeSlot last set.
    connect(slotGrob, &QSlider::valueChanged, this, [this](int w) { Kanal().werte[slot][0] = w; });
    connect(slotFein, &QSlider::valueChanged, this, [this](int w) { Kanal().werte[slot][1] = w; });
    Fuelle();
}

// The controller table page may have renamed or numbered slots since this page was last shown.
void REGLERSEITE::showEvent(QShowEvent* ereignis) {
    Fuelle();
    KANALSEITE::showEvent(ereignis);
}

void REGLERSEITE::Fuelle() {
    Setze(radAktiv, Kanal().aktiv[0] != 0);
    Setze(radGrob, Kanal().werte[0][0]);
    Setze(radFein, Kanal().werte[0][1]);
    radGrob->setEnabled(Kanal().aktiv[0]);
    radFein->setEnabled(Kanal().aktiv[0]);
    // Remembers the selected slot so that the rebuilt list selects it again.
    const int zeile = slot - 1;
    {
        // Blocked so that clearing and refilling the list fires no currentRowChanged, which would
        // switch slots halfway through.
        QSignalBlocker still(liste);
        liste->clear();
        for (int s = 1; s < 16; ++s)
            liste->addItem(kanaele.bezeichnungen[s][0]
                               ? AlsText(kanaele.bezeichnungen[s])
                               : QString::fromStdString(HoleText(textUnbenutzt)));
        liste->setCurrentRow(zeile);
    }
    // Called directly, because the blocked list sent no signal for the new row.
    ZeigeSlot(zeile + 1);
}

void REGLERSEITE::ZeigeSlot(int neu) {
    slot = neu;
    // A slot that SlotBenutzbar rejects is switched off in the record itself, not only on screen.
    if (!SlotBenutzbar(kanaele, slot)) Kanal().aktiv[slot] = 0;
    Setze(slotAktiv, Kanal().aktiv[slot] != 0);
    Setze(slotGrob, Kanal().werte[slot][0]);
    Setze(slotFein, Kanal().werte[slot][1]);
    SchalteSlot();
}

void REGLERSEITE::SchalteSlot() {
    const bool an = Kanal().aktiv[slot] != 0;
    slotAktiv->setEnabled(SlotBenutzbar(kanaele, slot));
    // The coarse slider needs the slot to be active and usable. The fine slider is checked
    // separately with FeinBenutzbar.
    slotGrob->setEnabled(an && SlotBenutzbar(kanaele, slot));
    slotFein->setEnabled(an && FeinBenutzbar(kanaele, slot));
}

void REGLERSEITE::ZeigeKanal(int neu) {
    // No Speichern is needed before switching, because this page's edits are already in the
    // record.
    kanal = neu & 0x0F;
    Fuelle();
}

void REGLERSEITE::Widerrufen() {
    const uint8_t programm = Kanal().instrument;
    // Restores the channel's controller settings from the copy taken at construction. The program
    // is kept, because it belongs to the instrument page.
    Kanal() = vorher.kanal[kanal];
    Kanal().instrument = programm;
    Fuelle();
}

void REGLERSEITE::Standard() {
    // Only the controller values are reset. Fuelle then shows them, with signals blocked.
    SetzeReglerwerteAufStandard(Kanal());
    Fuelle();
}

// ---- controller table page

KANALOPTIONENSEITE::KANALOPTIONENSEITE(KANAL_EINST& kanaele, QWidget* eltern)
    : EINSTELLUNGSSEITE(hilfeKanal, eltern), kanaele(kanaele), vorher(kanaele) {
    auto* raster = new QGridLayout(Inhalt());
    raster->addWidget(new QLabel("Bezeichnung", Inhalt()), 0, 0);
    raster->addWidget(new QLabel("Steuerel.", Inhalt()), 0, 1, 1, 2, Qt::AlignHCenter);
    raster->addWidget(new QLabel("Grob", Inhalt()), 1, 1);
    raster->addWidget(new QLabel("Fein", Inhalt()), 1, 2);
    // Row s+1 holds slot s. Slot 0, the pitch wheel, has no row here.
    for (int s = 1; s < 16; ++s) {
        name[s] = new QLineEdit(Inhalt());
        name[s]->setObjectName(QString("name%1").arg(s));
        // The name is limited to one byte less than its buffer, which leaves room for the
        // terminating zero that the empty-name checks rely on.
        BindeCp850Feld(name[s], sizeof kanaele.bezeichnungen[s] - 1);
        raster->addWidget(name[s], s + 1, 0);
        for (QLineEdit** feld : {&grob[s], &fein[s]}) {
            *feld = new QLineEdit(Inhalt());
            // Controller numbers beyond 127 do not exist in MIDI.
            static const QRegularExpression nummer("[0-9]|[1-9][0-9]|1[01][0-9]|12[0-7]|");
            (*feld)->setValidator(new QRegularExpressionValidator(nummer, *feld));
            (*feld)->setMaxLength(3);
            (*feld)->setMaximumWidth((*feld)->fontMetrics().horizontalAdvance("0000") + 12);
        }
        grob[s]->setObjectName(QString("grob%1").arg(s));
        fein[s]->setObjectName(QString("fein%1").arg(s));
        raster->addWidget(grob[s], s + 1, 1);
        raster->addWidget(fein[s], s + 1, 2);
        // Edits go into the record at once. Whether a name is empty decides whether the controller
        // fields can be used.
        connect(name[s], &QLineEdit::textEdited, this, [this, s](const QString& text) {
            KopiereText(this->kanaele.bezeichnungen[s], text);
            Schalte(s);
        });
        connect(grob[s], &QLineEdit::textEdited, this, [this, s](const QString& text) {
            // An empty field gives 0, since toInt returns 0 for text it cannot read.
            this->kanaele.steuerelement[s].grob = static_cast<uint8_t>(text.toInt());
            Schalte(s);
        });
        connect(fein[s], &QLineEdit::textEdited, this, [this, s](const QString& text) {
            // The fine number does not affect which fields are enabled, so Schalte is not needed
            // here.
            this->kanaele.steuerelement[s].fein = static_cast<uint8_t>(text.toInt());
        });
    }
    Zeige(kanaele);
}

void KANALOPTIONENSEITE::Schalte(int s) {
    // The coarse field needs a name. The fine field follows SlotBenutzbar, which reads the record
    // that was just updated.
    grob[s]->setEnabled(kanaele.bezeichnungen[s][0] != 0);
    fein[s]->setEnabled(SlotBenutzbar(kanaele, s));
}

void KANALOPTIONENSEITE::Zeige(const KANAL_EINST& werte) {
    // The values are copied into the shared record first, so Widerrufen and Standard change the
    // record and not only the fields.
    std::memcpy(kanaele.bezeichnungen, werte.bezeichnungen, sizeof kanaele.bezeichnungen);
    std::memcpy(kanaele.steuerelement, werte.steuerelement, sizeof kanaele.steuerelement);
    for (int s = 1; s < 16; ++s) {
        // setText does not emit textEdited, so filling the fields writes nothing back through the
        // handlers.
        name[s]->setText(AlsText(kanaele.bezeichnungen[s]));
        grob[s]->setText(QString::number(kanaele.steuerelement[s].grob));
        fein[s]->setText(QString::number(kanaele.steuerelement[s].fein));
        Schalte(s);
    }
}

void KANALOPTIONENSEITE::Speichern() {
    // Reads every field again, even though the handlers have already stored the typed values.
    for (int s = 1; s < 16; ++s) {
        KopiereText(kanaele.bezeichnungen[s], name[s]->text());
        kanaele.steuerelement[s].grob = static_cast<uint8_t>(grob[s]->text().toInt());
        kanaele.steuerelement[s].fein = static_cast<uint8_t>(fein[s]->text().toInt());
    }
}

void KANALOPTIONENSEITE::Widerrufen() {
    // vorher is the copy of the record taken when the page was built.
    Zeige(vorher);
}

void KANALOPTIONENSEITE::Standard() {
    // The defaults go through Zeige, so they replace the names and controller numbers in the
    // shared record as well.
    const KANAL_EINST standard = StandardKanalEinst();
    Zeige(standard);
}
