#pragma once

#include "model/mvf.h"
#include "platform/ui/einstellungsseite.h"

#include <vector>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QSpinBox;

// Groups of notebook pages that a check box of the first page makes read-only. The pages
// report each change of a box (GruppeGeschaltet) and, on request, the state of all boxes.
enum NOTIZBUCHGRUPPE { GruppeLayout = 1, GruppeSysteme, GruppeDynamik, GruppeKanaele };

// A check box of a title page: while the record's flag is set, the group of pages uses the
// settings of the level above.
struct SCHALTER {
    const char* text;
    NOTIZBUCHGRUPPE gruppe;
    int32_t* feld;
};

// What the first pages of the piece and the movement notebook are made of: the record's title
// and composer, the label of the composer field, the boxes and what "~Standard" sets them to.
struct TITELSEITE {
    int hilfePanel;
    char (*titel)[128];
    char (*komponist)[128];
    const char* komponistText;
    std::vector<SCHALTER> schalter;
    bool standardWert;
};
TITELSEITE StueckSeite(STUECK& stueck);
TITELSEITE SatzSeite(SATZ& satz);

// The first page of the piece or the movement notebook.
class SEITE_TITEL : public EINSTELLUNGSSEITE {
    Q_OBJECT
public:
    SEITE_TITEL(TITELSEITE daten, QWidget* eltern = nullptr);
    void Widerrufen() override;
    void Standard() override;
    void Speichern() override;
    void MeldeGruppen();

    // The box of a group; null when the page has none for it.
    QCheckBox* Schalter(NOTIZBUCHGRUPPE gruppe) const;

    QLineEdit* titel;
    QLineEdit* komponist;

signals:
    void GruppeGeschaltet(int gruppe, bool aktiv);

private:
    const TITELSEITE art;
    std::vector<QCheckBox*> boxen;
};

// The first page of the voice notebook; `systeme` are the staff systems that apply to the
// voice's movement and limit its system and staff numbers.
class SEITE_STIMME : public EINSTELLUNGSSEITE {
    Q_OBJECT
public:
    SEITE_STIMME(STIMME& stimme, const SYSTEME& systeme, QWidget* eltern = nullptr);
    void Widerrufen() override;
    void Standard() override;
    void Speichern() override;
    void MeldeGruppen();

    QLineEdit* name;
    QSpinBox* intervall;
    QListWidget* intervallListe;
    QSpinBox* kanal;
    QLineEdit* wavInstrument;
    QSpinBox* system;
    QSpinBox* untersystem;
    QButtonGroup* halsRichtung;
    QCheckBox* satzDynamik;

signals:
    void GruppeGeschaltet(int gruppe, bool aktiv);

private:
    STIMME Werte() const;
    void Zeige(const STIMME& werte);

    STIMME& stimme;
    SYSTEME systeme;
};
