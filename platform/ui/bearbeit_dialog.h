#pragma once

#include "platform/bearbeit.h"

#include <QDialog>

#include <thread>

class QIcon;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// Icon 402 (tools) or 403 (MIDI) of a job's windows.
QIcon JobSymbol(int iconId);

// Progress dialog 340 "Bearbeitung läuft": runs its job on a worker thread from the moment it
// is built, shows the job's texts and progress, and closes by itself when the job has ended.
// A job of the installer gets its dialog instead: a text field that collects the job's texts.
// Cancelling only raises the job's flag; the dialog stays until the job function returns.
class BEARBEIT_DIALOG : public QDialog, public BEARBEITUNGSFENSTER {
    Q_OBJECT
public:
    BEARBEIT_DIALOG(Bearbeiten& job, QWidget* besitzer);
    ~BEARBEIT_DIALOG() override;

    // Called by the job on the worker thread; carried over to the window thread in order.
    void SetzeFeld(int feld, const std::string& text) override;
    void SetzeFortschritt(int prozent) override;
    void AufFensterThread(const std::function<void()>& auftrag) override;
    void VorzeitigBeendet() override;
    void Beendet() override;

    // "~Abbruch", Escape and the window's close request all end up here.
    void Abbruch();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void reject() override;

private:
    void BaueFelder(class QGridLayout* raster);
    void BaueProtokoll(class QGridLayout* raster);
    void Poste(std::function<void()> auftrag);
    void ZeigeAbbruch();
    void Ende();

    Bearbeiten& job;
    QLabel* titel = nullptr;
    QLabel* komponist = nullptr;
    QLabel* satz = nullptr;
    QLabel* balken = nullptr;
    QPlainTextEdit* protokoll = nullptr;
    QPushButton* abbruch;
    std::thread arbeiter;
    bool jobFertig = false;
    bool meldungOffen = false;
    bool endeWartet = false;
};

// The window system's progress dialogs, for SetzeBearbeitungsDialoge.
class QT_BEARBEITUNGSDIALOGE : public BEARBEITUNGSDIALOGE {
public:
    bool Bearbeite(Bearbeiten& job, FENSTER besitzer) override;
    void Starte(Bearbeiten& job, std::function<void(bool)> danach) override;
};
