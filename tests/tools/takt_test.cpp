#include "tools/takt.h"

#include "tests/support/stimmen_text.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Every voice starts with clef, key and tempo; the rows leave them out.
const std::string anfang = "s k t ";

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
    {"Taktwechsel am Taktende", "m4/4 n n:1/2 m3/4:1/2 n n:1/4 n:1/4 n:1/4",
     "m4/4 n |9:1/2 n m3/4:1/2 n n:1/4 n:1/4 |0:1/4 n"},
    {"Taktwechsel nach 6/8", "m4/4 n m6/8:1/1 n n:1/8 n:1/8 n:1/8 n:1/8 n:1/8 n:1/8",
     "m4/4 n m6/8:1/1 n n:1/8 n:1/8 |9:1/8 n n:1/8 n:1/8 |0:1/8 n"},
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
    {"Ohne Taktart gilt 4/4", "n n:1/4 n:1/4 n:1/4 n:1/4", "n n:1/4 |9:1/4 n n:1/4 |0:1/4 n"},
    {"Taktart mit Null laesst die Taktlaenge", "m4/4 n m0/4 n:1/2 n:1/2",
     "m4/4 n m0/4 |9:1/2 n |0:1/2 n"},
};

TEST(Takt, TaktstricheJeTaktart) {
    for (const FALL& f : taktFaelle)
        EXPECT_EQ(Text(NotenMitTaktstrichen(Stimme(anfang + f.vorher))), anfang + f.nachher)
            << f.name;
}

TEST(Takt, ZweiterLaufAendertNichts) {
    for (const FALL& f : taktFaelle) {
        auto einmal = NotenMitTaktstrichen(Stimme(anfang + f.vorher));
        EXPECT_EQ(Text(NotenMitTaktstrichen(einmal)), Text(einmal)) << f.name;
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
        auto mit = NotenMitTaktstrichen(vorher);
        auto ohne = NotenOhneTaktstriche(mit);
        EXPECT_EQ(Zeitpunkte(mit), Zeitpunkte(vorher)) << f.name;
        EXPECT_EQ(Zeitpunkte(ohne), Zeitpunkte(vorher)) << f.name;
        EXPECT_EQ(Zeitpunkte(ohne).size(), ohne.size()) << f.name << ": a computed line is left";
    }
}

TEST(Takt, LeereUndKurzeStimmen) {
    EXPECT_TRUE(NotenMitTaktstrichen({}).empty());
    EXPECT_TRUE(NotenOhneTaktstriche({}).empty());
    EXPECT_EQ(Text(NotenMitTaktstrichen(Stimme("s"))), "s");
    EXPECT_EQ(Text(NotenMitTaktstrichen(Stimme("|0:1/1"))),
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
        {"Kein passender Nenner", "n |0:1/192 n:1/128", "n n:2/192"},
    };
    for (const FALL& f : faelle)
        EXPECT_EQ(Text(NotenOhneTaktstriche(Stimme(f.vorher))), f.nachher) << f.name;
}

} // namespace
