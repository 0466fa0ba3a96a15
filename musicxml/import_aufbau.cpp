/*
 * Turns an XMLSATZ into one new movement of the score. Baue sets the titles and MIDI programs,
 * appends the movement, lets VerteileTeile give each part a staff system and a first staff, then
 * has Teil append one voice per voice of each part. Eintraege builds each voice's entries by
 * merging into one list, sorted by time and rank, the part's clef, key and meter changes, the
 * movement's tempi (first voice only), the shared bar lines and the voice's notes and syllables.
 * It then turns their times into distances from the entry before. Every loss met on the way goes
 * into x.ausgelassen, and the lyric words of all voices are gathered and stored once as the
 * movement's text.
 */
#include "musicxml/import_aufbau.h"

#include "model/mvf.h"
#include "platform/cp850.h"
#include "platform/textfeld.h"

#include <algorithm>
#include <numeric>

namespace {

// These are the values handed to NeuerTaktstrich and NOTE::bindung; strichGerechnet is the plain
// bar line given to a measure end that has no other style.
constexpr uint8_t strichGerechnet = 0;
constexpr uint8_t bindungAnfang = 0;
constexpr uint8_t bindungEnde = 2;

// Order of entries that start together: bar line, clef, key, meter, tempo, notes, words.
enum RANG {
    RANG_STRICH,
    RANG_SCHLUESSEL,
    RANG_TONART,
    RANG_TAKT,
    RANG_TEMPO,
    RANG_NOTE,
    RANG_TEXT
};

// One entry of a voice before distances are set. `folge` is the push order, which keeps entries of
// equal time and rank, such as chord notes, in the order they were read.
struct EREIGNIS {
    int zeit;
    int rang;
    std::size_t folge;
    NOTE eintrag;
};

// Words of the lyric text: blanks separate words, braces group, a backslash escapes.
std::string Wort(std::string text) {
    // Braces and backslashes are dropped, not escaped, so only the braces added below group. A
    // syllable holding a blank, as an elision gives, becomes one braced word: "la la" becomes "{la
    // la}".
    text.erase(std::remove_if(text.begin(), text.end(),
                              [](char c) { return c == '{' || c == '}' || c == '\\'; }),
               text.end());
    const std::string cp850 = NachCp850(text);
    if (cp850.find_first_of(" \t\r\n\v\f") != std::string::npos) return "{" + cp850 + "}";
    return cp850;
}

// Verses 2 and 3 get positions of their own; verse 1 and any other number give 0.
uint8_t TextPosition(int strophe) {
    return strophe == 2 ? 2 : strophe == 3 ? 1 : 0;
}

class AUFBAU {
public:
    AUFBAU(MVF& partitur, XMLSATZ& x) : partitur(partitur), x(x) {}

    void Baue() {
        STUECK& stueck = partitur.HoleStueck();
        // Each title falls back to the other: a file with only a movement title uses it for the
        // piece as well.
        SetzeTextfeld(stueck.titel, NachCp850(!x.werk.empty() ? x.werk : x.satz));
        SetzeTextfeld(stueck.komponist, NachCp850(x.komponist));
        SATZ s{};
        SetzeTextfeld(s.titel, NachCp850(!x.satz.empty() ? x.satz : x.werk));
        s.stueckKanaele = 0;
        s.kanaele = stueck.kanaele;
        s.stueckSysteme = 1;
        s.systeme = stueck.systeme;
        s.stueckDynamik = 1;
        s.dynamikEinst = stueck.dynamikEinst;
        for (XMLTEIL& teil : x.teile) {
            // A part without a MIDI channel gets its index modulo 16, so index 16 shares channel 0
            // with the first part. The channel is written back into the part, so Teil later sets
            // it on every voice.
            if (teil.kanal < 0) teil.kanal = static_cast<int>(&teil - x.teile.data()) % 16;
            if (teil.programm >= 0)
                s.kanaele.kanal[teil.kanal].instrument = static_cast<uint8_t>(teil.programm);
        }
        partitur.HaengeGelesenenSatzAn(s);
        // The movement just appended is the last one.
        satz = static_cast<uint8_t>(partitur.HoleStueck().satzAnzahl - 1);
        // plaetze must be filled before Teil reads it by part index.
        VerteileTeile();
        for (std::size_t t = 0; t < x.teile.size(); ++t) Teil(t);
        if (woerter.size() > 0) {
            std::string text;
            // Words are joined by single blanks in the order their syllables were met, part by
            // part; each lyric entry refers to its word by its 1-based position in this text.
            for (const std::string& w : woerter) text += (text.empty() ? "" : " ") + w;
            partitur.SetzeNotentext(satz, text);
        }
    }

private:
    void Teil(std::size_t t) {
        XMLTEIL& teil = x.teile[t];
        // Voices are stable-sorted by staff, so those starting on staff 1 come first and each
        // staff keeps its reading order.
        std::stable_sort(
            teil.stimmen.begin(), teil.stimmen.end(),
            [](const XMLSTIMME& a, const XMLSTIMME& b) { return a.system < b.system; });
        // Dynamics and wedges are moved onto notes before any entries are built from those notes.
        SetzeMarken(teil);
        if (teil.transposition < -12 || teil.transposition > 12)
            x.ausgelassen.insert("Transpositionen über eine Oktave hinaus");
        for (std::size_t v = 0; v < teil.stimmen.size(); ++v) {
            // The limit counts the voices of all parts together, so once it is reached the return
            // drops the rest of this part's voices.
            if (partitur.HoleStimmenAnzahl(satz) >= maxStimmen) {
                x.ausgelassen.insert("Stimmen über die 255. hinaus");
                return;
            }
            const XMLSTIMME& xs = teil.stimmen[v];
            STIMME st{};
            std::string name = teil.name.empty() ? "Stimme " + std::to_string(t + 1) : teil.name;
            // A part with several voices numbers them: "Flöte 1", "Flöte 2"; an unnamed third part
            // becomes "Stimme 3".
            if (teil.stimmen.size() > 1) name += " " + std::to_string(v + 1);
            SetzeTextfeld(st.name, NachCp850(name));
            // After the warning above, transpositions beyond an octave are clamped to ±12
            // semitones.
            st.intervall = static_cast<int8_t>(std::clamp(teil.transposition, -12, 12));
            st.midiKanal = static_cast<uint8_t>(teil.kanal);
            st.system = plaetze[t].system;
            // xs.system counts from 1, so the staff-1 voice of a part whose earlier neighbours use
            // 2 staves goes on staff 3. Staves past the limit all land on the last one.
            const int zeile = plaetze[t].ersteZeile + xs.system;
            if (zeile > maxSystemeProInstrument)
                x.ausgelassen.insert("mehr Notenzeilen, als ein Instrument fasst (die letzten "
                                     "teilen sich eine)");
            st.untersystem = static_cast<uint8_t>(std::min(zeile, maxSystemeProInstrument));
            st.satzDynamik = 1;
            // The voice's dynamics settings come from the movement just appended.
            st.dynamikEinst = partitur.HoleSatz(satz)->dynamikEinst;
            partitur.HaengeGeleseneStimmeAn(satz, st, Eintraege(teil, xs));
        }
    }

    // The number of staves a part needs: its declared count, or the highest staff any of its
    // voices starts on.
    static int Zeilen(const XMLTEIL& teil) {
        int zeilen = teil.systeme;
        for (const XMLSTIMME& s : teil.stimmen) zeilen = std::max(zeilen, s.system);
        return zeilen;
    }

    // Each part has staff systems of its own while there are six parts or fewer. Beyond that
    // the parts are shared out evenly over the six, in order, and neighbours in one system
    // each keep staves of their own as long as its four staves reach.
    void VerteileTeile() {
        // k is the number of systems used, at most maxInstrumente. Trace with 8 one-staff parts
        // and six systems: each system's share is 8/6 = 1, plus one for the first 8%6 = 2 systems.
        // Parts 0–1 share system 1, parts 2–3 share system 2, and parts 4–7 get one system each.
        const std::size_t n = x.teile.size(), k = std::min<std::size_t>(n, maxInstrumente);
        std::size_t system = 0, imSystem = 0;
        int belegt = 0;
        for (const XMLTEIL& teil : x.teile) {
            const std::size_t anteil = n / k + (system < n % k ? 1 : 0);
            const int zeilen = Zeilen(teil);
            // A part moves on to the next system when the current one has its share or its staves
            // would overflow. It never moves past the last system, which takes whatever remains,
            // and the first part of a system always stays, even if it alone needs more staves.
            if (imSystem > 0 && system + 1 < k &&
                (imSystem >= anteil || belegt + zeilen > maxSystemeProInstrument)) {
                ++system;
                imSystem = 0;
                belegt = 0;
            }
            // System numbers are stored counting from 1; the first staff is the number of staves
            // used by the earlier parts of the same system.
            plaetze.push_back({static_cast<uint8_t>(system + 1), belegt});
            ++imSystem;
            belegt += zeilen;
        }
        if (n > static_cast<std::size_t>(maxInstrumente))
            x.ausgelassen.insert("mehr als sechs Instrumente (benachbarte teilen sich ein "
                                 "Notensystem, jedes mit eigenen Notenzeilen)");
    }

    // A dynamics mark or wedge goes to the first note of its voice from its time on.
    void SetzeMarken(XMLTEIL& teil) {
        // A mark goes to the voice it names, else to the first voice on its staff, else to the
        // part's first voice; a part without voices drops it. Only the first sounding note at or
        // after the mark's time is tried, and a dynamic already on that note wins.
        for (const XMLMARKE& m : teil.marken) {
            XMLSTIMME* ziel = nullptr;
            for (XMLSTIMME& s : teil.stimmen)
                if (!m.stimme.empty() && s.nummer == m.stimme) ziel = &s;
            for (XMLSTIMME& s : teil.stimmen)
                if (!ziel && s.system == m.system) ziel = &s;
            if (!ziel && !teil.stimmen.empty()) ziel = &teil.stimmen.front();
            if (!ziel) continue;
            for (XMLNOTE& n : ziel->noten)
                if (!n.pause && n.zeit >= m.zeit) {
                    if (n.dynamik == DYNAMIK_KEINE) n.dynamik = m.dynamik;
                    break;
                }
        }
    }

    // Finds the last clef, key or meter entry at or before `zeit`. Entries for all staves (system
    // 0) count for every staff, and later entries in reading order win.
    const NOTE* Letzte(const XMLTEIL& teil, uint8_t typ, int system, int zeit) const {
        const NOTE* gefunden = nullptr;
        for (const XMLSTEUERUNG& s : teil.steuerungen)
            if (s.eintrag.typ() == typ && s.zeit <= zeit && (s.system == 0 || s.system == system))
                gefunden = &s.eintrag;
        return gefunden;
    }

    std::vector<NOTE> Eintraege(const XMLTEIL& teil, const XMLSTIMME& xs) {
        // The fixed head entries are overwritten in place: index 0 with the clef, 1 with the key,
        // 2 with the tempo at time 0 and 3 with the meter. Changes after time 0 become events
        // instead.
        const auto anfang = AnfangsNoten();
        std::vector<NOTE> kopf(anfang.begin(), anfang.end());
        if (const NOTE* n = Letzte(teil, TYP_SCHLUESSEL, xs.system, 0)) kopf[0] = *n;
        if (const NOTE* n = Letzte(teil, TYP_VORZEICHEN, xs.system, 0)) kopf[1] = *n;
        if (x.tempi.count(0)) kopf[2] = x.tempi.at(0);
        if (const NOTE* n = Letzte(teil, TYP_TAKT, xs.system, 0)) kopf[3] = *n;
        std::vector<EREIGNIS> ereignisse;
        auto neu = [&](int zeit, int rang, NOTE n) {
            ereignisse.push_back({zeit, rang, ereignisse.size(), n});
        };
        for (const XMLSTEUERUNG& s : teil.steuerungen)
            if (s.zeit > 0 && (s.system == 0 || s.system == xs.system))
                neu(s.zeit,
                    s.eintrag.typ() == TYP_SCHLUESSEL   ? RANG_SCHLUESSEL
                    : s.eintrag.typ() == TYP_VORZEICHEN ? RANG_TONART
                                                        : RANG_TAKT,
                    s.eintrag);
        // Tempi go only to the movement's first voice, which is found by the count of voices
        // appended so far.
        if (partitur.HoleStimmenAnzahl(satz) == 0)
            for (const auto& [zeit, tempo] : x.tempi)
                if (zeit > 0) neu(zeit, RANG_TEMPO, tempo);
        // Every voice gets all bar lines, from the measure ends and barline marks of every part.
        for (int zeit : Strichzeiten())
            for (uint8_t stil : Stile(zeit)) neu(zeit, RANG_STRICH, NeuerTaktstrich(stil));
        for (const XMLNOTE& n : xs.noten)
            Note(n, [&](int zeit, NOTE e) {
                neu(zeit, e.typ() == TYP_LIEDTEXT ? RANG_TEXT : RANG_NOTE, e);
            });
        // Sorting by time, then rank, then push order puts a bar line before a clef change at the
        // same time, and a syllable after its note.
        std::stable_sort(ereignisse.begin(), ereignisse.end(),
                         [](const EREIGNIS& a, const EREIGNIS& b) {
                             return a.zeit != b.zeit   ? a.zeit < b.zeit
                                    : a.rang != b.rang ? a.rang < b.rang
                                                       : a.folge < b.folge;
                         });
        // vorher is where the entries placed so far end after rounding, so a rounded distance is
        // made good by the next one rather than adding up.
        int vorher = 0;
        for (EREIGNIS& e : ereignisse) {
            vorher += SetzeAbstand(e.eintrag, e.zeit - vorher);
            kopf.push_back(e.eintrag);
        }
        return kopf;
    }

    std::vector<int> Strichzeiten() const {
        // These are the times of measure ends and barline marks, sorted and without duplicates; a
        // left bar line of the first measure gives time 0.
        std::vector<int> zeiten = x.taktEnden;
        for (const auto& [zeit, _] : x.striche) zeiten.push_back(zeit);
        std::sort(zeiten.begin(), zeiten.end());
        zeiten.erase(std::unique(zeiten.begin(), zeiten.end()), zeiten.end());
        return zeiten;
    }

    // Bar line entries of one time. A backward repeat where the second ending begins is the
    // second-ending sign alone: it jumps back the first time.
    std::vector<uint8_t> Stile(int zeit) const {
        const auto gefunden = x.striche.find(zeit);
        const XMLSTRICH s = gefunden == x.striche.end() ? XMLSTRICH{} : gefunden->second;
        std::vector<uint8_t> stile;
        // A backward repeat at the start of a second ending yields only the second-ending code.
        if (s.wiederholungZurueck && s.volta == 2) return {8};
        if (s.wiederholungZurueck)
            stile.push_back(s.wiederholungVor ? 6 : 5);
        else if (s.wiederholungVor)
            stile.push_back(4);
        if (s.volta == 1) stile.push_back(7);
        if (s.volta == 2) stile.push_back(8);
        // A time with no repeat or ending gets one bar line of its style, except time 0, which
        // gets none.
        if (stile.empty() && zeit > 0)
            stile.push_back(s.schluss ? 3 : s.doppelt ? 2 : strichGerechnet);
        return stile;
    }

    // Distance from the entry before; a time no entry can hold exactly goes to the nearest
    // 1/192 of a whole note. Returns the distance set.
    int SetzeAbstand(NOTE& e, int abstand) {
        // With a whole note of 768, a distance of 192 has gcd 192 and gives 1/4, and 288 gives
        // 3/8; a zero distance gives 0/1.
        int teiler = std::gcd(abstand, ganzeNote);
        if (abstand == 0) teiler = ganzeNote;
        int zaehler = abstand / teiler, nenner = ganzeNote / teiler;
        // Only fractions with a denominator up to 256 and a numerator up to 511 are written. A
        // distance of 5 would be 5/768, so it is rounded to the grid of 4: (5+2)/4*4 = 4, giving
        // 1/192. The largest distance kept is 511/192 of a whole.
        if (nenner > 256 || zaehler > 511) {
            x.ausgelassen.insert("Zeiten, die kein Notenwert trifft (auf 1/192 gerundet)");
            const int raster = ganzeNote / 192;
            abstand = std::min((abstand + raster / 2) / raster * raster, 511 * ganzeNote / 192);
            teiler = abstand == 0 ? ganzeNote : std::gcd(abstand, ganzeNote);
            zaehler = abstand / teiler;
            nenner = ganzeNote / teiler;
        }
        e.abstandZaehler(static_cast<uint16_t>(zaehler));
        e.abstandNenner(static_cast<uint16_t>(nenner));
        return abstand;
    }

    // A note whose duration is no single value becomes tied notes; ties and slurs share one
    // field, so a note where one ends and another begins keeps the tie.
    template <typename NEU> void Note(const XMLNOTE& n, NEU neu) {
        // The written value is used when the reader found it matching. Otherwise the duration is
        // split into values, and when no split exists the nearest single value is taken and
        // reported.
        std::vector<NOTENWERT> werte;
        if (n.wert)
            werte = {*n.wert};
        else if (auto zerlegt = ZerlegeDauer(n.dauer))
            werte = *zerlegt;
        else {
            werte = {NaechsterWert(n.dauer)};
            x.ausgelassen.insert("Notenlängen, die kein Notenwert sind (gerundet)");
        }
        int zeit = n.zeit;
        for (std::size_t i = 0; i < werte.size(); ++i) {
            const bool erstes = i == 0, letztes = i + 1 == werte.size();
            NOTE e = n.pause ? NeuePause(werte[i].laenge)
                             : NeueNote(n.typ, werte[i].laenge, n.oktave, n.versetzung);
            e.punktierung(werte[i].punkte);
            if (!n.pause) {
                // Inner pieces are tied on both sides. The first piece keeps the note's own tie or
                // slur end, and the last piece keeps its own start. For a note split in two, the
                // first piece ties out and the second ties in.
                e.bindung(Bindung(letztes ? n.bindeAnfang : true, letztes && n.bogenAnfang,
                                  erstes ? n.bindeEnde : true, erstes && n.bogenEnde));
                if (erstes) {
                    // Dynamics and ornament go on the first piece only.
                    e.dynamik(n.dynamik);
                    e.ornament(n.ornament);
                }
            }
            neu(zeit, e);
            // Syllables belong to the first piece and start at the note's time.
            if (erstes)
                for (const XMLSILBE& s : n.silben) {
                    woerter.push_back(Wort(s.text));
                    // A lyric entry refers to its word's 1-based number, capped at 65535.
                    NOTE l = NeuerLiedtext(
                        static_cast<uint16_t>(std::min<std::size_t>(woerter.size(), 65535)), 1);
                    l.textPosition(TextPosition(s.strophe));
                    neu(zeit, l);
                }
            zeit += Dauer768(werte[i]);
        }
    }

    // Ties and slurs share one field. With a different kind at each end, the tie wins and a tie
    // start beats a tie end; a tie ending and a tie starting on the same note give BINDUNG_KEINE.
    uint8_t Bindung(bool bindeAnfang, bool bogenAnfang, bool bindeEnde, bool bogenEnde) {
        const bool anfang = bindeAnfang || bogenAnfang, ende = bindeEnde || bogenEnde;
        if (anfang && ende) {
            if (bindeAnfang && bindeEnde) return BINDUNG_KEINE;
            x.ausgelassen.insert("Bögen, die an einer Note enden und beginnen");
            return bindeAnfang ? bindungAnfang : bindeEnde ? bindungEnde : BINDUNG_KEINE;
        }
        return anfang ? bindungAnfang : ende ? bindungEnde : BINDUNG_KEINE;
    }

    MVF& partitur;
    XMLSATZ& x;
    uint8_t satz = 0;
    // Words of all voices and parts, in the order their entries were made; their 1-based positions
    // are what the lyric entries refer to.
    std::vector<std::string> woerter;
    struct PLATZ {
        uint8_t system;
        int ersteZeile; // staves of the system before the part's first
    };
    // One place per part, indexed like x.teile.
    std::vector<PLATZ> plaetze;
};

} // namespace

void BaueSatz(MVF& partitur, XMLSATZ& satz) {
    AUFBAU(partitur, satz).Baue();
}
