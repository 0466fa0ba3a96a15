#pragma once

#include "midi/midiplay.h"
#include "settings/playini_records.h"

#include <QDialog>

#include <map>
#include <memory>

class MMPM;
class QAbstractButton;
class QDial;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;

// Player window 7100 "Ausgabe auf MMPM": plays the movements of a playback one after another
// on one device, with the waits of PAUSEABSPIELEN, volume and sound of the device's PLAYINI
// and buttons to move within and between the movements. It deletes the movement files when it
// closes; there is at most one per device.
class MIDIPLAY : public QDialog {
    Q_OBJECT
public:
    explicit MIDIPLAY(SPIELLISTE liste, QWidget* eltern = nullptr);
    ~MIDIPLAY() override;

    // The open player of `geraet`, or none.
    static MIDIPLAY* Offen(uint8_t geraet);

    // The ids of the status texts double as the player's state.
    enum STATUS {
        Spielen = 7400,
        Stop = 7401,
        Pause = 7402,
        Satzpause = 7403,
        PauseVorStart = 7405
    };
    int Status() const { return status; }
    // False when the device did not open (the reason has been shown).
    bool GeraetOffen() const;
    int Satz() const { return liste.saetze[position].satz; }

    // The device has played the loaded movement to its end.
    void SatzEnde();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void reject() override;

private:
    QToolButton* Knopf(int id, const QString& text, const QString& tipp);
    void Baue();
    void SetzeStatus(int neu, int sekunden = 0);
    void Knoepfe(bool spielen, bool pauseUndStop);
    void Angehalten();
    void ZeigeZeit();
    void ZeigeSatz();
    void Lautstaerke();
    void Spiele();
    void Halt();
    void ZumAnfang();
    void Pausenknopf(bool unten);
    void Zurueck();
    void Vor();
    void WechsleSatz(size_t neu);
    void PauseVorbei();
    void Ende();

    SPIELLISTE liste;
    size_t position = 0; // index in liste.saetze of the loaded movement
    PLAYINI einstellungen;
    PAUSEABSPIELEN pausen;
    int status = Stop;
    std::unique_ptr<MMPM> geraet;
    std::map<int, QToolButton*> knoepfe;
    QLineEdit* satzTitel = nullptr;
    QLabel* statuszeile = nullptr;
    QLabel* zeitzeile = nullptr;
    QDial* lautstaerke = nullptr;
    QTimer* pausenUhr = nullptr;
    QTimer* anzeigeUhr = nullptr;
    bool geschlossen = false;
};

// The score they play goes: every open player closes and deletes its files.
void SchliesseAlleSpieler();

// Plays all voices (`ausDemBaum` false) or the tree's choice on `geraet`: closes that device's
// player, writes the movement files behind the progress dialog and opens a new player.
void SpieleIntern(QWidget* hauptfenster, MVF& partitur, uint8_t geraet, bool ausDemBaum);
