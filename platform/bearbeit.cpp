/*
 * Runs background jobs, either through the installed BEARBEITUNGSDIALOGE or headless. Without
 * installed dialogs, BearbeiteOhneFenster starts starter on a worker thread with a STILLES_FENSTER
 * as its dialog and waits for it to finish. The job's reports go through `dialog`, which is set
 * only while the worker runs. The cancel flag set through Abbrechen decides both whether the user
 * is told of a premature end and what the run returns.
 */
#include "platform/bearbeit.h"

#include "platform/meldung.h"

#include <algorithm>
#include <thread>

namespace {

// Set by SetzeBearbeitungsDialoge; while it is null, bearbeite and starte run jobs headless.
BEARBEITUNGSDIALOGE* aktuelleDialoge = nullptr;

// Headless nobody watches the job: its texts and progress are dropped.
class STILLES_FENSTER : public BEARBEITUNGSFENSTER {
public:
    void SetzeFeld(int, const std::string&) override {}
    void SetzeFortschritt(int) override {}
    // There is no window thread here, so the task runs at once on the worker itself.
    void AufFensterThread(const std::function<void()>& auftrag) override { auftrag(); }
    void VorzeitigBeendet() override {}
    void Beendet() override {}
};

} // namespace

void SetzeBearbeitungsDialoge(BEARBEITUNGSDIALOGE* dialoge) {
    aktuelleDialoge = dialoge;
}

Bearbeiten::Bearbeiten(int dialogId, int iconId, FUNKTION funktion, void* daten, int balkenBreite)
    : dialogId(dialogId), iconId(iconId), funktion(funktion), daten(daten),
      balkenBreite(balkenBreite) {}

bool Bearbeiten::bearbeite(FENSTER besitzer) {
    if (aktuelleDialoge) return aktuelleDialoge->Bearbeite(*this, besitzer);
    STILLES_FENSTER fenster;
    return BearbeiteOhneFenster(*this, fenster, besitzer);
}

void Bearbeiten::starte(std::function<void(bool)> danach) {
    if (aktuelleDialoge) {
        aktuelleDialoge->Starte(*this, std::move(danach));
        return;
    }
    STILLES_FENSTER fenster;
    // Headless, this blocks until the job has ended, so `danach` runs on the caller's thread
    // afterwards.
    bool erfolg = BearbeiteOhneFenster(*this, fenster, nullptr);
    if (danach) danach(erfolg);
}

void Bearbeiten::starter() {
    bool fertig = funktion(*this);
    // A job that returns false without an earlier cancel sets the flag here, and Abbrechen returns
    // true, so the user gets exactly one notice. If the user had already cancelled, Abbrechen
    // returns false and no second notice follows.
    if (!fertig && Abbrechen() && dialog) dialog->VorzeitigBeendet();
    if (dialog) dialog->Beendet();
}

bool Bearbeiten::Abbrechen() {
    // exchange makes the step from 0 to 1 atomic, so of several concurrent callers only one sees
    // 0.
    return abgebrochen.exchange(1) == 0;
}

void Bearbeiten::SetzeText(int feld, const std::string& text) {
    if (dialog) dialog->SetzeFeld(feld, text);
}

void Bearbeiten::MeldeFortschritt(int prozent) {
    if (dialog) dialog->SetzeFortschritt(prozent);
}

void Bearbeiten::AufFensterThread(const std::function<void()>& auftrag) {
    if (dialog)
        dialog->AufFensterThread(auftrag);
    else
        auftrag();
}

bool BearbeiteOhneFenster(Bearbeiten& job, BEARBEITUNGSFENSTER& fenster, FENSTER besitzer) {
    // Cleared first so that a job object run a second time does not start out cancelled.
    job.abgebrochen = 0;
    job.dialog = &fenster;
    // The worker captures `job` by reference. Joining before `dialog` is reset keeps every report
    // of the job pointing at the live local `fenster`.
    std::thread arbeiter([&job] { job.starter(); });
    arbeiter.join();
    job.dialog = nullptr;
    if (job.Abgebrochen()) Meldung(besitzer, 599, MELDUNGSART::Warnung, KNOEPFE::Abbruch);
    return !job.Abgebrochen();
}

std::string BalkenText(int prozent, int balkenBreite) {
    static const std::string voll = "\u2588";
    static const std::string halb = "\u258C";
    // Each percent step counts balkenBreite/50 half blocks. With 50 % and width 23: 50*23/50 = 23
    // half steps, giving 11 full blocks plus a half block. With 100 % it gives 46 half steps, so
    // the full bar is balkenBreite blocks wide.
    unsigned halbeSchritte =
        static_cast<unsigned>(std::clamp(prozent, 0, 100)) * std::max(balkenBreite, 0) / 50u;
    std::string balken;
    for (unsigned i = 0; i < halbeSchritte / 2; ++i) balken += voll;
    if (halbeSchritte % 2) balken += halb;
    return balken;
}
