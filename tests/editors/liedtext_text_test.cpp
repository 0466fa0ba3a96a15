/*
 * Tests the automatic placing of lyric syllables on every Nth tone and every Mth beat of a voice,
 * and its use on a score through Text and the TextThread job. Voices are written in a compact word
 * notation that Stimme parses into NOTE entries and Schreibweise writes back, so each case
 * compares one expected string. Verteilt reports "unverändert" when VerteileSilben gives no
 * result. Each distance is the time since the previous entry, so entries written without one share
 * that entry's onset. The score tests check which voices change, the undo step, progress, messages
 * and cancelling.
 */
#include "editors/liedtext_text.h"

#include "model/mvf.h"
#include "model/wortliste.h"
#include "platform/bearbeit.h"
#include "tests/support/fortschritts_rekorder.h"
#include "tests/support/profil_umgebung.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

namespace {

// A voice written as words, one per entry, each with an optional distance "z/n:" in front:
// "c4" a quarter c, "p2" a half rest, "T3/4" "TC" "TA" meters, "|1" a bar line of style 1,
// "N3-4@1.0" words 3..4 fixed on a note (position 1, alignment 0), "S3@2.2" word 3 fixed on a
// beat, "A3@0.2" an automatic syllable with word 3.
NOTE LiesEintrag(const std::string& wort) {
    const char art = wort[0];
    const std::string rest = wort.substr(1);
    if (art == 'p') return NeuePause(static_cast<uint8_t>(std::stoi(rest)));
    // Letters a to h are notes whose pitch is the letter's index in "cdefgah", with the number
    // after it as length.
    if (art >= 'a' && art <= 'h') {
        static const std::string buchstaben = "cdefgah";
        return NeueNote(static_cast<uint8_t>(buchstaben.find(art)),
                        static_cast<uint8_t>(std::stoi(rest)), 7);
    }
    // TC and TA store the common time and alla breve signs in both fields; any other meter is
    // split at the slash.
    if (art == 'T') {
        if (rest == "C") return NeuerTakt(TAKT_C, TAKT_C);
        if (rest == "A") return NeuerTakt(TAKT_ALLA_BREVE, TAKT_ALLA_BREVE);
        auto strich = rest.find('/');
        return NeuerTakt(static_cast<uint8_t>(std::stoi(rest.substr(0, strich))),
                         static_cast<uint8_t>(std::stoi(rest.substr(strich + 1))));
    }
    if (art == '|') return NeuerTaktstrich(static_cast<uint8_t>(std::stoi(rest)));
    // lyric references
    const auto at = rest.find('@');
    const auto bis = rest.find('-');
    const int erstes = std::stoi(rest.substr(0, std::min(at, bis)));
    const int letztes = bis < at ? std::stoi(rest.substr(bis + 1, at - bis - 1)) : erstes;
    NOTE liedtext =
        NeuerLiedtext(static_cast<uint16_t>(erstes), static_cast<uint8_t>(letztes - erstes + 1));
    // Only N and S pick a fixed kind; any other letter, here A, gives an automatic syllable.
    liedtext.textTyp(art == 'N' ? TEXT_AUF_NOTE : art == 'S' ? TEXT_AUF_SCHLAG : TEXT_AUTO);
    // Position and alignment are single digits at fixed offsets after '@', so "@1.0" gives 1 and
    // 0.
    liedtext.textPosition(static_cast<uint8_t>(rest[at + 1] - '0'));
    liedtext.textAusrichtung(static_cast<uint8_t>(rest[at + 3] - '0'));
    return liedtext;
}

std::vector<NOTE> Stimme(const std::string& text) {
    std::vector<NOTE> noten;
    std::istringstream woerter(text);
    // Only a word with a colon carries a distance, else it is 0/1. For "1/4:d4" the slash is at 1,
    // giving 1 over 4, and the erase leaves "d4".
    for (std::string wort; woerter >> wort;) {
        auto doppelpunkt = wort.find(':');
        int zaehler = 0, nenner = 1;
        if (doppelpunkt != std::string::npos) {
            auto strich = wort.find('/');
            zaehler = std::stoi(wort.substr(0, strich));
            nenner = std::stoi(wort.substr(strich + 1, doppelpunkt - strich - 1));
            wort.erase(0, doppelpunkt + 1);
        }
        NOTE note = LiesEintrag(wort);
        note.abstandZaehler(static_cast<uint16_t>(zaehler));
        note.abstandNenner(static_cast<uint16_t>(nenner));
        noten.push_back(note);
    }
    return noten;
}

// Inverse of Stimme so results compare as text; a distance is written only when its numerator is
// non-zero.
std::string SchreibeEintrag(const NOTE& note) {
    std::ostringstream s;
    if (note.abstandZaehler() != 0)
        s << note.abstandZaehler() << '/' << note.abstandNenner() << ':';
    switch (note.typ()) {
    case TYP_PAUSE:
        s << 'p' << int{note.laenge()};
        break;
    case TYP_TAKT:
        if (note.taktZaehler() == TAKT_C)
            s << "TC";
        else if (note.taktZaehler() == TAKT_ALLA_BREVE)
            s << "TA";
        else
            s << 'T' << int{note.taktZaehler()} << '/' << int{note.taktNenner()};
        break;
    case TYP_TAKTSTRICH:
        s << '|' << int{note.taktstrich()};
        break;
    case TYP_LIEDTEXT:
        // textTyp indexes "NSA", which gives back the letters LiesEintrag reads only while the
        // three kinds are 0, 1 and 2 in that order.
        s << "NSA"[note.textTyp()] << note.erstesWort();
        if (note.wortAnzahl() != 1) s << '-' << note.erstesWort() + note.wortAnzahl() - 1;
        s << '@' << int{note.textPosition()} << '.' << int{note.textAusrichtung()};
        break;
    default:
        s << "cdefgah"[note.typ()] << int{note.laenge()};
    }
    return s.str();
}

std::string Schreibweise(const std::vector<NOTE>& noten) {
    std::string text;
    for (const NOTE& note : noten) text += (text.empty() ? "" : " ") + SchreibeEintrag(note);
    return text;
}

// ton with distance n places syllables on tones, schlag with m on beats; loeschen, on by default,
// removes existing automatic syllables first.
TEXTAUSGABE Parameter(bool ton, int16_t n, bool schlag, int16_t m, bool loeschen = true) {
    TEXTAUSGABE parameter;
    parameter.autoTextLoeschen = loeschen;
    parameter.autoTextTon = ton;
    parameter.autoTextSchlag = schlag;
    parameter.tonAbstand = n;
    parameter.schlagAbstand = m;
    return parameter;
}

std::string Verteilt(const std::string& stimme, const TEXTAUSGABE& parameter,
                     const char* liedtext) {
    auto noten = Stimme(stimme);
    // An empty result means the voice is left as it was; the word "unverändert" keeps that apart
    // from an empty voice.
    auto neu = VerteileSilben(noten, parameter, BaueWortliste(liedtext));
    return neu ? Schreibweise(*neu) : "unverändert";
}

struct FALL {
    const char* name;
    TEXTAUSGABE parameter;
    const char* liedtext;
    const char* stimme;
    const char* erwartet;
};

// EXPECT lets every case run, with its name printed on failure.
void PruefeFaelle(std::initializer_list<FALL> faelle) {
    for (const FALL& f : faelle)
        EXPECT_EQ(Verteilt(f.stimme, f.parameter, f.liedtext), f.erwartet) << f.name;
}

// Tone syllables get position 0, alignment 2 unless fixed words set another. With n = 2, words a b
// c land on the first, third and fifth of five tones. Entries of one onset, a chord or a bar line
// without distance, count once and the syllable goes after all of them. A fixed reference uses up
// its words, so the next automatic one is word 5 with position 1.0.
TEST(Text, SilbenAufToenen) {
    PruefeFaelle({
        {"jeder Ton, die Wörter reichen für drei Töne", Parameter(true, 1, false, 1),
         "eins zwei drei", "c4 1/4:d4 1/4:e4 1/4:f4",
         "c4 A1@0.2 1/4:d4 A2@0.2 1/4:e4 A3@0.2 1/4:f4"},
        {"ein Akkord ist ein Ton, eine Pause keiner", Parameter(true, 1, false, 1), "a b",
         "T4/4 c4 e4 g4 1/4:p4 1/4:d4", "T4/4 c4 e4 g4 A1@0.2 1/4:p4 1/4:d4 A2@0.2"},
        {"jeder zweite Ton; die letzte Silbe steht am Ende", Parameter(true, 2, false, 1), "a b c",
         "c4 1/4:d4 1/4:e4 1/4:f4 1/4:g4", "c4 A1@0.2 1/4:d4 1/4:e4 A2@0.2 1/4:f4 1/4:g4 A3@0.2"},
        {"{} lässt seinen Ton frei", Parameter(true, 1, false, 1), "a {} b", "c4 1/4:d4 1/4:e4",
         "c4 A1@0.2 1/4:d4 1/4:e4 A3@0.2"},
        {"Wörter auf einer Note fixiert: dort nichts, danach weiter mit ihrer Lage",
         Parameter(true, 1, false, 1), "a b c d e f", "c4 1/4:d4 1/4:e4 N3-4@1.0 1/4:f4 1/4:g4",
         "c4 A1@0.2 1/4:d4 A2@0.2 1/4:e4 N3-4@1.0 1/4:f4 A5@1.0 1/4:g4 A6@1.0"},
        {"nach fixierten Wörtern zählt N von vorn", Parameter(true, 2, false, 1), "a b c d e",
         "c4 N2@0.0 1/4:d4 1/4:e4 1/4:f4", "c4 N2@0.0 1/4:d4 1/4:e4 A3@0.0 1/4:f4"},
        {"Steuereinträge ohne Abstand gehören zum Zeitpunkt", Parameter(true, 1, false, 1), "a b",
         "c4 |1 1/4:d4 T3/4", "c4 |1 A1@0.2 1/4:d4 T3/4 A2@0.2"},
        {"vorhandene Auto-Silben werden ersetzt", Parameter(true, 1, false, 1), "a b",
         "c4 A7@2.2 1/4:d4 1/8:A9@0.2", "c4 A1@0.2 1/4:d4 A2@0.2"},
    });
}

// Beat syllables get position 2, alignment 2. A beat inside a held note becomes a new entry
// splitting the distance: in 3/4, beat 2 lies 1/4 into c2, so 1/2 becomes 1/4 to A2 and 1/4 on to
// c4. A triplet onset at 1/6 plus 1/12 likewise reaches the beat at 1/4.
TEST(Text, SilbenAufSchlaegen) {
    PruefeFaelle({
        {"3/4: die Silbe auf Schlag 2 steht allein zwischen Halber und Viertel",
         Parameter(false, 1, true, 1), "a b c d", "T3/4 c2 1/2:c4 1/4:|1",
         "T3/4 c2 A1@2.2 1/4:A2@2.2 1/4:c4 A3@2.2 1/4:|1"},
        {"4/4: eine Ganze bekommt vier Silben, der Taktstrich behält seinen Einsatz",
         Parameter(false, 1, true, 1), "a b c d e", "T4/4 c1 1/1:|1",
         "T4/4 c1 A1@2.2 1/4:A2@2.2 1/4:A3@2.2 1/4:A4@2.2 1/4:|1"},
        {"C schlägt Viertel", Parameter(false, 1, true, 1), "a b c d e", "TC c1 1/1:|1",
         "TC c1 A1@2.2 1/4:A2@2.2 1/4:A3@2.2 1/4:A4@2.2 1/4:|1"},
        {"alla breve schlägt Halbe", Parameter(false, 1, true, 1), "a b c", "TA c1 1/1:|1",
         "TA c1 A1@2.2 1/2:A2@2.2 1/2:|1"},
        {"vor der ersten Taktangabe ist ein Schlag eine Ganze; nichts ab dem letzten Einsatz",
         Parameter(false, 1, true, 1), "a b c d", "c2 1/1:c1 1/1:c1",
         "c2 A1@2.2 1/1:c1 A2@2.2 1/1:c1"},
        {"jeder zweite Schlag, in jedem Takt neu gezählt", Parameter(false, 1, true, 2),
         "a b c d e", "T3/4 c2 3/4:|1 c2 3/4:|1",
         "T3/4 c2 A1@2.2 1/2:A2@2.2 1/4:|1 c2 A3@2.2 1/2:A4@2.2 1/4:|1"},
        {"Pausen und gehaltene Töne haben Schläge", Parameter(false, 1, true, 1), "a b c d",
         "T2/4 p2 1/2:c2 1/2:|1", "T2/4 p2 A1@2.2 1/4:A2@2.2 1/4:c2 A3@2.2 1/4:A4@2.2 1/4:|1"},
        {"ein einfacher Taktstrich beginnt die Zählung neu", Parameter(false, 1, true, 2),
         "a b c d", "T3/4 c4 1/4:|1 c4 1/4:c4 1/4:c4 1/4:|1",
         "T3/4 c4 A1@2.2 1/4:|1 c4 A2@2.2 1/4:c4 1/4:c4 A3@2.2 1/4:|1"},
        {"ein Doppelstrich nicht", Parameter(false, 1, true, 2), "a b c d",
         "T3/4 c4 1/4:|2 c4 1/4:c4 1/4:c4 1/4:|1",
         "T3/4 c4 A1@2.2 1/4:|2 c4 1/4:c4 A2@2.2 1/4:c4 1/4:|1"},
        {"auf dem ersten Schlag fixiert: der Schlag bleibt frei, weiter mit Wort und Lage danach",
         Parameter(false, 1, true, 1), "a b c d e f g", "T4/4 c1 S3@1.0 1/1:|1",
         "T4/4 c1 S3@1.0 1/4:A4@1.0 1/4:A5@1.0 1/4:A6@1.0 1/4:|1"},
        // Deliberate: the plain rule keeps only the measure's first beat free after words fixed
        // on a beat and would print an automatic word on top of the fixed one here.
        {"mitten im Takt fixiert: auch dieser Schlag bleibt frei", Parameter(false, 1, true, 1),
         "a b c d e", "T4/4 c2 1/4:S2@2.2 1/4:c2 1/2:|1",
         "T4/4 c2 A1@2.2 1/4:S2@2.2 1/4:c2 A3@2.2 1/4:A4@2.2 1/4:|1"},
        {"ein Schlag zwischen Triolen steht zwischen ihnen", Parameter(false, 1, true, 1), "a b c",
         "T4/4 c6 1/6:c6 1/6:c6 1/6:|1", "T4/4 c6 A1@2.2 1/6:c6 1/12:A2@2.2 1/12:c6 1/6:|1"},
    });
}

// Tone and beat counting keep separate word counters, so a word can stand twice at one onset, tone
// syllable first. With neither on, only removal runs and the distances merge, 1/4 + 1/8 + 1/8 into
// 1/2.
TEST(Text, TonUndSchlagZaehlenGetrennt) {
    PruefeFaelle({
        {"ein Wort kann zweimal stehen", Parameter(true, 1, true, 1), "a b c",
         "T2/4 c4 1/4:d4 1/4:|1", "T2/4 c4 A1@0.2 A1@2.2 1/4:d4 A2@0.2 A2@2.2 1/4:|1"},
        {"ohne Verteilung wird nur gelöscht, alle Einsätze bleiben", Parameter(false, 1, false, 1),
         "a b c", "T4/4 c2 A1@2.2 1/4:A2@2.2 1/8:A3@2.2 1/8:c2 1/2:|1 A9@0.2",
         "T4/4 c2 1/2:c2 1/2:|1"},
        {"ohne Löschen bleiben alte Auto-Silben stehen", Parameter(true, 1, false, 1, false), "a",
         "c4 A5@1.1", "c4 A5@1.1 A1@0.2"},
    });
}

// Triplets among plain values: every entry keeps its onset in 1/384 exactly, written as the
// reduced fraction, and a second run changes nothing. Fraction addition gave 32, 117, 202, 287
// here and distances like 2/9 and 8/121.
TEST(Text, TriolenUndSchlaegeBehaltenDieEinsaetze) {
    const char* stimme = "T4/4 1/12:c4 1/4:d4 1/4:e4 1/4:f4 1/4:|1";
    const char* erwartet = "T4/4 A1@2.2 1/12:c4 A1@0.2 1/6:A2@2.2 1/12:d4 A2@0.2 1/6:A3@2.2 "
                           "1/12:e4 A3@0.2 1/6:A4@2.2 1/12:f4 A4@0.2 1/6:A5@2.2 1/12:|1";
    const TEXTAUSGABE beide = Parameter(true, 1, true, 1);
    const auto woerter = BaueWortliste("a b c d e f g h");
    auto einmal = VerteileSilben(Stimme(stimme), beide, woerter);
    ASSERT_TRUE(einmal);
    EXPECT_EQ(Schreibweise(*einmal), erwartet);
    // Summing each distance in 1/384 gives the onsets: 1/12 is 32 and each 1/4 adds 96, so the
    // notes sit at 32, 128, 224 and 320.
    std::vector<int> einsaetze;
    int zeit = 0;
    for (const NOTE& note : *einmal) {
        zeit += note.Abstand384();
        if (note.IstNote()) einsaetze.push_back(zeit);
    }
    EXPECT_EQ(einsaetze, (std::vector<int>{32, 128, 224, 320}));
    // Running again on the result must remove and replace the syllables at the same times, leaving
    // the voice unchanged.
    auto zweimal = VerteileSilben(*einmal, beide, woerter);
    ASSERT_TRUE(zweimal);
    EXPECT_EQ(Schreibweise(*zweimal), erwartet);
}

// When an entry cannot hold its new time exactly (a time off the 1/192 and 1/128 grids, above
// 511/384), the voice is left as it was rather than moved.
TEST(Text, UngenaueZeitLaesstDieStimmeStehen) {
    // The third case merges 3/384 + 2/384 + 384/384 into 389/384; the second would need 768/384 +
    // 5/384 = 773/384 and leaves the voice.
    PruefeFaelle({
        {"Rest nach der letzten Silbe auf einer sehr langen Note", Parameter(false, 1, true, 1),
         "a b c", "c4 1/128:d4 1/192:e4 255/1:f4", "unverändert"},
        {"Summe beim Entfernen", Parameter(false, 1, false, 1), "a",
         "c4 1/128:A1@2.2 1/192:A2@2.2 2/1:d4", "unverändert"},
        {"Summe mit Nenner 384 geht noch", Parameter(false, 1, false, 1), "a",
         "c4 1/128:A1@2.2 1/192:A2@2.2 1/1:d4", "c4 389/384:d4"},
    });
}

TEST(Text, UnsinnigeWerteFuehrenWederZuAbsturzNochZuFalschenBezuegen) {
    // A counting distance of 0 counts as 1; a meter without denominator beats in whole notes.
    EXPECT_EQ(Verteilt("c4 1/4:d4", Parameter(true, 0, false, 0), "a b"),
              "c4 A1@0.2 1/4:d4 A2@0.2");
    EXPECT_EQ(Verteilt("T3/0 c1 1/1:|1", Parameter(false, 0, true, 0), "a b"),
              "T3/0 c1 A1@2.2 1/1:|1");
    // Word numbers beyond what a reference can hold are counted but not placed.
    std::vector<std::string> vieleWoerter(70000, "x");
    // 65535 is the largest word a reference holds, so the next automatic syllable, word 65536, is
    // not placed on d4.
    auto noten = Stimme("c4 N65535@0.2 1/4:d4");
    EXPECT_EQ(Schreibweise(*VerteileSilben(noten, Parameter(true, 1, false, 1), vieleWoerter)),
              "c4 N65535@0.2 1/4:d4");
    // An empty voice yields an empty result, not "unverändert".
    EXPECT_EQ(Verteilt("", Parameter(true, 1, true, 1), "a"), "");
}

class TextInDerPartitur : public PROFIL_TEST {};

TEST_F(TextInDerPartitur, ErsetztDieNotenDerStimmeOhneSieAlsVeraendertZuMarkieren) {
    MVF partitur(nullptr, nullptr);
    ASSERT_TRUE(partitur.NeuerSatz(nullptr, 0));
    ASSERT_TRUE(partitur.NeueStimme(nullptr, 0, 0));
    ASSERT_TRUE(partitur.NeueStimme(nullptr, 0, 1));
    auto noten = Stimme("c4 1/4:d4");
    // Notes go only into the second voice, and LoescheVeraendert clears the changed mark so the
    // check after Text sees only what Text did.
    partitur.SetzeNoten(0, 1, noten);
    partitur.LoescheVeraendert();

    AUSGABE ausgabe;
    ausgabe.partitur = &partitur;
    TEXTAUSGABE parameter = Parameter(true, 1, false, 1);
    parameter.ausgabe = &ausgabe;
    ASSERT_TRUE(Text(0, 1, parameter, BaueWortliste("la le")));

    std::vector<NOTE> ergebnis(partitur.HoleNoten(0, 1),
                               partitur.HoleNoten(0, 1) + partitur.HoleNotenAnzahl(0, 1));
    EXPECT_EQ(Schreibweise(ergebnis), "c4 A1@0.2 1/4:d4 A2@0.2");
    EXPECT_EQ(partitur.HoleStimme(0, 1)->notenAnzahl, 4u);
    EXPECT_EQ(partitur.HoleNotenAnzahl(0, 0), 4u) << "other voice untouched";
    EXPECT_FALSE(partitur.IstVeraendert());

    // A missing voice or movement, a negative index or one out of range makes Text fail without
    // touching the score.
    for (auto [satz, stimme] : {std::pair{0, 2}, {1, 0}, {-1, 0}, {0, 300}})
        EXPECT_FALSE(Text(static_cast<int16_t>(satz), static_cast<int16_t>(stimme), parameter,
                          BaueWortliste("a")));
    // Without ausgabe Text has no score and fails.
    parameter.ausgabe = nullptr;
    EXPECT_FALSE(Text(0, 0, parameter, BaueWortliste("a")));
}

// Movement 1 ("K\x94nig" is "König") has three voices, of which the first and the third are
// chosen; movement 2 one chosen voice and a lyric text of its own.
class TextThreadTest : public PROFIL_TEST {
protected:
    TextThreadTest() {
        std::strcpy(partitur.HoleStueck().titel, "Lieder");
        std::strcpy(partitur.HoleStueck().komponist, "Anonymus");
        for (uint8_t satz : {0, 1}) partitur.NeuerSatz(nullptr, satz);
        std::strcpy(partitur.HoleSatz(0)->titel, "K\x94nig");
        std::strcpy(partitur.HoleSatz(1)->titel, "Zwei");
        for (uint8_t stimme : {0, 1, 2}) partitur.NeueStimme(nullptr, 0, stimme);
        partitur.NeueStimme(nullptr, 1, 0);
        for (auto [satz, stimme] : {std::pair{0, 0}, {0, 1}, {0, 2}, {1, 0}})
            partitur.SetzeNoten(satz, stimme, Stimme("c4 1/4:d4 A9@1.1"));
        partitur.SetzeNotentext(0, "la le");
        // "{}" leaves movement 2's first tone free, so only d4 gets word 2.
        partitur.SetzeNotentext(1, "{}  lu");
        partitur.LoescheVeraendert();
        ausgabe->partitur = &partitur;
        ausgabe->markiert[0][0] = ausgabe->markiert[0][2] = ausgabe->markiert[1][0] = 1;
        parameter.ausgabe = ausgabe.get();
    }

    std::string StimmeText(uint8_t satz, uint8_t stimme) {
        const NOTE* noten = partitur.HoleNoten(satz, stimme);
        return Schreibweise({noten, noten + partitur.HoleNotenAnzahl(satz, stimme)});
    }

    MVF partitur{nullptr, nullptr};
    std::unique_ptr<AUSGABE> ausgabe = std::make_unique<AUSGABE>();
    TEXTAUSGABE parameter = Parameter(true, 1, false, 1);
    // Members are built in declaration order, so parameter already exists when job takes its
    // address.
    Bearbeiten job{bearbeitDialog, iconWerkzeuge, TextThread, &parameter};
    FORTSCHRITTS_REKORDER fenster;
};

TEST_F(TextThreadTest, VerteiltAufDieGewaehltenStimmenMitDemTextIhresSatzes) {
    EXPECT_TRUE(BearbeiteOhneFenster(job, fenster, nullptr));
    EXPECT_EQ(StimmeText(0, 0), "c4 A1@0.2 1/4:d4 A2@0.2");
    EXPECT_EQ(StimmeText(0, 1), "c4 1/4:d4 A9@1.1") << "not chosen";
    EXPECT_EQ(StimmeText(0, 2), "c4 A1@0.2 1/4:d4 A2@0.2");
    EXPECT_EQ(StimmeText(1, 0), "c4 1/4:d4 A2@0.2");
    EXPECT_TRUE(partitur.IstVeraendert());
    EXPECT_EQ(fenster.felder[feldTitel], "Lieder");
    EXPECT_EQ(fenster.felder[feldKomponist], "Anonymus");
    EXPECT_EQ(fenster.saetze, (std::vector<std::string>{"König", "Zwei"}));
    // 66 equals 2*100/3 with integer division.
    EXPECT_EQ(fenster.fortschritte, (std::vector<int>{0, 66, 0, 100}));
    // marking the score, storing each voice and closing the undo step happen where the windows
    // live
    EXPECT_EQ(fenster.fensterAuftraege, 5);
    EXPECT_TRUE(meldungen.meldungen.empty());
    // the whole run is one step
    ASSERT_TRUE(partitur.Rueckgaengig());
    EXPECT_FALSE(partitur.KannRueckgaengig());
    EXPECT_NE(StimmeText(0, 0), "c4 A1@0.2 1/4:d4 A2@0.2");
}

TEST_F(TextThreadTest, StimmeMitUngenauerZeitBleibtUndWirdGemeldet) {
    // Movement 2's voice gets a time that cannot stay exact; the run still succeeds, keeps that
    // voice, and reports it once with movement and voice counted from 1.
    partitur.SetzeNoten(1, 0, Stimme("c4 1/128:A1@2.2 1/192:A2@2.2 2/1:d4"));
    EXPECT_TRUE(BearbeiteOhneFenster(job, fenster, nullptr));
    EXPECT_EQ(StimmeText(0, 0), "c4 A1@0.2 1/4:d4 A2@0.2");
    EXPECT_EQ(StimmeText(1, 0), "c4 1/128:A1@2.2 1/192:A2@2.2 2/1:d4");
    ASSERT_EQ(meldungen.meldungen.size(), 1u);
    EXPECT_TRUE(meldungen.meldungen[0].text.starts_with("Satz 2, Stimme 1 bleibt unverändert: "))
        << meldungen.meldungen[0].text;
}

TEST_F(TextThreadTest, AbbruchWirktVorDerNaechstenStimme) {
    // Cancelling from the first progress callback ends the job before the next voice, and the run
    // returns false.
    fenster.beiFortschritt = [this](int) { job.Abbrechen(); };
    EXPECT_FALSE(BearbeiteOhneFenster(job, fenster, nullptr));
    EXPECT_EQ(StimmeText(0, 0), "c4 A1@0.2 1/4:d4 A2@0.2") << "the voice in progress is finished";
    EXPECT_EQ(StimmeText(0, 2), "c4 1/4:d4 A9@1.1");
    EXPECT_EQ(StimmeText(1, 0), "c4 1/4:d4 A9@1.1");
    EXPECT_TRUE(partitur.IstVeraendert()) << "marked when the job started";
    EXPECT_EQ(fenster.fortschritte, std::vector<int>{0});
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{599});
}

} // namespace
