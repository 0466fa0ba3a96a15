#pragma once

#include "platform/druckerliste.h"
#include "platform/ui/einstellungsseite.h"
#include "settings/texoptio_records.h"
#include "settings/verzeichnisse.h"

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

// A program page of the options notebook: one PROG_PAR of MUSICTEX. Choosing a built-in
// profile, a printer or a session type changes the record at once; name, program and
// parameters can be edited only for "Benutzerdefiniert" and are read back by Speichern. The
// list holds the TeX Live profiles, and an emTeX or OS/2TeX one only when the record holds it
// (with its printer ports, for an emTeX printer).
class PROGRAMMSEITE : public EINSTELLUNGSSEITE {
    Q_OBJECT
public:
    // A printer page lists `drucker`, the notebook's one answer of CUPS for both printer
    // pages; without it the page asks CUPS itself.
    explicit PROGRAMMSEITE(PROG_PAR& record, const DRUCKERLISTE* drucker = nullptr,
                           QWidget* eltern = nullptr);

    // The notebook's directories; built-in profiles follow its TeX directory.
    void SetzeVerzeichnisse(const VERZEICHNISSE* verzeichnisse);
    // The TeX directory changed: built-in profiles are filled from it again.
    void TeXVerzeichnisGeaendert();
    // The notebook closes: the fields go into the record.
    void Speichern() override;
    // The record as the page found it.
    void Widerrufen() override;
    // The profile melv starts with.
    void Standard() override;

    QLabel* Ueberschrift() const { return ueberschrift; }
    QListWidget* Liste() const { return liste; }
    QComboBox* Ports() const { return ports; }     // printer pages of an emTeX profile only
    QComboBox* Drucker() const { return drucker; } // printer pages only
    QLineEdit* Name() const { return name; }       // printer pages only
    // The built-in profiles of the list, by row; the row after them is "Benutzerdefiniert".
    const std::vector<uint16_t>& Sichtbar() const { return sichtbar; }
    QLineEdit* Programm() const { return programm; }
    QLineEdit* Parameter() const { return parameter; }
    QRadioButton* Sitzung(int32_t typ) const;

private:
    bool IstDrucker() const;
    void ProfilGewaehlt(int eintrag);
    void PortGewaehlt(int port);
    void DruckerGewaehlt(int eintrag);
    void ZeigeDrucker(const DRUCKERLISTE& liste);
    void Aktualisiere();
    void Zeige();
    void Freigeben();

    PROG_PAR& record;
    PROG_PAR schnappschuss;
    const std::vector<uint16_t> sichtbar;
    const VERZEICHNISSE* verzeichnisse = nullptr;
    QLabel* ueberschrift;
    QListWidget* liste;
    QComboBox* ports = nullptr;
    QComboBox* drucker = nullptr;
    QLineEdit* name = nullptr;
    QLineEdit* programm;
    QLineEdit* parameter;
    std::vector<QRadioButton*> sitzungen; // in the order of SitzungsTypen()
};

// Fills the page's lists for the record's role: the profiles and "Benutzerdefiniert", with
// the record's entry chosen; the caption; on printer pages the ports and the name.
void InitTeXProgramme(PROGRAMMSEITE& seite, const PROG_PAR& record);
