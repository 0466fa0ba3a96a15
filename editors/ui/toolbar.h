#pragma once

#include "editors/g_edit_symbole.h"
#include "editors/toolbar_wahl.h"

#include <QDialog>

#include <array>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class TOOLBARZWEIG;
class WERTE_DREHFELD;

// The graphic editor's symbol toolbar "Toolbar": what a click in the editor places. Every
// choice goes at once into the editor's SYMBOLWAHL record. The user can only minimise it; the
// editor closes it.
class TOOLBAR : public QDialog {
    Q_OBJECT
public:
    // `wahl` names the editor window, the movement and the score; it and the editor's symbol
    // strips must outlive the toolbar.
    TOOLBAR(SYMBOLWAHL& wahl, const SYMBOLE& symbole, QWidget* editor);
    ~TOOLBAR() override;

    // Key commands 11501 … 11531 and 11540, passed on by the editor.
    void Befehl(int befehl);
    // Stores the position and closes, pop-up included.
    void Schliessen();

    QToolButton* Knopf(TOOLFELD feld) const { return knoepfe[Index(feld)]; }
    QToolButton* Pfeil(TOOLFELD feld) const { return pfeile[Index(feld)]; }
    TOOLBARZWEIG* Zweig() const { return zweig; }
    QToolButton* AllaBreve() const { return allaBreve; }
    QToolButton* CTakt() const { return cTakt; }
    QLineEdit* Zaehler() const { return zaehler; }
    WERTE_DREHFELD* Nenner() const { return nenner; }
    QSpinBox* Tempo() const { return tempo; }
    QComboBox* ErstesWort() const { return erstesWort; }
    QComboBox* LetztesWort() const { return letztesWort; }

signals:
    // The pointer `zeiger` of the record has to be shown now.
    void ZeigerGeaendert();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void reject() override {}
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    static size_t Index(TOOLFELD feld) { return static_cast<size_t>(feld); }

    QWidget* BaueArtSeite(uint16_t art);
    QWidget* BaueZeile(TOOLFELD feld, bool mitKnopf = true);
    void BaueTaktSeite(QWidget* seite);
    void BaueTextSeite(QWidget* seite);
    void FuelleWortlisten();

    void PfeilGedrueckt(TOOLFELD feld);
    void WertGewaehlt(int wert);
    void SchliesseZweig();
    void ZaehlerGeaendert();
    void WortGewaehlt(bool erstes);
    // Shows the record: pictures, pressed switches, the kind's controls.
    void Zeige();

    SYMBOLWAHL& wahl;
    const SYMBOLE& symbole;
    std::array<QToolButton*, toolfeldAnzahl> knoepfe{};
    std::array<QToolButton*, toolfeldAnzahl> pfeile{};
    QStackedWidget* arten = nullptr;
    QToolButton* allaBreve = nullptr;
    QToolButton* cTakt = nullptr;
    QLineEdit* zaehler = nullptr;
    WERTE_DREHFELD* nenner = nullptr;
    QSpinBox* tempo = nullptr;
    QComboBox* erstesWort = nullptr;
    QComboBox* letztesWort = nullptr;
    TOOLBARZWEIG* zweig = nullptr;
    bool gewaehlt = false;
    bool schliessen = false;
    bool zeigt = false;
};
