/*
 * Runs the TeX generation of an output request as a background job. The worker takes the request
 * from the job's data and passes text, progress and cancellation through the job. The wrapper runs
 * it behind the progress dialog.
 */
#include "typeset/tex_job.h"

#include "platform/bearbeit.h"
#include "typeset/erzeugen.h"

bool ErzeugenThread(Bearbeiten& job) {
    AUSGABE& ausgabe = job.Daten<AUSGABE>();
    ERZEUGEN_BEGLEITUNG begleitung;
    begleitung.zeigeText = [&job](int feld, const std::string& text) { job.SetzeText(feld, text); };
    begleitung.zeigeFortschritt = [&job](int prozent) { job.MeldeFortschritt(prozent); };
    begleitung.abgebrochen = [&job] { return job.Abgebrochen(); };
    // An ausgabeArt of 0 selects the parts writer; any other value selects the score writer.
    const bool geschrieben = ausgabe.ausgabeArt != 0 ? ErzeugeTeX(ausgabe, begleitung)
                                                     : EinzelstimmenErzeugen(ausgabe, begleitung);
    // 100 % is reported only on success, so a cancelled or failed run never shows as complete.
    if (geschrieben) job.MeldeFortschritt(100);
    return geschrieben;
}

bool ErzeugeMitFortschritt(AUSGABE& ausgabe) {
    Bearbeiten job(bearbeitDialog, iconWerkzeuge, ErzeugenThread, &ausgabe);
    return job.bearbeite(ausgabe.fenster);
}
