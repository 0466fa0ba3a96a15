/*
 * Turns one movement of a score into a partwise MusicXML 4.0 document, and writes one such file
 * per selected movement. Voices are grouped into parts by their system. Each voice becomes a
 * timeline of groups and controls, which is cut at measure lines into pieces and given ties,
 * slurs, wedges and accidentals, then written measure by measure. Measure lines and bar lines come
 * from one reference voice shared by all parts. Each voice keeps cursors into its pieces and
 * controls, so its measures must be written in order; per-voice state is keyed by address, so the
 * parts may not move once collected.
 */
#include "musicxml/export.h"

#include "model/ausgabe.h"
#include "model/mvf.h"
#include "model/wortliste.h"
#include "musicxml/container.h"
#include "musicxml/versetzungen.h"
#include "musicxml/xmlschreiber.h"
#include "musicxml/zeitleiste.h"
#include "platform/bearbeit.h"
#include "platform/textfeld.h"
#include "settings/inirecords.h"

#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>

namespace {

// Bar line styles of an entry.
enum : uint8_t {
    STRICH_DOPPELT = 2,
    STRICH_ENDE = 3,
    WDH_ANFANG = 4,
    WDH_ENDE = 5,
    WDH_ENDE_ANFANG = 6,
    VOLTA_1 = 7,
    VOLTA_2 = 8,
};
constexpr uint8_t bindungAnfang = 0;
constexpr uint8_t bindungEnde = 2;
constexpr uint8_t decrescendo = 4;
constexpr uint8_t crescendo = 6;

// One written note, chord or rest: a group, or the part of it that falls into one measure or
// one note value. Several pieces of one group are tied.
struct STUECK {
    // Start time and length, in the units of Dauer768.
    int zeit = 0;
    int dauer = 0;
    // The value to print; it equals the group's own value only when the piece covers the whole
    // group.
    NOTENWERT wert;
    // Index into the voice's groups.
    std::size_t gruppe = 0;
    // First and last piece of the group: ties join the pieces in between, and dynamics,
    // accidentals and lyrics go only on the first.
    bool erstes = true;
    bool letztes = true;
    // Set on the first and last piece of a triplet bracket.
    bool tupletAnfang = false;
    bool tupletEnde = false;
};

// What the groups of a voice carry from one to the next: ties, slurs and wedges.
struct VERBINDUNG {
    bool bindeBogenWeiter = false; // tie into the next group
    // A slur starts or ends at this group.
    bool bogenAnfang = false;
    bool bogenEnde = false;
    uint8_t keil = DYNAMIK_KEINE; // wedge starting here (crescendo or decrescendo)
    bool keilEnde = false;        // a wedge stops before this group
};

struct EXPORTSTIMME {
    uint8_t nummer = 0; // in the movement
    // Numbered from 1 in the order the voices join the part, and written as the voice element.
    int stimmeImTeil = 1;
    // Staff within the part, from 1 up to maxSystemeProInstrument.
    int notensystem = 1;
    STIMMZEILE zeile;
    std::vector<VERBINDUNG> verbindungen;
    std::vector<STUECK> stuecke;
    // Filled through pointers by BestimmeVersetzungszeichen; a nonzero value shows the accidental.
    std::vector<std::vector<char>> versetzungZeigen; // per group and note
    // Cursors that carry over from one measure to the next.
    std::size_t naechstesStueck = 0;
    std::size_t naechsteSteuerung = 0;
};

// The bar lines around one measure, as every part writes them.
struct TAKTRAND {
    // Repeat signs and double or final lines; wiederholungVor sits on the left edge, the others on
    // the right.
    bool wiederholungVor = false, wiederholungZurueck = false, doppelt = false, schluss = false;
    int voltaAnfang = 0; // 1 or 2: an ending begins with this measure
    int voltaEnde = 0;   // 1 or 2: an ending ends with it
};

struct TEIL {
    // The voices' system number, by which parts are grouped; systeme is the part's number of
    // staves.
    int system = 1;
    int systeme = 1;
    std::vector<EXPORTSTIMME> stimmen;
};

// A tempo in quarters per minute, as few digits as it needs (six at most).
std::string Dezimal(double wert) {
    // Six significant digits: 120.0 gives "120", 200.0 / 3 gives "66.6667".
    char puffer[32];
    const auto [ende, _] =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::general, 6);
    return {puffer, ende};
}

std::string_view VersetzungsName(int8_t versetzung) {
    static constexpr std::string_view namen[] = {"flat-flat", "flat", "natural", "sharp",
                                                 "double-sharp"};
    // Values beyond two steps are clamped: -1 gives index 1, "flat", and 3 gives "double-sharp".
    return namen[std::clamp<int>(versetzung, -2, 2) + 2];
}

std::string Text(const char* cp850) {
    return AusCp850(cp850);
}

bool GleicheTasten(const ZEITGRUPPE& a, const ZEITGRUPPE& b) {
    // Rests never match, and chords must have the same number of notes.
    if (a.pause || b.pause || a.noten.size() != b.noten.size()) return false;
    std::vector<int> x, y;
    for (const NOTE& n : a.noten) x.push_back(n.MidiTaste().value_or(-1));
    for (const NOTE& n : b.noten) y.push_back(n.MidiTaste().value_or(-1));
    // Sorting makes the order of notes within a chord irrelevant; pitches compare by MIDI key, and
    // a note without a key counts as -1.
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    return x == y;
}

// A slur over notes of one pitch only is how a tie is entered; any other is a slur.
std::vector<VERBINDUNG> Verbindungen(const std::vector<ZEITGRUPPE>& gruppen) {
    std::vector<VERBINDUNG> v(gruppen.size());
    for (std::size_t i = 0; i < gruppen.size(); ++i) {
        // From a start mark, rests and unmarked groups are skipped; the next marked group must be
        // an end mark, or the start is ignored. C(start), C, C(end) ties groups 0 and 1 onward,
        // while C(start), D(end) becomes a slur.
        if (gruppen[i].pause || gruppen[i].bindung != bindungAnfang) continue;
        std::size_t j = i + 1;
        while (j < gruppen.size() && (gruppen[j].pause || gruppen[j].bindung == BINDUNG_KEINE)) ++j;
        if (j == gruppen.size() || gruppen[j].bindung != bindungEnde) continue;
        bool gleich = true;
        // Every neighbouring pair in the span is compared, so a rest inside it makes a slur.
        for (std::size_t k = i; k < j && gleich; ++k)
            gleich = GleicheTasten(gruppen[k], gruppen[k + 1]);
        if (gleich) {
            for (std::size_t k = i; k < j; ++k) v[k].bindeBogenWeiter = true;
        } else {
            v[i].bogenAnfang = true;
            v[j].bogenEnde = true;
        }
    }
    // A wedge runs over the notes that carry its mark and stops before the next one.
    uint8_t offen = DYNAMIK_KEINE;
    for (std::size_t i = 0; i < gruppen.size(); ++i) {
        if (gruppen[i].pause) continue;
        const uint8_t d = gruppen[i].dynamik;
        // Crescendo, crescendo, decrescendo: a wedge starts at 0, and at 2 it ends and a
        // diminuendo starts. Any other dynamic, or none, just ends the wedge.
        if (offen != DYNAMIK_KEINE && d != offen) {
            v[i].keilEnde = true;
            offen = DYNAMIK_KEINE;
        }
        if ((d == crescendo || d == decrescendo) && offen == DYNAMIK_KEINE) {
            v[i].keil = d;
            offen = d;
        }
    }
    return v;
}

// The pieces of a voice: each group up to the next one's onset, cut at the measure lines.
std::vector<STUECK> Stuecke(const STIMMZEILE& zeile, const std::vector<int>& grenzen) {
    std::vector<STUECK> stuecke;
    const auto& g = zeile.gruppen;
    for (std::size_t i = 0; i < g.size(); ++i) {
        // The written length is cut at the next group's onset, so groups do not overlap in the
        // output.
        int dauer = Dauer768(g[i].wert);
        if (i + 1 < g.size()) dauer = std::min(dauer, g[i + 1].zeit - g[i].zeit);
        int zeit = g[i].zeit;
        const int ende = zeit + dauer;
        const std::size_t erstes = stuecke.size();
        while (zeit < ende) {
            // The last boundary is left out of the search, so the result always points into
            // grenzen: with {0, 768, 1536}, zeit 576 finds 768 and zeit 1600 finds 1536.
            const int grenze = *std::upper_bound(grenzen.begin(), grenzen.end() - 1, zeit);
            // The max with zeit + 1 keeps the loop moving past the final boundary. A group at 576
            // lasting 384 across the line at 768 yields pieces of 192 at 576 and at 768.
            const int teil = std::min(ende, std::max(grenze, zeit + 1)) - zeit;
            std::vector<NOTENWERT> werte;
            // A whole group keeps its own value, dots and triplet included; a cut piece is spelled
            // by ZerlegeDauer, and when that fails a single piece of the nearest value stands in.
            if (teil == Dauer768(g[i].wert)) {
                werte.push_back(g[i].wert);
            } else if (auto zerlegt = ZerlegeDauer(teil)) {
                werte = *zerlegt;
            }
            if (werte.empty()) {
                stuecke.push_back({zeit, teil, NaechsterWert(teil), i});
            } else {
                int z = zeit;
                for (NOTENWERT w : werte) {
                    stuecke.push_back({z, Dauer768(w), w, i});
                    z += Dauer768(w);
                }
            }
            zeit += teil;
        }
        // Marks only this group's pieces; they begin at index `erstes`.
        for (std::size_t k = erstes; k < stuecke.size(); ++k) {
            stuecke[k].erstes = k == erstes;
            stuecke[k].letztes = k + 1 == stuecke.size();
        }
    }
    // Triplet brackets: three notes of the first one's value, or until a plain value follows.
    int offen = 0, summe = 0;
    for (std::size_t k = 0; k < stuecke.size(); ++k) {
        // Three triplet pieces of length d open a bracket of 3d that closes on the third; a gap or
        // a plain value closes it early.
        if (!IstTriole(stuecke[k].wert.laenge)) continue;
        if (offen == 0) {
            stuecke[k].tupletAnfang = true;
            offen = 3 * stuecke[k].dauer;
            summe = 0;
        }
        summe += stuecke[k].dauer;
        const bool naechsteTriole = k + 1 < stuecke.size() &&
                                    IstTriole(stuecke[k + 1].wert.laenge) &&
                                    stuecke[k + 1].zeit == stuecke[k].zeit + stuecke[k].dauer;
        if (summe >= offen || !naechsteTriole) {
            stuecke[k].tupletEnde = true;
            offen = 0;
        }
    }
    return stuecke;
}

class MUSICXMLEXPORT {
public:
    // Channels follow the same choice as SatzKanaele: the movement's, the piece's, or the
    // profile's.
    MUSICXMLEXPORT(const MVF& partitur, uint8_t satz, const KANAL_EINST& profilKanaele,
                   const std::vector<uint8_t>& auswahl)
        : partitur(partitur), satz(satz), s(*partitur.HoleSatz(satz)),
          kanaele(!s.stueckKanaele                         ? s.kanaele
                  : !partitur.HoleStueck().standardKanaele ? partitur.HoleStueck().kanaele
                                                           : profilKanaele) {
        const auto* text = partitur.HoleNotentext(satz);
        // A missing or empty note text still gives a list holding the leading blank.
        woerter = BaueWortliste(text && *text ? (*text)->c_str() : nullptr);
        // The words are converted with AusCp850 before they reach BaueStimmzeile.
        for (std::string& w : woerter) w = AusCp850(w);
        SammleTeile(auswahl);
    }

    std::string Erzeuge() {
        std::size_t stuecke = 0;
        for (const TEIL& t : teile)
            for (const EXPORTSTIMME& e : t.stimmen) stuecke += e.stuecke.size();
        // About 320 bytes per piece, plus room for the header, are reserved up front.
        x.Reserviere(4096 + stuecke * 320);
        x.Kopf("<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 4.0 "
               "Partwise//EN\" \"http://www.musicxml.org/dtds/partwise.dtd\">");
        x.Anfang("score-partwise");
        x.Attribut("version", "4.0");
        Kopf();
        Teilliste();
        // Header and part list come before the parts, and each part writes every measure.
        for (std::size_t t = 0; t < teile.size(); ++t) Teil(t);
        x.Ende();
        return x.Fertig();
    }

private:
    void SammleTeile(const std::vector<uint8_t>& auswahl) {
        std::map<int, TEIL> nachSystem;
        for (uint8_t v = 0; v < s.stimmenAnzahl; ++v) {
            // An empty selection takes every voice.
            if (!auswahl.empty() && std::find(auswahl.begin(), auswahl.end(), v) == auswahl.end())
                continue;
            const STIMME& st = *partitur.HoleStimme(satz, v);
            // The map keeps parts in ascending system order and creates a default part for a new
            // system.
            TEIL& teil = nachSystem[st.system];
            teil.system = st.system;
            EXPORTSTIMME e;
            e.nummer = v;
            e.notensystem = std::clamp<int>(st.untersystem, 1, maxSystemeProInstrument);
            const NOTE* n = partitur.HoleNoten(satz, v);
            // BaueStimmzeile gets the voice's notes as a span together with the lyric words.
            e.zeile = BaueStimmzeile({n, n + partitur.HoleNotenAnzahl(satz, v)}, woerter);
            e.verbindungen = Verbindungen(e.zeile.gruppen);
            ende = std::max(ende, e.zeile.ende);
            teil.systeme = std::max(teil.systeme, e.notensystem);
            // Lines of other lengths split off from the voice become extra voices on its staff;
            // they carry only groups, so they have no controls and add nothing to the movement's
            // end.
            auto andere = std::move(e.zeile.andereLaengen);
            teil.stimmen.push_back(std::move(e));
            for (auto& linie : andere) {
                EXPORTSTIMME neben;
                neben.nummer = v;
                neben.notensystem = teil.stimmen.back().notensystem;
                neben.zeile.gruppen = std::move(linie);
                neben.verbindungen = Verbindungen(neben.zeile.gruppen);
                teil.stimmen.push_back(std::move(neben));
            }
        }
        // Voice numbers within a part follow insertion order.
        for (auto& [_, teil] : nachSystem) {
            for (std::size_t i = 0; i < teil.stimmen.size(); ++i)
                teil.stimmen[i].stimmeImTeil = static_cast<int>(i) + 1;
            teile.push_back(std::move(teil));
        }
        // Measure lines come from the reference voice; with no part, a single whole-note measure
        // keeps later indexing valid.
        grenzen = teile.empty() ? std::vector<int>{0, ganzeNote} : Taktgrenzen(Referenz(), ende);
        for (TEIL& t : teile)
            for (EXPORTSTIMME& e : t.stimmen) e.stuecke = Stuecke(e.zeile, grenzen);
        for (TEIL& t : teile) Versetzungszeichen(t);
        BerechneRaender();
        auftakt = !teile.empty() && Auftakt();
    }

    // Voices on one staff share what the bar has shown; the part's first voice holds its keys.
    void Versetzungszeichen(TEIL& teil) {
        // One list per staff mixes all the voices on it, and the part's first voice supplies the
        // key for every staff.
        for (int system = 1; system <= teil.systeme; ++system) {
            std::vector<NOTENSTELLE> stellen;
            for (EXPORTSTIMME& e : teil.stimmen) {
                if (e.notensystem != system) continue;
                const auto& gruppen = e.zeile.gruppen;
                // Each voice is resized once, before its pointers are taken, so the pointers stay
                // valid until BestimmeVersetzungszeichen writes through them.
                e.versetzungZeigen.resize(gruppen.size());
                for (std::size_t i = 0; i < gruppen.size(); ++i) {
                    e.versetzungZeigen[i].assign(gruppen[i].noten.size(), 0);
                    // The flag tells BestimmeVersetzungszeichen that the group is reached by a tie
                    // from the previous one.
                    const bool gebunden = i > 0 && e.verbindungen[i - 1].bindeBogenWeiter;
                    for (std::size_t j = 0; j < gruppen[i].noten.size(); ++j)
                        stellen.push_back({gruppen[i].zeit, gebunden, &gruppen[i].noten[j],
                                           &e.versetzungZeigen[i][j]});
                }
            }
            BestimmeVersetzungszeichen(stellen, teil.stimmen.front().zeile, grenzen);
        }
    }

    // The voice whose bar lines, meters and repeats the measures follow: the first that has
    // bar lines, else the first.
    const STIMMZEILE& Referenz() const {
        // nachArt lists indices into steuerungen, one list per control type counted from
        // TYP_SCHLUESSEL. Callers need at least one part.
        for (const TEIL& t : teile)
            for (const EXPORTSTIMME& e : t.stimmen)
                if (!e.zeile.nachArt[TYP_TAKTSTRICH - TYP_SCHLUESSEL].empty()) return e.zeile;
        return teile.front().stimmen.front().zeile;
    }

    const STIMME& Stimme(const EXPORTSTIMME& e) const {
        return *partitur.HoleStimme(satz, e.nummer);
    }

    void Kopf() {
        const STUECK_TITEL titel = Titel();
        if (!titel.werk.empty()) {
            x.Anfang("work");
            x.Element("work-title", titel.werk);
            x.Ende();
        }
        // A movement number, 1-based, only when the piece has several movements.
        if (partitur.HoleStueck().satzAnzahl > 1) x.Element("movement-number", satz + 1);
        if (!titel.satz.empty()) x.Element("movement-title", titel.satz);
        x.Anfang("identification");
        // The movement's composer wins when its field is not empty; otherwise the piece's is used.
        const std::string komponist =
            s.komponist[0] ? Text(s.komponist) : Text(partitur.HoleStueck().komponist);
        if (!komponist.empty()) {
            x.Anfang("creator");
            x.Attribut("type", "composer");
            x.Zeichen(komponist);
            x.Ende();
        }
        x.Anfang("encoding");
        x.Element("software", "Melvora");
        x.Ende();
        x.Ende();
    }

    struct STUECK_TITEL {
        std::string werk, satz;
    };
    STUECK_TITEL Titel() const { return {Text(partitur.HoleStueck().titel), Text(s.titel)}; }

    static std::string TeilId(std::size_t t) { return "P" + std::to_string(t + 1); }

    void Teilliste() {
        x.Anfang("part-list");
        for (std::size_t t = 0; t < teile.size(); ++t) {
            // Name and channel come from the part's first voice.
            const EXPORTSTIMME& erste = teile[t].stimmen.front();
            const STIMME& st = Stimme(erste);
            const std::string id = TeilId(t);
            x.Anfang("score-part");
            x.Attribut("id", id);
            const std::string name = Text(st.name);
            x.Element("part-name", name);
            x.Anfang("score-instrument");
            x.Attribut("id", id + "-I1");
            x.Element("instrument-name", name);
            x.Ende();
            // Channel and program are masked to their MIDI ranges and written 1-based: channel 9
            // becomes 10, program 0 becomes 1.
            const uint8_t kanal = st.midiKanal & 15;
            x.Anfang("midi-instrument");
            x.Attribut("id", id + "-I1");
            x.Element("midi-channel", kanal + 1);
            x.Element("midi-program", (kanaele.kanal[kanal].instrument & 127) + 1);
            x.Ende();
            x.Ende();
        }
        x.Ende();
    }

    void Teil(std::size_t t) {
        TEIL& teil = teile[t];
        x.Anfang("part");
        x.Attribut("id", TeilId(t));
        // Each pair of neighbouring boundaries is one measure, so n boundaries give n - 1
        // measures.
        for (std::size_t m = 0; m + 1 < grenzen.size(); ++m) Takt(teil, t, m);
        x.Ende();
    }

    // Bar line styles of the reference voice at a measure line.
    std::vector<uint8_t> StricheBei(int zeit) const {
        const STIMMZEILE& z = Referenz();
        const auto& stellen = z.nachArt[TYP_TAKTSTRICH - TYP_SCHLUESSEL];
        auto i =
            std::lower_bound(stellen.begin(), stellen.end(), zeit, [&z](std::size_t stelle, int t) {
                return z.steuerungen[stelle].zeit < t;
            });
        std::vector<uint8_t> striche;
        for (; i != stellen.end() && z.steuerungen[*i].zeit == zeit; ++i)
            striche.push_back(z.steuerungen[*i].eintrag.taktstrich());
        return striche;
    }

    static bool Hat(const std::vector<uint8_t>& striche, uint8_t stil) {
        return std::find(striche.begin(), striche.end(), stil) != striche.end();
    }

    // A first measure shorter than its meter is a pick-up: numbered 0, as printed scores do.
    bool Auftakt() const {
        const STEUERUNG* takt = Letzte(Referenz(), TYP_TAKT, 0);
        // The meter in effect at time 0 is compared with the first measure's length; a movement of
        // a single measure is never a pick-up.
        return takt && grenzen.size() > 2 && grenzen[1] < TaktLaenge(takt->eintrag);
    }

    void Takt(TEIL& teil, std::size_t t, std::size_t m) {
        const int anfang = grenzen[m], ende = grenzen[m + 1];
        x.Anfang("measure");
        // With a pick-up the numbers run 0, 1, 2 and so on, and the first measure is marked
        // implicit.
        x.Attribut("number", static_cast<long long>(auftakt ? m : m + 1));
        if (auftakt && m == 0) x.Attribut("implicit", "yes");
        LinkerStrich(raender[m]);
        // Set per part before Attribute and the notes, which read it to add staff elements.
        mehrereSysteme = teil.systeme > 1;
        Attribute(teil, m);
        for (std::size_t i = 0; i < teil.stimmen.size(); ++i) {
            // Each voice fills the whole measure with notes and forwards, so backing up by the
            // measure's length returns to its start for the next voice.
            if (i > 0) Dauerelement("backup", ende - anfang, nullptr);
            // A voice is first on its staff when the voice before it sits on another staff; only
            // such voices get whole-measure rests. Tempo marks come only from the first voice of
            // the first part.
            StimmeImTakt(teil.stimmen[i],
                         i == 0 || teil.stimmen[i].notensystem != teil.stimmen[i - 1].notensystem,
                         t == 0 && i == 0, anfang, ende);
        }
        RechterStrich(raender[m]);
        x.Ende();
    }

    // Voltas: the first ending runs to the repeat that ends it, the second to the next
    // double, final or repeat bar line (or the end of the movement).
    void BerechneRaender() {
        // The ending that is open across measures, 0 when none.
        int offen = 0;
        for (std::size_t m = 0; m + 1 < grenzen.size(); ++m) {
            const auto links = StricheBei(grenzen[m]), rechts = StricheBei(grenzen[m + 1]);
            TAKTRAND r;
            r.wiederholungVor = Hat(links, WDH_ANFANG) || Hat(links, WDH_ENDE_ANFANG);
            // VOLTA_1 at the start of measure 3 and WDH_ENDE at its end open and close ending 1
            // there. A VOLTA_2 line on the right also counts as a backward repeat.
            r.voltaAnfang = Hat(links, VOLTA_2) ? 2 : Hat(links, VOLTA_1) ? 1 : 0;
            if (r.voltaAnfang) offen = r.voltaAnfang;
            r.wiederholungZurueck =
                Hat(rechts, WDH_ENDE) || Hat(rechts, WDH_ENDE_ANFANG) || Hat(rechts, VOLTA_2);
            r.doppelt = Hat(rechts, STRICH_DOPPELT);
            // The last measure always gets a final bar line.
            r.schluss = Hat(rechts, STRICH_ENDE) || m + 2 == grenzen.size();
            const bool neueVolta = Hat(rechts, VOLTA_1) || Hat(rechts, VOLTA_2);
            // Ending 1 closes at a repeat or where another ending begins; ending 2 also closes at
            // a double, final or forward-repeat line.
            if ((offen == 1 && (r.wiederholungZurueck || neueVolta)) ||
                (offen == 2 && (r.wiederholungZurueck || r.doppelt || r.schluss || neueVolta ||
                                Hat(rechts, WDH_ANFANG)))) {
                r.voltaEnde = offen;
                offen = 0;
            }
            raender.push_back(r);
        }
    }

    void LinkerStrich(const TAKTRAND& r) {
        if (!r.wiederholungVor && !r.voltaAnfang) return;
        x.Anfang("barline");
        x.Attribut("location", "left");
        // Inside barline the MusicXML schema orders bar-style, then ending, then repeat.
        if (r.wiederholungVor) x.Element("bar-style", "heavy-light");
        if (r.voltaAnfang) Volta(r.voltaAnfang, "start");
        if (r.wiederholungVor) Wiederholung("forward");
        x.Ende();
    }

    void RechterStrich(const TAKTRAND& r) {
        if (!r.wiederholungZurueck && !r.doppelt && !r.schluss && !r.voltaEnde) return;
        x.Anfang("barline");
        x.Attribut("location", "right");
        // Repeats and the end take light-heavy and a double line light-light; an ending that
        // closes at a plain line keeps regular.
        x.Element("bar-style", r.wiederholungZurueck || r.schluss ? "light-heavy"
                               : r.doppelt                        ? "light-light"
                                                                  : "regular");
        // Ending 1 stops with a closing hook; ending 2 is discontinued without one.
        if (r.voltaEnde) Volta(r.voltaEnde, r.voltaEnde == 1 ? "stop" : "discontinue");
        if (r.wiederholungZurueck) Wiederholung("backward");
        x.Ende();
    }

    void Volta(int nummer, const char* art) {
        x.Anfang("ending");
        x.Attribut("number", nummer);
        x.Attribut("type", art);
        // Only the start carries printed text, "1." or "2.".
        if (std::string_view(art) == "start") x.Zeichen(std::to_string(nummer) + ".");
        x.Ende();
    }

    void Wiederholung(const char* richtung) {
        x.Leer("repeat");
        x.Attribut("direction", richtung);
    }

    // What a measure's attributes show: everything at the first measure; later a clef that
    // changes at the measure line (a change inside a measure stands there), a key or meter
    // that changed since the measure before.
    const STEUERUNG* Neu(const STIMMZEILE& z, uint8_t typ, std::size_t m) const {
        // With boundaries 0, 768, 1536 and a key at 0, measure 1 shows no key; a key placed at
        // 1000 shows in measure 2, since 1000 > 768.
        const STEUERUNG* st = Letzte(z, typ, grenzen[m]);
        if (!st || m == 0) return st;
        // A clef inside a measure is written by StimmeImTakt where it stands, so only one exactly
        // on the line belongs here.
        if (typ == TYP_SCHLUESSEL) return st->zeit == grenzen[m] ? st : nullptr;
        return st->zeit > grenzen[m - 1] ? st : nullptr;
    }

    void Attribute(TEIL& teil, std::size_t m) {
        const bool erster = m == 0;
        // Key and meter come from the part's first voice, clefs from the first voice of each
        // staff.
        const STIMMZEILE& haupt = teil.stimmen.front().zeile;
        const STEUERUNG* tonart = Neu(haupt, TYP_VORZEICHEN, m);
        const STEUERUNG* takt = Neu(haupt, TYP_TAKT, m);
        std::vector<std::pair<int, const STEUERUNG*>> schluessel;
        for (int system = 1; system <= teil.systeme; ++system)
            for (const EXPORTSTIMME& e : teil.stimmen)
                if (e.notensystem == system) {
                    if (const STEUERUNG* st = Neu(e.zeile, TYP_SCHLUESSEL, m))
                        schluessel.push_back({system, st});
                    break;
                }
        const int8_t intervall = Stimme(teil.stimmen.front()).intervall;
        // Later measures write attributes only when something changed.
        if (!erster && !tonart && !takt && schluessel.empty()) return;
        x.Anfang("attributes");
        // The children follow the schema's order: divisions, key, time, staves, clef, transpose;
        // divisions and staves appear only in the first measure.
        if (erster) x.Element("divisions", divisionen);
        if (tonart) Tonart(tonart->eintrag);
        if (takt) Taktart(takt->eintrag);
        if (erster && teil.systeme > 1) x.Element("staves", teil.systeme);
        for (const auto& [system, st] : schluessel)
            Schluessel(st->eintrag, teil.systeme > 1 ? system : 0);
        if (erster && intervall != 0) Transposition(intervall);
        x.Ende();
    }

    void Tonart(const NOTE& n) {
        x.Anfang("key");
        // fifths is clamped to the range from seven flats to seven sharps.
        x.Element("fifths", std::clamp<int>(n.vorzeichen(), -7, 7));
        x.Element("mode", ModusName(n.modus()));
        x.Ende();
    }

    void Taktart(const NOTE& n) {
        x.Anfang("time");
        const bool c = n.taktZaehler() == TAKT_C || n.taktNenner() == TAKT_C;
        const bool alla = n.taktZaehler() == TAKT_ALLA_BREVE || n.taktNenner() == TAKT_ALLA_BREVE;
        // C and alla breve may sit in either field; they become 4/4 and 2/2 with a symbol.
        if (c || alla) {
            x.Attribut("symbol", c ? "common" : "cut");
            x.Element("beats", c ? "4" : "2");
            x.Element("beat-type", c ? "4" : "2");
        } else {
            // Fields of zero are raised to 1.
            x.Element("beats", std::max<int>(1, n.taktZaehler()));
            x.Element("beat-type", std::max<int>(1, n.taktNenner()));
        }
        x.Ende();
    }

    void Schluessel(const NOTE& n, int system) {
        const SCHLUESSELZEICHEN z = Schluesselzeichen(n.schluessel());
        x.Anfang("clef");
        // The number attribute appears only with several staves; otherwise the caller passes 0.
        if (system > 0) x.Attribut("number", system);
        x.Element("sign", std::string(1, z.zeichen));
        x.Element("line", z.linie);
        if (n.oktavVerschiebung() != 0) x.Element("clef-octave-change", n.oktavVerschiebung());
        x.Ende();
    }

    // The written notes sound `intervall` semitones higher.
    void Transposition(int intervall) {
        static constexpr int stufen[13] = {0, 1, 1, 2, 2, 3, 3, 4, 5, 5, 6, 6, 7};
        // The table is indexed by semitones, capped at 12: -3 reads stufen[3] = 2 and gives
        // diatonic -2 with chromatic -3.
        const int betrag = std::min(std::abs(intervall), 12);
        x.Anfang("transpose");
        x.Element("diatonic", intervall < 0 ? -stufen[betrag] : stufen[betrag]);
        x.Element("chromatic", intervall);
        x.Ende();
    }

    void Dauerelement(const char* name, int dauer, const EXPORTSTIMME* e) {
        // Zero or negative lengths write nothing, which covers a voice that is already at the
        // target time.
        if (dauer <= 0) return;
        x.Anfang(name);
        x.Element("duration", dauer);
        // Only forwards get voice and staff; a backup takes neither.
        if (e) {
            x.Element("voice", e->stimmeImTeil);
            if (mehrereSysteme) x.Element("staff", e->notensystem);
        }
        x.Ende();
    }

    void StimmeImTakt(EXPORTSTIMME& e, bool ersteImSystem, bool mitTempo, int anfang, int ende) {
        int position = anfang;
        auto steuerungBis = [&](int bis) {
            const auto& st = e.zeile.steuerungen;
            // Consumes controls up to `bis` but never past the measure. Those before the measure
            // start are skipped, and types other than tempo and clef are consumed without output.
            while (e.naechsteSteuerung < st.size() && st[e.naechsteSteuerung].zeit < ende &&
                   st[e.naechsteSteuerung].zeit <= bis) {
                const STEUERUNG& s = st[e.naechsteSteuerung++];
                if (s.zeit < anfang) continue;
                // A tempo is written only in the voice chosen by mitTempo, and only the last of
                // several at one time.
                if (s.eintrag.typ() == TYP_TEMPO && mitTempo &&
                    !Ersetzt(st, e.naechsteSteuerung - 1)) {
                    Dauerelement("forward", s.zeit - position, &e);
                    position = std::max(position, s.zeit);
                    Tempo(s.eintrag, e);
                } else if (s.eintrag.typ() == TYP_SCHLUESSEL && s.zeit > anfang) {
                    Dauerelement("forward", s.zeit - position, &e);
                    position = std::max(position, s.zeit);
                    x.Anfang("attributes");
                    Schluessel(s.eintrag, mehrereSysteme ? e.notensystem : 0);
                    x.Ende();
                }
            }
        };
        const bool leer =
            e.naechstesStueck >= e.stuecke.size() || e.stuecke[e.naechstesStueck].zeit >= ende;
        // Controls before the first piece go out first, so a tempo or clef comes before the note
        // it applies to.
        steuerungBis(leer ? ende - 1 : e.stuecke[e.naechstesStueck].zeit);
        // An empty measure becomes a whole-measure rest only in a staff's first voice and only
        // when nothing was written; other voices are just forwarded.
        if (leer && ersteImSystem && position == anfang) {
            GanzeTaktpause(e, ende - anfang);
            return;
        }
        while (e.naechstesStueck < e.stuecke.size() && e.stuecke[e.naechstesStueck].zeit < ende) {
            const STUECK& st = e.stuecke[e.naechstesStueck++];
            steuerungBis(st.zeit);
            Dauerelement("forward", st.zeit - position, &e);
            Stueck(e, st);
            position = st.zeit + st.dauer;
        }
        steuerungBis(ende - 1);
        // After the voice's last piece an open wedge is closed, since no later group will end it.
        if (e.naechstesStueck >= e.stuecke.size() && keilOffen[&e]) KeilEnde(e);
        // Padding to the measure end keeps the next voice's backup aligned.
        Dauerelement("forward", ende - position, &e);
    }

    // A tempo followed by another at the same time never sounds.
    static bool Ersetzt(const std::vector<STEUERUNG>& st, std::size_t i) {
        // Any later control at the same time with the same type supersedes this one.
        for (std::size_t k = i + 1; k < st.size() && st[k].zeit == st[i].zeit; ++k)
            if (st[k].eintrag.typ() == st[i].eintrag.typ()) return true;
        return false;
    }

    void GanzeTaktpause(const EXPORTSTIMME& e, int dauer) {
        x.Anfang("note");
        x.Leer("rest");
        // A whole-measure rest carries the measure's length and no note type.
        x.Attribut("measure", "yes");
        x.Element("duration", dauer);
        x.Element("voice", e.stimmeImTeil);
        if (mehrereSysteme) x.Element("staff", e.notensystem);
        x.Ende();
    }

    void Tempo(const NOTE& n, const EXPORTSTIMME& e) {
        // A length of zero stands for a quarter.
        const uint8_t laenge = n.tempoLaenge() ? n.tempoLaenge() : 4;
        x.Anfang("direction");
        x.Attribut("placement", "above");
        x.Anfang("direction-type");
        x.Anfang("metronome");
        const std::string_view typ = TypName(laenge);
        x.Element("beat-unit", typ.empty() ? "quarter" : typ);
        x.Element("per-minute", n.geschwindigkeit());
        x.Ende();
        x.Ende();
        RichtungsOrt(e);
        x.Leer("sound");
        // The sound tempo is in quarters per minute: 60 with length 2 gives 60 * 4 / 2 = 120.
        x.Attribut("tempo", Dezimal(n.geschwindigkeit() * 4.0 / laenge));
        x.Ende();
    }

    void RichtungsOrt(const EXPORTSTIMME& e) {
        // Voice and staff follow direction-type, as the schema orders them inside direction.
        x.Element("voice", e.stimmeImTeil);
        if (mehrereSysteme) x.Element("staff", e.notensystem);
    }

    void Dynamik(uint8_t d, const EXPORTSTIMME& e) {
        x.Anfang("direction");
        x.Attribut("placement", "below");
        x.Anfang("direction-type");
        x.Anfang("dynamics");
        x.Leer(DynamikName(d));
        x.Ende();
        x.Ende();
        RichtungsOrt(e);
        x.Ende();
    }

    void Keil(const char* art, const EXPORTSTIMME& e) {
        x.Anfang("direction");
        x.Attribut("placement", "below");
        x.Anfang("direction-type");
        x.Leer("wedge");
        x.Attribut("type", art);
        x.Ende();
        RichtungsOrt(e);
        x.Ende();
    }

    void KeilEnde(const EXPORTSTIMME& e) {
        Keil("stop", e);
        keilOffen[&e] = false;
    }

    void Stueck(EXPORTSTIMME& e, const STUECK& st) {
        const ZEITGRUPPE& g = e.zeile.gruppen[st.gruppe];
        const VERBINDUNG& v = e.verbindungen[st.gruppe];
        if (st.erstes && !g.pause) {
            // Dynamics and wedges go on the first piece of a sounding group, and an open wedge
            // that ends here is closed before a new one starts.
            if (v.keilEnde && keilOffen[&e]) KeilEnde(e);
            if (!DynamikName(g.dynamik).empty()) Dynamik(g.dynamik, e);
            if (v.keil != DYNAMIK_KEINE) {
                Keil(v.keil == crescendo ? "crescendo" : "diminuendo", e);
                keilOffen[&e] = true;
            }
        }
        if (g.pause) {
            Note(e, st, g, v, nullptr, false);
            return;
        }
        // One note element per chord tone; every tone after the first carries chord.
        for (std::size_t i = 0; i < g.noten.size(); ++i) Note(e, st, g, v, &g.noten[i], i > 0);
    }

    void Note(const EXPORTSTIMME& e, const STUECK& st, const ZEITGRUPPE& g, const VERBINDUNG& v,
              const NOTE* n, bool akkord) {
        // A piece is tied from the one before when it continues a split group or when the previous
        // group ties on; rests are never tied.
        const bool bindeVon =
            n && (!st.erstes || (st.gruppe > 0 && e.verbindungen[st.gruppe - 1].bindeBogenWeiter));
        const bool bindeZu = n && (!st.letztes || v.bindeBogenWeiter);
        x.Anfang("note");
        if (akkord) x.Leer("chord");
        if (n) {
            x.Anfang("pitch");
            x.Element("step", std::string(1, Stufe(n->typ())));
            if (n->versetzung() != 0) x.Element("alter", n->versetzung());
            // The octave is shifted by three and clamped, so stored octave 7 gives MusicXML octave
            // 4.
            x.Element("octave", std::clamp(n->oktave() - 3, 0, 9));
            x.Ende();
        } else {
            x.Leer("rest");
        }
        x.Element("duration", st.dauer);
        if (bindeVon) Bindung("tie", "stop");
        if (bindeZu) Bindung("tie", "start");
        x.Element("voice", e.stimmeImTeil);
        // The children follow the schema's order for note; the type comes from the written length,
        // so a triplet keeps its printed value.
        const std::string_view typ = TypName(GeschriebeneLaenge(st.wert.laenge));
        if (!typ.empty()) x.Element("type", typ);
        for (int p = 0; p < st.wert.punkte; ++p) x.Leer("dot");
        // The accidental flag is found by the note's index in its group, and only the first piece
        // shows it.
        if (n && st.erstes &&
            e.versetzungZeigen[st.gruppe][static_cast<std::size_t>(n - g.noten.data())])
            x.Element("accidental", VersetzungsName(n->versetzung()));
        if (IstTriole(st.wert.laenge)) {
            x.Anfang("time-modification");
            x.Element("actual-notes", "3");
            x.Element("normal-notes", "2");
            x.Ende();
        }
        if (mehrereSysteme) x.Element("staff", e.notensystem);
        Notationen(st, g, v, bindeVon, bindeZu, akkord);
        // Lyrics go on the first piece of a group and only on its first chord tone.
        if (!akkord && st.erstes) Silben(e, g);
        x.Ende();
    }

    void Bindung(const char* element, const char* art) {
        x.Leer(element);
        x.Attribut("type", art);
    }

    void Notationen(const STUECK& st, const ZEITGRUPPE& g, const VERBINDUNG& v, bool bindeVon,
                    bool bindeZu, bool akkord) {
        // Slurs attach to the first or last piece and never to chord tones, so each is written
        // once per group.
        const bool bogenAnfang = v.bogenAnfang && st.erstes && !akkord;
        const bool bogenEnde = v.bogenEnde && st.letztes && !akkord;
        const auto ornament =
            st.erstes && !g.pause && !akkord ? Ornamentzeichen(g.ornament) : std::nullopt;
        const bool tuplet = !akkord && (st.tupletAnfang || st.tupletEnde);
        if (!bindeVon && !bindeZu && !bogenAnfang && !bogenEnde && !ornament && !tuplet) return;
        x.Anfang("notations");
        if (bindeVon) Bindung("tied", "stop");
        if (bindeZu) Bindung("tied", "start");
        // Stop comes before start: every slur uses number 1, so a group that ends one slur and
        // begins the next must close the first.
        if (bogenEnde) Bogen("stop");
        if (bogenAnfang) Bogen("start");
        if (st.tupletAnfang && !akkord) Bindung("tuplet", "start");
        if (st.tupletEnde && !akkord) Bindung("tuplet", "stop");
        if (ornament) {
            // The ornament is wrapped in its group element when it names one.
            if (!ornament->gruppe.empty()) x.Anfang(ornament->gruppe);
            x.Leer(ornament->element);
            if (!ornament->gruppe.empty()) x.Ende();
        }
        x.Ende();
    }

    void Bogen(const char* art) {
        x.Leer("slur");
        x.Attribut("type", art);
        x.Attribut("number", "1");
    }

    // A word ending in "-" is continued by the next syllable of its verse.
    void Silben(const EXPORTSTIMME& e, const ZEITGRUPPE& g) {
        std::map<int, int> gesehen;
        for (const SILBE& s : g.silben) {
            // Syllables sharing a verse number move to the next free one, so two of verse 1 become
            // verses 1 and 2.
            int nummer = s.strophe;
            while (gesehen.count(nummer)) ++nummer;
            gesehen[nummer] = 1;
            std::string text = s.text;
            // A lone "-" stays as text and is not read as a hyphen.
            const bool weiter = text.size() > 1 && text.back() == '-';
            if (weiter) text.pop_back();
            // Braces and backslashes belong to the word syntax and are not printed.
            text.erase(std::remove_if(text.begin(), text.end(),
                                      [](char c) { return c == '{' || c == '}' || c == '\\'; }),
                       text.end());
            // Tracked per voice and verse: "Hal-" then "le" give begin and end; "Hal-", "le-",
            // "lu" give begin, middle and end.
            bool& verbunden = silbeVerbunden[{&e, nummer}];
            const char* silbisch =
                verbunden ? (weiter ? "middle" : "end") : (weiter ? "begin" : "single");
            verbunden = weiter;
            x.Anfang("lyric");
            x.Attribut("number", nummer);
            x.Element("syllabic", silbisch);
            x.Element("text", text);
            x.Ende();
        }
    }

    const MVF& partitur;
    uint8_t satz;
    const SATZ& s;
    const KANAL_EINST& kanaele;
    XMLSCHREIBER x;
    std::vector<std::string> woerter;
    std::vector<TEIL> teile;
    std::vector<int> grenzen;
    int ende = 0;
    std::vector<TAKTRAND> raender;
    bool mehrereSysteme = false;
    bool auftakt = false;
    // The open wedge per voice, keyed by address; this relies on teile no longer changing after
    // SammleTeile.
    std::map<const EXPORTSTIMME*, bool> keilOffen;
    // Whether the last syllable of a voice's verse ended in a hyphen.
    std::map<std::pair<const EXPORTSTIMME*, int>, bool> silbeVerbunden;
};

} // namespace

std::string ErzeugeMusicXml(const MVF& partitur, uint8_t satz, const KANAL_EINST& profilKanaele,
                            const std::vector<uint8_t>& stimmen) {
    return MUSICXMLEXPORT(partitur, satz, profilKanaele, stimmen).Erzeuge();
}

std::vector<std::string> MusicXmlDateinamen(const std::string& ziel, int anzahl) {
    // A single movement keeps the chosen name, and several get numbered ones: "out/lied.xml" with
    // 3 gives "out/lied-1.xml" to "out/lied-3.xml", and inner dots stay in the base name.
    if (anzahl == 1) return {ziel};
    const QFileInfo info(QString::fromStdString(ziel));
    const QString basis = info.path() + "/" + info.completeBaseName();
    const QString endung = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    std::vector<std::string> namen;
    for (int i = 1; i <= anzahl; ++i)
        namen.push_back((basis + "-" + QString::number(i) + endung).toStdString());
    return namen;
}

bool ExportiereMusicXml(AUSGABE& ausgabe, std::vector<std::string>& geschrieben, Bearbeiten* job) {
    const MVF& partitur = *ausgabe.partitur;
    // Defaults first, then overwritten by HoleIniKanaele for the window.
    KANAL_EINST profil = StandardKanalEinst();
    HoleIniKanaele(ausgabe.fenster, profil);
    std::vector<uint8_t> saetze;
    // Movement and voice numbers come from the output's selection, and the iteration ends at a
    // negative number.
    for (int16_t s = HoleErsteSatzNummer(ausgabe); s >= 0; s = HoleNaechsteSatzNummer(ausgabe, s))
        saetze.push_back(static_cast<uint8_t>(s));
    const auto namen = MusicXmlDateinamen(ausgabe.name, static_cast<int>(saetze.size()));
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        if (job) {
            job->SetzeText(feldSatz, HoleTextfeldUtf8(partitur.HoleSatz(saetze[i])->titel));
            job->MeldeFortschritt(static_cast<int>(100 * i / saetze.size()));
            // Progress is reported before each movement; on cancel, files already written stay
            // listed in `geschrieben`.
            if (job->Abgebrochen()) return false;
        }
        std::vector<uint8_t> stimmen;
        for (int16_t v = HoleErsteStimmenNummer(ausgabe, saetze[i]); v >= 0;
             v = HoleNaechsteStimmenNummer(ausgabe, saetze[i], v))
            stimmen.push_back(static_cast<uint8_t>(v));
        const std::string xml = ErzeugeMusicXml(partitur, saetze[i], profil, stimmen);
        // SchreibeMusicXmlDatei has already shown the message, so a failed write just stops.
        if (!SchreibeMusicXmlDatei(ausgabe.fenster, namen[i], xml)) return false;
        geschrieben.push_back(namen[i]);
    }
    return true;
}
