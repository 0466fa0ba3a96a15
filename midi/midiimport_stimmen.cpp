/*
 * Turns quantised notes of channels into written voices, reckoning bars from the meters of a
 * SATZRAHMEN at 384 units per whole note. LiesAkkorde rejoins continued pieces per channel and
 * groups notes of equal start and length into chords; TrenneStimmen deals chords out to a bounded
 * number of voices; SchreibeStimme closes small gaps, fills the rest with rests, cuts chords at
 * bar lines into tied values and interleaves the SATZRAHMEN's changes. A budget passed by
 * reference is spent one entry at a time across every voice written with it. Schlagzeugstimme
 * gives percussion one voice, and TaktBreiten measures the bars of finished voices.
 */
#include "midi/midiimport_stimmen.h"

#include "midi/quantisierung.h"
#include "tools/takt.h"
#include "tools/zeitwert.h"
#include "typeset/erzeugen_spalte.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// A whole note is 384 here, so a quarter is 96 and an eighth 48.
constexpr int64_t ganzeNote = 384;
// A silent bar up to this long gets one whole rest; a longer one is no bar anyone plays.
constexpr int64_t laengsteGanztaktpause = 2 * ganzeNote;

// One stretch of equal meter from anfang on, with every length in 384ths.
struct TAKTABSCHNITT {
    int64_t anfang;
    int64_t laenge;
    int64_t schlag;       // the beat: 1/nenner, in 6/8, 9/8, 12/16 … a dotted one
    int64_t mitte;        // the middle of an even bar, else 0
    bool zusammengesetzt; // beats of three
};

// C and alla breve count as 4/4. A meter with a zero or a denominator that does not divide 384
// only moves the start, and the previous stretch's bars go on. Worked values: 4/4 gives schlag 96,
// laenge 384, mitte 192; 3/4 gives schlag 96, laenge 288 and mitte 0, since 288 is no multiple of
// 192; 6/8 gives schlag 144, laenge 288, mitte 144.
TAKTABSCHNITT Abschnitt(int64_t anfang, const NOTE& takt, const TAKTABSCHNITT& bisher) {
    const bool c = takt.IstTaktCOderAllaBreve();
    const int64_t zaehler = c ? 4 : takt.taktZaehler(), nenner = c ? 4 : takt.taktNenner();
    if (zaehler == 0 || nenner == 0 || ganzeNote % nenner) {
        TAKTABSCHNITT gleich = bisher;
        gleich.anfang = anfang;
        return gleich;
    }
    // 6/8, 9/8 and 12/16 are compound; 3/8 and 6/4 are not.
    const bool zusammengesetzt = nenner >= 8 && zaehler > 3 && zaehler % 3 == 0;
    const int64_t schlag = ganzeNote / nenner * (zusammengesetzt ? 3 : 1);
    const int64_t laenge = zaehler * ganzeNote / nenner;
    // Even means a whole number of beat pairs: 9/8 is 432 long, 432 % 288 = 144, so it has no
    // middle.
    const bool gerade = laenge % (2 * schlag) == 0;
    return {anfang, laenge, schlag, gerade ? laenge / 2 : 0, zusammengesetzt};
}

std::vector<TAKTABSCHNITT> Abschnitte(const SATZRAHMEN& inhalt) {
    // Without a meter in anfang[3] the score starts in 4/4 at 0.
    std::vector<TAKTABSCHNITT> abschnitte{{0, ganzeNote, ganzeNote / 4, ganzeNote / 2, false}};
    if (inhalt.anfang.size() > 3 && inhalt.anfang[3].typ() == TYP_TAKT)
        abschnitte[0] = Abschnitt(0, inhalt.anfang[3], abschnitte[0]);
    for (const auto& [zeit, eintrag] : inhalt.wechsel) {
        if (eintrag.typ() != TYP_TAKT) continue;
        const TAKTABSCHNITT neu = Abschnitt(zeit, eintrag, abschnitte.back());
        // A change at the start of the last stretch replaces it, so starts stay distinct; the
        // upper_bound in AbschnittBei relies on them ascending, as they do when wechsel comes in
        // time order.
        if (abschnitte.back().anfang == zeit)
            abschnitte.back() = neu;
        else
            abschnitte.push_back(neu);
    }
    return abschnitte;
}

const TAKTABSCHNITT& AbschnittBei(const std::vector<TAKTABSCHNITT>& abschnitte, int64_t t,
                                  const TAKTABSCHNITT** naechster) {
    // Finds the first stretch starting after t; the one before it holds t, which needs t >= 0
    // since the first stretch starts at 0.
    auto it = std::upper_bound(abschnitte.begin(), abschnitte.end(), t,
                               [](int64_t z, const TAKTABSCHNITT& a) { return z < a.anfang; });
    *naechster = it == abschnitte.end() ? nullptr : &*it;
    return *std::prev(it);
}

// The bar around t: where it began and where it ends (the next meter may cut it short).
struct TAKT {
    int64_t anfang, ende;
    const TAKTABSCHNITT* abschnitt;
};

TAKT TaktBei(const std::vector<TAKTABSCHNITT>& abschnitte, int64_t t) {
    const TAKTABSCHNITT* naechster = nullptr;
    const TAKTABSCHNITT& a = AbschnittBei(abschnitte, t, &naechster);
    // Bars are counted from the stretch's start: in 4/4 from 0, t = 500 gives anfang 384 and ende
    // 768.
    const int64_t anfang = a.anfang + (t - a.anfang) / a.laenge * a.laenge;
    int64_t ende = anfang + a.laenge;
    // A meter change inside the bar cuts it: with the next stretch at 600, the bar above ends at
    // 600.
    if (naechster && naechster->anfang < ende) ende = naechster->anfang;
    return {anfang, ende, &a};
}

// Builds one voice as (time, entry) pairs in folge; callers hand in chords and gaps in time order,
// and Setze spends one unit of the shared budget per entry.
class STIMMSCHREIBER {
public:
    STIMMSCHREIBER(const SATZRAHMEN& inhalt, const MIDIIMPORT& optionen, uint64_t& budget)
        : abschnitte(Abschnitte(inhalt)), werte(ErlaubteWerte(optionen)), budget(budget) {}

    void Akkord(const AKKORD& akkord);
    void Pausen(int64_t von, int64_t bis);
    bool Erschoepft() const { return erschoepft; }
    std::vector<std::pair<int64_t, NOTE>> folge;

private:
    void Setze(int64_t zeit, const NOTE& eintrag);

    std::vector<std::pair<int64_t, NOTENWERT384>> Zerlege(int64_t von, int64_t bis,
                                                          bool pause) const;

    std::vector<TAKTABSCHNITT> abschnitte;
    std::vector<NOTENWERT384> werte;
    // Shared with the caller and with every writer given the same counter, so the cap covers all
    // of them together.
    uint64_t& budget;
    bool erschoepft = false;
};

void STIMMSCHREIBER::Setze(int64_t zeit, const NOTE& eintrag) {
    // Once the budget is zero nothing more is added and erschoepft stays true; Pausen stops on it,
    // while Akkord goes on calling and each call is dropped.
    if (budget == 0) {
        erschoepft = true;
        return;
    }
    --budget;
    folge.push_back({zeit, eintrag});
}

// The values that fill [von, bis) inside one bar as a player counts them: a note that one
// value holds is that value wherever it starts; otherwise each piece is the longest value that
// starts on a multiple of itself or of the beat, and does not hide the middle of an even bar (a
// rest is plain, dotted only as the beat of a compound meter); else the longest value that fits.
std::vector<std::pair<int64_t, NOTENWERT384>> STIMMSCHREIBER::Zerlege(int64_t von, int64_t bis,
                                                                      bool pause) const {
    // The caller keeps von and bis inside one bar, so the bar found at von serves every piece.
    const TAKT takt = TaktBei(abschnitte, von);
    const TAKTABSCHNITT& a = *takt.abschnitt;
    // A note that one value holds exactly, such as a dotted quarter of 144, stays one note even
    // off the beat; rests never take this path.
    if (!pause)
        for (const NOTENWERT384& w : werte)
            if (w.dauer == bis - von) return {{von, w}};
    std::vector<std::pair<int64_t, NOTENWERT384>> teile;
    for (int64_t p = von; p < bis;) {
        const int64_t imTakt = p - takt.anfang;
        const NOTENWERT384* gewaehlt = nullptr;
        for (const NOTENWERT384& w : werte) {
            // Values whose laenge is a multiple of 3 are never chosen by this loop, for notes or
            // rests.
            const bool triole = w.laenge % 3 == 0;
            const bool erlaubt =
                pause ? !triole && (w.punkte == 0 ||
                                    (a.zusammengesetzt && w.punkte == 1 && w.dauer == a.schlag))
                      : !triole;
            const bool mitteVerdeckt = a.mitte && imTakt < a.mitte && imTakt + w.dauer > a.mitte;
            // The start inside the bar must be a multiple of the smaller of value and beat. In 4/4
            // at imTakt 48 a quarter fails (48 % 96) and an eighth passes; at imTakt 96 a half
            // would cross the middle at 192 and is refused.
            if (erlaubt && imTakt % std::min<int64_t>(w.dauer, a.schlag) == 0 && !mitteVerdeckt &&
                p + w.dauer <= bis) {
                gewaehlt = &w;
                break;
            }
        }
        // The fallback drops the alignment, middle and triplet rules and takes the first value in
        // werte that still fits.
        for (auto w = werte.begin(); !gewaehlt && w != werte.end(); ++w)
            if (p + w->dauer <= bis) gewaehlt = &*w;
        // When no value fits the remainder, it is left unwritten and the pieces cover less than
        // [von, bis).
        if (!gewaehlt) break;
        teile.push_back({p, *gewaehlt});
        p += gewaehlt->dauer;
    }
    return teile;
}

void STIMMSCHREIBER::Akkord(const AKKORD& akkord) {
    std::vector<std::pair<int64_t, NOTENWERT384>> teile;
    // Cut at each bar line first, then each bar's part into values: in 4/4 a chord at 288 lasting
    // 192 becomes 288 to 384 and 384 to 480, two quarters.
    for (int64_t t = akkord.zeit, ende = akkord.zeit + akkord.dauer; t < ende;) {
        const int64_t bis = std::min(TaktBei(abschnitte, t).ende, ende);
        for (const auto& teil : Zerlege(t, bis, false)) teile.push_back(teil);
        t = bis;
    }
    for (std::size_t i = 0; i < teile.size(); ++i) {
        const auto& [zeit, wert] = teile[i];
        // A single piece is untied; with several, the first gets 0, which VerbindeFortsetzungen
        // reads as going on, the last gets 2 and those between none.
        const uint8_t bindung = teile.size() == 1       ? BINDUNG_KEINE
                                : i == 0                ? 0
                                : i + 1 == teile.size() ? 2
                                                        : BINDUNG_KEINE;
        for (NOTE note : akkord.noten) {
            note.laenge(wert.laenge);
            note.punktierung(wert.punkte);
            note.bindung(bindung);
            // Only the first piece keeps the chord's dynamic mark.
            if (i > 0) note.dynamik(DYNAMIK_KEINE);
            Setze(zeit, note);
        }
    }
}

void STIMMSCHREIBER::Pausen(int64_t von, int64_t bis) {
    while (von < bis && !erschoepft) {
        const TAKT takt = TaktBei(abschnitte, von);
        const int64_t ende = std::min(takt.ende, bis);
        // Only a bar filled from its start to its full length counts; a bar cut short by a meter
        // change, or a gap ending inside a bar, is split into values.
        const bool ganzerTakt = von == takt.anfang && ende == takt.anfang + takt.abschnitt->laenge;
        if (ganzerTakt && takt.abschnitt->laenge <= laengsteGanztaktpause) {
            NOTE pause = NeuePause(1);
            pause.dynamik(DYNAMIK_KEINE);
            pause.bindung(BINDUNG_KEINE);
            Setze(von, pause);
        } else {
            // Rests follow the rest rules of Zerlege, so in 6/8 a silent beat can be one dotted
            // quarter.
            for (const auto& [p, w] : Zerlege(von, ende, true)) {
                NOTE pause = NeuePause(w.laenge);
                pause.punktierung(w.punkte);
                pause.dynamik(DYNAMIK_KEINE);
                pause.bindung(BINDUNG_KEINE);
                Setze(p, pause);
            }
        }
        // Each round ends at the bar line or at bis, so the loop walks bar by bar.
        von = ende;
    }
}

// The quantiser writes one key always the same way, so letter, accidental and octave compare.
bool GleicheTaste(const NOTE& a, const NOTE& b) {
    return a.typ() == b.typ() && a.versetzung() == b.versetzung() && a.oktave() == b.oktave();
}

struct EINZELNOTE {
    int64_t zeit, dauer;
    NOTE note;
};

// The quantiser writes a note longer than its values as pieces, each but the last marked as
// going on; here they become one note again, to be cut at the bar lines instead.
std::vector<EINZELNOTE> VerbindeFortsetzungen(std::vector<EINZELNOTE> noten) {
    // Per MIDI key, the index in verbunden of a note still going on, or -1; a note without a key
    // counts as key 0.
    std::array<int64_t, 128> offen;
    offen.fill(-1);
    std::vector<EINZELNOTE> verbunden;
    verbunden.reserve(noten.size());
    for (EINZELNOTE& n : noten) {
        const int taste = n.note.MidiTaste().value_or(0) & 127;
        const bool weiter = n.note.bindung() == 0;
        n.note.bindung(BINDUNG_KEINE);
        // A piece of a key already open lengthens that note instead of being added; max keeps the
        // later end: a note at 0 of 384 going on and a piece at 384 of 96 give 480.
        if (offen[taste] >= 0) {
            EINZELNOTE& vorige = verbunden[static_cast<std::size_t>(offen[taste])];
            vorige.dauer = std::max(vorige.dauer, n.zeit + n.dauer - vorige.zeit);
            // The open note closes with the first piece not marked as going on.
            if (!weiter) offen[taste] = -1;
            continue;
        }
        verbunden.push_back(n);
        if (weiter) offen[taste] = static_cast<int64_t>(verbunden.size() - 1);
    }
    return verbunden;
}

std::vector<AKKORD> Akkorde(std::vector<EINZELNOTE> noten) {
    // By start, longer first at equal start; stable, so notes of equal start and length keep
    // channel order.
    std::stable_sort(noten.begin(), noten.end(), [](const EINZELNOTE& a, const EINZELNOTE& b) {
        return a.zeit != b.zeit ? a.zeit < b.zeit : a.dauer > b.dauer;
    });
    // Channels put together each bring their own marks; a mark of the level in force goes.
    uint8_t marke = DYNAMIK_KEINE;
    // marke is the last mark kept, in time order across all channels; a note repeating it loses
    // its mark.
    for (EINZELNOTE& n : noten) {
        if (n.note.dynamik() == DYNAMIK_KEINE) continue;
        if (n.note.dynamik() == marke)
            n.note.dynamik(DYNAMIK_KEINE);
        else
            marke = n.note.dynamik();
    }
    std::vector<AKKORD> akkorde;
    akkorde.reserve(noten.size());
    for (const EINZELNOTE& n : noten) {
        // A chord is a run of notes with the same start and length; a key already in it is not
        // added twice.
        if (akkorde.empty() || akkorde.back().zeit != n.zeit || akkorde.back().dauer != n.dauer)
            akkorde.push_back({n.zeit, n.dauer, {}});
        std::vector<NOTE>& im = akkorde.back().noten;
        if (std::none_of(im.begin(), im.end(),
                         [&](const NOTE& m) { return GleicheTaste(m, n.note); }))
            im.push_back(n.note);
    }
    return akkorde;
}

// A voice being built: its chords, the end of its last one, and the key total and note count that
// TrenneStimmen sorts voices by.
struct ZUG {
    std::vector<AKKORD> akkorde;
    int64_t ende = 0;
    int64_t tastenSumme = 0;
    int64_t tastenAnzahl = 0;

    void Nimm(const AKKORD& a) {
        akkorde.push_back(a);
        ende = a.zeit + a.dauer;
        // Each chord adds its average key once per note, so a three-note chord weighs three times
        // a single note.
        tastenSumme += int64_t{a.MittlereTaste()} * static_cast<int64_t>(a.noten.size());
        tastenAnzahl += static_cast<int64_t>(a.noten.size());
    }
    void Kuerze(int64_t bis) {
        // Shortens the last chord to end at bis, so a voice's chords never overlap.
        akkorde.back().dauer = bis - akkorde.back().zeit;
        ende = bis;
    }
    // Every voice TrenneStimmen makes holds a chord from the start, so 60 stands only for an empty
    // one.
    int Taste() const { return akkorde.empty() ? 60 : akkorde.back().MittlereTaste(); }
};

// A free voice nearest in pitch, else one whose last chord only overlaps the new one legato (by
// at most half its own length); -1 when there is none.
int PassenderZug(const std::vector<ZUG>& zuege, const AKKORD& a) {
    int beste = -1, besteEntfernung = 0;
    const int taste = a.MittlereTaste();
    for (std::size_t i = 0; i < zuege.size(); ++i) {
        const int entfernung = std::abs(zuege[i].Taste() - taste);
        // Free means its last chord has ended by the new one's start; on equal distance the
        // earlier voice stays chosen.
        if (zuege[i].ende <= a.zeit && (beste < 0 || entfernung < besteEntfernung))
            beste = static_cast<int>(i), besteEntfernung = entfernung;
    }
    if (beste >= 0) return beste;
    for (std::size_t i = 0; i < zuege.size(); ++i) {
        const AKKORD& letzter = zuege[i].akkorde.back();
        // Example: a last chord at 0 lasting 96 and a new chord at 60 overlap by 36, 72 <= 96, so
        // it is taken; at 40 the overlap is 56, 112 > 96, so it is not. A last chord starting
        // together with the new one never qualifies.
        if (letzter.zeit < a.zeit && 2 * (zuege[i].ende - a.zeit) <= letzter.dauer) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

int AKKORD::MittlereTaste() const {
    // A negative cache means not yet computed; a note without a key counts as 60 and the average
    // is rounded down: 60 and 65 give 62.
    if (mittlereTaste < 0) {
        int summe = 0;
        for (const NOTE& n : noten) summe += n.MidiTaste().value_or(60);
        mittlereTaste = noten.empty() ? 60 : summe / static_cast<int>(noten.size());
    }
    return mittlereTaste;
}

// The latest end of any chord, 0 for none.
int64_t Ende(const std::vector<AKKORD>& akkorde) {
    int64_t ende = 0;
    for (const AKKORD& a : akkorde) ende = std::max(ende, a.zeit + a.dauer);
    return ende;
}

std::vector<AKKORD> LiesAkkorde(const std::vector<std::vector<NOTE>>& kanaele) {
    std::vector<EINZELNOTE> alle;
    for (const std::vector<NOTE>& noten : kanaele) {
        std::vector<EINZELNOTE> einzeln;
        einzeln.reserve(noten.size());
        int64_t zeit = 0;
        for (const NOTE& eintrag : noten) {
            // Distances of every entry count, notes or not, so zeit is each note's absolute start.
            zeit += eintrag.Abstand384();
            if (eintrag.IstNote()) einzeln.push_back({zeit, eintrag.Dauer384(), eintrag});
        }
        // Continuations are joined within one channel before the channels are merged.
        std::vector<EINZELNOTE> verbunden = VerbindeFortsetzungen(std::move(einzeln));
        alle.insert(alle.end(), verbunden.begin(), verbunden.end());
    }
    return Akkorde(std::move(alle));
}

int64_t TaktEnde(const SATZRAHMEN& inhalt, int64_t t) {
    // The end of the bar holding the tick before t, so a t on a bar line returns t itself: in 4/4,
    // 384 gives 384 and 385 gives 768.
    if (t <= 0) return 0;
    return TaktBei(Abschnitte(inhalt), t - 1).ende;
}

std::vector<std::vector<AKKORD>> TrenneStimmen(const std::vector<AKKORD>& akkorde,
                                               std::size_t hoechstens) {
    std::vector<ZUG> zuege;
    for (const AKKORD& a : akkorde) {
        // Chords come sorted by start, as LiesAkkorde gives them; a chosen voice that still sounds
        // is cut to the new start.
        if (int i = PassenderZug(zuege, a); i >= 0) {
            ZUG& zug = zuege[std::size_t(i)];
            if (zug.ende > a.zeit) zug.Kuerze(a.zeit);
            zug.Nimm(a);
        } else if (zuege.size() < std::max<std::size_t>(hoechstens, 1)) {
            zuege.emplace_back().Nimm(a);
        } else {
            // With every voice taken, the voice ending first receives the chord: if its last chord
            // starts together, the notes join it and its cached average is cleared; otherwise that
            // chord is cut at the new start.
            ZUG& zug =
                *std::min_element(zuege.begin(), zuege.end(),
                                  [](const ZUG& x, const ZUG& y) { return x.ende < y.ende; });
            AKKORD& letzter = zug.akkorde.back();
            if (letzter.zeit == a.zeit) {
                letzter.noten.insert(letzter.noten.end(), a.noten.begin(), a.noten.end());
                letzter.mittlereTaste = -1;
                continue;
            }
            zug.Kuerze(a.zeit);
            zug.Nimm(a);
        }
    }
    // Highest average key first, compared by cross-multiplying sum and count instead of dividing;
    // stable for equal averages.
    std::stable_sort(zuege.begin(), zuege.end(), [](const ZUG& x, const ZUG& y) {
        return x.tastenSumme * y.tastenAnzahl > y.tastenSumme * x.tastenAnzahl;
    });
    std::vector<std::vector<AKKORD>> stimmen;
    for (ZUG& z : zuege) stimmen.push_back(std::move(z.akkorde));
    return stimmen;
}

// Percussion as one voice: chords starting together merge into one stroke without repeated keys,
// and each stroke's length is chosen anew rather than taken from the notes.
std::vector<AKKORD> Schlagzeugstimme(const std::vector<AKKORD>& akkorde, const SATZRAHMEN& rahmen,
                                     const MIDIIMPORT& optionen) {
    const std::vector<TAKTABSCHNITT> abschnitte = Abschnitte(rahmen);
    const std::vector<NOTENWERT384> werte = ErlaubteWerte(optionen);
    std::vector<AKKORD> schlaege;
    for (const AKKORD& a : akkorde) {
        if (schlaege.empty() || schlaege.back().zeit != a.zeit) schlaege.push_back({a.zeit, 0, {}});
        for (const NOTE& n : a.noten)
            if (std::none_of(schlaege.back().noten.begin(), schlaege.back().noten.end(),
                             [&](const NOTE& m) { return GleicheTaste(m, n); }))
                schlaege.back().noten.push_back(n);
    }
    for (std::size_t i = 0; i < schlaege.size(); ++i) {
        AKKORD& s = schlaege[i];
        // A stroke lasts to the next one, the bar line or a half note (192), whichever comes
        // first: strokes at 0 and 48 in 4/4 give 48.
        int64_t bis = std::min(TaktBei(abschnitte, s.zeit).ende, s.zeit + ganzeNote / 2);
        if (i + 1 < schlaege.size()) bis = std::min(bis, schlaege[i + 1].zeit);
        // The first non-triplet value that fits is taken; if none does, the last value in werte.
        for (const NOTENWERT384& w : werte)
            if (w.dauer <= bis - s.zeit && w.laenge % 3 != 0) {
                s.dauer = w.dauer;
                break;
            }
        if (s.dauer == 0) s.dauer = werte.back().dauer;
    }
    return schlaege;
}

namespace {

// A note let go shortly before the next one (a quarter of their distance or less), inside one
// bar, is held up to it when one value covers that: a player reads the rest as noise. Played in
// by hand, detached notes leave gaps up to half their distance, which no player writes either.
std::vector<AKKORD> OhneKleineLuecken(std::vector<AKKORD> akkorde,
                                      const std::vector<TAKTABSCHNITT>& abschnitte,
                                      const std::vector<NOTENWERT384>& werte, bool gespielt) {
    // A gap may be up to a quarter of the distance between starts, or half when inhalt marks the
    // part as played in.
    const int64_t anteil = gespielt ? 2 : 4;
    for (std::size_t i = 0; i + 1 < akkorde.size(); ++i) {
        AKKORD& a = akkorde[i];
        const int64_t abstand = akkorde[i + 1].zeit - a.zeit;
        const int64_t luecke = abstand - a.dauer;
        // Example: a note at 0 of 80 and the next at 96 leave 16; 4 × 16 = 64 <= 96, so it becomes
        // 96 if a value of 96 exists. Overlaps, large gaps and a next start past the bar's end
        // stay as they are.
        if (luecke <= 0 || anteil * luecke > abstand ||
            TaktBei(abschnitte, a.zeit).ende < a.zeit + abstand)
            continue;
        if (std::any_of(werte.begin(), werte.end(),
                        [&](const NOTENWERT384& w) { return w.dauer == abstand; }))
            a.dauer = abstand;
    }
    return akkorde;
}

} // namespace

std::vector<NOTE> SchreibeStimme(const SATZRAHMEN& inhalt, const std::vector<AKKORD>& gespielt,
                                 NOTE schluessel, int64_t ende, const MIDIIMPORT& optionen,
                                 uint64_t& budget, bool& erschoepft) {
    const std::vector<AKKORD> akkorde =
        OhneKleineLuecken(gespielt, Abschnitte(inhalt), ErlaubteWerte(optionen), inhalt.gespielt);
    STIMMSCHREIBER schreiber(inhalt, optionen, budget);
    int64_t jetzt = 0;
    for (const AKKORD& a : akkorde) {
        // Rests fill from the end of the latest chord so far to the next start; Pausen does
        // nothing when that start is earlier, as for overlapping chords.
        schreiber.Pausen(jetzt, a.zeit);
        schreiber.Akkord(a);
        jetzt = std::max(jetzt, a.zeit + a.dauer);
    }
    schreiber.Pausen(jetzt, ende);
    erschoepft = schreiber.Erschoepft();
    // The voice opens with the SATZRAHMEN's opening entries, the first of them, if any, replaced
    // by this voice's clef.
    std::vector<NOTE> noten = inhalt.anfang;
    if (!noten.empty()) noten[0] = schluessel;
    int64_t vorher = 0;
    // Entries store distances from the previous one, so every appended entry must come in time
    // order.
    auto haenge = [&](int64_t zeit, NOTE eintrag) {
        SetzeAbstandGenau(eintrag, zeit - vorher);
        vorher = zeit;
        noten.push_back(eintrag);
    };
    auto w = inhalt.wechsel.begin();
    const int64_t letzte = schreiber.folge.empty() ? 0 : schreiber.folge.back().first;
    for (const auto& [zeit, eintrag] : schreiber.folge) {
        // Changes due at or before a note's time are placed ahead of it.
        for (; w != inhalt.wechsel.end() && w->first <= zeit; ++w) haenge(w->first, w->second);
        haenge(zeit, eintrag);
    }
    // Changes after the last note are kept only up to its time when the budget ran out, otherwise
    // all of them.
    for (; w != inhalt.wechsel.end() && (w->first <= letzte || !erschoepft); ++w)
        haenge(w->first, w->second);
    TAKTERGEBNIS mitStrichen = NotenMitTaktstrichen(noten);
    return std::move(mitStrichen.noten);
}

// Collects the distinct onsets of notes and rests of all voices, sums for each bar SpaltenHalbe /
// 2 of the span from each onset to the next one or to the bar's end, and returns the largest sum
// and the middle one.
TAKTBREITEN TaktBreiten(const SATZRAHMEN& rahmen,
                        const std::vector<const std::vector<NOTE>*>& stimmen) {
    std::vector<int64_t> einsaetze;
    for (const std::vector<NOTE>* noten : stimmen) {
        int64_t zeit = 0;
        const std::size_t anfang = einsaetze.size();
        for (const NOTE& n : *noten) {
            zeit += n.Abstand384();
            // a chord's notes share one onset
            if (n.IstNoteOderPause() && (einsaetze.size() == anfang || einsaetze.back() != zeit))
                einsaetze.push_back(zeit);
        }
    }
    std::sort(einsaetze.begin(), einsaetze.end());
    einsaetze.erase(std::unique(einsaetze.begin(), einsaetze.end()), einsaetze.end());
    const std::vector<TAKTABSCHNITT> abschnitte = Abschnitte(rahmen);
    std::vector<double> breiten;
    int64_t taktAnfang = -1;
    for (std::size_t i = 0; i < einsaetze.size(); ++i) {
        const TAKT takt = TaktBei(abschnitte, einsaetze[i]);
        // Onsets are sorted, so a new bar start opens a new sum.
        if (takt.anfang != taktAnfang) breiten.push_back(0), taktAnfang = takt.anfang;
        const int64_t naechster =
            i + 1 < einsaetze.size() ? std::min(einsaetze[i + 1], takt.ende) : takt.ende;
        breiten.back() += SpaltenHalbe(static_cast<int32_t>(naechster - einsaetze[i])) / 2.0;
    }
    if (breiten.empty()) return {};
    // nth_element reorders breiten, whose order no longer matters; with four bars the element at
    // index 2 is taken, the upper of the two middle ones.
    auto mitte = breiten.begin() + static_cast<std::ptrdiff_t>(breiten.size() / 2);
    std::nth_element(breiten.begin(), mitte, breiten.end());
    return {*std::max_element(breiten.begin(), breiten.end()), *mitte};
}
