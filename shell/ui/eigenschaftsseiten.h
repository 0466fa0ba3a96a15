#pragma once

#include "model/mvf.h"
#include "platform/ui/einstellungsseite.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QSpinBox;

// Groups of notebook pages that a check box of the first page makes read-only. The pages
// report each change of a box (GruppeGeschaltet) and, on request, the state of all boxes.
enum NOTIZBUCHGRUPPE { GruppeLayout = 1, GruppeSysteme, GruppeDynamik, GruppeKanaele };

// The first page of the piece notebook: title, composer and whether the piece uses the
// profile's layout, staff systems, dynamics and channel settings.
class SEITE_STUECK : public EINSTELLUNGSSEITE {
    Q_OBJECT
public:
    SEITE_STUECK(STUECK& stueck, QWidget* eltern = nullptr);
    void Widerrufen() override;
    void Standard() override;
    void Speichern() override;
    void MeldeGruppen();

    QLineEdit* titel;
    QLineEdit* komponist;
    QCheckBox* standardLayout;
    QCheckBox* standardSysteme;
    QCheckBox* standardDynamik;
    QCheckBox* standardKanaele;

signals:
    void GruppeGeschaltet(int gruppe, bool aktiv);

private:
    STUECK& stueck;
};

// The first page of the movement notebook.
class SEITE_SATZ : public EINSTELLUNGSSEITE {
    Q_OBJECT
public:
    SEITE_SATZ(SATZ& satz, QWidget* eltern = nullptr);
    void Widerrufen() override;
    void Standard() override;
    void Speichern() override;
    void MeldeGruppen();

    QLineEdit* titel;
    QLineEdit* komponist;
    QCheckBox* stueckSysteme;
    QCheckBox* stueckDynamik;
    QCheckBox* stueckKanaele;

signals:
    void GruppeGeschaltet(int gruppe, bool aktiv);

private:
    SATZ& satz;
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
