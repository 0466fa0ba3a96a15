/*
 * Builds the first MIDI import page and moves values between its widgets and a MIDIIMPORT record:
 * Fuelle shows a record, Speichern writes the widgets back, Widerrufen reshows the stored record
 * and Standard the defaults. Each "from file" checkbox disables the defaults it replaces, and the
 * dynamics checkbox also switches the dynamics page once SetzeDynamikSeite has named it.
 */
#include "midi/ui/midiimport_seite.h"

#include "midi/ui/dynamikseite.h"
#include "platform/meldung.h"
#include "platform/texte.h"
#include "platform/ui/qt_fenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>

namespace {

constexpr int hilfeMidiImport = 29;
// Byte values that stand for the C and alla breve meters in standardZaehler and standardNenner;
// Speichern gives both fields the same marker.
constexpr uint8_t taktC = 254, allaBreve = 255;

// Gives a widget its numeric id as object name and returns it, so it can be created and named in
// one expression.
template <class T> T* Benannt(T* element, int id) {
    element->setObjectName(QString::number(id));
    return element;
}

QComboBox* Liste(int id, const QStringList& eintraege) {
    auto* liste = Benannt(new QComboBox, id);
    liste->addItems(eintraege);
    return liste;
}

QStringList Vorzeichenliste() {
    QStringList l;
    // Fifteen entries from -7 to 7: index 0 is "7b", index 7 is "0#", index 14 is "7#", so an
    // index is the signed count plus 7.
    for (int v = -7; v <= 7; ++v) l << (v < 0 ? QString("%1b").arg(-v) : QString("%1#").arg(v));
    return l;
}

QStringList Zweierpotenzen() {
    QStringList l;
    // Seven denominators 1, 2, 4 up to 64; the constructor appends "C" and "A" for the two marker
    // meters.
    for (int k = 0; k < 7; ++k) l << QString::number(1 << k);
    return l;
}

bool IstBuchstabe(const QString& text, QChar c) {
    return text.compare(QString(c), Qt::CaseInsensitive) == 0;
}

} // namespace

MIDIIMPORT_SEITE::MIDIIMPORT_SEITE(MIDIIMPORT& record, QWidget* eltern)
    : EINSTELLUNGSSEITE(hilfeMidiImport, eltern), record(record) {
    dynamik = Benannt(new QCheckBox("Dynamik aus MIDI-Datei übernehmen"), 13051);
    tonart = Benannt(new QCheckBox("Tonart aus MIDI-Datei übernehmen"), 13052);
    vorzeichen = Liste(13053, Vorzeichenliste());
    QStringList modi;
    for (int i = 0; i < 8; ++i) modi << QString::fromStdString(HoleText(620 + i));
    modus = Liste(13054, modi);
    taktart = Benannt(new QCheckBox("Taktart aus MIDI-Datei übernehmen"), 13055);
    zaehler = Benannt(new QLineEdit, 13056);
    zaehler->setMaxLength(3);
    nenner = Liste(13057, Zweierpotenzen() << "C"
                                           << "A");
    tempo = Benannt(new QCheckBox("Tempo aus MIDI-Datei übernehmen"), 13058);
    QStringList laengen;
    for (int i = 1; i <= 64; ++i) laengen << QString::number(i);
    tempoLaenge = Liste(13059, laengen);
    geschwindigkeit = Benannt(new QSpinBox, 13060);
    // The range fits the uint16_t the speed is stored in; setValue clamps a stored 0 to 1.
    geschwindigkeit->setRange(1, 65535);

    auto* raster = new QGridLayout(Inhalt());
    raster->setContentsMargins(0, 0, 0, 0);
    raster->addWidget(dynamik, 0, 0, 1, 5);
    raster->addWidget(tonart, 1, 0, 1, 5);
    raster->addWidget(new QLabel("Vorzeichen:"), 2, 0);
    raster->addWidget(vorzeichen, 2, 1);
    raster->addWidget(new QLabel("Modus:"), 2, 2);
    raster->addWidget(modus, 2, 3, 1, 2);
    raster->addWidget(taktart, 3, 0, 1, 5);
    raster->addWidget(zaehler, 4, 1);
    raster->addWidget(new QLabel("/"), 4, 2, Qt::AlignHCenter);
    raster->addWidget(nenner, 4, 3);
    raster->addWidget(tempo, 5, 0, 1, 5);
    raster->addWidget(new QLabel("1 / "), 6, 0, Qt::AlignRight);
    raster->addWidget(tempoLaenge, 6, 1);
    raster->addWidget(new QLabel("="), 6, 2, Qt::AlignHCenter);
    raster->addWidget(geschwindigkeit, 6, 3);

    connect(tonart, &QCheckBox::toggled, this, [this](bool an) {
        vorzeichen->setEnabled(!an);
        modus->setEnabled(!an);
    });
    connect(taktart, &QCheckBox::toggled, this, [this](bool an) {
        zaehler->setEnabled(!an);
        nenner->setEnabled(!an);
    });
    connect(tempo, &QCheckBox::toggled, this, [this](bool an) {
        tempoLaenge->setEnabled(!an);
        geschwindigkeit->setEnabled(!an);
    });
    // Until SetzeDynamikSeite names a page, StelleDynamikSeite does nothing.
    connect(dynamik, &QCheckBox::toggled, this, [this] { StelleDynamikSeite(); });
    Fuelle(record);
    // Checked while typing, not when the page fills the field itself.
    connect(zaehler, &QLineEdit::textEdited, this, [this] { PruefeZaehler(); });
}

void MIDIIMPORT_SEITE::Fuelle(const MIDIIMPORT& werte) {
    // Unchecked first so that the toggled signals always set the enabling.
    for (QCheckBox* box : {dynamik, tonart, taktart, tempo}) box->setChecked(true);
    for (QCheckBox* box : {dynamik, tonart, taktart, tempo}) box->setChecked(false);
    dynamik->setChecked(werte.dynamikAusDatei);
    tonart->setChecked(werte.tonartAusDatei);
    taktart->setChecked(werte.taktartAusDatei);
    tempo->setChecked(werte.tempoAusDatei);
    // Example: standardVorzeichen -3 gives index 4, "3b"; values outside -7..7 are clamped to the
    // end entries.
    vorzeichen->setCurrentIndex(std::clamp(werte.standardVorzeichen + 7, 0, 14));
    // A mode beyond the eight listed names falls back to the first.
    modus->setCurrentIndex(werte.standardModus < 8 ? werte.standardModus : 0);
    const uint8_t z = werte.standardZaehler, n = werte.standardNenner;
    // Either field holding a marker makes both show the letter; alla breve is checked first, so a
    // mix of the two markers shows "A".
    if (z == allaBreve || n == allaBreve) {
        zaehler->setText("A");
        nenner->setCurrentText("A");
    } else if (z == taktC || n == taktC) {
        zaehler->setText("C");
        nenner->setCurrentText("C");
    } else {
        zaehler->setText(QString::number(z));
        // A denominator that is not one of the listed powers of two leaves the box's current item
        // unchanged, since setCurrentText finds no item; the same holds for a tempo length outside
        // 1..64.
        nenner->setCurrentText(QString::number(n));
    }
    tempoLaenge->setCurrentText(QString::number(werte.standardTempoLaenge));
    geschwindigkeit->setValue(werte.standardGeschwindigkeit);
}

void MIDIIMPORT_SEITE::SetzeDynamikSeite(DYNAMIKSEITE* seite) {
    dynamikSeite = seite;
    StelleDynamikSeite();
}

// With a page set, it is usable only while dynamics are taken from the file.
void MIDIIMPORT_SEITE::StelleDynamikSeite() {
    if (dynamikSeite) EnableDynamikDlg(dynamikSeite, dynamik->isChecked(), false);
}

void MIDIIMPORT_SEITE::PruefeZaehler() {
    const QString text = zaehler->text();
    // The letters stand for the two marker meters; any other text must be an integer 1..250, which
    // stays below both marker values. The message is only shown; the text is left as typed.
    if (IstBuchstabe(text, 'A') || IstBuchstabe(text, 'C')) return;
    bool zahl = false;
    const int wert = text.toInt(&zahl);
    if (!zahl || wert < 1 || wert > 250)
        Meldung(AlsFenster(this), 522, MELDUNGSART::Fehler, KNOEPFE::Abbruch);
}

void MIDIIMPORT_SEITE::Speichern() {
    record.dynamikAusDatei = dynamik->isChecked();
    record.tonartAusDatei = tonart->isChecked();
    record.taktartAusDatei = taktart->isChecked();
    record.tempoAusDatei = tempo->isChecked();
    record.standardVorzeichen = static_cast<int8_t>(vorzeichen->currentIndex() - 7);
    record.standardModus = static_cast<uint8_t>(modus->currentIndex());
    const QString z = zaehler->text(), n = nenner->currentText();
    // "A" in the numerator wins; a denominator of "A" counts only when the numerator is not "C".
    // Example: "C" over "A" is stored as C, "3" over "A" as alla breve, "3" over "C" as C.
    if (IstBuchstabe(z, 'A') || (!IstBuchstabe(z, 'C') && n == "A")) {
        record.standardZaehler = record.standardNenner = allaBreve;
    } else if (IstBuchstabe(z, 'C') || n == "C") {
        record.standardZaehler = record.standardNenner = taktC;
    } else {
        // A numerator confirmed despite the warning is kept as far as a byte holds it.
        record.standardZaehler = static_cast<uint8_t>(z.toInt());
        record.standardNenner = static_cast<uint8_t>(n.toInt());
    }
    record.standardTempoLaenge = static_cast<uint8_t>(tempoLaenge->currentText().toInt());
    record.standardGeschwindigkeit = static_cast<uint16_t>(geschwindigkeit->value());
}

void MIDIIMPORT_SEITE::Widerrufen() {
    Fuelle(record);
}

void MIDIIMPORT_SEITE::Standard() {
    Fuelle(StandardMIDIImport());
}
