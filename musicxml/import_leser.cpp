/*
 * Parses a UTF-8 MusicXML document, partwise or timewise, into an XMLSATZ. LESER walks the
 * elements with an XMLLESER, handing each element to a method that reads its children and skips
 * the rest. Parts are created on first mention of their id, each with a TEILZUSTAND holding its
 * current time, divisions and measure length. Measure times are shared across parts through
 * satz.taktEnden, filled by whichever part first reaches each measure. Out-of-range numbers are
 * clamped, whatever the score cannot hold is named in satz.ausgelassen, and a cancel of the job
 * stops the reader as an error does.
 */
#include "musicxml/import_leser.h"

#include "musicxml/kodierung.h"
#include "musicxml/xmlleser.h"
#include "platform/bearbeit.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Beyond these a document describes no music anyone plays; they bound the work and memory.
constexpr int groessteTeile = 255;
// Divisions per quarter are clamped to this, and every time to ±groessteZeit, so that sums of
// times stay within int.
constexpr int groessteDivisionen = 1 << 20;
constexpr long long groessteZeit = 1LL << 30;

// The reading state of one part, kept parallel to satz.teile. `position` is the current time, and
// `letzterAnfang` the start of the last non-chord note, where chord members start too. `hoechste`
// is the furthest time reached in the current measure, `naechsterTakt` the index of the part's
// next measure, and `taktLaenge` the length of the last time signature, used for an empty measure.
struct TEILZUSTAND {
    int divisionen = 1;
    int position = 0;
    int letzterAnfang = 0;
    int hoechste = 0;
    std::size_t naechsterTakt = 0;
    int taktLaenge = ganzeNote;
};

// Strips blanks, tabs and line breaks at both ends; all-blank text gives an empty string.
std::string Getrimmt(std::string_view text) {
    const auto anfang = text.find_first_not_of(" \t\r\n");
    if (anfang == std::string_view::npos) return {};
    return std::string(text.substr(anfang, text.find_last_not_of(" \t\r\n") - anfang + 1));
}

// A decimal number of the document, as XML Schema writes it; nothing for anything else.
std::optional<double> Dezimalzahl(std::string_view text) {
    std::string zahl = Getrimmt(text);
    // from_chars takes no leading '+', which XML Schema allows, so it is removed first; trailing
    // text such as "3a" makes the whole value invalid.
    if (!zahl.empty() && zahl[0] == '+') zahl.erase(0, 1);
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    if (zahl.empty() || fehler != std::errc() || ende != zahl.data() + zahl.size() ||
        !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

int Zahl(std::string_view text, int standard = 0) {
    const auto wert = Dezimalzahl(text);
    // Values beyond 1e9 fall back to `standard` like unreadable ones, so the cast stays in range;
    // "2.5" rounds to 3 and "-2.5" to -3.
    if (!wert || std::abs(*wert) > 1e9) return standard;
    return static_cast<int>(std::lround(*wert));
}

class LESER {
public:
    // `groesse` is the document's length in bytes, used to turn the reader's position into a
    // percentage.
    LESER(const QByteArray& utf8, Bearbeiten* job)
        : r({utf8.constData(), static_cast<std::size_t>(utf8.size())}), groesse(utf8.size()),
          job(job) {}

    std::optional<XMLSATZ> Lies(std::string& fehler) {
        // The first element must be one of the two roots; a parse error is reported in preference
        // to "not MusicXML".
        if (!r.NaechstesElement() ||
            (r.Name() != "score-partwise" && r.Name() != "score-timewise")) {
            fehler = r.HatFehler() ? Fehlertext() : "Die Datei ist kein MusicXML.";
            return std::nullopt;
        }
        // A partwise score has measures inside parts and a timewise score has parts inside
        // measures. Both paths end in Takt, and the other kind's elements are skipped.
        const bool zeitweise = r.Name() == "score-timewise";
        while (r.NaechstesElement()) {
            if (r.Name() == "work")
                Werk();
            else if (r.Name() == "movement-title")
                satz.satz = Text();
            else if (r.Name() == "identification")
                Identifikation();
            else if (r.Name() == "part-list")
                Teilliste();
            else if (r.Name() == "part" && !zeitweise)
                TeilweiserTeil();
            else if (r.Name() == "measure" && zeitweise)
                ZeitweiserTakt();
            else
                r.Ueberspringe();
        }
        // An error anywhere, including a cancel, discards everything read so far.
        if (r.HatFehler()) {
            fehler = Fehlertext();
            return std::nullopt;
        }
        return std::move(satz);
    }

private:
    std::string Fehlertext() const {
        const auto [zeile, spalte] = r.Fehlerstelle();
        // Gives the reader's error position; an early end of the document shows its reason alone,
        // and any other fault is called invalid XML.
        return "Die MusicXML-Datei ist beschädigt (Zeile " + std::to_string(zeile) + ", Spalte " +
               std::to_string(spalte) + "): " +
               (r.VorzeitigesEnde() ? r.Fehlergrund()
                                    : "sie ist kein gültiges XML (" + r.Fehlergrund() + ")") +
               ".";
    }

    std::string Text() { return Getrimmt(r.Text()); }

    void Werk() {
        while (r.NaechstesElement())
            if (r.Name() == "work-title")
                satz.werk = Text();
            else
                r.Ueberspringe();
    }

    // Only creators of type composer count, and the last one read wins.
    void Identifikation() {
        while (r.NaechstesElement())
            if (r.Name() == "creator" && r.Attribut("type") == "composer")
                satz.komponist = Text();
            else
                r.Ueberspringe();
    }

    XMLTEIL* Teil(std::string_view id) {
        const auto gefunden = index.find(id);
        if (gefunden != index.end()) return &satz.teile[gefunden->second];
        // Parts past 255 are dropped: callers get a null pointer and skip that part's content.
        if (satz.teile.size() >= groessteTeile) {
            satz.ausgelassen.insert("Stimmen über die 255. hinaus");
            return nullptr;
        }
        // The index maps each id to its position in satz.teile, and a state is added alongside, so
        // Zustand can find it from the part's address.
        index.emplace(std::string(id), satz.teile.size());
        satz.teile.push_back({});
        satz.teile.back().id = id;
        zustaende.push_back({});
        return &satz.teile.back();
    }

    TEILZUSTAND& Zustand(const XMLTEIL& teil) {
        // `teil` must be an element of satz.teile.
        return zustaende[static_cast<std::size_t>(&teil - satz.teile.data())];
    }

    void Teilliste() {
        while (r.NaechstesElement()) {
            if (r.Name() != "score-part") {
                r.Ueberspringe();
                continue;
            }
            XMLTEIL* teil = Teil(std::string(r.Attribut("id")));
            while (r.NaechstesElement()) {
                // The children of a part that could not be created are still skipped.
                if (!teil)
                    r.Ueberspringe();
                else if (r.Name() == "part-name")
                    teil->name = Text();
                else if (r.Name() == "midi-instrument")
                    MidiInstrument(*teil);
                else
                    r.Ueberspringe();
            }
        }
    }

    void MidiInstrument(XMLTEIL& teil) {
        while (r.NaechstesElement()) {
            // Only the first channel and program count. MusicXML numbers both from 1 and they are
            // stored from 0, so channel 10 becomes 9 and an unreadable number becomes 0.
            if (r.Name() == "midi-channel" && teil.kanal < 0)
                teil.kanal = std::clamp(Zahl(r.Text(), 1), 1, 16) - 1;
            else if (r.Name() == "midi-program" && teil.programm < 0)
                teil.programm = std::clamp(Zahl(r.Text(), 1), 1, 128) - 1;
            else
                r.Ueberspringe();
        }
    }

    void TeilweiserTeil() {
        XMLTEIL* teil = Teil(std::string(r.Attribut("id")));
        while (r.NaechstesElement())
            if (teil && r.Name() == "measure")
                Takt(*teil);
            else
                r.Ueberspringe();
    }

    void ZeitweiserTakt() {
        while (r.NaechstesElement())
            if (r.Name() == "part") {
                // In a timewise score, each part element inside a measure is one measure of that
                // part.
                if (XMLTEIL* teil = Teil(std::string(r.Attribut("id"))))
                    Takt(*teil);
                else
                    r.Ueberspringe();
            } else {
                r.Ueberspringe();
            }
    }

    // The measures of all parts share their times: the first part that reaches a measure
    // fixes its length.
    void Takt(XMLTEIL& teil) {
        if (job) Fortschritt();
        TEILZUSTAND& z = Zustand(teil);
        // Measures are counted per part, not taken from their number attributes, so the n-th
        // measure of each part shares its time with the n-th measure of the others.
        const std::size_t nummer = z.naechsterTakt++;
        // The start is the end of the previous measure as fixed by the first part to reach it; the
        // part's own position is used only when no part has got there yet.
        const int anfang = nummer == 0                          ? 0
                           : nummer - 1 < satz.taktEnden.size() ? satz.taktEnden[nummer - 1]
                                                                : z.position;
        z.position = z.letzterAnfang = z.hoechste = anfang;
        std::vector<std::pair<bool, XMLSTRICH>> striche; // left?, what
        while (r.NaechstesElement()) {
            // A backup is limited so that it never goes before the measure start.
            if (r.Name() == "note")
                Note(teil, z);
            else if (r.Name() == "backup")
                z.position = std::max(anfang, z.position - Dauer(z));
            else if (r.Name() == "forward")
                Vor(z);
            else if (r.Name() == "attributes")
                Attribute(teil, z);
            else if (r.Name() == "direction")
                Richtung(teil, z);
            else if (r.Name() == "sound")
                Klang(z.position);
            else if (r.Name() == "barline")
                striche.push_back(Taktstrich());
            else if (r.Name() == "harmony")
                Auslassen("Akkordsymbole");
            else if (r.Name() == "figured-bass")
                Auslassen("Generalbassziffern");
            else
                r.Ueberspringe();
        }
        // The end is the furthest time reached, or one time-signature length for an empty measure:
        // in 3/4 an empty measure starting at 0 ends at 576. A part reaching a measure that is
        // already fixed takes that end, whatever its own notes reached.
        int ende = z.hoechste > anfang ? z.hoechste : anfang + z.taktLaenge;
        if (nummer < satz.taktEnden.size())
            ende = satz.taktEnden[nummer];
        else
            satz.taktEnden.push_back(ende);
        z.position = ende;
        // Bar lines are merged by time once the end is known: left ones go to the start and all
        // others to the end, so one measure's end and the next one's start share an entry.
        for (const auto& [links, strich] : striche)
            Verbinde(satz.striche[links ? anfang : ende], strich);
    }

    // A cancel stops the reader as an error would; the caller asks the job which it was.
    void Fortschritt() {
        // Cancels are checked, and progress reported, once per measure.
        if (job->Abgebrochen()) return r.Abbrechen("abgebrochen");
        // The percentage of bytes read is capped at 99 and reported only when it changes; position
        // 500 of 2000 gives 25.
        const int prozent = static_cast<int>(std::min<qint64>(
            99, static_cast<qint64>(r.Position()) * 100 / std::max<qint64>(1, groesse)));
        if (prozent != gemeldet) job->MeldeFortschritt(gemeldet = prozent);
    }

    // Several bar line marks at one time add up, and of two endings the higher number stays.
    static void Verbinde(XMLSTRICH& a, const XMLSTRICH& b) {
        a.wiederholungVor |= b.wiederholungVor;
        a.wiederholungZurueck |= b.wiederholungZurueck;
        a.volta = std::max(a.volta, b.volta);
        a.doppelt |= b.doppelt;
        a.schluss |= b.schluss;
    }

    void Auslassen(const std::string& was) {
        satz.ausgelassen.insert(was);
        r.Ueberspringe();
    }

    static int Umrechnen(long long dauer, const TEILZUSTAND& z) {
        // Rounds dauer·divisionen/z.divisionen to the nearest whole by adding half the divisor
        // first, then clamps to ±groessteZeit; the long long product keeps large durations from
        // overflowing.
        const long long zeit = (dauer * divisionen + z.divisionen / 2) / z.divisionen;
        return static_cast<int>(std::clamp<long long>(zeit, -groessteZeit, groessteZeit));
    }

    int Dauer(const TEILZUSTAND& z) {
        // The duration of a backup or forward: 0 without a duration element, and negative values
        // count as 0.
        int dauer = 0;
        while (r.NaechstesElement())
            if (r.Name() == "duration")
                dauer = Umrechnen(std::max(0, Zahl(r.Text())), z);
            else
                r.Ueberspringe();
        return dauer;
    }

    void Vor(TEILZUSTAND& z) {
        // Adding in long long and capping at groessteZeit keeps the position from overflowing.
        z.position = std::min<long long>(groessteZeit, 0LL + z.position + Dauer(z));
        z.hoechste = std::max(z.hoechste, z.position);
    }

    void Attribute(XMLTEIL& teil, TEILZUSTAND& z) {
        while (r.NaechstesElement()) {
            // A divisions value holds for all later durations of this part until the next change.
            if (r.Name() == "divisions")
                z.divisionen = std::clamp(Zahl(r.Text(), 1), 1, groessteDivisionen);
            else if (r.Name() == "key")
                Tonart(teil, z);
            else if (r.Name() == "time")
                Taktart(teil, z);
            else if (r.Name() == "staves")
                teil.systeme = std::clamp(Zahl(r.Text(), 1), 1, maxSysteme);
            else if (r.Name() == "clef")
                Schluessel(teil, z);
            else if (r.Name() == "transpose")
                Transposition(teil);
            else
                r.Ueberspringe();
        }
    }
    // Staff numbers are clamped to 1..16 wherever they are read.
    static constexpr int maxSysteme = 16;

    void Tonart(XMLTEIL& teil, const TEILZUSTAND& z) {
        std::optional<int> quinten;
        uint8_t modus = 0;
        while (r.NaechstesElement()) {
            // Fifths are clamped to ±7 and an unknown mode falls back to 0; a key without fifths
            // adds nothing.
            if (r.Name() == "fifths")
                quinten = std::clamp(Zahl(r.Text()), -7, 7);
            else if (r.Name() == "mode")
                modus = ModusAus(Getrimmt(r.Text())).value_or(0);
            else
                r.Ueberspringe();
        }
        if (quinten)
            teil.steuerungen.push_back(
                {z.position, NeueVorzeichen(static_cast<int8_t>(*quinten), modus), 0});
    }

    void Taktart(XMLTEIL& teil, TEILZUSTAND& z) {
        const std::string symbol(r.Attribut("symbol"));
        int zaehler = 0, nenner = 0;
        while (r.NaechstesElement()) {
            if (r.Name() == "beats") {
                const std::string summe = r.Text();
                // Composite beats are summed, so "3+2" gives 5. The loop takes the part after the
                // last '+' and stops once `a` passes the string's end.
                for (std::size_t a = 0, plus; a <= summe.size(); a = plus + 1) {
                    plus = std::min(summe.find('+', a), summe.size());
                    zaehler += Zahl(std::string_view(summe).substr(a, plus - a));
                }
            } else if (r.Name() == "beat-type") {
                nenner = Zahl(r.Text());
            } else {
                r.Ueberspringe();
            }
        }
        // A missing or non-positive count or unit sets nothing, so the previous measure length
        // stays.
        if (zaehler <= 0 || nenner <= 0) return;
        NOTE takt = NeuerTakt(static_cast<uint8_t>(std::min(zaehler, 250)),
                              static_cast<uint8_t>(std::min(nenner, 64)));
        // The common and cut symbols are kept only with the matching 4/4 or 2/2.
        if (symbol == "common" && zaehler == 4 && nenner == 4) takt = NeuerTakt(TAKT_C, TAKT_C);
        if (symbol == "cut" && zaehler == 2 && nenner == 2)
            takt = NeuerTakt(TAKT_ALLA_BREVE, TAKT_ALLA_BREVE);
        // A unit that is not a power of two, or values above the clamps, are written clamped but
        // reported: 6/12 is reported, 6/8 is not.
        if (zaehler > 250 || (nenner & (nenner - 1)) != 0 || nenner > 64)
            Merke("Taktarten, die Melvora nicht darstellen kann");
        // The measure length uses the unclamped values and is at least 1; with a whole note of
        // 768, 5/8 gives 5·768/8 = 480.
        z.taktLaenge = std::max(1, zaehler * ganzeNote / nenner);
        teil.steuerungen.push_back({z.position, takt, 0});
    }

    void Merke(const std::string& was) { satz.ausgelassen.insert(was); }

    void Schluessel(XMLTEIL& teil, const TEILZUSTAND& z) {
        // The number attribute names the clef's staff, 1 when it is missing.
        const int system = std::max(1, Zahl(std::string(r.Attribut("number")), 1));
        std::string zeichen;
        int linie = 0, oktave = 0;
        while (r.NaechstesElement()) {
            if (r.Name() == "sign")
                zeichen = Getrimmt(r.Text());
            else if (r.Name() == "line")
                linie = Zahl(r.Text());
            else if (r.Name() == "clef-octave-change")
                oktave = std::clamp(Zahl(r.Text()), -2, 2);
            else
                r.Ueberspringe();
        }
        // A missing line takes the usual one for the sign: 4 for F, 3 for C, and 2 for G or
        // anything else.
        if (linie == 0) linie = zeichen == "F" ? 4 : zeichen == "C" ? 3 : 2;
        std::optional<uint8_t> s;
        if (zeichen.size() == 1) s = SchluesselAus(zeichen[0], linie);
        if (!s) {
            // Percussion and "none" become clef 0 without a report; every other unknown sign is
            // reported.
            if (zeichen != "percussion" && zeichen != "none")
                Merke("Schlüssel, die Melvora nicht kennt (als Violinschlüssel)");
            s = 0;
        }
        teil.steuerungen.push_back(
            {z.position, NeuerSchluessel(*s, static_cast<int8_t>(oktave)), system});
    }

    void Transposition(XMLTEIL& teil) {
        int chromatisch = 0, oktave = 0;
        while (r.NaechstesElement()) {
            if (r.Name() == "chromatic")
                chromatisch = Zahl(r.Text());
            else if (r.Name() == "octave-change")
                oktave = Zahl(r.Text());
            else
                r.Ueberspringe();
        }
        // Semitones from chromatic plus whole octaves: chromatic -2 with octave-change -1 gives
        // -14. The building step reports any value beyond an octave.
        teil.transposition = std::clamp(chromatisch + 12 * oktave, -1000, 1000);
    }

    XMLSTIMME& Stimme(XMLTEIL& teil, const std::string& nummer, int system) {
        // A voice is found by its number within the part; a new one records the staff of its first
        // note.
        for (XMLSTIMME& s : teil.stimmen)
            if (s.nummer == nummer) return s;
        teil.stimmen.push_back({nummer, system, {}});
        return teil.stimmen.back();
    }

    void Note(XMLTEIL& teil, TEILZUSTAND& z) {
        XMLNOTE n;
        bool vorschlag = false, stichnote = false, akkord = false;
        // The voice is "1" and the staff 1 when the note does not say.
        int dauer = 0, punkte = 0, tatsaechlich = 0, normal = 0, system = 1;
        std::string stimme = "1";
        std::string typ;
        while (r.NaechstesElement()) {
            const auto name = r.Name();
            if (name == "grace") {
                vorschlag = true;
                r.Ueberspringe();
            } else if (name == "cue") {
                stichnote = true;
                r.Ueberspringe();
            } else if (name == "chord") {
                akkord = true;
                r.Ueberspringe();
            } else if (name == "pitch")
                Tonhoehe(n, "step", "alter", "octave");
            else if (name == "unpitched")
                Tonhoehe(n, "display-step", "", "display-octave");
            else if (name == "rest") {
                n.pause = true;
                r.Ueberspringe();
            } else if (name == "duration")
                dauer = Umrechnen(std::max(0, Zahl(r.Text())), z);
            else if (name == "tie") {
                Bindung(n, r.Attribut("type"));
                r.Ueberspringe();
            } else if (name == "voice")
                stimme = Getrimmt(r.Text());
            else if (name == "type")
                typ = Getrimmt(r.Text());
            else if (name == "dot") {
                ++punkte;
                r.Ueberspringe();
            } else if (name == "time-modification")
                Tuole(tatsaechlich, normal);
            else if (name == "staff")
                system = std::clamp(Zahl(r.Text(), 1), 1, maxSysteme);
            else if (name == "notations")
                Notationen(n);
            else if (name == "lyric")
                Silbe(n);
            else
                r.Ueberspringe();
        }
        // Grace notes are dropped before they touch the time, since they take none.
        if (vorschlag) {
            satz.ausgelassen.insert("Vorschlagsnoten");
            return;
        }
        // A chord member starts with the note before it and leaves the position unchanged; any
        // other note advances the time.
        n.zeit = akkord ? z.letzterAnfang : z.position;
        n.dauer = dauer;
        if (!akkord) {
            z.letzterAnfang = z.position;
            z.position = std::min<long long>(groessteZeit, 0LL + z.position + dauer);
            z.hoechste = std::max(z.hoechste, z.position);
        }
        // Cue notes still move the time but are not kept.
        if (stichnote) {
            satz.ausgelassen.insert("Stichnoten");
            return;
        }
        n.wert = GeschriebenerWert(typ, punkte, tatsaechlich, normal, dauer);
        // Only 3:2 and equal ratios are written exactly; any other tuplet is reported and rounded
        // when the values are built.
        if (tatsaechlich && !(tatsaechlich == 3 && normal == 2) && !(tatsaechlich == normal))
            satz.ausgelassen.insert(
                "andere Tuolen als Triolen (auf die nächsten Notenwerte gerundet)");
        // A note without a positive duration is dropped, after its effect on the time.
        if (dauer <= 0) return;
        XMLSTIMME& s = Stimme(teil, stimme, system);
        s.noten.push_back(std::move(n));
    }

    std::optional<NOTENWERT> GeschriebenerWert(const std::string& typ, int punkte, int tatsaechlich,
                                               int normal, int dauer) {
        auto laenge = LaengeAusTyp(typ);
        // There is no written value for an unknown type or more than two dots.
        if (!laenge || punkte > 2) return std::nullopt;
        int l = *laenge;
        // A triplet length is half as much again, so 4 becomes 6; a length of 1 has no triplet
        // value.
        if (tatsaechlich == 3 && normal == 2) {
            if (l < 2) return std::nullopt;
            l = l * 3 / 2;
        }
        const NOTENWERT wert{static_cast<uint8_t>(l), static_cast<uint8_t>(punkte)};
        // The written value counts only within 2 units of the duration; otherwise the building
        // step derives values from the duration.
        if (std::abs(Dauer768(wert) - dauer) > 2) return std::nullopt;
        return wert;
    }

    void Tuole(int& tatsaechlich, int& normal) {
        while (r.NaechstesElement())
            if (r.Name() == "actual-notes")
                tatsaechlich = Zahl(r.Text());
            else if (r.Name() == "normal-notes")
                normal = Zahl(r.Text());
            else
                r.Ueberspringe();
    }

    void Tonhoehe(XMLNOTE& n, const char* stufe, const char* alter, const char* oktave) {
        while (r.NaechstesElement()) {
            // Serves both pitch and unpitched; unpitched passes an empty alter name, so no
            // alteration is read for it.
            if (r.Name() == stufe) {
                n.typ = TypAusStufe(Getrimmt(r.Text())).value_or(0);
            } else if (*alter && r.Name() == alter) {
                const std::string text = r.Text();
                const auto wert = Dezimalzahl(text);
                // A fractional alter such as 0.5 is reported and then rounded by Zahl, giving 1.
                if (wert && *wert != std::round(*wert))
                    satz.ausgelassen.insert("Vierteltöne (auf Halbtöne gerundet)");
                n.versetzung = static_cast<int8_t>(std::clamp(Zahl(text), -2, 2));
            } else if (r.Name() == oktave) {
                // Octaves are stored three higher, so MusicXML octave 4 becomes 7, the same as
                // XMLNOTE's default.
                n.oktave = static_cast<uint8_t>(std::clamp(Zahl(r.Text(), 4) + 3, 0, 15));
            } else {
                r.Ueberspringe();
            }
        }
    }

    static void Bindung(XMLNOTE& n, std::string_view art) {
        // A tie element and a tied notation set the same flags, so either form counts.
        if (art == "start") n.bindeAnfang = true;
        if (art == "stop") n.bindeEnde = true;
    }

    void Notationen(XMLNOTE& n) {
        // Each child of ornaments, articulations and technical goes through Zeichen, which skips
        // it.
        while (r.NaechstesElement()) {
            const auto name = r.Name();
            if (name == "tied") {
                Bindung(n, r.Attribut("type"));
                r.Ueberspringe();
            } else if (name == "slur") {
                const auto art = r.Attribut("type");
                if (art == "start") n.bogenAnfang = true;
                if (art == "stop") n.bogenEnde = true;
                r.Ueberspringe();
            } else if (name == "ornaments" || name == "articulations" || name == "technical") {
                while (r.NaechstesElement()) Zeichen(n, std::string(r.Name()));
            } else if (name == "dynamics") {
                while (r.NaechstesElement()) {
                    if (auto d = DynamikAus(std::string(r.Name())))
                        n.dynamik = *d;
                    else
                        satz.ausgelassen.insert("Dynamikzeichen außer ppp bis fff");
                    r.Ueberspringe();
                }
            } else if (name == "fermata" || name == "arpeggiate") {
                Zeichen(n, std::string(name));
            } else if (name == "tuplet") {
                r.Ueberspringe();
            } else {
                // Any other notation is reported by its element name.
                satz.ausgelassen.insert("Notationszeichen (" + std::string(name) + ")");
                r.Ueberspringe();
            }
        }
    }

    void Zeichen(XMLNOTE& n, const std::string& name) {
        // The element is skipped first, so only its name matters.
        r.Ueberspringe();
        // These two are dropped without a report.
        if (name == "accidental-mark" || name == "wavy-line") return;
        const auto ornament = OrnamentAus(name);
        // Only one ornament per note is kept: the first known one stays, and later ones are
        // reported.
        if (!ornament)
            satz.ausgelassen.insert("Zeichen (" + name + ")");
        else if (n.ornament == 0)
            n.ornament = *ornament;
        else
            satz.ausgelassen.insert("mehr als ein Zeichen auf einer Note");
    }

    void Silbe(XMLNOTE& n) {
        // Missing or unreadable verse numbers, and numbers below 1, count as verse 1.
        const int strophe = std::max(1, Zahl(std::string(r.Attribut("number")), 1));
        std::string text, silbisch = "single";
        while (r.NaechstesElement()) {
            if (r.Name() == "text")
                text += r.Text();
            else if (r.Name() == "elision") {
                // An elision joins two syllables with a blank, which Wort keeps inside one braced
                // word.
                text += " ";
                r.Ueberspringe();
            } else if (r.Name() == "syllabic")
                silbisch = Getrimmt(r.Text());
            else
                r.Ueberspringe();
        }
        if (text.empty()) return;
        if (strophe > 3) {
            satz.ausgelassen.insert("Liedtext ab der 4. Strophe");
            return;
        }
        // A syllable that the next one continues ends in "-", as XMLSILBE describes.
        if (silbisch == "begin" || silbisch == "middle") text += "-";
        n.silben.push_back({strophe, text});
    }

    void Richtung(XMLTEIL& teil, const TEILZUSTAND& z) {
        std::vector<uint8_t> dynamik;
        std::string stimme;
        int system = 1, versatz = 0;
        while (r.NaechstesElement()) {
            if (r.Name() == "direction-type")
                RichtungsArt(dynamik);
            else if (r.Name() == "voice")
                stimme = Getrimmt(r.Text());
            else if (r.Name() == "staff")
                system = std::clamp(Zahl(r.Text(), 1), 1, maxSysteme);
            else if (r.Name() == "offset")
                versatz = Umrechnen(Zahl(r.Text()), z);
            else if (r.Name() == "sound")
                Klang(z.position);
            else
                r.Ueberspringe();
        }
        // The offset moves the direction in time, but not before 0. A metronome read inside this
        // direction sets the tempo at that time and is then used up.
        const int zeit = std::max(0, z.position + versatz);
        if (metronom) {
            satz.tempi[zeit] = *metronom;
            metronom.reset();
        }
        // Each dynamic or wedge of the direction becomes a mark for the voice and staff it names.
        for (uint8_t d : dynamik) teil.marken.push_back({zeit, d, stimme, system});
    }

    void RichtungsArt(std::vector<uint8_t>& dynamik) {
        while (r.NaechstesElement()) {
            const auto name = r.Name();
            if (name == "dynamics") {
                while (r.NaechstesElement()) {
                    if (auto d = DynamikAus(std::string(r.Name())))
                        dynamik.push_back(*d);
                    else
                        satz.ausgelassen.insert("Dynamikzeichen außer ppp bis fff");
                    r.Ueberspringe();
                }
            } else if (name == "wedge") {
                const auto art = r.Attribut("type");
                // Only crescendo and diminuendo types add a mark; a wedge's stop adds none.
                if (art == "crescendo") dynamik.push_back(6);
                if (art == "diminuendo") dynamik.push_back(4);
                r.Ueberspringe();
            } else if (name == "metronome") {
                Metronom();
            } else if (name == "words") {
                Auslassen("Textanweisungen");
            } else if (name == "octave-shift") {
                Auslassen("Oktavierungszeichen (die Töne klingen richtig)");
            } else if (name == "pedal") {
                Auslassen("Pedalzeichen");
            } else {
                r.Ueberspringe();
            }
        }
    }

    // The mark is held in `metronom` until its direction ends, where Richtung places it.
    void Metronom() {
        uint8_t laenge = 4;
        int punkte = 0, proMinute = 0;
        while (r.NaechstesElement()) {
            if (r.Name() == "beat-unit")
                laenge = LaengeAusTyp(Getrimmt(r.Text())).value_or(4);
            else if (r.Name() == "beat-unit-dot") {
                ++punkte;
                r.Ueberspringe();
            } else if (r.Name() == "per-minute")
                proMinute = Zahl(r.Text());
            else
                r.Ueberspringe();
        }
        // A missing or non-positive rate sets nothing.
        if (proMinute <= 0) return;
        // Dotted beats become quarters per minute: a dotted quarter of 288 units at 60 gives
        // 60·288/192 = 90.
        if (punkte > 0) {
            // a dotted beat is written as quarters
            proMinute = static_cast<int>(std::lround(
                proMinute * Dauer768({laenge, static_cast<uint8_t>(std::min(punkte, 2))}) / 192.0));
            laenge = 4;
        }
        metronom = NeuesTempo(laenge, static_cast<uint16_t>(std::clamp(proMinute, 1, 65535)));
    }

    void Klang(int zeit) {
        const std::string tempo(r.Attribut("tempo"));
        r.Ueberspringe();
        // A sound tempo counts only when no metronome is pending and no tempo is set at that time
        // yet; it is read as quarters per minute.
        if (tempo.empty() || metronom || satz.tempi.count(zeit)) return;
        const int proMinute = Zahl(tempo);
        if (proMinute > 0)
            satz.tempi[zeit] = NeuesTempo(4, static_cast<uint16_t>(std::min(proMinute, 65535)));
    }

    std::pair<bool, XMLSTRICH> Taktstrich() {
        // Without location="left", a bar line belongs to the measure's end.
        const bool links = r.Attribut("location") == "left";
        XMLSTRICH s;
        while (r.NaechstesElement()) {
            if (r.Name() == "bar-style") {
                const std::string stil = Getrimmt(r.Text());
                // Only the light-light and light-heavy styles are kept; any other style gives a
                // plain line.
                s.doppelt = stil == "light-light";
                s.schluss = stil == "light-heavy";
            } else if (r.Name() == "repeat") {
                const auto richtung = r.Attribut("direction");
                s.wiederholungVor = richtung == "forward";
                s.wiederholungZurueck = richtung == "backward";
                r.Ueberspringe();
            } else if (r.Name() == "ending") {
                const std::string_view nummer = r.Attribut("number");
                if (r.Attribut("type") == "start")
                    s.volta = Zahl(nummer.substr(0, nummer.find_first_of(" ,")), 1) >= 2 ? 2 : 1;
                r.Ueberspringe();
            } else {
                r.Ueberspringe();
            }
        }
        return {links, s};
    }

    XMLLESER r;
    const qint64 groesse;
    Bearbeiten* const job;
    // The last percentage reported; it starts at -1, so the first report always goes out.
    int gemeldet = -1;
    XMLSATZ satz;
    // std::less<> lets Teil look up a string_view without building a string.
    std::map<std::string, std::size_t, std::less<>> index;
    std::vector<TEILZUSTAND> zustaende;
    // Holds a metronome read inside the current direction until Richtung stores it.
    std::optional<NOTE> metronom;
};

} // namespace

std::optional<XMLSATZ> LiesMusicXml(const QByteArray& xml, std::string& fehler, Bearbeiten* job) {
    // The document is converted to UTF-8 first; a failure leaves its message in `fehler`.
    const auto utf8 = AlsUtf8(xml, fehler);
    if (!utf8) return std::nullopt;
    return LESER(*utf8, job).Lies(fehler);
}
