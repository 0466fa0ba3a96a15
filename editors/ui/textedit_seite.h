#pragma once

#include "editors/t_edit.h"
#include "editors/t_edit_formular.h"

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class TEXTEDIT_LISTE;
class TEXTEDIT_TASTENFILTER;
class WERTE_DREHFELD;

// The page "Noten Editieren": the entry list of one voice and the form that builds entries.
// All voice tabs of the editor share this one page.
class TEXTEDIT_SEITE : public QWidget {
    Q_OBJECT
public:
    TEXTEDIT_SEITE(MVF& partitur, uint8_t satz, uint8_t stimme, QWidget* eltern = nullptr);

    // Shows a voice; the entry current before decides where it starts (same point in time).
    void ZeigeStimme(uint8_t stimme);
    // The editor closes: the movement is no longer open in an editor.
    void Schliesse();
    // The voices or the lyric text changed behind the page (undo, redo): show them again.
    void LiesNeu();

    const TEDIT_ZUSTAND& Zustand() const { return zustand; }
    // The pop-up menu of "Block / Zwischenablage", its items enabled as the state allows.
    QMenu* BaueBlockMenue(QWidget* eltern);

signals:
    void HilfeAngefordert(int panel);

protected:
    void keyPressEvent(QKeyEvent* taste) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // building
    QWidget* BaueKopf();
    QWidget* BaueAbstand();
    QWidget* BaueNotenGruppe();
    QWidget* BaueSchluesselGruppe();
    QWidget* BaueVorzeichenGruppe();
    QWidget* BaueTaktGruppe();
    QWidget* BaueTaktstrichGruppe();
    QWidget* BaueTempoGruppe();
    QWidget* BaueLiedtextGruppe();
    QWidget* BaueKnoepfe();

    // form
    TEDIT_FORMULAR LiesFelder() const;
    void ZeigeFelder(const TEDIT_FORMULAR& formular);
    void SetzeFormularZurueck();
    void FuelleFormular();
    void PasseLiedtextAn();
    void PasseKnoepfeAn();
    void FuelleWoerter();

    // list
    void ZeigeListe();
    void WaehleAktuelleZeile();
    void ZeileGewaehlt(int zeile);
    void FokusAufNote();
    void ZeigeGeaendert();

    // commands
    void Anhaengen();
    void Einfuegen();
    void Veraendern();
    void Loeschen();
    void BlockBefehl(bool (*befehl)(TEDIT_ZUSTAND&));
    void ZeigeBlockMenue();
    bool LiesFormularOderMelde(NOTE& note);

    TEDIT_ZUSTAND zustand;
    TEDIT_FORMULAR formular;
    bool waehltSelbst = false;

    QLabel* satzTitel;
    QLabel* stimmenName;
    QListView* liste;
    TEXTEDIT_LISTE* modell;
    QLineEdit* abstandZaehler;
    QLineEdit* abstandNenner;
    QComboBox* eintragTyp;
    QStackedWidget* gruppen;
    // note
    QLineEdit* note;
    QLineEdit* laenge;
    QLineEdit* punkte;
    QLineEdit* bindung;
    QLineEdit* dynamik;
    QLineEdit* ornament;
    TEXTEDIT_TASTENFILTER* tastenfilter;
    // clef, key, meter, bar line, tempo
    QButtonGroup* schluessel;
    QButtonGroup* oktavVerschiebung;
    WERTE_DREHFELD* vorzeichen;
    QComboBox* modus;
    QLineEdit* taktZaehler;
    WERTE_DREHFELD* taktNenner;
    QButtonGroup* taktstrich;
    QLineEdit* tempoLaenge;
    QSpinBox* geschwindigkeit;
    // lyric
    WERTE_DREHFELD* textTyp;
    WERTE_DREHFELD* textPosition;
    QComboBox* erstesWort;
    QComboBox* letztesWort;
    QButtonGroup* textAusrichtung;
    QWidget* ausrichtungsFeld;
    // buttons
    QPushButton* anhaengen;
    QPushButton* einfuegen;
    QPushButton* veraendern;
    QPushButton* loeschen;
    QPushButton* block;
};
