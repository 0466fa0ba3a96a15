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

constexpr int textLaenge = 127;
constexpr int instrumentLaenge = 259;

QLineEdit* TextFeld(QWidget* eltern, int laenge) {
    auto* feld = new QLineEdit(eltern);
    BindeCp850Feld(feld, laenge);
    feld->setMinimumWidth(320);
    return feld;
}

// A check box that, when checked, switches a group of pages off.
QCheckBox* Schalter(QWidget* eltern, const QString& text, int gruppe,
                    std::function<void(int, bool)> melde) {
    auto* box = new QCheckBox(text, eltern);
    QObject::connect(box, &QCheckBox::toggled, eltern,
                     [gruppe, melde](bool an) { melde(gruppe, !an); });
    return box;
}

void Setze(QCheckBox* box, bool an) {
    box->setChecked(an);
}

QFormLayout* Formular(QWidget* inhalt) {
    auto* formular = new QFormLayout;
    formular->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    auto* layout = new QVBoxLayout(inhalt);
    layout->addLayout(formular);
    return formular;
}

} // namespace

SEITE_STUECK::SEITE_STUECK(STUECK& stueck, QWidget* eltern)
    : EINSTELLUNGSSEITE(34, eltern), stueck(stueck) {
    QWidget* inhalt = Inhalt();
    auto melde = [this](int gruppe, bool aktiv) { emit GruppeGeschaltet(gruppe, aktiv); };
    titel = TextFeld(inhalt, textLaenge);
    komponist = TextFeld(inhalt, textLaenge);
    standardLayout = Schalter(inhalt, "Standardlayout benutzen", GruppeLayout, melde);
    standardSysteme = Schalter(inhalt, "Standardnotensysteme benutzen", GruppeSysteme, melde);
    standardDynamik = Schalter(inhalt, "Standarddynamik benutzen", GruppeDynamik, melde);
    standardKanaele = Schalter(inhalt, "Standardkanaleinstellungen benutzen", GruppeKanaele, melde);
    QFormLayout* formular = Formular(inhalt);
    formular->addRow("&Titel:", titel);
    formular->addRow("&Komponist:", komponist);
    formular->addItem(new QSpacerItem(0, 12));
    for (QCheckBox* box : {standardLayout, standardSysteme, standardDynamik, standardKanaele})
        formular->addRow(box);
    Widerrufen();
}

void SEITE_STUECK::Widerrufen() {
    titel->setText(AlsText(stueck.titel));
    komponist->setText(AlsText(stueck.komponist));
    Setze(standardLayout, stueck.standardLayout);
    Setze(standardSysteme, stueck.standardSysteme);
    Setze(standardDynamik, stueck.standardDynamik);
    Setze(standardKanaele, stueck.standardKanaele);
}

void SEITE_STUECK::MeldeGruppen() {
    emit GruppeGeschaltet(GruppeLayout, !standardLayout->isChecked());
    emit GruppeGeschaltet(GruppeSysteme, !standardSysteme->isChecked());
    emit GruppeGeschaltet(GruppeDynamik, !standardDynamik->isChecked());
    emit GruppeGeschaltet(GruppeKanaele, !standardKanaele->isChecked());
}

void SEITE_STUECK::Standard() {
    for (QCheckBox* box : {standardLayout, standardSysteme, standardDynamik, standardKanaele})
        box->setChecked(false);
}

void SEITE_STUECK::Speichern() {
    KopiereText(stueck.titel, titel->text());
    KopiereText(stueck.komponist, komponist->text());
    stueck.standardLayout = standardLayout->isChecked();
    stueck.standardSysteme = standardSysteme->isChecked();
    stueck.standardDynamik = standardDynamik->isChecked();
    stueck.standardKanaele = standardKanaele->isChecked();
}

SEITE_SATZ::SEITE_SATZ(SATZ& satz, QWidget* eltern) : EINSTELLUNGSSEITE(37, eltern), satz(satz) {
    QWidget* inhalt = Inhalt();
    auto melde = [this](int gruppe, bool aktiv) { emit GruppeGeschaltet(gruppe, aktiv); };
    titel = TextFeld(inhalt, textLaenge);
    komponist = TextFeld(inhalt, textLaenge);
    stueckSysteme = Schalter(inhalt, "Stücknotensysteme benutzen", GruppeSysteme, melde);
    stueckDynamik = Schalter(inhalt, "Stückdynamik benutzen", GruppeDynamik, melde);
    stueckKanaele = Schalter(inhalt, "Stückkanaleinstellungen benutzen", GruppeKanaele, melde);
    QFormLayout* formular = Formular(inhalt);
    formular->addRow("&Titel:", titel);
    formular->addRow("(&Komponist):", komponist);
    formular->addItem(new QSpacerItem(0, 12));
    for (QCheckBox* box : {stueckSysteme, stueckDynamik, stueckKanaele}) formular->addRow(box);
    Widerrufen();
}

void SEITE_SATZ::Widerrufen() {
    titel->setText(AlsText(satz.titel));
    komponist->setText(AlsText(satz.komponist));
    Setze(stueckSysteme, satz.stueckSysteme);
    Setze(stueckDynamik, satz.stueckDynamik);
    Setze(stueckKanaele, satz.stueckKanaele);
}

void SEITE_SATZ::MeldeGruppen() {
    emit GruppeGeschaltet(GruppeSysteme, !stueckSysteme->isChecked());
    emit GruppeGeschaltet(GruppeDynamik, !stueckDynamik->isChecked());
    emit GruppeGeschaltet(GruppeKanaele, !stueckKanaele->isChecked());
}

void SEITE_SATZ::Standard() {
    for (QCheckBox* box : {stueckSysteme, stueckDynamik, stueckKanaele}) box->setChecked(true);
}

void SEITE_SATZ::Speichern() {
    KopiereText(satz.titel, titel->text());
    KopiereText(satz.komponist, komponist->text());
    satz.stueckSysteme = stueckSysteme->isChecked();
    satz.stueckDynamik = stueckDynamik->isChecked();
    satz.stueckKanaele = stueckKanaele->isChecked();
}

SEITE_STIMME::SEITE_STIMME(STIMME& stimme, const SYSTEME& systeme, QWidget* eltern)
    : EINSTELLUNGSSEITE(38, eltern), stimme(stimme), systeme(systeme) {
    QWidget* inhalt = Inhalt();
    name = TextFeld(inhalt, textLaenge);
    intervall = new QSpinBox(inhalt);
    intervall->setRange(-12, 12);
    intervallListe = new QListWidget(inhalt);
    for (const std::string& text : IntervallNamen())
        intervallListe->addItem(QString::fromStdString(text));
    intervallListe->setFixedHeight(intervallListe->sizeHintForRow(0) * 5 + 6);
    connect(intervall, &QSpinBox::valueChanged, intervallListe,
            [this](int wert) { intervallListe->setCurrentRow(IntervallIndex(wert)); });
    connect(intervallListe, &QListWidget::currentRowChanged, intervall, [this](int zeile) {
        if (zeile >= 0) intervall->setValue(IntervallAusIndex(zeile));
    });
    kanal = new QSpinBox(inhalt);
    kanal->setRange(1, 16);
    wavInstrument = TextFeld(inhalt, instrumentLaenge);
    system = new QSpinBox(inhalt);
    system->setRange(1, SystemAnzahl(systeme));
    untersystem = new QSpinBox(inhalt);
    connect(system, &QSpinBox::valueChanged, untersystem, [this](int nummer) {
        untersystem->setRange(1, UntersystemAnzahl(this->systeme, nummer));
    });
    untersystem->setRange(1, UntersystemAnzahl(systeme, 1));

    auto* hals = new QGroupBox("Richtung der Notenhälse:", inhalt);
    auto* halsLayout = new QVBoxLayout(hals);
    halsRichtung = new QButtonGroup(this);
    const char* richtungen[] = {"auf- und &abwärts", "auf&wärts", "ab&wärts"};
    for (int i = 0; i < 3; ++i) {
        auto* knopf = new QRadioButton(richtungen[i], hals);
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
    werte.midiKanal = static_cast<uint8_t>(kanal->value() - 1);
    KopiereText(werte.wavInstrument, wavInstrument->text());
    werte.system = static_cast<uint8_t>(system->value());
    werte.untersystem = static_cast<uint8_t>(untersystem->value());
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
    untersystem->setRange(1, UntersystemAnzahl(systeme, system->value()));
    untersystem->setValue(werte.untersystem);
    halsRichtung->button(werte.halsRichtung <= 2 ? werte.halsRichtung : 0)->setChecked(true);
    Setze(satzDynamik, werte.satzDynamik);
}

void SEITE_STIMME::Widerrufen() {
    Zeige(stimme);
}

void SEITE_STIMME::MeldeGruppen() {
    emit GruppeGeschaltet(GruppeDynamik, !satzDynamik->isChecked());
}

void SEITE_STIMME::Standard() {
    STIMME werte = Werte();
    SetzeStimmeAufStandard(werte);
    Zeige(werte);
}

void SEITE_STIMME::Speichern() {
    stimme = Werte();
}
