/*
 * Builds the first page of the piece, movement and voice settings notebooks. SEITE_TITEL is driven
 * by a TITELSEITE built by StueckSeite or SatzSeite: it holds pointers into the record, fills its
 * fields from them in Widerrufen and writes back through the same pointers in Speichern.
 * SEITE_STIMME edits a referenced STIMME, going through Werte (fields to a copy) and Zeige (a copy
 * to fields). Both pages emit GruppeGeschaltet whenever a group box changes, and MeldeGruppen
 * reports every box at once, including boxes whose state never changed.
 */
#include "shell/ui/eigenschaftsseiten.h"

#include "platform/ui/cp850_eingabe.h"
#include "shell/seitenwerte.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The text limit is one less than the 128-byte title and composer arrays of TITELSEITE.
constexpr int textLaenge = 127;
constexpr int instrumentLaenge = 259;

// Every text field is bound to CP850 input with the given limit and gets a minimum width so long
// names stay readable.
QLineEdit* TextFeld(QWidget* eltern, int laenge) {
    auto* feld = new QLineEdit(eltern);
    BindeCp850Feld(feld, laenge);
    feld->setMinimumWidth(320);
    return feld;
}

// The form sits inside a vertical layout on `inhalt`; callers add rows only to the returned form.
QFormLayout* Formular(QWidget* inhalt) {
    auto* formular = new QFormLayout;
    formular->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    auto* layout = new QVBoxLayout(inhalt);
    layout->addLayout(formular);
    return formular;
}

} // namespace

// The piece page has four boxes and its "Standard" clears them all. The page keeps pointers into
// `stueck`, so the piece must outlive the page.
TITELSEITE StueckSeite(STUECK& stueck) {
    return {34,
            &stueck.titel,
            &stueck.komponist,
            "&Komponist:",
            {{"Standardlayout benutzen", GruppeLayout, &stueck.standardLayout},
             {"Standardnotensysteme benutzen", GruppeSysteme, &stueck.standardSysteme},
             {"Standarddynamik benutzen", GruppeDynamik, &stueck.standardDynamik},
             {"Standardkanaleinstellungen benutzen", GruppeKanaele, &stueck.standardKanaele}},
            false};
}

// Unlike the piece page, the movement page has no layout box, and "Standard" checks every box, so
// the movement takes the piece's settings.
TITELSEITE SatzSeite(SATZ& satz) {
    return {37,
            &satz.titel,
            &satz.komponist,
            "(&Komponist):",
            {{"Stücknotensysteme benutzen", GruppeSysteme, &satz.stueckSysteme},
             {"Stückdynamik benutzen", GruppeDynamik, &satz.stueckDynamik},
             {"Stückkanaleinstellungen benutzen", GruppeKanaele, &satz.stueckKanaele}},
            true};
}

// The form, the spacer and then one check box per SCHALTER are built in the order of
// `art.schalter`, which later pairs `boxen[i]` with `art.schalter[i]`.
SEITE_TITEL::SEITE_TITEL(TITELSEITE daten, QWidget* eltern)
    : EINSTELLUNGSSEITE(daten.hilfePanel, eltern), art(std::move(daten)) {
    QWidget* inhalt = Inhalt();
    titel = TextFeld(inhalt, textLaenge);
    komponist = TextFeld(inhalt, textLaenge);
    QFormLayout* formular = Formular(inhalt);
    formular->addRow("&Titel:", titel);
    formular->addRow(art.komponistText, komponist);
    formular->addItem(new QSpacerItem(0, 12));
    for (const SCHALTER& schalter : art.schalter) {
        auto* box = new QCheckBox(schalter.text, inhalt);
        const int gruppe = schalter.gruppe;
        connect(box, &QCheckBox::toggled, this,
                [this, gruppe](bool an) { emit GruppeGeschaltet(gruppe, !an); });
        boxen.push_back(box);
        formular->addRow(box);
    }
    // The connections already exist, so each box set to checked here emits GruppeGeschaltet. A box
    // that stays unchecked does not, which is why MeldeGruppen exists.
    Widerrufen();
}

// The search works by index because `boxen` and `art.schalter` run in step.
QCheckBox* SEITE_TITEL::Schalter(NOTIZBUCHGRUPPE gruppe) const {
    for (std::size_t i = 0; i < boxen.size(); ++i)
        if (art.schalter[i].gruppe == gruppe) return boxen[i];
    return nullptr;
}

void SEITE_TITEL::Widerrufen() {
    titel->setText(AlsText(*art.titel));
    komponist->setText(AlsText(*art.komponist));
    for (std::size_t i = 0; i < boxen.size(); ++i) boxen[i]->setChecked(*art.schalter[i].feld);
}

void SEITE_TITEL::MeldeGruppen() {
    for (std::size_t i = 0; i < boxen.size(); ++i)
        emit GruppeGeschaltet(art.schalter[i].gruppe, !boxen[i]->isChecked());
}

// Only the boxes are reset; the title and composer keep their text.
void SEITE_TITEL::Standard() {
    for (QCheckBox* box : boxen) box->setChecked(art.standardWert);
}

void SEITE_TITEL::Speichern() {
    KopiereText(*art.titel, titel->text());
    KopiereText(*art.komponist, komponist->text());
    for (std::size_t i = 0; i < boxen.size(); ++i) *art.schalter[i].feld = boxen[i]->isChecked();
}

// The voice is held by reference and written only by Speichern. The staff systems are copied into
// the page.
SEITE_STIMME::SEITE_STIMME(STIMME& stimme, const SYSTEME& systeme, QWidget* eltern)
    : EINSTELLUNGSSEITE(38, eltern), stimme(stimme), systeme(systeme) {
    QWidget* inhalt = Inhalt();
    name = TextFeld(inhalt, textLaenge);
    intervall = new QSpinBox(inhalt);
    intervall->setRange(-12, 12);
    intervallListe = new QListWidget(inhalt);
    for (const std::string& text : IntervallNamen())
        intervallListe->addItem(QString::fromStdString(text));
    // The list is sized to show five rows plus 6 pixels of frame.
    intervallListe->setFixedHeight(intervallListe->sizeHintForRow(0) * 5 + 6);
    // The spin box and the list follow each other. Neither signal fires again when the value is
    // already current, so the pair does not loop.
    connect(intervall, &QSpinBox::valueChanged, intervallListe,
            [this](int wert) { intervallListe->setCurrentRow(IntervallIndex(wert)); });
    connect(intervallListe, &QListWidget::currentRowChanged, intervall, [this](int zeile) {
        // A row of -1 means the list has no current row and leaves the spin box alone.
        if (zeile >= 0) intervall->setValue(IntervallAusIndex(zeile));
    });
    kanal = new QSpinBox(inhalt);
    kanal->setRange(1, 16);
    wavInstrument = TextFeld(inhalt, instrumentLaenge);
    system = new QSpinBox(inhalt);
    // A movement's system count caps the system number, and the staff range is redone whenever the
    // system changes.
    system->setRange(1, SystemAnzahl(systeme));
    untersystem = new QSpinBox(inhalt);
    connect(system, &QSpinBox::valueChanged, untersystem, [this](int nummer) {
        untersystem->setRange(1, UntersystemAnzahl(this->systeme, nummer));
    });
    // The connection fires only on a change, so the first range is set by hand for system 1.
    untersystem->setRange(1, UntersystemAnzahl(systeme, 1));

    auto* hals = new QGroupBox("Richtung der Notenhälse:", inhalt);
    auto* halsLayout = new QVBoxLayout(hals);
    halsRichtung = new QButtonGroup(this);
    const char* richtungen[] = {"auf- und &abwärts", "auf&wärts", "ab&wärts"};
    for (int i = 0; i < 3; ++i) {
        auto* knopf = new QRadioButton(richtungen[i], hals);
        // The button ids 0 to 2 are the values stored in `halsRichtung`.
        halsRichtung->addButton(knopf, i);
        halsLayout->addWidget(knopf);
    }
    satzDynamik = new QCheckBox("Satz&dynamik benutzen", inhalt);
    connect(satzDynamik, &QCheckBox::toggled, this,
            [this](bool an) { emit GruppeGeschaltet(GruppeDynamik, !an); });

    auto* intervallZeile = new QHBoxLayout;
    intervallZeile->addWidget(intervall);
    intervallZeile->addWidget(new QLabel("HT.", inhalt));
    intervallZeile->addStretch();
    QFormLayout* formular = Formular(inhalt);
    formular->addRow("&Name:", name);
    auto* intervallText = new QLabel("&Intervallabweichung:", inhalt);
    intervallText->setBuddy(intervall);
    formular->addRow(intervallText, intervallZeile);
    formular->addRow("", intervallListe);
    formular->addRow("&MIDI Kanal-Nummer:", kanal);
    formular->addRow("Wav-I&nstrument:", wavInstrument);
    formular->addRow("Nummer des Notens&ystems:", system);
    formular->addRow("&Untersystem:", untersystem);
    formular->addRow(hals);
    formular->addRow(satzDynamik);
    Widerrufen();
}

STIMME SEITE_STIMME::Werte() const {
    STIMME werte = stimme;
    KopiereText(werte.name, name->text());
    werte.intervall = static_cast<int8_t>(intervall->value());
    // The channel is shown as 1 to 16 but stored from 0, so a shown 10 is stored as 9.
    werte.midiKanal = static_cast<uint8_t>(kanal->value() - 1);
    KopiereText(werte.wavInstrument, wavInstrument->text());
    werte.system = static_cast<uint8_t>(system->value());
    werte.untersystem = static_cast<uint8_t>(untersystem->value());
    // With no button checked, checkedId is -1, which is stored as 0.
    werte.halsRichtung = static_cast<uint8_t>(std::max(0, halsRichtung->checkedId()));
    werte.satzDynamik = satzDynamik->isChecked();
    return werte;
}

void SEITE_STIMME::Zeige(const STIMME& werte) {
    name->setText(AlsText(werte.name));
    intervall->setValue(werte.intervall);
    intervallListe->setCurrentRow(IntervallIndex(werte.intervall));
    kanal->setValue(werte.midiKanal + 1);
    wavInstrument->setText(AlsText(werte.wavInstrument));
    system->setValue(werte.system);
    // The staff range is set before the value, because setValue clamps to the range and the
    // system's change signal does not fire when the number is unchanged.
    untersystem->setRange(1, UntersystemAnzahl(systeme, system->value()));
    untersystem->setValue(werte.untersystem);
    // Stored directions above 2 are shown as the first button.
    halsRichtung->button(werte.halsRichtung <= 2 ? werte.halsRichtung : 0)->setChecked(true);
    satzDynamik->setChecked(werte.satzDynamik);
}

void SEITE_STIMME::Widerrufen() {
    Zeige(stimme);
}

void SEITE_STIMME::MeldeGruppen() {
    emit GruppeGeschaltet(GruppeDynamik, !satzDynamik->isChecked());
}

// It starts from the fields as edited, so values that SetzeStimmeAufStandard leaves alone keep
// their edits. It only shows the result; Speichern stores it.
void SEITE_STIMME::Standard() {
    STIMME werte = Werte();
    SetzeStimmeAufStandard(werte);
    Zeige(werte);
}

void SEITE_STIMME::Speichern() {
    stimme = Werte();
}
