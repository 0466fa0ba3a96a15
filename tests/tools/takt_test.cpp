#include "tools/takt.h"

#include "tests/support/stimmen_text.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Every voice starts with clef, key and tempo; the rows leave them out.
const std::string anfang = "s k t ";

std::vector<NOTE> Mit(std::span<const NOTE> noten) {
    TAKTERGEBNIS ergebnis = NotenMitTaktstrichen(noten);
    EXPECT_EQ(ergebnis.fehler, TAKTFEHLER::Keiner);
    return ergebnis.noten;
}

std::vector<NOTE> Ohne(std::span<const NOTE> noten) {
    TAKTERGEBNIS ergebnis = NotenOhneTaktstriche(noten);
    EXPECT_EQ(ergebnis.fehler, TAKTFEHLER::Keiner);
    return ergebnis.noten;
}

struct FALL {
    const char* name;
    const char* vorher;
    const char* nachher;
};

const FALL taktFaelle[] = {
    {"4/4 mit Halbtaktlinien", "m4/4 n n:1/4 n:1/4 n:1/4 n:1/4 n:1/4 n:1/4 n:1/4",
     "m4/4 n n:1/4 |9:1/4 n n:1/4 |0:1/4 n n:1/4 |9:1/4 n n:1/4"},
    {"3/4 ohne Halbtaktlinien", "m3/4 n n:1/4 n:1/4 n:1/4 n:1/4 n:1/4 n:1/4",
     "m3/4 n n:1/4 n:1/4 |0:1/4 n n:1/4 n:1/4 |0:1/4 n"},
    {"6/8", "m6/8 n n:1/8 n:1/8 n:1/8 n:1/8 n:1/8 n:1/8",
     "m6/8 n n:1/8 n:1/8 |9:1/8 n n:1/8 n:1/8 |0:1/8 n"},
    {"C zaehlt als 4/4", "mC n n:1/2 n:1/2", "mC n |9:1/2 n |0:1/2 n"},
    {"Alla breve zaehlt als 4/4", "mA n n:1/2 n:1/2", "mA n |9:1/2 n |0:1/2 n"},
    {"Auftakt mit Strich des Benutzers", "m4/4 n |1:1/4 n n:1/4 n:1/4 n:1/4 n:1/4",
     "m4/4 n |1:1/4 n n:1/4 |9:1/4 n n:1/4 |0:1/4 n"},
    {"Triolen", "m4/4 n n:1/6 n:1/6 n:1/6 n:1/6 n:1/6 n:1/6",
     "m4/4 n n:1/6 n:1/6 |9:1/6 n n:1/6 n:1/6 |0:1/6 n"},
    // A meter exactly at the bar end closes the bar with a line in front of it, as a key or a
    // note there would; without it two bars of different meters run together on the page.
    {"Taktwechsel am Taktende", "m4/4 n n:1/2 m3/4:1/2 n n:1/4 n:1/4 n:1/4",
     "m4/4 n |9:1/2 n |0:1/2 m3/4 n n:1/4 n:1/4 |0:1/4 n"},
    {"Taktwechsel nach 6/8", "m4/4 n m6/8:1/1 n n:1/8 n:1/8 n:1/8 n:1/8 n:1/8 n:1/8",
     "m4/4 n |0:1/1 m6/8 n n:1/8 n:1/8 |9:1/8 n n:1/8 n:1/8 |0:1/8 n"},
    {"Taktwechsel nach dem Strich des Benutzers", "m4/4 n |1:1/1 m3/4 n n:1/4 n:1/4 n:1/4",
     "m4/4 n |1:1/1 m3/4 n n:1/4 n:1/4 |0:1/4 n"},
    {"Taktwechsel nach Wiederholung Ende und Anfang", "m4/4 n |6:1/1 m3/4 n",
     "m4/4 n |6:1/1 |0 m3/4 n"},
    {"Note ein Achtel ueber dem Taktende", "m4/4 n n:1/2 n:5/8", "m4/4 n |9:1/2 n |0:1/2 n:1/8"},
    {"Strich des Benutzers mitten im Takt", "m4/4 n n:1/4 |1:1/4 n n:1/4 n:1/4 n:1/4 n:1/4",
     "m4/4 n n:1/4 |1:1/4 n n:1/4 |9:1/4 n n:1/4 |0:1/4 n"},
    {"Doppelstrich am Taktende", "m4/4 n |2:1/1 n", "m4/4 n |2:1/1 n"},
    {"Schlussstrich am Taktende", "m4/4 n |3:1/1 n", "m4/4 n |3:1/1 n"},
    {"Wiederholungsbeginn am Taktende", "m4/4 n |4:1/1 n", "m4/4 n |4:1/1 n"},
    {"Wiederholungsende am Taktende", "m4/4 n |5:1/1 n", "m4/4 n |5:1/1 n"},
    {"Wiederholung Ende und Anfang beendet keinen Takt", "m4/4 n |6:1/1 n", "m4/4 n |6:1/1 |0 n"},
    {"Erste Klammer am Taktende", "m4/4 n |7:1/1 n", "m4/4 n |0:1/1 |7 n"},
    {"Zweite Klammer am Taktende", "m4/4 n |8:1/1 n", "m4/4 n |0:1/1 |8 n"},
    {"Akkord auf dem Halbtakt", "m4/4 n n:1/2 n n:1/2", "m4/4 n |9:1/2 n n |0:1/2 n"},
    {"Pausen zaehlen wie Noten", "m2/4 p p:1/4 p:1/4", "m2/4 p |9:1/4 p |0:1/4 p"},
    {"Liedtext auf dem Halbtakt", "m4/4 n l:1/2 n", "m4/4 n |9:1/2 l n"},
    {"Vorzeichen am Taktende bleibt vor dem Strich", "m4/4 n k:1/1 n", "m4/4 n k:1/1 |0 n"},
    {"Veraltete Linien werden versetzt", "m4/4 n |0:1/4 n n:3/4", "m4/4 n n:1/4 |0:3/4 n"},
    {"Halbtaktlinie im ungeraden Takt verschwindet", "m3/4 n n:1/4 |9:1/4 n n:1/4",
     "m3/4 n n:1/4 n:1/4 |0:1/4 n"},
    {"Triolen nach einer veralteten Linie bleiben genau", "m4/4 n |0:1/4 n:1/6 n:1/12 n:1/2",
     "m4/4 n n:5/12 |9:1/12 n |0:1/2 n"},
    {"Lange Note ueber mehrere Takte", "m4/4 n n:3/1", "m4/4 n |0:1/1 |0:1/1 |0:1/1 n"},
    {"Tempo hinter dem Taktende bekommt den Strich davor", "m4/4 n n:3/4 t:1/2 n",
     "m4/4 n n:3/4 |0:1/4 t:1/4 n"},
    // Deliberate: the plain rule puts no line in front of a meter and restarts the count at it,
    // so the bar it interrupts would run on unmarked past its end. The line goes to the bar
    // end as for any entry beyond it; the meter then counts its own bars from its onset.
    {"Taktart hinter dem Taktende", "m4/4 n n:3/4 m3/4:1/2 n n:1/4 n:1/4 n:1/4",
     "m4/4 n n:3/4 |0:1/4 m3/4:1/4 n n:1/4 n:1/4 |0:1/4 n"},
    {"Triolentakt unter einer langen Note", "m2/3 n n:3/1 n:1/3",
     "m2/3 n |0:2/3 |0:2/3 |0:2/3 |0:2/3 |9:1/3 n |0:1/3 n"},
    {"Ohne Taktart gilt 4/4", "n n:1/4 n:1/4 n:1/4 n:1/4", "n n:1/4 |9:1/4 n n:1/4 |0:1/4 n"},
    {"Taktart mit Null laesst die Taktlaenge", "m4/4 n m0/4 n:1/2 n:1/2",
     "m4/4 n m0/4 |9:1/2 n |0:1/2 n"},
};

TEST(Takt, TaktstricheJeTaktart) {
    for (const FALL& f : taktFaelle)
        EXPECT_EQ(Text(Mit(Stimme(anfang + f.vorher))), anfang + f.nachher) << f.name;
}

TEST(Takt, ZweiterLaufAendertNichts) {
    for (const FALL& f : taktFaelle) {
        auto einmal = Mit(Stimme(anfang + f.vorher));
        EXPECT_EQ(Text(Mit(einmal)), Text(einmal)) << f.name;
    }
}

// Kind and start time of every entry that is not a computed line: what neither tool may move.
std::vector<std::pair<std::string, int>> Zeitpunkte(std::span<const NOTE> noten) {
    std::vector<std::pair<std::string, int>> zeiten;
    int zeit = 0;
    for (const NOTE& n : noten) {
        zeit += n.Abstand384();
        bool berechnet = n.typ() == TYP_TAKTSTRICH && (n.taktstrich() == 0 || n.taktstrich() == 9);
        std::string art = Text(std::span(&n, 1));
        if (!berechnet) zeiten.emplace_back(art.substr(0, art.find(':')), zeit);
    }
    return zeiten;
}

TEST(Takt, BeideWerkzeugeLassenDieZeitenStehen) {
    for (const FALL& f : taktFaelle) {
        auto vorher = Stimme(anfang + f.vorher);
        auto mit = Mit(vorher);
        auto ohne = Ohne(mit);
        EXPECT_EQ(Zeitpunkte(mit), Zeitpunkte(vorher)) << f.name;
        EXPECT_EQ(Zeitpunkte(ohne), Zeitpunkte(vorher)) << f.name;
        EXPECT_EQ(Zeitpunkte(ohne).size(), ohne.size()) << f.name << ": a computed line is left";
    }
}

TEST(Takt, LeereUndKurzeStimmen) {
    EXPECT_TRUE(Mit({}).empty());
    EXPECT_TRUE(Ohne({}).empty());
    EXPECT_EQ(Text(Mit(Stimme("s"))), "s");
    EXPECT_EQ(Text(Mit(Stimme("|0:1/1"))),
              "|0:1/1"); // the first entry is never looked at
}

TEST(TaktLoeschen, NurBerechneteLinienGehen) {
    const FALL faelle[] = {
        {"Linie von 1/4 vor 0/1", "n |0:1/4 n", "n n:1/4"},
        {"Ganze wird 2/2", "n |0:1/1 n", "n n:2/2"},
        {"Halbtaktlinie", "n n:1/4 |9:1/4 n n:1/4 |0:1/4 n", "n n:1/4 n:1/4 n:1/4 n:1/4"},
        {"Striche des Benutzers bleiben", "n |1:1/4 |2 |3 |4 |5 |6 |7 |8 n",
         "n |1:1/4 |2 |3 |4 |5 |6 |7 |8 n"},
        {"Linie am Ende", "n |0:1/4", "n"},
        {"Zwei Linien hintereinander", "n |0:1/1 |0:1/1 n", "n n:4/2"},
        {"Viertel und Triolenviertel", "n |0:1/4 n:1/6", "n n:5/12"},
        {"Folgeabstand wird neu geschrieben", "n |0 n:2/4", "n n:1/2"},
        // Deliberate: the plain rule falls back to a denominator of 192 and halves again above
        // a numerator of 255, losing time; the fields hold 9 bits, so the exact sum is written.
        {"Kein passender Nenner", "n |0:1/192 n:1/128", "n n:5/384"},
        {"Zaehler ueber 255", "n |0:1/1 |0:1/1 n:1/192", "n n:385/192"},
    };
    for (const FALL& f : faelle) EXPECT_EQ(Text(Ohne(Stimme(f.vorher))), f.nachher) << f.name;
}

} // namespace

namespace {

std::string Wiederholt(const std::string& wort, int anzahl) {
    std::string text;
    for (int i = 0; i < anzahl; ++i) text += wort + " ";
    return text;
}

// Meters whose bar is not a whole number of eighths under the longest distances a voice holds:
// each takes full bars off the note until what is left fits in one.
TEST(Takt, LangeAbstaendeInTriolentaktenEnden) {
    const FALL faelle[] = {
        {"86 Ganze in 4/6", "m4/6 n n:86/1", ""},
        {"255 Ganze in 2/3", "m2/3 n n:255/1", ""},
        {"511 Ganze in 3/128", "m3/128 n n:511/1", ""},
    };
    const std::string erwartet[] = {
        "m4/6 n " + Wiederholt("|0:2/3", 129) + "n",
        "m2/3 n " + Wiederholt("|0:2/3", 382) + "|9:1/3 n",
        "m3/128 n " + Wiederholt("|0:3/128", 21802) + "n:1/64",
    };
    for (size_t i = 0; i < std::size(faelle); ++i) {
        auto mit = Mit(Stimme(anfang + faelle[i].vorher));
        EXPECT_EQ(Text(mit), anfang + erwartet[i]) << faelle[i].name;
        EXPECT_EQ(Zeitpunkte(Ohne(mit)), Zeitpunkte(Stimme(anfang + faelle[i].vorher)))
            << faelle[i].name;
    }
}

// A voice whose new times the fields cannot hold is left exactly as it was, with the reason.
TEST(Takt, UnmoeglicheStimmeBleibtUnveraendert) {
    struct UNMOEGLICH {
        const char* name;
        std::string stimme;
        TAKTERGEBNIS (*lauf)(std::span<const NOTE>, const ABBRUCHFRAGE&);
        TAKTFEHLER fehler;
    };
    const UNMOEGLICH faelle[] = {
        // the line would stand 667/384 after the note at 5/384
        {"Strich ohne genauen Bruch", "m7/4 n n:1/128 n:1/192 n:2/1", NotenMitTaktstrichen,
         TAKTFEHLER::Ungenau},
        {"Summe ohne genauen Bruch", "n |0:1/128 |0:1/192 n:2/1", NotenOhneTaktstriche,
         TAKTFEHLER::Ungenau},
        // 31 notes of 255 whole notes in bars of 1/128 would need more than a million lines
        {"zu viele Striche", "m1/128 n " + Wiederholt("n:255/1", 31), NotenMitTaktstrichen,
         TAKTFEHLER::ZuVieleEintraege},
    };
    for (const UNMOEGLICH& f : faelle) {
        auto vorher = Stimme(anfang + f.stimme);
        TAKTERGEBNIS ergebnis = f.lauf(vorher, {});
        EXPECT_EQ(ergebnis.fehler, f.fehler) << f.name;
        EXPECT_EQ(Text(ergebnis.noten), Text(vorher)) << f.name;
        EXPECT_NE(TaktFehlerText(f.fehler), "") << f.name;
    }
}

TEST(Takt, AbbruchWirktAuchMittenInEinerLangenNote) {
    // entries 1 and 2 ask once each; the third question comes while the note is cut into bars
    auto vorher = Stimme("s m1/128 n:255/1");
    int fragen = 0;
    TAKTERGEBNIS ergebnis = NotenMitTaktstrichen(vorher, [&fragen] { return ++fragen >= 3; });
    EXPECT_EQ(ergebnis.fehler, TAKTFEHLER::Abgebrochen);
    EXPECT_EQ(fragen, 3);
    EXPECT_EQ(Text(ergebnis.noten), Text(vorher));

    fragen = 0;
    ergebnis = NotenOhneTaktstriche(Stimme("s n |0:1/4 n"), [&fragen] { return ++fragen >= 2; });
    EXPECT_EQ(ergebnis.fehler, TAKTFEHLER::Abgebrochen);
    EXPECT_EQ(Text(ergebnis.noten), "s n |0:1/4 n");
}

} // namespace
