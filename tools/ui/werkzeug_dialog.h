#pragma once

#include "platform/bearbeit.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <thread>

class QDialogButtonBox;
class QPushButton;
class QVBoxLayout;
struct AUSGABE;

// The frame of the voice tools that work from their own modal dialog (octave, transposition,
// splitting): "~Ok" disables the dialog's values and runs the tool's job on a worker thread
// while the dialog stays open; "~Abbruch" or closing the window stops a running job at its next
// check, and the dialog closes once the job has ended, after message 599 when it was stopped.
class WERKZEUG_DIALOG : public QDialog, public BEARBEITUNGSFENSTER {
    Q_OBJECT
public:
    ~WERKZEUG_DIALOG() override;

    // Whether the job ran, to its end or up to a stop: the voices may have changed.
    bool Gelaufen() const { return gelaufen; }
    bool LaeuftNoch() const { return arbeiter.joinable(); }
    QPushButton* OkKnopf() const { return ok; }

    // Called by the job on the worker thread.
    void SetzeFeld(int, const std::string&) override {}
    void SetzeFortschritt(int) override {}
    void AufFensterThread(const std::function<void()>& auftrag) override;
    void VorzeitigBeendet() override {}
    void Beendet() override;

    // A running job is only asked to stop; the dialog closes when it has.
    void reject() override;

signals:
    void HilfeAngefordert(int panel);

protected:
    // Takes over the selection; it is released with the dialog, after the job has ended.
    WERKZEUG_DIALOG(const QString& titel, int hilfePanel, std::unique_ptr<AUSGABE> auswahl,
                    Bearbeiten::FUNKTION funktion, QWidget* besitzer);

    // The tool's controls go above the buttons; they are disabled while the job runs.
    void SetzeWerte(QWidget* werte);
    // Stores the chosen values into the selection; false when there is nothing to do (the
    // dialog then closes without running the job).
    virtual bool Uebernimm(AUSGABE& auswahl) = 0;

    void closeEvent(QCloseEvent* ereignis) override;

private:
    void Ok();
    void Ende();

    std::unique_ptr<AUSGABE> auswahl;
    Bearbeiten job;
    QVBoxLayout* spalte;
    QWidget* werte = nullptr;
    QPushButton* ok;
    std::thread arbeiter;
    bool gelaufen = false;
};
