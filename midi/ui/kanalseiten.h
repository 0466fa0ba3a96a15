#pragma once

#include "platform/ui/einstellungsseite.h"
#include "settings/kanal_einst.h"

#include <memory>
#include <string>

class MMPM;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;

// The pages of the channel settings. They work on the notebook's KANAL_EINST directly, as all
// sixteen channel tabs share one instrument page and one controller page: what is chosen for
// a channel is stored in the record when another channel is shown, and the controller table
// page's names and numbers decide at once which controllers the controller page offers.

// A page that shows one channel at a time; the notebook tells it which when a channel tab is
// turned to.
class KANALSEITE : public EINSTELLUNGSSEITE {
    Q_OBJECT
public:
    virtual void ZeigeKanal(int kanal) = 0;

protected:
    using EINSTELLUNGSSEITE::EINSTELLUNGSSEITE;
};

// Page 1 of a channel: its instrument. "Start" plays the C major scale with the shown
// channel's settings on the default device until it ends or "Stop" is pressed.
class INSTRUMENTSEITE : public KANALSEITE {
    Q_OBJECT
public:
    explicit INSTRUMENTSEITE(KANAL_EINST& kanaele, QWidget* eltern = nullptr);
    ~INSTRUMENTSEITE() override;

    void ZeigeKanal(int kanal) override;
    void Speichern() override;
    void Widerrufen() override;
    void Standard() override;

private:
    void WaehleProgramm(int programm);
    void StarteTest();
    void BeendeTest();

    KANAL_EINST& kanaele;
    std::unique_ptr<MMPM> test;
    std::string testDatei;
    uint8_t vorher[16];
    int kanal = 0;
    QListWidget* liste;
    QPushButton* start;
    QPushButton* stop;
};

// Page 2 of a channel: the pitch wheel and the controller values sent with the program.
// Every change goes into the record at once.
class REGLERSEITE : public KANALSEITE {
    Q_OBJECT
public:
    explicit REGLERSEITE(KANAL_EINST& kanaele, QWidget* eltern = nullptr);

    void ZeigeKanal(int kanal) override;
    void Speichern() override {}
    void Widerrufen() override;
    void Standard() override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void Fuelle();
    void ZeigeSlot(int slot);
    void SchalteSlot();
    KANAL& Kanal() { return kanaele.kanal[kanal]; }

    KANAL_EINST& kanaele;
    KANAL_EINST vorher;
    int kanal = 0;
    int slot = 1;
    QCheckBox* radAktiv;
    QSlider* radGrob;
    QSlider* radFein;
    QListWidget* liste;
    QCheckBox* slotAktiv;
    QSlider* slotGrob;
    QSlider* slotFein;
};

// "~Kontrollw.": names and controller numbers of the fifteen controller slots.
class KANALOPTIONENSEITE : public EINSTELLUNGSSEITE {
    Q_OBJECT
public:
    explicit KANALOPTIONENSEITE(KANAL_EINST& kanaele, QWidget* eltern = nullptr);

    void Speichern() override;
    void Widerrufen() override;
    void Standard() override;

private:
    void Zeige(const KANAL_EINST& werte);
    void Schalte(int slot);

    KANAL_EINST& kanaele;
    KANAL_EINST vorher;
    QLineEdit* name[16];
    QLineEdit* grob[16];
    QLineEdit* fein[16];
};
