#pragma once

#include "platform/fenster.h"

#include <atomic>
#include <functional>
#include <string>

class Bearbeiten;

// Resource ids of the progress dialog and its icons, and the dialog's text fields.
constexpr int bearbeitDialog = 340;
constexpr int iconWerkzeuge = 402;
constexpr int iconMidi = 403;
constexpr int feldTitel = 341;
constexpr int feldKomponist = 342;
constexpr int feldSatz = 343;
constexpr int standardBalkenBreite = 23;

// The progress dialog as its job sees it. Every call comes from the worker thread; an
// implementation carries it over to the window thread, keeping the order of the calls.
class BEARBEITUNGSFENSTER {
public:
    virtual ~BEARBEITUNGSFENSTER() = default;

    virtual void SetzeFeld(int feld, const std::string& text) = 0;
    virtual void SetzeFortschritt(int prozent) = 0;
    // Runs `auftrag` where the windows live and returns when it is done.
    virtual void AufFensterThread(const std::function<void()>& auftrag) = 0;
    // The job gave up by itself (the cancel flag is already set): tell the user.
    virtual void VorzeitigBeendet() = 0;
    // The job function has returned; nothing follows this call.
    virtual void Beendet() = 0;
};

// Whatever shows the progress dialogs: the window system in melv. Without one, jobs run
// headless (melvtool, tests).
class BEARBEITUNGSDIALOGE {
public:
    virtual ~BEARBEITUNGSDIALOGE() = default;
    virtual bool Bearbeite(Bearbeiten& job, FENSTER besitzer) = 0;
    virtual void Starte(Bearbeiten& job, std::function<void(bool)> danach) = 0;
};

// Installs the dialogs used by Bearbeiten; nullptr goes back to running headless.
void SetzeBearbeitungsDialoge(BEARBEITUNGSDIALOGE* dialoge);

// A background job: the job function runs on a worker thread while a progress dialog shows
// what it works on, how far it got, and offers to cancel. The object must outlive both the
// dialog and the worker.
class Bearbeiten {
public:
    using FUNKTION = bool (*)(Bearbeiten&);

    Bearbeiten(int dialogId, int iconId, FUNKTION funktion, void* daten,
               int balkenBreite = standardBalkenBreite);
    Bearbeiten(const Bearbeiten&) = delete;
    Bearbeiten& operator=(const Bearbeiten&) = delete;

    // Runs the job behind a modal dialog owned by `besitzer`; true when it was not cancelled
    // and did not give up.
    bool bearbeite(FENSTER besitzer);
    // Shows a modeless dialog and returns at once; `danach` runs on the window thread once the
    // job and its dialog have ended, with the result bearbeite would give (the place to free
    // the job and its data). Headless, the job has ended when starte returns.
    void starte(std::function<void(bool)> danach = {});

    // The worker thread's body: the job function, then the premature-end notice when the job
    // gave up by itself, then the end notice.
    void starter();

    // A cancel request, from any thread. True only for the first one, which is the one that
    // tells the user.
    bool Abbrechen();
    bool Abgebrochen() const { return abgebrochen.load() != 0; }

    // For the job function. Without a dialog (a job function called directly) the texts and
    // the progress go nowhere and AufFensterThread runs the task at once.
    void SetzeText(int feld, const std::string& text);
    void MeldeFortschritt(int prozent);
    void AufFensterThread(const std::function<void()>& auftrag);
    template <class T> T& Daten() const { return *static_cast<T*>(daten); }

    const int dialogId;
    const int iconId;
    const FUNKTION funktion;
    void* const daten;
    const int balkenBreite;
    std::atomic<int> abgebrochen{0};
    BEARBEITUNGSFENSTER* dialog = nullptr;
};

// Runs a job without a window: on a worker thread while the caller waits, with `fenster`
// receiving the job's reports. A cancelled or failed job shows message 599 once, after it
// has ended.
bool BearbeiteOhneFenster(Bearbeiten& job, BEARBEITUNGSFENSTER& fenster, FENSTER besitzer);

// The progress bar's text for a percentage: one full block per two half steps of the bar and a
// half block for an odd one (UTF-8). Percentages outside 0..100 are taken as 0 or 100.
std::string BalkenText(int prozent, int balkenBreite);
