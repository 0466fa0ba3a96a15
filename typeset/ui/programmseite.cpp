/*
 * Builds the settings page for one program record, a PROG_PAR. The page shows a profile list, then
 * on printer pages a printer choice, an optional port list and a name, then the program and
 * parameter fields and the session type buttons. Choosing a profile, port, printer or session
 * writes into the record at once. Aktualisiere then refills the record through SetzeTeXProgramme
 * when directories are known, redisplays it and sets which fields are enabled. Widerrufen restores
 * the copy taken at construction, and Speichern reads only the text fields.
 */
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
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString Ueberschrift(int32_t art) {
    // Three roles take their caption from texts 8400 to 8402 via HoleText. Printers and the viewer
    // have fixed captions, and any other role gets "Dateiformat:".
    switch (art) {
    case artLaTeX:
        return QString::fromStdString(HoleText(8400));
    case artMusiXflx:
        return QString::fromStdString(HoleText(8401));
    case artEditor:
        return QString::fromStdString(HoleText(8402));
    case artDrucker1:
    case artDrucker2:
        return "Druckweg:";
    case artAnsehen:
        return "Betrachter:";
    }
    return "Dateiformat:";
}

bool EmTeXDrucker(const PROG_PAR& record) {
    const auto profile = HoleProgrammProfile(record.art);
    // This is true only for a printer role whose profile number is a valid index into its profiles
    // and whose family is emTeX. An out-of-range number yields false.
    return (record.art == artDrucker1 || record.art == artDrucker2) &&
           record.profilNummer < profile.size() &&
           profile[record.profilNummer].familie == TEXFAMILIE::emTeX;
}

} // namespace

PROGRAMMSEITE::PROGRAMMSEITE(PROG_PAR& record, const DRUCKERLISTE* druckerListe, QWidget* eltern)
    : EINSTELLUNGSSEITE(9, eltern), record(record), schnappschuss(record),
      sichtbar(SichtbareProfile(record)) {
    auto* spalte = new QVBoxLayout(Inhalt());
    spalte->setContentsMargins(0, 0, 0, 0);
    ueberschrift = new QLabel(Inhalt());
    liste = new QListWidget(Inhalt());
    spalte->addWidget(ueberschrift);
    spalte->addWidget(liste, 1);

    auto* formular = new QFormLayout;
    // Printer widgets exist only on printer pages. Zeige, Freigeben and Speichern test the null
    // pointers left on the other pages.
    if (IstDrucker()) {
        drucker = new QComboBox(Inhalt());
        formular->addRow("Drucker:", drucker);
        if (EmTeXDrucker(record)) {
            ports = new QComboBox(Inhalt());
            formular->addRow("Ausgabeport:", ports);
        }
        name = new QLineEdit(Inhalt());
        formular->addRow("Name:", name);
        ZeigeDrucker(druckerListe ? *druckerListe : HoleDrucker());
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
    for (const SITZUNGSTYP& art : SitzungsTypen()) {
        auto* knopf = new QRadioButton(QString::fromUtf8(art.name), sitzungsGruppe);
        knopf->setToolTip(QString::fromUtf8(art.erklaerung));
        raster->addWidget(knopf, 0, static_cast<int>(sitzungen.size()));
        sitzungen.push_back(knopf);
        // clicked fires only on a user click; the programmatic changes in Zeige are blocked as
        // well.
        connect(knopf, &QRadioButton::clicked, this,
                [this, typ = art.typ] { this->record.sitzungsTyp = typ; });
    }
    spalte->addWidget(sitzungsGruppe);

    // Signals are connected only after this first fill, so building the page writes nothing into
    // the record.
    InitTeXProgramme(*this, record);
    Zeige();
    Freigeben();

    connect(liste, &QListWidget::currentRowChanged, this, &PROGRAMMSEITE::ProfilGewaehlt);
    if (ports) connect(ports, &QComboBox::currentIndexChanged, this, &PROGRAMMSEITE::PortGewaehlt);
    if (drucker) connect(drucker, &QComboBox::activated, this, &PROGRAMMSEITE::DruckerGewaehlt);
}

// "Standarddrucker" and the printers of CUPS; the stored one stays listed when CUPS no longer
// knows it. Without any printer one line says why.
void PROGRAMMSEITE::ZeigeDrucker(const DRUCKERLISTE& liste) {
    // The default printer carries an empty target as its data.
    drucker->addItem("Standarddrucker", QString());
    for (const std::string& name : liste.namen)
        drucker->addItem(QString::fromStdString(name), QString::fromStdString(name));
    const QString gewaehlt = QString::fromStdString(DruckerZiel(record));
    // The stored target is added only when CUPS did not list it, so no name appears twice.
    if (!gewaehlt.isEmpty() && drucker->findData(gewaehlt) < 0)
        drucker->addItem(gewaehlt, gewaehlt);
    if (!liste.hinweis.empty()) {
        // The hint row has no data and is disabled, so it cannot be chosen as a target.
        drucker->addItem(QString::fromStdString(liste.hinweis));
        if (auto* modell = qobject_cast<QStandardItemModel*>(drucker->model()))
            modell->item(drucker->count() - 1)->setEnabled(false);
    }
    // An unknown target falls back to row 0, the default printer.
    drucker->setCurrentIndex(std::max(0, drucker->findData(gewaehlt)));
}

void PROGRAMMSEITE::DruckerGewaehlt(int eintrag) {
    SetzeDruckerZiel(record, drucker->itemData(eintrag).toString().toStdString());
    Zeige();
}

QRadioButton* PROGRAMMSEITE::Sitzung(int32_t typ) const {
    const auto arten = SitzungsTypen();
    // sitzungen was filled in SitzungsTypen() order, so a type's position is also its button's
    // position. An unknown type yields nullptr, and Zeige then leaves every button unchecked.
    for (std::size_t i = 0; i < arten.size(); ++i)
        if (arten[i].typ == typ) return sitzungen[i];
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
    // Restoring the whole record also undoes choices that were written by clicks, before the lists
    // are refilled.
    record = schnappschuss;
    InitTeXProgramme(*this, record);
    Zeige();
    Freigeben();
}

void PROGRAMMSEITE::Standard() {
    const MUSICTEX standardWerte = StandardMusicTeX();
    // Only the profile number and the port come from the defaults; Aktualisiere recomputes the
    // rest when directories are set. If several defaults share the role, the last one wins.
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
    // Any row past the built-in profiles, or -1 from a cleared list, selects benutzerdefiniert.
    const bool gelistet = eintrag >= 0 && eintrag < static_cast<int>(sichtbar.size());
    const uint16_t neu = gelistet ? sichtbar[eintrag] : benutzerdefiniert;
    // One's own program starts from one that runs here, not from an emTeX or OS/2 driver.
    if (neu == benutzerdefiniert && AltesProfil(record) && verzeichnisse) {
        // Program and parameters are first filled from the role's default profile, and only then
        // is the number switched. This way the editable fields start from a working command.
        record.profilNummer = VorgabeProfil(record.art);
        SetzeTeXProgramme(record, *verzeichnisse);
    }
    record.profilNummer = neu;
    Aktualisiere();
}

void PROGRAMMSEITE::PortGewaehlt(int port) {
    // A cleared or unselected list reports -1, and the record then keeps its port.
    if (port < 0) return;
    record.port = static_cast<uint16_t>(port);
    Aktualisiere();
}

void PROGRAMMSEITE::Aktualisiere() {
    // Without directories, the record stays as it is and only the display is refreshed.
    if (verzeichnisse) SetzeTeXProgramme(record, *verzeichnisse);
    Zeige();
    Freigeben();
}

void PROGRAMMSEITE::Zeige() {
    if (name) name->setText(QString::fromStdString(HoleTextfeld(record.bezeichnung)));
    if (drucker) {
        // The blocker stops the new selection from being handled as a user choice.
        QSignalBlocker sperre(drucker);
        const int eintrag = drucker->findData(QString::fromStdString(DruckerZiel(record)));
        drucker->setCurrentIndex(std::max(0, eintrag));
    }
    programm->setText(QString::fromStdString(HoleTextfeld(record.programm)));
    parameter->setText(QString::fromStdString(HoleTextfeld(record.parameter)));
    for (QRadioButton* knopf : sitzungen) {
        QSignalBlocker sperre(knopf);
        // Auto-exclusive radio buttons cannot be unchecked. Switching it off for the change lets
        // every button end up unchecked when the type has no button.
        knopf->setAutoExclusive(false);
        knopf->setChecked(knopf == Sitzung(record.sitzungsTyp));
        knopf->setAutoExclusive(true);
    }
}

void PROGRAMMSEITE::Freigeben() {
    // The record's row equals sichtbar.size() only for "Benutzerdefiniert". Only then can name,
    // program, parameters and session be edited.
    const bool eigenes = ProfilListenEintrag(sichtbar, record) == static_cast<int>(sichtbar.size());
    for (QWidget* feld : {static_cast<QWidget*>(name), static_cast<QWidget*>(programm),
                          static_cast<QWidget*>(parameter)})
        if (feld) feld->setEnabled(eigenes);
    for (QRadioButton* knopf : sitzungen) knopf->setEnabled(eigenes);
    // only the emTeX drivers know ports, and only lp takes a printer
    if (ports) ports->setEnabled(EmTeXDrucker(record));
    if (drucker) drucker->setEnabled(DruecktUeberLp(record));
}

void InitTeXProgramme(PROGRAMMSEITE& seite, const PROG_PAR& record) {
    seite.Ueberschrift()->setText(Ueberschrift(record.art));
    {
        // Filling and selecting the row happen under the blocker, so ProfilGewaehlt does not run
        // and the record is left unchanged.
        QSignalBlocker sperre(seite.Liste());
        seite.Liste()->clear();
        for (const std::string& eintrag : ProfilListe(record.art, seite.Sichtbar()))
            seite.Liste()->addItem(QString::fromStdString(eintrag));
        seite.Liste()->setCurrentRow(ProfilListenEintrag(seite.Sichtbar(), record));
    }
    if (seite.Ports()) {
        QSignalBlocker sperre(seite.Ports());
        seite.Ports()->clear();
        for (const char* port : DruckerPorts()) seite.Ports()->addItem(port);
        // A port number beyond the list leaves no entry selected.
        seite.Ports()->setCurrentIndex(record.port < DruckerPorts().size() ? record.port : -1);
    }
    if (seite.Name()) {
        seite.Name()->setMaxLength(128);
        seite.Name()->setText(QString::fromStdString(HoleTextfeld(record.bezeichnung)));
    }
}
