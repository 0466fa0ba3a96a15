#include "editors/liedtext_text.h"

#include "model/brueche.h"
#include "model/mvf.h"
#include "model/wortliste.h"
#include "platform/bearbeit.h"
#include "platform/textfeld.h"
#include "tools/werkzeug.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

constexpr int ganzeNote = 384;
constexpr uint8_t positionUnten = 0;
constexpr uint8_t positionOben1 = 2;
constexpr uint8_t ausrichtungRechts = 2;
constexpr const char* silbenUngenau =
    "Ein Eintrag bekäme einen Abstand, der sich nicht genau speichern lässt (größer als 511/384 "
    "und kein Vielfaches von 1/192 oder 1/128).";

bool IstAutoSilbe(const NOTE& note) {
    return note.typ() == TYP_LIEDTEXT && note.textTyp() == TEXT_AUTO;
}

bool IstFixiert(const NOTE& note, TEXTTYP art) {
    return note.typ() == TYP_LIEDTEXT && note.textTyp() == art;
}

int32_t LetztesWort(const NOTE& liedtext) {
    return int32_t{liedtext.erstesWort()} + liedtext.wortAnzahl() - 1;
}

// A reference can only name words up to the largest index its field holds; the count goes on
// past them, but nothing is placed.
bool Platzierbar(const std::vector<std::string>& wortliste, int32_t wort) {
    return wort >= 1 && wort < static_cast<int64_t>(wortliste.size()) &&
           wort <= std::numeric_limits<uint16_t>::max() && !IstPlatzhalterWort(wortliste[wort]);
}

// An automatic syllable with distance 0/1.
NOTE AutoSilbe(int32_t wort, uint8_t position, uint8_t ausrichtung) {
    NOTE silbe = NeuerLiedtext(static_cast<uint16_t>(wort), 1);
    silbe.textTyp(TEXT_AUTO);
    silbe.textPosition(position);
    silbe.textAusrichtung(ausrichtung);
    return silbe;
}

// Removes the automatic syllables; each one's distance passes to the entry behind it, so every
// remaining entry keeps its onset. Time is summed in 1/384: fraction addition would make a
// quarter plus a triplet eighth 7/18 instead of 5/12 and move the entry. Nothing when an entry
// cannot hold its summed time.
std::optional<std::vector<NOTE>> OhneAutoSilben(std::span<const NOTE> noten) {
    std::vector<NOTE> ergebnis;
    ergebnis.reserve(noten.size());
    int64_t offen = 0;
    for (const NOTE& note : noten) {
        if (IstAutoSilbe(note)) {
            offen += note.Abstand384();
            continue;
        }
        NOTE behalten = note;
        if (offen != 0 && !SetzeAbstand384(behalten, note.Abstand384() + offen))
            return std::nullopt;
        offen = 0;
        ergebnis.push_back(behalten);
    }
    return ergebnis;
}

// One word on every N-th tone: a tone is a time point that holds a note (a chord counts once);
// the syllable goes behind the time point's last entry.
class TONVERTEILUNG {
public:
    TONVERTEILUNG(int16_t abstand, const std::vector<std::string>& wortliste)
        : abstand(std::max<int16_t>(abstand, 1)), wortliste(wortliste) {}

    void Vor(const NOTE& note, std::vector<NOTE>& ziel) {
        if (note.Abstand384() > 0) SchliesseZeitpunkt(ziel);
        if (note.IstNote()) tonMarke = true;
        if (IstFixiert(note, TEXT_AUF_NOTE)) {
            blockMarke = true;
            position = note.textPosition();
            ausrichtung = note.textAusrichtung();
            wort = LetztesWort(note);
            zaehler = abstand;
        }
    }

    void Ende(std::vector<NOTE>& ziel) { SchliesseZeitpunkt(ziel); }

private:
    void SchliesseZeitpunkt(std::vector<NOTE>& ziel) {
        if (tonMarke && !blockMarke) {
            if (zaehler == 1) {
                ++wort;
                zaehler = abstand;
                if (Platzierbar(wortliste, wort))
                    ziel.push_back(AutoSilbe(wort, position, ausrichtung));
            } else {
                --zaehler;
            }
        }
        tonMarke = blockMarke = false;
    }

    const int32_t abstand;
    const std::vector<std::string>& wortliste;
    int32_t wort = 0;
    int32_t zaehler = 1;
    uint8_t position = positionUnten;
    uint8_t ausrichtung = ausrichtungRechts;
    bool tonMarke = false;
    bool blockMarke = false;
};

// Beats per whole note under a meter; "C" beats in quarters, alla breve in halves.
int SchlagNenner(const NOTE& takt) {
    if (takt.taktZaehler() == TAKT_C || takt.taktNenner() == TAKT_C) return 4;
    if (takt.taktZaehler() == TAKT_ALLA_BREVE || takt.taktNenner() == TAKT_ALLA_BREVE) return 2;
    return std::max<int>(takt.taktNenner(), 1);
}

// One word on every M-th beat, counted from each start of a measure: a beat is any multiple of
// the beat length, whether a note starts there, is held over it or a rest stands there.
class SCHLAGVERTEILUNG {
public:
    SCHLAGVERTEILUNG(int16_t abstand, const std::vector<std::string>& wortliste)
        : abstand(std::max<int16_t>(abstand, 1)), wortliste(wortliste) {}

    // Places the beats before the entry's onset in front of it; the entry's distance shrinks
    // by what the syllables take, so it keeps its onset exactly. Only the beats that can still
    // get a word are visited, so a note many whole notes long costs no more than its words.
    // False when the entry cannot hold what is left of its distance.
    bool Vor(NOTE& note, std::vector<NOTE>& ziel) {
        const int64_t dauer = note.Abstand384();
        const int64_t schlag = std::max(ganzeNote / nenner, 1);
        const int64_t schritt = schlag * abstand;
        const int64_t ab = std::max(taktZeit, frei + 1);
        int64_t vorige = taktZeit;
        for (int64_t b = (ab + schritt - 1) / schritt * schritt;
             b < taktZeit + dauer && wort + 1 < static_cast<int64_t>(wortliste.size());
             b += schritt) {
            if (!Platzierbar(wortliste, ++wort)) continue;
            // several beats apart (every M-th beat, a "{}" between) the gap can be long
            NOTE silbe = AutoSilbe(wort, position, ausrichtung);
            if (!SetzeAbstand384(silbe, b - vorige)) return false;
            ziel.push_back(silbe);
            vorige = b;
        }
        if (vorige != taktZeit && !SetzeAbstand384(note, taktZeit + dauer - vorige)) return false;
        taktZeit += dauer;
        Merke(note);
        return true;
    }

private:
    void Merke(const NOTE& note) {
        if (note.typ() == TYP_TAKT) {
            nenner = SchlagNenner(note);
            NeuerTakt();
        } else if (note.typ() == TYP_TAKTSTRICH && note.taktstrich() <= 1) {
            NeuerTakt();
        } else if (IstFixiert(note, TEXT_AUF_SCHLAG)) {
            position = note.textPosition();
            ausrichtung = note.textAusrichtung();
            wort = LetztesWort(note);
            // The beat the user's words stand on stays free; the next word goes to a later beat.
            frei = taktZeit;
        }
    }

    void NeuerTakt() {
        taktZeit = 0;
        frei = -1;
    }

    const int32_t abstand;
    const std::vector<std::string>& wortliste;
    int64_t taktZeit = 0;
    int nenner = 1;
    int64_t frei = -1;
    int32_t wort = 0;
    uint8_t position = positionOben1;
    uint8_t ausrichtung = ausrichtungRechts;
};

} // namespace

std::optional<std::vector<NOTE>> VerteileSilben(std::span<const NOTE> noten,
                                                const TEXTAUSGABE& parameter,
                                                const std::vector<std::string>& wortliste) {
    auto quelle = parameter.autoTextLoeschen
                      ? OhneAutoSilben(noten)
                      : std::optional(std::vector<NOTE>(noten.begin(), noten.end()));
    if (!quelle) return std::nullopt;
    if (!parameter.autoTextTon && !parameter.autoTextSchlag) return quelle;

    TONVERTEILUNG ton(parameter.tonAbstand, wortliste);
    SCHLAGVERTEILUNG schlag(parameter.schlagAbstand, wortliste);
    std::vector<NOTE> ziel;
    ziel.reserve(quelle->size() + quelle->size() / 2 + 16);
    for (NOTE note : *quelle) {
        if (parameter.autoTextTon) ton.Vor(note, ziel);
        if (parameter.autoTextSchlag && !schlag.Vor(note, ziel)) return std::nullopt;
        ziel.push_back(note);
    }
    if (parameter.autoTextTon) ton.Ende(ziel);
    return ziel;
}

bool Text(int16_t satz, int16_t stimme, const TEXTAUSGABE& parameter,
          const std::vector<std::string>& wortliste) {
    if (!parameter.ausgabe || !parameter.ausgabe->partitur) return false;
    if (satz < 0 || satz >= maxSaetze || stimme < 0 || stimme >= maxStimmen) return false;
    MVF& partitur = *parameter.ausgabe->partitur;
    auto s = static_cast<uint8_t>(satz);
    auto st = static_cast<uint8_t>(stimme);
    if (!partitur.HoleStimme(s, st)) return false;
    std::span<const NOTE> noten(partitur.HoleNoten(s, st), partitur.HoleNotenAnzahl(s, st));
    auto neu = VerteileSilben(noten, parameter, wortliste);
    if (!neu) return false;
    partitur.MerkeStimme(s, st);
    return partitur.SetzeNoten(s, st, std::move(*neu));
}

namespace {

bool VerteileImJob(Bearbeiten& job) {
    const TEXTAUSGABE& parameter = job.Daten<TEXTAUSGABE>();
    const AUSGABE& ausgabe = *parameter.ausgabe;
    MVF& partitur = *ausgabe.partitur;
    job.SetzeText(feldTitel, HoleTextfeldUtf8(partitur.HoleStueck().titel));
    job.SetzeText(feldKomponist, HoleTextfeldUtf8(partitur.HoleStueck().komponist));
    job.AufFensterThread([&partitur] { partitur.SetzeVeraendert(); });
    for (int16_t satz = HoleErsteSatzNummer(ausgabe); satz >= 0;
         satz = HoleNaechsteSatzNummer(ausgabe, satz)) {
        const auto s = static_cast<uint8_t>(satz);
        job.SetzeText(feldSatz, HoleTextfeldUtf8(partitur.HoleSatz(s)->titel));
        const auto& notentext = *partitur.HoleNotentext(s);
        const auto wortliste = BaueWortliste(notentext ? notentext->c_str() : nullptr);
        const int stimmenAnzahl = partitur.HoleStimmenAnzahl(s);
        for (int16_t stimme = HoleErsteStimmenNummer(ausgabe, satz); stimme >= 0;
             stimme = HoleNaechsteStimmenNummer(ausgabe, satz, stimme)) {
            if (job.Abgebrochen()) return false;
            const auto st = static_cast<uint8_t>(stimme);
            // Worked out here, handed over where the windows live, so an open editor never
            // sees a voice half replaced.
            auto neu = VerteileSilben({partitur.HoleNoten(s, st), partitur.HoleNotenAnzahl(s, st)},
                                      parameter, wortliste);
            if (neu)
                job.AufFensterThread([&] {
                    partitur.MerkeStimme(s, st);
                    partitur.SetzeNoten(s, st, std::move(*neu));
                });
            else
                job.AufFensterThread([&] { MeldeUnveraendert(ausgabe, s, st, silbenUngenau); });
            job.MeldeFortschritt(stimme * 100 / stimmenAnzahl);
        }
    }
    job.MeldeFortschritt(100);
    return true;
}

} // namespace

bool TextThread(Bearbeiten& job) {
    MVF& partitur = *job.Daten<TEXTAUSGABE>().ausgabe->partitur;
    const bool fertig = VerteileImJob(job);
    // The voices given syllables so far, also by a cancelled run, are taken back as one step.
    job.AufFensterThread([&partitur] { partitur.SetzeVeraendert(); });
    return fertig;
}
