#include "tools/werkzeug.h"

#include "model/ausgabe.h"
#include "model/mvf.h"
#include "platform/cp850.h"
#include "platform/meldung.h"

#include <cstring>

namespace {
// Record texts are code page 850 and need not end in a zero byte when they fill the field.
template <size_t N> std::string Text(const char (&feld)[N]) {
    return AusCp850(std::string(feld, strnlen(feld, N)));
}
} // namespace

std::unique_ptr<AUSGABE> WerkzeugAusgabe(FENSTER fenster, MVF& partitur) {
    if (!StimmeExistiert(partitur)) {
        Meldung(fenster, 503, MELDUNGSART::Warnung, KNOEPFE::Abbruch);
        return nullptr;
    }
    auto ausgabe = std::make_unique<AUSGABE>();
    ausgabe->partitur = &partitur;
    ausgabe->fenster = fenster;
    if (!FrageMarkierungen(fenster, *ausgabe)) {
        Meldung(fenster, 598, MELDUNGSART::Warnung, KNOEPFE::Abbruch);
        return nullptr;
    }
    return ausgabe;
}

bool BearbeiteWerkzeug(FENSTER besitzer, AUSGABE& ausgabe, Bearbeiten::FUNKTION funktion) {
    Bearbeiten job(bearbeitDialog, iconWerkzeuge, funktion, &ausgabe);
    return job.bearbeite(besitzer);
}

bool BearbeiteStimmen(Bearbeiten& job, std::vector<NOTE> (*umbau)(std::span<const NOTE>)) {
    AUSGABE& ausgabe = job.Daten<AUSGABE>();
    MVF& partitur = *ausgabe.partitur;
    job.AufFensterThread([&partitur] { partitur.SetzeVeraendert(); });
    job.SetzeText(feldTitel, Text(partitur.HoleStueck().titel));
    job.SetzeText(feldKomponist, Text(partitur.HoleStueck().komponist));
    for (int16_t satz = HoleErsteSatzNummer(ausgabe); satz >= 0;
         satz = HoleNaechsteSatzNummer(ausgabe, satz)) {
        auto s = static_cast<uint8_t>(satz);
        job.SetzeText(feldSatz, Text(partitur.HoleSatz(s)->titel));
        int stimmenAnzahl = partitur.HoleStimmenAnzahl(s);
        for (int16_t stimme = HoleErsteStimmenNummer(ausgabe, satz); stimme >= 0;
             stimme = HoleNaechsteStimmenNummer(ausgabe, satz, stimme)) {
            if (job.Abgebrochen()) return false;
            auto v = static_cast<uint8_t>(stimme);
            std::vector<NOTE> neu =
                umbau({partitur.HoleNoten(s, v), partitur.HoleNotenAnzahl(s, v)});
            job.AufFensterThread([&] { partitur.SetzeNoten(s, v, std::move(neu)); });
            job.MeldeFortschritt(stimme * 100 / stimmenAnzahl);
        }
    }
    job.MeldeFortschritt(100);
    return true;
}
