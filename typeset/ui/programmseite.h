#pragma once

#include "settings/verzeichnisse.h"
#include "typeset/texoptio_records.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// A program page of the options notebook: one PROG_PAR of MUSICTEX. Choosing a built-in
// profile or a port changes the record at once; name, program, parameters and session type
// can be edited only for "Benutzerdefiniert" and are read back by Speichere.
class PROGRAMMSEITE : public QWidget {
    Q_OBJECT
public:
    PROGRAMMSEITE(QWidget* eltern, PROG_PAR& record);

    // The notebook's directories; built-in profiles follow its TeX directory.
    void SetzeVerzeichnisse(const VERZEICHNISSE* verzeichnisse);
    // The TeX directory changed: built-in profiles are filled from it again.
    void TeXVerzeichnisGeaendert();
    // "~Widerrufen": the record as the page found it.
    void Fuelle();
    // "~Standard": the profile melv starts with.
    void FuelleStandard();
    // The notebook closes: the fields go into the record.
    void Speichere();

    QLabel* Ueberschrift() const { return ueberschrift; }
    QListWidget* Liste() const { return liste; }
    QComboBox* Ports() const { return ports; } // printer pages only
    QLineEdit* Name() const { return name; }   // printer pages only
    QLineEdit* Programm() const { return programm; }
    QLineEdit* Parameter() const { return parameter; }
    QRadioButton* Sitzung(int32_t typ) const;
    QPushButton* WiderrufenKnopf() const { return widerrufen; }
    QPushButton* StandardKnopf() const { return standard; }
    QPushButton* HilfeKnopf() const { return hilfe; }

private:
    bool IstDrucker() const;
    void ProfilGewaehlt(int eintrag);
    void PortGewaehlt(int port);
    void Aktualisiere();
    void Zeige();
    void Freigeben();

    PROG_PAR& record;
    PROG_PAR schnappschuss;
    const VERZEICHNISSE* verzeichnisse = nullptr;
    QLabel* ueberschrift;
    QListWidget* liste;
    QComboBox* ports = nullptr;
    QLineEdit* name = nullptr;
    QLineEdit* programm;
    QLineEdit* parameter;
    std::array<QRadioButton*, 5> sitzungen;
    QPushButton* widerrufen;
    QPushButton* standard;
    QPushButton* hilfe;
};

// Fills the page's lists for the record's role: the profiles and "Benutzerdefiniert", with
// the record's entry chosen; the caption; on printer pages the ports and the name.
void InitTeXProgramme(PROGRAMMSEITE& seite, const PROG_PAR& record);
