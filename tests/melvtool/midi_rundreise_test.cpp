#include "model/mvf.h"
#include "model/mvf_datei.h"
#include "tests/midi/midi_bytes.h"
#include "tests/support/melvtool_lauf.h"
#include "tests/support/midi_lesen.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ZEILEN = std::vector<std::string>;

NOTE Mit(NOTE n, uint16_t zaehler, uint16_t nenner, uint8_t punkte = 0) {
    n.abstandZaehler(zaehler);
    n.abstandNenner(nenner);
    n.punktierung(punkte);
    return n;
}

// Every note as "start length name key": start in 1/384 of a whole note from the beginning,
// the written value (4. is a dotted quarter), the spelling and the MIDI key. Rests are left
// out: the import keeps a short silence as the distance to the next note, so what a rest
// leaves behind is the later start of that note.
ZEILEN Klang(const std::vector<NOTE>& noten) {
    static const char namen[] = "cdefgah";
    ZEILEN zeilen;
    int zeit = 0;
    for (const NOTE& n : noten) {
        zeit += n.Abstand384();
        if (!n.IstNote()) continue;
        const std::string vorzeichen = n.versetzung() > 0 ? "is" : n.versetzung() < 0 ? "es" : "";
        zeilen.push_back(std::to_string(zeit) + " " + std::to_string(n.laenge()) +
                         std::string(n.punktierung(), '.') + " " + namen[n.typ()] + vorzeichen +
                         " " + std::to_string(n.MidiTaste().value_or(-1)));
    }
    return zeilen;
}

// Meter, key and tempo entries in their order.
ZEILEN Angaben(const std::vector<NOTE>& noten) {
    ZEILEN zeilen;
    for (const NOTE& n : noten) {
        if (n.typ() == TYP_TAKT)
            zeilen.push_back("takt " + std::to_string(n.taktZaehler()) + "/" +
                             std::to_string(n.taktNenner()));
        if (n.typ() == TYP_VORZEICHEN) zeilen.push_back("tonart " + std::to_string(n.vorzeichen()));
        if (n.typ() == TYP_TEMPO)
            zeilen.push_back("tempo " + std::to_string(n.tempoLaenge()) + "=" +
                             std::to_string(n.geschwindigkeit()));
    }
    return zeilen;
}

class MidiRundreiseTest : public PARTITUR_TEST {};

// Plain scores with dotted and plain values, a rest, notes of the key and off it go out as a
// MIDI file and come back as the same music.
TEST_F(MidiRundreiseTest, PartiturUeberMidiZurueck) {
    const NOTE strich = NeuerTaktstrich(0);
    const struct FALL {
        const char* name;
        std::vector<NOTE> noten;
    } faelle[] = {
        {"D-Dur 3/4, gis und c außerhalb der Tonart",
         {NeuerSchluessel(0), NeueVorzeichen(2), NeuesTempo(4, 100), NeuerTakt(3, 4),
          Mit(NeueNote(TYP_D, 4, 7), 0, 1, 1), Mit(NeueNote(TYP_E, 8, 7), 3, 8),
          Mit(NeueNote(TYP_F, 4, 7, 1), 1, 8), Mit(strich, 1, 4), NeuePause(4),
          Mit(NeueNote(TYP_G, 8, 7, 1), 1, 4), Mit(NeueNote(TYP_A, 8, 7), 1, 8),
          Mit(NeueNote(TYP_C, 4, 8), 1, 8), Mit(strich, 1, 4), NeueNote(TYP_H, 2, 7),
          Mit(NeueNote(TYP_C, 4, 8, 1), 1, 2), Mit(strich, 1, 4),
          Mit(NeueNote(TYP_D, 2, 8), 0, 1, 1), Mit(strich, 3, 4)}},
        {"B-Dur 6/8, as und e außerhalb der Tonart",
         {NeuerSchluessel(0), NeueVorzeichen(-2), NeuesTempo(4, 90), NeuerTakt(6, 8),
          Mit(NeueNote(TYP_H, 4, 7, -1), 0, 1, 1), Mit(NeueNote(TYP_C, 8, 8), 3, 8),
          Mit(NeueNote(TYP_D, 8, 8), 1, 8), Mit(NeueNote(TYP_E, 8, 8, -1), 1, 8), Mit(strich, 1, 8),
          NeueNote(TYP_A, 8, 7, -1), Mit(NeueNote(TYP_E, 8, 7), 1, 8), Mit(NeuePause(8), 1, 8),
          Mit(NeueNote(TYP_D, 4, 7), 1, 8, 1), Mit(strich, 3, 8),
          Mit(NeueNote(TYP_H, 2, 7, -1), 0, 1, 1), Mit(strich, 3, 4)}},
    };
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(fall.name);
        MVF& p = NeuePartitur();
        std::strcpy(p.HoleStueck().titel, "Rundreise");
        p.NeuerSatz(nullptr, 255);
        p.NeueStimme(nullptr, 0, 255);
        p.SetzeNoten(0, 0, fall.noten);
        p.SetzeDateiName(Pfad("rund.MVF"));
        ASSERT_TRUE(p.Sichern());

        LAUF lauf = Melvtool({"midi", Q(Pfad("rund.MVF")), "-o", Q(Pfad("rund.mid"))});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;
        lauf = Melvtool({"import", Q(Pfad("rund.mid")), "-o", Q(Pfad("zurueck.MVF"))});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler;

        MVF& zurueck = NeuePartitur();
        ASSERT_EQ(LiesPartitur(zurueck, nullptr, Pfad("zurueck.MVF")), LESEERGEBNIS::Gelesen);
        ASSERT_EQ(zurueck.HoleStueck().satzAnzahl, 1);
        ASSERT_EQ(zurueck.HoleStimmenAnzahl(0), 1);
        const NOTE* n = zurueck.HoleNoten(0, 0);
        const std::vector<NOTE> gelesen(n, n + zurueck.HoleNotenAnzahl(0, 0));
        EXPECT_EQ(Angaben(gelesen), Angaben(fall.noten));
        EXPECT_EQ(Klang(gelesen), Klang(fall.noten));
    }
}

// The strokes of channel 10 as an independent reader hears them: "start key", the start in
// sixteenths.
ZEILEN Schlaege(const std::string& datei) {
    const ZEILEN ereignisse = MidiEreignisse(datei);
    if (ereignisse.empty() || ereignisse[0].rfind("typ", 0) != 0) return ereignisse;
    const int ticks = std::stoi(ereignisse[0].substr(ereignisse[0].rfind(' ') + 1));
    ZEILEN schlaege;
    for (const std::string& zeile : Nur(ereignisse, " on 9 ")) {
        std::istringstream teile(zeile);
        int zeit = 0, kanal = 0, taste = 0, staerke = 0;
        std::string art;
        teile >> zeit >> art >> kanal >> taste >> staerke;
        if (staerke > 0)
            schlaege.push_back(std::to_string(zeit * 4 / ticks) + " " + std::to_string(taste));
    }
    std::sort(schlaege.begin(), schlaege.end());
    return schlaege;
}

// Drums are written where a drummer reads them, on staves of their own, and still play every
// stroke with its drum when the score goes out as MIDI again.
TEST_F(MidiRundreiseTest, SchlagzeugKlingtNachDemImportWieVorher) {
    std::string spur;
    const int takt[][2] = {{36, 0},    {42, 0},    {42, 240},  {38, 480},  {42, 480},  {42, 720},
                           {36, 960},  {42, 960},  {36, 1080}, {46, 1200}, {38, 1440}, {49, 1440},
                           {76, 1680}, {77, 1800}, {63, 1800}, {44, 1800}};
    int jetzt = 0;
    for (const auto& [taste, zeit] : takt) {
        spur += An(static_cast<uint32_t>(zeit - jetzt), 9, taste) + Aus(0, 9, taste);
        jetzt = zeit;
    }
    SchreibeBytes(Pfad("trommel.mid"),
                  Kopf(0, 1) + Spur(MetaE(0, 0x59, Bytes({3, 0})) + spur + Ende(240)));
    LAUF lauf = Melvtool({"import", Q(Pfad("trommel.mid")), "-o", Q(Pfad("trommel.MVF"))});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    lauf = Melvtool({"midi", Q(Pfad("trommel.MVF")), "-o", Q(Pfad("zurueck.mid"))});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const ZEILEN vorher = Schlaege(Pfad("trommel.mid"));
    ASSERT_EQ(vorher.size(), std::size(takt));
    EXPECT_EQ(Schlaege(Pfad("zurueck.mid")), vorher);
}

} // namespace
