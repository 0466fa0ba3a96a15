#include "midi/quantisierung.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

// The note values the import may write, longest first: length n/d quarters, written as 1/d
// with n = 4 plain, 6 dotted, 7 double-dotted; allowed by bit `bit` of one option byte.
enum ERLAUBT : uint8_t { Noten, Triolen, Punktierte, DoppeltPunktierte };
struct NOTENWERT {
    uint8_t n, d;
    ERLAUBT byte;
    uint8_t bit;
};
constexpr NOTENWERT notenwerte[] = {
    {4, 1, Noten, 0},
    {7, 2, DoppeltPunktierte, 1},
    {6, 2, Punktierte, 1},
    {4, 2, Noten, 1},
    {7, 4, DoppeltPunktierte, 2},
    {6, 4, Punktierte, 2},
    {4, 3, Triolen, 1},
    {4, 4, Noten, 2},
    {7, 8, DoppeltPunktierte, 3},
    {6, 8, Punktierte, 3},
    {4, 6, Triolen, 2},
    {4, 8, Noten, 3},
    {7, 16, DoppeltPunktierte, 4},
    {6, 16, Punktierte, 4},
    {4, 12, Triolen, 3},
    {4, 16, Noten, 4},
    {7, 32, DoppeltPunktierte, 5},
    {6, 32, Punktierte, 5},
    {4, 24, Triolen, 4},
    {4, 32, Noten, 5},
    {7, 64, DoppeltPunktierte, 6},
    {6, 64, Punktierte, 6},
    {4, 48, Triolen, 5},
    {4, 64, Noten, 6},
    {4, 96, Triolen, 6},
};
constexpr int wertAnzahl = std::size(notenwerte);

bool Erlaubt(const MIDIIMPORT& o, const NOTENWERT& w) {
    if (w.byte == Noten && w.bit == 0) return true; // the whole note is always there
    const uint8_t bytes[] = {o.erlaubteNoten, o.erlaubteTriolen, o.erlaubtePunktierte,
                             o.erlaubteDoppeltPunktierte};
    return bytes[w.byte] >> w.bit & 1;
}

int64_t Ticks(const QUANTISIERUNG& q, const NOTENWERT& w) {
    return int64_t{q.q} * w.n / w.d;
}

bool Anhaengen(KANALSTIMME& stimme, QUANTISIERUNG& q, const NOTE& eintrag) {
    if (q.eintragsBudget == 0) {
        q.erschoepft = true;
        return false;
    }
    --q.eintragsBudget;
    stimme.noten.push_back(eintrag);
    return true;
}

// The sounding key held longest at t (lowest key on a tie); -1 when none.
int LaengsteNote(const KANALSTIMME& stimme, int64_t t) {
    int beste = -1;
    for (int taste = 0; taste < 128; ++taste) {
        const KLINGENDE_NOTE& k = stimme.klingend[taste];
        if (k.index && (beste < 0 || t - k.start > t - stimme.klingend[beste].start)) beste = taste;
    }
    return beste;
}

void KuerzeUeberlangeNoten(KANALSTIMME& stimme, QUANTISIERUNG& q, int64_t t) {
    if (t - stimme.fruehesterStart <= 4 * int64_t{q.q}) return;
    stimme.fruehesterStart = INT64_MAX;
    for (int taste; (taste = LaengsteNote(stimme, t)) >= 0 && !q.erschoepft;) {
        KLINGENDE_NOTE& k = stimme.klingend[taste];
        if (t - k.start <= 4 * int64_t{q.q}) {
            stimme.fruehesterStart = k.start;
            return;
        }
        stimme.noten[k.index].laenge(1);
        stimme.noten[k.index].bindung(0); // goes on in the next piece
        uint8_t staerke = k.staerke;
        k.index = 0;
        OeffneNote(stimme, q, taste, staerke, t);
    }
}

void Rastere(int64_t& zaehler, int64_t& nenner, int64_t ziel) {
    zaehler = zaehler * ziel / nenner;
    nenner = ziel;
}

void BegrenzeAufRaster(int64_t& zaehler, int64_t& nenner, const MIDIIMPORT& o) {
    const int64_t p = o.positionsNenner, t = o.triolenNenner;
    if (nenner % 3 != 0) { // binary grid
        if (nenner > p) Rastere(zaehler, nenner, p < t ? t : p);
    } else if (nenner > t) {
        Rastere(zaehler, nenner, t <= p ? p : t);
    }
}

void FuelleLuecke(KANALSTIMME& stimme, QUANTISIERUNG& q, int64_t& zaehler, int64_t nenner) {
    while (zaehler > 255 && !q.erschoepft) {
        int64_t ganze = std::min<int64_t>(zaehler / nenner, 255);
        NOTE pause = NeuePause(1);
        pause.abstandZaehler(static_cast<uint16_t>(ganze));
        pause.abstandNenner(1);
        if (!Anhaengen(stimme, q, pause)) break;
        stimme.zeit += ganze * 4 * q.q;
        zaehler -= ganze * nenner;
    }
    // Only a voice that could not be filled any more can still be too far: it stays at 255.
    zaehler = std::min<int64_t>(zaehler, 255);
}

// The dynamics mark for a velocity: the softest level that reaches it.
uint8_t Marke(const DYNAMIK& d, uint8_t staerke) {
    const uint8_t stufen[] = {d.ppp, d.pp, d.p, d.mp, d.mf, d.f, d.ff, d.fff};
    const uint8_t marken[] = {0, 1, 2, 3, 7, 8, 9, 10};
    for (int i = 0; i < 8; ++i)
        if (stufen[i] >= staerke) return marken[i];
    return marken[7];
}

struct SCHREIBWEISE {
    uint8_t typ;
    int8_t versetzung;
};
constexpr SCHREIBWEISE kreuze[12] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {3, 0},
                                     {3, 1}, {4, 0}, {4, 1}, {5, 0}, {5, 1}, {6, 0}};
constexpr SCHREIBWEISE bes[12] = {{0, 0},  {1, -1}, {1, 0},  {2, -1}, {2, 0},  {3, 0},
                                  {4, -1}, {4, 0},  {5, -1}, {5, 0},  {6, -1}, {6, 0}};
constexpr int halbtoene[7] = {0, 2, 4, 5, 7, 9, 11};

// The letter of each semitone above the tonic, as steps above the tonic's letter, the way
// musicians spell the chromatic scale of a key: in major #1 b3 #4 #5 b7; in minor b2, the major
// third, #4 and the raised sixth and seventh that lead up to the tonic.
constexpr int8_t stufenDur[12] = {0, 0, 1, 2, 2, 3, 3, 4, 4, 5, 6, 6};
constexpr int8_t stufenMoll[12] = {0, 1, 1, 2, 2, 3, 3, 4, 5, 5, 6, 6};
constexpr bool leiterDur[12] = {1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1};
constexpr bool leiterMoll[12] = {1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1, 0};

struct TONART {
    int grundton;  // pitch class of the tonic
    int buchstabe; // its letter, 0 = c … 6 = h
    bool moll;
};

TONART TonartAus(const NOTE& vorzeichen) {
    const int k = vorzeichen.vorzeichen();
    const bool moll = vorzeichen.modus() == 1;
    const int grundton = ((7 * k) % 12 + 12 + (moll ? 9 : 0)) % 12;
    const int buchstabe = ((4 * k) % 7 + 7 + (moll ? 5 : 0)) % 7;
    return {grundton, buchstabe, moll};
}

SCHREIBWEISE InTonart(int klasse, const TONART& t) {
    const int stufe = (klasse - t.grundton + 12) % 12;
    const int typ = (t.buchstabe + (t.moll ? stufenMoll : stufenDur)[stufe]) % 7;
    int versetzung = (klasse - halbtoene[typ] + 12) % 12;
    if (versetzung > 6) versetzung -= 12;
    return {static_cast<uint8_t>(typ), static_cast<int8_t>(versetzung)};
}

// A note outside the scale that steps a semitone up to the next note is raised, one that steps
// a semitone down is lowered: the leading tone and the chromatic neighbour read so.
SCHREIBWEISE Schreibweise(int taste, int naechste, const TONART& t) {
    const int klasse = taste % 12;
    const int stufe = (klasse - t.grundton + 12) % 12;
    if (!(t.moll ? leiterMoll : leiterDur)[stufe]) {
        if (naechste == taste + 1) return kreuze[klasse];
        if (naechste == taste - 1) return bes[klasse];
    }
    return InTonart(klasse, t);
}

void Buchstabiere(NOTE& note, int naechste, const TONART& tonart) {
    const std::optional<int> taste = note.MidiTaste();
    if (!taste) return;
    const SCHREIBWEISE s = Schreibweise(*taste, naechste, tonart);
    const int oktave = (*taste - halbtoene[s.typ] - s.versetzung) / 12 + 2;
    if (oktave < 0 || oktave > 15) return;
    note.typ(s.typ);
    note.versetzung(s.versetzung);
    note.oktave(static_cast<uint8_t>(oktave));
}

} // namespace

int64_t AufsRaster(const QUANTISIERUNG& q, int64_t ticks) {
    const int64_t ganze = 4 * int64_t{q.q};
    const int64_t p = q.optionen.positionsNenner, t = q.optionen.triolenNenner;
    // the nearest point n/g of a grid of 1/g, and how far it lies, in ticks times g
    const auto punkt = [&](int64_t g) { return (2 * ticks * g + ganze) / (2 * ganze); };
    const auto abstand = [&](int64_t g, int64_t n) { return std::abs(ticks * g - n * ganze); };
    int64_t g = p, n = punkt(p);
    if (t > 0) {
        const int64_t n3 = punkt(t);
        if (2 * abstand(t, n3) * p < abstand(p, n) * t) g = t, n = n3;
    }
    // rounded up, so that the distances read from it reach the grid point and stop there
    return (n * ganze + g - 1) / g;
}

int64_t AnschlagAufsRaster(KANALSTIMME& stimme, QUANTISIERUNG& q, int64_t ticks) {
    if (stimme.letzterAnschlag < 0 || 10 * (ticks - stimme.letzterAnschlag) > q.q)
        stimme.letzterAnschlagRaster = AufsRaster(q, ticks);
    stimme.letzterAnschlag = ticks;
    ++q.anschlaege;
    if (stimme.letzterAnschlagRaster != ticks) ++q.nebenRaster;
    return stimme.letzterAnschlagRaster;
}

std::pair<uint16_t, uint16_t> Platziere(KANALSTIMME& stimme, QUANTISIERUNG& q, int64_t t) {
    KuerzeUeberlangeNoten(stimme, q, t);
    // A voice can run ahead of t by the rounding of earlier distances; it never goes back.
    int64_t u = std::max<int64_t>(0, (q.q - 1 + (t - stimme.zeit) * 96) / q.q);
    int64_t zaehler = u % 3 == 0 ? u / 3 : u / 2;
    int64_t nenner = u % 3 == 0 ? 128 : 192;
    while (zaehler % 2 == 0 && nenner % 2 == 0) zaehler /= 2, nenner /= 2;
    BegrenzeAufRaster(zaehler, nenner, q.optionen);
    FuelleLuecke(stimme, q, zaehler, nenner);
    return {static_cast<uint16_t>(zaehler), static_cast<uint16_t>(nenner)};
}

void HaengeEintragAn(KANALSTIMME& stimme, QUANTISIERUNG& q, int64_t t, NOTE eintrag) {
    auto [zaehler, nenner] = Platziere(stimme, q, t);
    eintrag.abstandZaehler(zaehler);
    eintrag.abstandNenner(nenner);
    if (Anhaengen(stimme, q, eintrag)) stimme.zeit += int64_t{zaehler} * 4 * q.q / nenner;
}

// A player hears a change of loudness only when it lasts: a level is marked when it has held
// for this many notes, at the first of them; single accents and jitter leave no mark.
constexpr uint32_t gehalteneNoten = 3;

void SetzeDynamik(KANALSTIMME& stimme, uint32_t index, uint8_t staerke) {
    const uint8_t marke = Marke(stimme.dynamik, staerke);
    if (stimme.marke == DYNAMIK_KEINE) {
        stimme.noten[index].dynamik(stimme.marke = marke);
        return;
    }
    if (marke == stimme.marke) {
        stimme.neueMarkeNoten = 0;
        return;
    }
    if (stimme.neueMarkeNoten == 0 || marke != stimme.neueMarke) {
        stimme.neueMarke = marke;
        stimme.neueMarkeIndex = index;
        stimme.neueMarkeNoten = 0;
    }
    if (++stimme.neueMarkeNoten < gehalteneNoten) return;
    stimme.noten[stimme.neueMarkeIndex].dynamik(stimme.marke = marke);
    stimme.neueMarkeNoten = 0;
}

void OeffneNote(KANALSTIMME& stimme, QUANTISIERUNG& q, int taste, uint8_t staerke, int64_t t) {
    const SCHREIBWEISE s = kreuze[taste % 12];
    NOTE note = NeueNote(s.typ, 0, static_cast<uint8_t>(taste / 12 + 2), s.versetzung);
    const std::size_t vorher = stimme.noten.size();
    HaengeEintragAn(stimme, q, t, note);
    if (stimme.noten.size() == vorher) return;
    const auto index = static_cast<uint32_t>(stimme.noten.size() - 1);
    if (q.optionen.dynamikAusDatei) SetzeDynamik(stimme, index, staerke);
    stimme.klingend[taste] = {index, t, staerke};
    stimme.fruehesterStart = std::min(stimme.fruehesterStart, t);
}

void SchliesseNote(KANALSTIMME& stimme, QUANTISIERUNG& q, int taste, int64_t t) {
    // A note longer than every allowed value is closed piece by piece in this loop.
    while (stimme.klingend[taste].index) {
        KLINGENDE_NOTE k = stimme.klingend[taste];
        int a = 0;
        while (!Erlaubt(q.optionen, notenwerte[a])) ++a;
        int gewaehlt = a;
        for (int i = a + 1; i < wertAnzahl && Ticks(q, notenwerte[i]) >= t - k.start; ++i)
            if (Erlaubt(q.optionen, notenwerte[i])) gewaehlt = i;
        const NOTENWERT& w = notenwerte[gewaehlt];
        NOTE& note = stimme.noten[k.index];
        note.laenge(w.d);
        note.punktierung(w.n == 4 ? 0 : w.n == 6 ? 1 : 2);
        stimme.klingend[taste].index = 0;
        const int64_t e = k.start + Ticks(q, w);
        if (e >= t || stimme.zeit > e || q.erschoepft) return;
        note.bindung(0); // goes on in the next piece
        OeffneNote(stimme, q, taste, k.staerke, e);
    }
}

std::vector<NOTENWERT384> ErlaubteWerte(const MIDIIMPORT& optionen) {
    std::vector<NOTENWERT384> werte;
    for (const NOTENWERT& w : notenwerte)
        if (Erlaubt(optionen, w) && 96 * w.n % w.d == 0)
            werte.push_back({96 * w.n / w.d, w.d,
                             static_cast<uint8_t>(w.n == 4   ? 0
                                                  : w.n == 6 ? 1
                                                             : 2)});
    return werte;
}

void BuchstabiereStimme(std::vector<NOTE>& noten) {
    // the key of the next note of another pitch, -1 at the end
    std::vector<int> naechste(noten.size(), -1);
    int folgende = -1, diese = -1;
    for (std::size_t i = noten.size(); i-- > 0;) {
        const std::optional<int> taste = noten[i].MidiTaste();
        if (!taste) continue;
        if (*taste != diese) folgende = diese, diese = *taste;
        naechste[i] = folgende;
    }
    TONART tonart{0, 0, false};
    for (std::size_t i = 0; i < noten.size(); ++i) {
        if (noten[i].typ() == TYP_VORZEICHEN)
            tonart = TonartAus(noten[i]);
        else if (noten[i].IstNote())
            Buchstabiere(noten[i], naechste[i], tonart);
    }
}
