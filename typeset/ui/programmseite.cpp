#include "typeset/ui/programmseite.h"

#include "platform/texte.h"
#include "platform/textfeld.h"
#include "settings/texoptio.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

struct SITZUNG {
    int32_t typ;
    const char* name;
    const char* erklaerung;
};

// The session types keep their stored numbers and names; the tips say what they mean here.
const SITZUNG sitzungsTypen[] = {
    {321, "OS/2 Gesamtbildschirm",
     "Textprogramm: läuft in einem Terminalfenster, ohne Terminal mit Protokolldatei neben "
     "dem Dokument"},
    {322, "OS/2 Fenster",
     "Textprogramm: läuft in einem Terminalfenster, ohne Terminal mit Protokolldatei neben "
     "dem Dokument"},
    {323, "Presentation Manager",
     "Programm mit eigenem Fenster; seine Ausgaben kommen in eine Protokolldatei neben dem "
     "Dokument"},
    {324, "DOS Gesamtbildschirm", "DOS-Programme können hier nicht ausgeführt werden"},
    {327, "DOS Fenster", "DOS-Programme können hier nicht ausgeführt werden"},
};

QString Ueberschrift(int32_t art) {
    switch (art) {
    case artLaTeX:
        return QString::fromStdString(HoleText(8400));
    case artMusiXflx:
        return QString::fromStdString(HoleText(8401));
    case artEditor:
        return QString::fromStdString(HoleText(8402));
    case artDrucker1:
    case artDrucker2:
        return "Druckstandard:";
    }
    return "Auflösung:";
}

bool IstDosSitzung(int32_t typ) {
    return typ == 324 || typ == 327;
}

} // namespace

PROGRAMMSEITE::PROGRAMMSEITE(PROG_PAR& record, QWidget* eltern)
    : EINSTELLUNGSSEITE(9, eltern), record(record), schnappschuss(record) {
    auto* spalte = new QVBoxLayout(Inhalt());
    spalte->setContentsMargins(0, 0, 0, 0);
    ueberschrift = new QLabel(Inhalt());
    liste = new QListWidget(Inhalt());
    spalte->addWidget(ueberschrift);
    spalte->addWidget(liste, 1);

    auto* formular = new QFormLayout;
    if (IstDrucker()) {
        ports = new QComboBox(Inhalt());
        name = new QLineEdit(Inhalt());
        formular->addRow("Ausgabeport:", ports);
        formular->addRow("Name:", name);
    }
    programm = new QLineEdit(Inhalt());
    programm->setMaxLength(259);
    parameter = new QLineEdit(Inhalt());
    parameter->setMaxLength(127);
    formular->addRow("Programm:", programm);
    formular->addRow("Parameter:", parameter);
    spalte->addLayout(formular);

    auto* sitzungsGruppe = new QGroupBox("Sitzungstyp", Inhalt());
    auto* raster = new QGridLayout(sitzungsGruppe);
    for (std::size_t i = 0; i < sitzungen.size(); ++i) {
        sitzungen[i] = new QRadioButton(sitzungsTypen[i].name, sitzungsGruppe);
        sitzungen[i]->setToolTip(QString::fromUtf8(sitzungsTypen[i].erklaerung));
        raster->addWidget(sitzungen[i], static_cast<int>(i % 3), static_cast<int>(i / 3));
        const int32_t typ = sitzungsTypen[i].typ;
        connect(sitzungen[i], &QRadioButton::clicked, this,
                [this, typ] { this->record.sitzungsTyp = typ; });
    }
    spalte->addWidget(sitzungsGruppe);

    InitTeXProgramme(*this, record);
    Zeige();
    Freigeben();

    connect(liste, &QListWidget::currentRowChanged, this, &PROGRAMMSEITE::ProfilGewaehlt);
    if (ports) connect(ports, &QComboBox::currentIndexChanged, this, &PROGRAMMSEITE::PortGewaehlt);
}

QRadioButton* PROGRAMMSEITE::Sitzung(int32_t typ) const {
    for (std::size_t i = 0; i < sitzungen.size(); ++i)
        if (sitzungsTypen[i].typ == typ) return sitzungen[i];
    return nullptr;
}

void PROGRAMMSEITE::SetzeVerzeichnisse(const VERZEICHNISSE* neue) {
    verzeichnisse = neue;
    Aktualisiere();
}

void PROGRAMMSEITE::TeXVerzeichnisGeaendert() {
    Aktualisiere();
}

void PROGRAMMSEITE::Widerrufen() {
    record = schnappschuss;
    InitTeXProgramme(*this, record);
    Zeige();
    Freigeben();
}

void PROGRAMMSEITE::Standard() {
    const MUSICTEX standardWerte = StandardMusicTeX();
    for (const PROG_PAR& vorgabe : standardWerte.programme)
        if (vorgabe.art == record.art) {
            record.profilNummer = vorgabe.profilNummer;
            record.port = vorgabe.port;
        }
    InitTeXProgramme(*this, record);
    Aktualisiere();
}

void PROGRAMMSEITE::Speichern() {
    // the printer's name is shown on a radio button of the print dialog, so it stays short
    if (name) SetzeUtf8Textfeld(record.bezeichnung, name->text().toStdString(), 19);
    SetzeUtf8Textfeld(record.programm, programm->text().toStdString(), 258);
    SetzeUtf8Textfeld(record.parameter, parameter->text().toStdString(), 127);
}

bool PROGRAMMSEITE::IstDrucker() const {
    return record.art == artDrucker1 || record.art == artDrucker2;
}

void PROGRAMMSEITE::ProfilGewaehlt(int eintrag) {
    const auto anzahl = static_cast<int>(HoleProgrammProfile(record.art).size());
    record.profilNummer = eintrag >= 0 && eintrag < anzahl ? eintrag : benutzerdefiniert;
    Aktualisiere();
}

void PROGRAMMSEITE::PortGewaehlt(int port) {
    if (port < 0) return;
    record.port = static_cast<uint16_t>(port);
    Aktualisiere();
}

void PROGRAMMSEITE::Aktualisiere() {
    if (verzeichnisse) SetzeTeXProgramme(record, *verzeichnisse);
    Zeige();
    Freigeben();
}

void PROGRAMMSEITE::Zeige() {
    if (name) name->setText(QString::fromStdString(HoleTextfeld(record.bezeichnung)));
    programm->setText(QString::fromStdString(HoleTextfeld(record.programm)));
    parameter->setText(QString::fromStdString(HoleTextfeld(record.parameter)));
    for (QRadioButton* knopf : sitzungen) {
        QSignalBlocker sperre(knopf);
        knopf->setAutoExclusive(false);
        knopf->setChecked(knopf == Sitzung(record.sitzungsTyp));
        knopf->setAutoExclusive(true);
    }
}

void PROGRAMMSEITE::Freigeben() {
    const bool eigenes =
        ProfilListenEintrag(record) == static_cast<int>(HoleProgrammProfile(record.art).size());
    for (QWidget* feld : {static_cast<QWidget*>(name), static_cast<QWidget*>(programm),
                          static_cast<QWidget*>(parameter)})
        if (feld) feld->setEnabled(eigenes);
    for (std::size_t i = 0; i < sitzungen.size(); ++i)
        sitzungen[i]->setEnabled(eigenes && !IstDosSitzung(sitzungsTypen[i].typ));
    // only the emTeX drivers know ports
    if (ports)
        ports->setEnabled(!eigenes &&
                          HoleProgrammProfile(record.art)[record.profilNummer].familie ==
                              TEXFAMILIE::emTeX);
}

void InitTeXProgramme(PROGRAMMSEITE& seite, const PROG_PAR& record) {
    seite.Ueberschrift()->setText(Ueberschrift(record.art));
    {
        QSignalBlocker sperre(seite.Liste());
        seite.Liste()->clear();
        for (const std::string& eintrag : ProfilListe(record.art))
            seite.Liste()->addItem(QString::fromStdString(eintrag));
        seite.Liste()->setCurrentRow(ProfilListenEintrag(record));
    }
    if (seite.Ports()) {
        QSignalBlocker sperre(seite.Ports());
        seite.Ports()->clear();
        for (const char* port : DruckerPorts()) seite.Ports()->addItem(port);
        seite.Ports()->setCurrentIndex(record.port < DruckerPorts().size() ? record.port : -1);
    }
    if (seite.Name()) {
        seite.Name()->setMaxLength(128);
        seite.Name()->setText(QString::fromStdString(HoleTextfeld(record.bezeichnung)));
    }
}
