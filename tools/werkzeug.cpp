/*
 * Gets the selection a voice tool works on and holds the job body the tools share. WerkzeugAusgabe
 * and AusgabeAuswahl first check that a voice exists. They then build an AUSGABE bound to the
 * score and the window, marked from the tree or with everything marked. BearbeiteStimmen walks the
 * selected movements, and BearbeiteSatz walks the selected voices of one movement. Each voice goes
 * to the tool's UMBAU on the worker thread, and its result is stored or reported on the window
 * thread through the job.
 */
#include "tools/werkzeug.h"

#include "model/ausgabe.h"
#include "model/mvf.h"
#include "platform/meldung.h"
#include "platform/textfeld.h"

namespace {

bool HatStimme(FENSTER fenster, const MVF& partitur) {
    if (StimmeExistiert(partitur)) return true;
    Meldung(fenster, 503, MELDUNGSART::Warnung, KNOEPFE::Abbruch);
    return false;
}

} // namespace

std::unique_ptr<AUSGABE> WerkzeugAusgabe(FENSTER fenster, MVF& partitur) {
    if (!HatStimme(fenster, partitur)) return nullptr;
    auto ausgabe = std::make_unique<AUSGABE>();
    ausgabe->partitur = &partitur;
    ausgabe->fenster = fenster;
    if (!FrageMarkierungen(fenster, *ausgabe)) {
        Meldung(fenster, 598, MELDUNGSART::Warnung, KNOEPFE::Abbruch);
        return nullptr;
    }
    return ausgabe;
}

std::unique_ptr<AUSGABE> AusgabeAuswahl(FENSTER fenster, MVF& partitur, bool ausDemBaum) {
    if (ausDemBaum) return WerkzeugAusgabe(fenster, partitur);
    if (!HatStimme(fenster, partitur)) return nullptr;
    auto ausgabe = std::make_unique<AUSGABE>();
    ausgabe->partitur = &partitur;
    ausgabe->fenster = fenster;
    MarkiereAlles(*ausgabe);
    return ausgabe;
}

bool BearbeiteWerkzeug(FENSTER besitzer, AUSGABE& ausgabe, Bearbeiten::FUNKTION funktion) {
    Bearbeiten job(bearbeitDialog, iconWerkzeuge, funktion, &ausgabe);
    return job.bearbeite(besitzer);
}

void MeldeUnveraendert(const AUSGABE& ausgabe, uint8_t satz, uint8_t stimme,
                       const std::string& grund) {
    MeldeUnveraendert(ausgabe.fenster, satz, stimme, grund);
}

void MeldeUnveraendert(FENSTER fenster, uint8_t satz, uint8_t stimme, const std::string& grund) {
    // satz and stimme count from 0 while the message counts from 1, so satz 0, stimme 2 reads
    // "Satz 1, Stimme 3".
    MeldungText(fenster,
                "Satz " + std::to_string(satz + 1) + ", Stimme " + std::to_string(stimme + 1) +
                    " bleibt unverändert: " + grund,
                MELDUNGSART::Warnung, KNOEPFE::Ok);
}

namespace {

// One movement's selected voices; false once the job is cancelled.
bool BearbeiteSatz(Bearbeiten& job, const AUSGABE& ausgabe, uint8_t satz, const UMBAU& umbau) {
    MVF& partitur = *ausgabe.partitur;
    job.SetzeText(feldSatz, HoleTextfeldUtf8(partitur.HoleSatz(satz)->titel));
    int stimmenAnzahl = partitur.HoleStimmenAnzahl(satz);
    for (int16_t stimme = HoleErsteStimmenNummer(ausgabe, satz); stimme >= 0;
         stimme = HoleNaechsteStimmenNummer(ausgabe, satz, stimme)) {
        // The first check lets a stop skip the remaining voices. The second, after the tool, drops
        // a result made after a stop, so that voice stays as it was.
        if (job.Abgebrochen()) return false;
        auto s = static_cast<uint8_t>(stimme);
        UMBAUERGEBNIS neu =
            umbau({partitur.HoleNoten(satz, s), partitur.HoleNotenAnzahl(satz, s)}, job);
        if (job.Abgebrochen()) return false;
        if (neu.fehler.empty())
            job.AufFensterThread([&] {
                // MerkeStimme is called on the old entries, before SetzeNoten moves the new ones
                // in.
                partitur.MerkeStimme(satz, s);
                partitur.SetzeNoten(satz, s, std::move(neu.noten));
            });
        else
            job.AufFensterThread([&] { MeldeUnveraendert(ausgabe, satz, s, neu.fehler); });
        // Progress is the voice number over the movement's voice count, so voice 3 of 4 gives 75.
        // The 100 comes only from BearbeiteStimmen at the end.
        job.MeldeFortschritt(stimme * 100 / stimmenAnzahl);
    }
    return true;
}

} // namespace

bool BearbeiteStimmen(Bearbeiten& job, const UMBAU& umbau) {
    AUSGABE& ausgabe = job.Daten<AUSGABE>();
    MVF& partitur = *ausgabe.partitur;
    job.AufFensterThread([&partitur] { partitur.SetzeVeraendert(); });
    job.SetzeText(feldTitel, HoleTextfeldUtf8(partitur.HoleStueck().titel));
    job.SetzeText(feldKomponist, HoleTextfeldUtf8(partitur.HoleStueck().komponist));
    bool fertig = true;
    // The loop ends after the first movement that reports a stop, and later movements are not
    // touched.
    for (int16_t satz = HoleErsteSatzNummer(ausgabe); fertig && satz >= 0;
         satz = HoleNaechsteSatzNummer(ausgabe, satz))
        fertig = BearbeiteSatz(job, ausgabe, static_cast<uint8_t>(satz), umbau);
    // The voices changed so far, also by a cancelled run, are taken back as one step.
    job.AufFensterThread([&partitur] { partitur.SetzeVeraendert(); });
    // A stopped run reports no final 100 and returns false.
    if (fertig) job.MeldeFortschritt(100);
    return fertig;
}
