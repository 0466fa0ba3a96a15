/*
 * This file holds the argument parsing and the load, edit and save frame shared by the voice tool
 * commands. LiesWerkzeugAufruf splits the arguments into the file, the values, the switches and
 * the -o target, and GanzeZahl checks that a number lies in a range. BearbeiteDatei loads the
 * score and runs the edit while ZAEHLENDE_ANZEIGE counts messages. It then saves and returns 1 if
 * any message came. BearbeiteAlleStimmen runs one Bearbeiten job on an AUSGABE that has every
 * movement marked.
 */
#include "melvtool/werkzeugaufruf.h"

#include "model/ausgabe.h"
#include "model/mvf.h"
#include "model/mvf_datei.h"
#include "platform/ausgabedatei.h"
#include "platform/meldung.h"

#include <cstdio>
#include <memory>

namespace {

bool IstZahl(const std::string& text) {
    // A leading sign is skipped, so "-" or "+" alone is not a number; "" is not one either,
    // because start and size are both 0.
    size_t start = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (text.size() == start) return false;
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

// Passes every message on and counts it: a voice tool speaks only of a voice it had to leave as
// it was.
class ZAEHLENDE_ANZEIGE : public MELDUNGSANZEIGE {
public:
    // The counter installs itself as the message display when built and restores the previous
    // display when destroyed, so it counts only while in scope, and instances must nest.
    ZAEHLENDE_ANZEIGE() : weiter(HoleMeldungsAnzeige()) { SetzeMeldungsAnzeige(this); }
    ~ZAEHLENDE_ANZEIGE() override { SetzeMeldungsAnzeige(&weiter); }
    ZAEHLENDE_ANZEIGE(const ZAEHLENDE_ANZEIGE&) = delete;
    ZAEHLENDE_ANZEIGE& operator=(const ZAEHLENDE_ANZEIGE&) = delete;

    ANTWORT Zeige(FENSTER besitzer, int nummer, const std::string& text, MELDUNGSART art,
                  KNOEPFE knoepfe) override {
        // Each message is counted, whatever its kind, before it is passed on.
        ++anzahl;
        return weiter.Zeige(besitzer, nummer, text, art, knoepfe);
    }

    int anzahl = 0;

private:
    // This is the display that was active before, which receives every message.
    MELDUNGSANZEIGE& weiter;
};

} // namespace

std::optional<WERKZEUGAUFRUF> LiesWerkzeugAufruf(const std::vector<std::string>& argumente,
                                                 size_t werte,
                                                 const std::set<std::string>& schalter) {
    WERKZEUGAUFRUF aufruf;
    bool dateiGelesen = false;
    for (size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        // -o takes the next argument, which must be non-empty, and may appear only once.
        if (a == "-o") {
            if (i + 1 >= argumente.size() || !aufruf.ziel.empty() || argumente[i + 1].empty())
                return std::nullopt;
            aufruf.ziel = argumente[++i];
        } else if (schalter.count(a)) {
            aufruf.schalter.insert(a);
        } else if (a.empty() || (a[0] == '-' && !IstZahl(a))) {
            return std::nullopt;
        } else if (!dateiGelesen) {
            aufruf.datei = a;
            dateiGelesen = true;
        } else {
            aufruf.werte.push_back(a);
        }
    }
    // The value count must match exactly; oktave given two numbers fails here.
    if (!dateiGelesen || aufruf.werte.size() != werte) return std::nullopt;
    return aufruf;
}

std::optional<int> GanzeZahl(const std::string& text, int von, int bis) {
    // A limit of six characters keeps std::stoi within int; the extremes are "-99999" and
    // "999999".
    if (!IstZahl(text) || text.size() > 6) return std::nullopt;
    int wert = std::stoi(text);
    if (wert < von || wert > bis) return std::nullopt;
    return wert;
}

int BearbeiteDatei(const WERKZEUGAUFRUF& aufruf, const std::function<bool(MVF&)>& bearbeite) {
    MVF partitur(nullptr, nullptr);
    if (LiesPartitur(partitur, nullptr, aufruf.datei) != LESEERGEBNIS::Gelesen) return 1;
    bool vollstaendig = false;
    {
        ZAEHLENDE_ANZEIGE meldungen;
        // An edit that returns false leaves the file unsaved, with status 1.
        if (!bearbeite(partitur)) return 1;
        vollstaendig = meldungen.anzahl == 0;
    }
    if (!aufruf.ziel.empty()) partitur.SetzeDateiName(aufruf.ziel);
    if (!partitur.Sichern()) {
        Meldung(nullptr, 558, MELDUNGSART::Fehler, KNOEPFE::Abbruch);
        return 1;
    }
    // The score is saved even when messages came, but the status is then 1.
    return vollstaendig ? 0 : 1;
}

bool ZielIstQuelle(const std::string& ziel, const std::string& quelle) {
    if (!GleicheDatei(ziel, quelle)) return false;
    std::fprintf(stderr,
                 "melvtool: %s ist die importierte Datei selbst; bitte mit -o eine andere "
                 "Ausgabedatei nennen\n",
                 ziel.c_str());
    // When true, the caller returns status 2 without reading anything.
    return true;
}

bool HatStimmen(MVF& partitur) {
    if (StimmeExistiert(partitur)) return true;
    Meldung(nullptr, 503, MELDUNGSART::Warnung, KNOEPFE::Abbruch);
    return false;
}

// werkzeugParameter and ausgabeArt are stored in the AUSGABE that the job receives.
bool BearbeiteAlleStimmen(MVF& partitur, Bearbeiten::FUNKTION funktion, int32_t werkzeugParameter,
                          uint8_t ausgabeArt) {
    auto ausgabe = std::make_unique<AUSGABE>();
    ausgabe->partitur = &partitur;
    ausgabe->werkzeugParameter = werkzeugParameter;
    ausgabe->ausgabeArt = ausgabeArt;
    MarkiereAlles(*ausgabe);
    Bearbeiten job(bearbeitDialog, iconWerkzeuge, funktion, ausgabe.get());
    return job.bearbeite(nullptr);
}
