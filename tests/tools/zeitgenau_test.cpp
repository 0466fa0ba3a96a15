// Generated voices through the tools that move time between entries: the auto-texter, the bar
// line computation and its removal. Whatever a voice holds, each run either keeps every other
// entry at its onset exactly or leaves the voice untouched, a second run changes nothing, and
// every run ends.

#include "editors/liedtext_text.h"
#include "model/wortliste.h"
#include "tools/takt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <utility>

namespace {

constexpr int abstandsNenner[] = {1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96, 128, 192};
// Every note value the editor takes, the common ones more often.
constexpr int notenLaengen[] = {1, 2, 2, 3, 4, 4, 4, 6, 8, 8, 8, 12, 16, 16, 24, 32, 48, 64, 96};
constexpr int taktNenner[] = {1, 2, 3, 4, 6, 8, 12, 16, 24, 32, 48, 64, 96, 128};

class ZUFALL {
public:
    explicit ZUFALL(unsigned saat) : erzeuger(saat) {}
    int Zahl(int von, int bis) { return std::uniform_int_distribution(von, bis)(erzeuger); }
    bool Prozent(int p) { return Zahl(0, 99) < p; }
    template <size_t N> int Aus(const int (&werte)[N]) {
        return werte[Zahl(0, static_cast<int>(N) - 1)];
    }

private:
    std::mt19937 erzeuger;
};

struct ABSTAND {
    int zaehler = 0;
    int nenner = 1;
};

NOTE MitAbstand(NOTE note, ABSTAND abstand) {
    note.abstandZaehler(static_cast<uint16_t>(abstand.zaehler));
    note.abstandNenner(static_cast<uint16_t>(abstand.nenner));
    return note;
}

bool ErlaubterNenner(int nenner) {
    return std::find(std::begin(abstandsNenner), std::end(abstandsNenner), nenner) !=
           std::end(abstandsNenner);
}

// A note or rest of a value the text editor takes, with dots where the dotted value is still a
// distance the editor takes (in everyday music dotted down to the 32nd, double-dotted down to
// the 16th); its duration as the distance the next entry gets.
NOTE Klang(ZUFALL& z, ABSTAND& dauer, bool alltag) {
    auto punktierbar = [alltag](int nenner) {
        return ErlaubterNenner(nenner) && (!alltag || nenner <= 64);
    };
    const int laenge = z.Aus(notenLaengen);
    NOTE klang = z.Prozent(85)
                     ? NeueNote(static_cast<uint8_t>(z.Zahl(0, 6)), static_cast<uint8_t>(laenge), 7)
                     : NeuePause(static_cast<uint8_t>(laenge));
    dauer = {1, laenge};
    const int punkte = laenge % 3 == 0 || z.Prozent(70) ? 0 : z.Zahl(1, 2);
    if (punkte == 1 && punktierbar(2 * laenge)) {
        klang.punktierung(1);
        dauer = {3, 2 * laenge};
    } else if (punkte == 2 && punktierbar(4 * laenge)) {
        klang.punktierung(2);
        dauer = {7, 4 * laenge};
    }
    return klang;
}

// Every meter the text editor offers: numerators 1 to 250 over its denominators, C and alla
// breve.
NOTE Taktart(int nummer) {
    constexpr int anzahl = 250 * static_cast<int>(std::size(taktNenner));
    nummer %= anzahl + 2;
    if (nummer == anzahl) return NeuerTakt(TAKT_C, TAKT_C);
    if (nummer == anzahl + 1) return NeuerTakt(TAKT_ALLA_BREVE, TAKT_ALLA_BREVE);
    return NeuerTakt(static_cast<uint8_t>(nummer % 250 + 1),
                     static_cast<uint8_t>(taktNenner[nummer / 250]));
}

NOTE Liedtext(ZUFALL& z, uint8_t textTyp) {
    NOTE liedtext =
        NeuerLiedtext(static_cast<uint16_t>(z.Zahl(1, 30)), static_cast<uint8_t>(z.Zahl(1, 3)));
    liedtext.textTyp(textTyp);
    liedtext.textPosition(static_cast<uint8_t>(z.Zahl(0, 3)));
    liedtext.textAusrichtung(static_cast<uint8_t>(z.Zahl(0, 2)));
    return liedtext;
}

// Meters of everyday music, all with bars of at most 511/384.
NOTE Alltagstakt(ZUFALL& z) {
    constexpr std::pair<int, int> takte[] = {
        {2, 4},   {3, 4}, {4, 4}, {3, 8}, {6, 8},           {9, 8},
        {12, 16}, {2, 2}, {5, 4}, {7, 8}, {TAKT_C, TAKT_C}, {TAKT_ALLA_BREVE, TAKT_ALLA_BREVE}};
    auto [zaehler, nenner] = takte[z.Zahl(0, static_cast<int>(std::size(takte)) - 1)];
    return NeuerTakt(static_cast<uint8_t>(zaehler), static_cast<uint8_t>(nenner));
}

// A voice as a user might build it: mostly notes one after the other, with chords, triplets,
// dots, the user's and stale computed bar lines, words fixed on notes and beats, syllables left
// from an earlier run, meter changes and long distances. Outside everyday music the meter is
// `taktart` of all the editor offers, and some distances are any the editor takes.
std::vector<NOTE> ZufallsStimme(ZUFALL& z, int taktart, bool alltag) {
    auto neuerTakt = [&] { return alltag ? Alltagstakt(z) : Taktart(taktart); };
    std::vector<NOTE> stimme = {NeuerSchluessel(0), NeueVorzeichen(0), NeuesTempo(4, 120),
                                neuerTakt()};
    ABSTAND offen; // time still owed since the last sounding entry
    auto nimmOffen = [&offen] { return std::exchange(offen, ABSTAND{}); };
    for (int i = z.Zahl(5, 60); i > 0; --i) {
        const int art = z.Zahl(0, 99);
        if (art < 50) {
            ABSTAND dauer;
            NOTE klang = Klang(z, dauer, alltag);
            stimme.push_back(MitAbstand(klang, nimmOffen()));
            offen = dauer;
        } else if (art < 58) {
            stimme.push_back(NeueNote(static_cast<uint8_t>(z.Zahl(0, 6)), 4, 8)); // chord note
        } else if (art < 64) {
            // a note held for whole notes, up to the 255 the editor takes; or any distance
            ABSTAND lang{z.Zahl(1, alltag ? 4 : 255),
                         alltag || z.Prozent(50) ? 1 : z.Aus(abstandsNenner)};
            stimme.push_back(MitAbstand(NeueNote(0, 1, 7), lang));
            nimmOffen();
        } else if (art < 72) {
            NOTE strich = NeuerTaktstrich(static_cast<uint8_t>(z.Zahl(0, 9)));
            stimme.push_back(MitAbstand(strich, z.Prozent(50) ? nimmOffen() : ABSTAND{}));
        } else if (art < 78) {
            stimme.push_back(Liedtext(z, TEXT_AUF_NOTE));
        } else if (art < 84) {
            stimme.push_back(MitAbstand(Liedtext(z, TEXT_AUF_SCHLAG), nimmOffen()));
        } else if (art < 88) {
            constexpr int silbenNenner[] = {4, 6, 8, 12};
            stimme.push_back(
                MitAbstand(Liedtext(z, TEXT_AUTO), {z.Zahl(0, 1), z.Aus(silbenNenner)}));
        } else if (art < 94) {
            taktart = z.Zahl(0, 4000);
            stimme.push_back(MitAbstand(neuerTakt(), z.Prozent(30) ? nimmOffen() : ABSTAND{}));
        } else {
            stimme.push_back(z.Prozent(50) ? NeueVorzeichen(static_cast<int8_t>(z.Zahl(-7, 7)))
                                           : NeuesTempo(4, static_cast<uint16_t>(z.Zahl(40, 200))));
        }
    }
    if (z.Prozent(70)) stimme.push_back(MitAbstand(NeuerTaktstrich(1), nimmOffen()));
    return stimme;
}

bool IstAutoSilbe(const NOTE& n) {
    return n.typ() == TYP_LIEDTEXT && n.textTyp() == TEXT_AUTO;
}

bool IstBerechneterStrich(const NOTE& n) {
    return n.typ() == TYP_TAKTSTRICH && (n.taktstrich() == 0 || n.taktstrich() == 9);
}

// Every entry the tool does not make itself, its distance left out, with its onset in 1/384.
std::vector<std::pair<NOTE, int64_t>> Bleibende(std::span<const NOTE> noten,
                                                bool (*vomWerkzeug)(const NOTE&)) {
    std::vector<std::pair<NOTE, int64_t>> bleibende;
    int64_t zeit = 0;
    for (const NOTE& n : noten) {
        zeit += n.Abstand384();
        if (vomWerkzeug(n)) continue;
        NOTE ohneAbstand = MitAbstand(n, {0, 0});
        bleibende.emplace_back(ohneAbstand, zeit);
    }
    return bleibende;
}

// Each distance is a whole number of 1/384, so every reader of the voice sees the same time.
bool AlleAbstaendeGenau(std::span<const NOTE> noten) {
    return std::all_of(noten.begin(), noten.end(), [](const NOTE& n) {
        return n.abstandNenner() != 0 && n.abstandZaehler() * 384 % n.abstandNenner() == 0;
    });
}

struct ZAEHLER {
    int gelungen = 0;
    int unveraendert = 0;
};

// One run of a tool: on success the kept entries stand where they stood and a second run
// changes nothing; otherwise the voice is exactly what it was.
template <class LAUF>
std::vector<NOTE> PruefeLauf(const std::vector<NOTE>& vorher, LAUF lauf,
                             bool (*vomWerkzeug)(const NOTE&), ZAEHLER& zaehler,
                             const std::string& wo) {
    std::optional<std::vector<NOTE>> nachher = lauf(vorher);
    if (!nachher) {
        ++zaehler.unveraendert;
        return vorher;
    }
    ++zaehler.gelungen;
    EXPECT_TRUE(Bleibende(*nachher, vomWerkzeug) == Bleibende(vorher, vomWerkzeug)) << wo;
    EXPECT_TRUE(AlleAbstaendeGenau(*nachher)) << wo;
    EXPECT_TRUE(lauf(*nachher) == nachher) << wo << ": second run";
    return *nachher;
}

std::optional<std::vector<NOTE>> Erfolg(TAKTERGEBNIS ergebnis, std::span<const NOTE> vorher) {
    if (ergebnis.fehler == TAKTFEHLER::Keiner) return std::move(ergebnis.noten);
    EXPECT_TRUE(
        std::equal(vorher.begin(), vorher.end(), ergebnis.noten.begin(), ergebnis.noten.end()))
        << "a failed run must leave the voice as it was";
    return std::nullopt;
}

struct ZAEHLER_JE_WERKZEUG {
    ZAEHLER text, takt, loeschen;
};

// The auto-texter, bar lines, the auto-texter again between them, and their removal, over
// voice `nummer`.
void PruefeStimme(int nummer, bool alltag, const std::vector<std::string>& woerter,
                  ZAEHLER_JE_WERKZEUG& zaehler) {
    ZUFALL z(static_cast<unsigned>(nummer) * 2 + alltag);
    const std::vector<NOTE> stimme = ZufallsStimme(z, nummer, alltag);
    TEXTAUSGABE parameter;
    parameter.autoTextTon = z.Prozent(60);
    parameter.autoTextSchlag = z.Prozent(60);
    parameter.tonAbstand = static_cast<int16_t>(z.Zahl(1, 3));
    parameter.schlagAbstand = static_cast<int16_t>(z.Zahl(1, 3));
    const std::string wo = (alltag ? "everyday voice " : "voice ") + std::to_string(nummer);

    auto verteile = [&](const std::vector<NOTE>& v) {
        return VerteileSilben(v, parameter, woerter);
    };
    auto mit = [](const std::vector<NOTE>& v) { return Erfolg(NotenMitTaktstrichen(v), v); };
    auto ohne = [](const std::vector<NOTE>& v) { return Erfolg(NotenOhneTaktstriche(v), v); };

    auto silben = PruefeLauf(stimme, verteile, IstAutoSilbe, zaehler.text, wo + ", lyrics");
    auto striche = PruefeLauf(silben, mit, IstBerechneterStrich, zaehler.takt, wo + ", bar lines");
    PruefeLauf(striche, verteile, IstAutoSilbe, zaehler.text, wo + ", lyrics between bar lines");
    const int bisher = zaehler.loeschen.gelungen;
    auto geloescht =
        PruefeLauf(striche, ohne, IstBerechneterStrich, zaehler.loeschen, wo + ", removal");
    if (zaehler.loeschen.gelungen > bisher)
        EXPECT_TRUE(std::none_of(geloescht.begin(), geloescht.end(), IstBerechneterStrich)) << wo;
}

const std::vector<std::string> woerter =
    BaueWortliste("a b {} c d e f g h i j k l m n o p q r s t u v w x y z aa bb cc {} dd ee ff "
                  "gg hh ii jj kk ll mm nn oo pp");

// One voice under each meter the editor offers. Where a time off the 1/96 grid meets a long
// stretch, such as a bar of many whole notes or a note of a hundred, no entry may hold the
// distance and the voice stays as it was; most get through all the same.
TEST(Zeitgenau, UnterJederTaktartBleibenDieEinsaetze) {
    ZAEHLER_JE_WERKZEUG zaehler;
    const int stimmen = 250 * static_cast<int>(std::size(taktNenner)) + 2;
    for (int nummer = 0; nummer < stimmen && !HasFailure(); ++nummer)
        PruefeStimme(nummer, false, woerter, zaehler);
    for (const ZAEHLER* z : {&zaehler.text, &zaehler.takt, &zaehler.loeschen})
        EXPECT_GT(z->gelungen, 2 * z->unveraendert) << z->gelungen << " / " << z->unveraendert;
}

// Everyday music gets its syllables and bar lines every time: all its times are multiples of
// 1/192, which the fields hold up to 511/192. Only the words must last: words running out in
// the middle of a note held for whole notes leave the rest of it to the note.
TEST(Zeitgenau, AlltagsstimmenBleibenNieStehen) {
    std::string text;
    for (int i = 0; i < 500; ++i) text += (i % 50 == 7 ? "{} " : "la ");
    const auto vieleWoerter = BaueWortliste(text.c_str());
    ZAEHLER_JE_WERKZEUG zaehler;
    for (int nummer = 0; nummer < 2000 && !HasFailure(); ++nummer)
        PruefeStimme(nummer, true, vieleWoerter, zaehler);
    for (const ZAEHLER* z : {&zaehler.text, &zaehler.takt, &zaehler.loeschen})
        EXPECT_EQ(z->unveraendert, 0) << z->gelungen;
}

} // namespace
