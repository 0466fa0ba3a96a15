/*
 * Loads the MVF1 sample files and damaged copies of them through Lade_MVF1, then checks the score,
 * the recording view's tree, the layout, each voice's entries and the messages. Offsets into
 * SONATE.MVF come from the header size and sizeof(MVF1_SATZ), so tests can patch a link or a voice
 * count at an exact place. Kopiere copies every sample into the test folder, where damage is
 * written while the samples stay intact. Lade clears messages and loads into a fresh score, and
 * Stimme renders a voice as compact text for comparison.
 */
#include "model/mvf1.h"
#include "model/mvf1_laden.h"
#include "settings/inirecords.h"
#include "tests/support/partitur_test.h"
#include "tests/support/stimmen_text.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstring>
#include <span>

namespace {

// Where the parts of tests/data/mvf1/SONATE.MVF lie (see mvf1_erzeugen.py): the header with
// its layout block and the first link, the "Menuett" record with its link (0), then the
// "Allegro" record with its link back to the "Menuett".
constexpr size_t ersterVerweis = 6 + 50 + 50 + 128;
// The first link takes 4 bytes, so with the header at 6 + 50 + 50 + 128 = 234 bytes the Menuett
// record starts at 238.
constexpr size_t menuettOrt = ersterVerweis + 4;
// The Allegro record starts after the Menuett record and its 4-byte link.
constexpr size_t allegroOrt = menuettOrt + sizeof(MVF1_SATZ) + 4;
// The file ends after the Allegro record's link; the damage test asserts that the sample is
// exactly this long.
constexpr size_t sonateEnde = allegroOrt + sizeof(MVF1_SATZ) + 4;

class Mvf1LadenTest : public PARTITUR_TEST {
protected:
    // The fixture's files copied into the test's folder, where they can be damaged.
    std::string Kopiere() {
        // Copies every file in the sample folder, voice files included, so a main file finds its
        // voices beside it.
        for (const QString& name :
             QDir(QString::fromStdString(Testdatei("mvf1"))).entryList(QDir::Files))
            QFile::copy(QString::fromStdString(Testdatei("mvf1/")) + name,
                        QString::fromStdString(Pfad(name.toStdString())));
        return Pfad("SONATE.MVF");
    }
    LESEERGEBNIS Lade(const std::string& datei) {
        meldungen.meldungen.clear();
        // NeuePartitur hands over a fresh score, which Partitur() returns afterwards.
        return Lade_MVF1(NeuePartitur(), nullptr, datei);
    }
    // Renders the voice's entries through Text, the same notation as the expected strings below.
    std::string Stimme(uint8_t satz, uint8_t stimme) {
        return Text(std::span(Partitur().HoleNoten(satz, stimme),
                              Partitur().HoleNotenAnzahl(satz, stimme)));
    }
    const NOTE& Eintrag(uint8_t satz, uint8_t stimme, size_t i) {
        EXPECT_LT(i, Partitur().HoleNotenAnzahl(satz, stimme));
        return Partitur().HoleNoten(satz, stimme)[i];
    }
    std::string Sonate() const { return LiesBytes(Testdatei("mvf1/SONATE.MVF")); }
};

TEST_F(Mvf1LadenTest, SonateMitLayoutUndZweiSaetzen) {
    ASSERT_EQ(Lade(Testdatei("mvf1/SONATE.MVF")), LESEERGEBNIS::Gelesen);
    EXPECT_TRUE(meldungen.meldungen.empty());
    MVF& p = Partitur();
    const STUECK& s = p.HoleStueck();
    EXPECT_STREQ(s.titel, "Sonate in G");
    EXPECT_STREQ(s.komponist, "Anonymus");
    EXPECT_EQ(sicht.baumTitel, "Sonate in G");

    // the score has no name yet and nothing to save
    EXPECT_TRUE(p.StandardDateiName());
    EXPECT_EQ(sicht.fensterTitel, "Melvora - Keinname.Mvf");
    EXPECT_FALSE(p.IstVeraendert());
    EXPECT_TRUE(sicht.timer_.empty());

    EXPECT_EQ(s.standardLayout, 0);
    EXPECT_STREQ(s.layout.format, "a4paper");
    EXPECT_STREQ(s.layout.stil, "article");
    EXPECT_STREQ(s.layout.seitenStil, "plain");
    EXPECT_EQ(s.layout.schriftGroesse, 1);
    EXPECT_EQ(s.layout.taktnummernAlle, 4);
    EXPECT_EQ(s.layout.zeilenabstandAn, 1);
    EXPECT_EQ(s.layout.zeilenabstand, 12);
    EXPECT_EQ(s.layout.systemabstandAn, 0);
    EXPECT_EQ(s.layout.systemabstand, 0);
    EXPECT_EQ(s.layout.neueSeiteNachSatz, 1);
    EXPECT_EQ(s.layout.geschwindigkeitAusgeben, 0);
    EXPECT_EQ(s.layout.textbreite, 160);
    EXPECT_EQ(s.layout.texthoehe, 230);
    EXPECT_EQ(s.layout.randAn, 0x84);

    // movements in the order of the chain, not of the file
    EXPECT_EQ(sicht.BaumText(), (std::vector<std::string>{"S1", "S1/1", "S1/2", "S2", "S2/1",
                                                          "S2/2", "S2/3", "S2/4", "S2/5"}));
    // The tree is flat: each movement is followed by its voices, so index 3 is the second movement
    // and index 8 its fifth voice.
    EXPECT_EQ(sicht.baum[0].name, "Allegro");
    EXPECT_EQ(sicht.baum[2].name, "Violoncello");
    EXPECT_EQ(sicht.baum[3].name, "Menuett");
    EXPECT_EQ(sicht.baum[8].name, "Kontrabass");

    // The first link leads to the Allegro even though the Menuett comes earlier in the file; the
    // Allegro's link leads back to the Menuett, whose link 0 ends the chain.
    const SATZ& allegro = *p.HoleSatz(0);
    EXPECT_EQ(allegro.kanaele.kanal[0].instrument, 40);
    EXPECT_EQ(allegro.kanaele.kanal[1].instrument, 42);
    EXPECT_EQ(allegro.kanaele.kanal[2].instrument, 73);
    EXPECT_EQ(allegro.kanaele.kanal[3].instrument, 1);
    EXPECT_EQ(allegro.kanaele.kanal[0].aktiv[6], 1);
    EXPECT_EQ(allegro.kanaele.kanal[0].aktiv[7], 0);
    EXPECT_EQ(allegro.kanaele.kanal[0].werte[6][0], 100);
    EXPECT_EQ(allegro.kanaele.kanal[1].aktiv[7], 1);
    EXPECT_EQ(allegro.kanaele.kanal[1].werte[7][1], 5);
    EXPECT_EQ(allegro.systeme.anzahlSysteme, 1);
    EXPECT_EQ(allegro.systeme.untersysteme[0], 2);
    EXPECT_EQ(p.HoleSatz(1)->systeme.anzahlSysteme, 2);
    EXPECT_EQ(p.HoleStimme(1, 4)->system, 2);
    EXPECT_EQ(p.HoleStimme(1, 4)->untersystem, 1);
    EXPECT_EQ(p.HoleStimme(1, 3)->midiKanal, 3);
}

TEST_F(Mvf1LadenTest, StimmenDerSonate) {
    ASSERT_EQ(Lade(Testdatei("mvf1/SONATE.MVF")), LESEERGEBNIS::Gelesen);
    struct FALL {
        uint8_t satz, stimme;
        const char* erwartet;
    } faelle[] = {
        {0, 0,
         "s k t m3/4 n |1:1/4 n n n n:1/4 n:3/16 n:1/16 |4:1/4 n n:1/4 n:1/8 n:1/8 n:1/4 "
         "|7:3/4 n p:1/2 |5 |8:1/4 n |3:3/4"},
        // its voice file is named SONATE.1A
        {0, 1, "s k t m3/4 p |1:1/4 n |4:3/4 n n:3/4 |7:3/4 n p:1/2 |5 |8:1/4 n |3:3/4"},
        {1, 0, "s k t mA n n:1/2 |6:1/2 n |9:1/2 n n:1/2 |5"},
        {1, 1, "s k t mA |3"},                                   // empty voice file
        {1, 2, "s k t mA"},                                      // no voice file
        {1, 3, "s k t mA n ?15:1/2 |10:1/2 n |11:1/2 n |3:1/2"}, // cut inside a record
        {1, 4, "s k t mA |3"},                                   // shorter than one record
    };
    // SCOPED_TRACE labels each case as movement/voice.
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.satz) + "/" + std::to_string(fall.stimme));
        EXPECT_EQ(Stimme(fall.satz, fall.stimme), fall.erwartet);
    }
    EXPECT_EQ(Eintrag(0, 0, 0), NeuerSchluessel(0));
    EXPECT_EQ(Eintrag(0, 1, 0), NeuerSchluessel(6));
    EXPECT_EQ(Eintrag(0, 0, 1), NeueVorzeichen(1, 0));
    EXPECT_EQ(Eintrag(1, 3, 1), NeueVorzeichen(3, 1));
    EXPECT_EQ(Eintrag(0, 0, 2), NeuesTempo(4, 96));
    EXPECT_EQ(Eintrag(1, 0, 2), NeuesTempo(2, 60));

    // the chord g1 h1 d2, forte, all three
    const std::pair<uint8_t, uint8_t> akkord[] = {{TYP_G, 7}, {TYP_H, 7}, {TYP_D, 8}};
    // Entries 6 to 8 of the first voice are the three chord notes.
    for (size_t i = 0; i < 3; ++i) {
        const NOTE& n = Eintrag(0, 0, 6 + i);
        EXPECT_EQ(n.typ(), akkord[i].first) << i;
        EXPECT_EQ(n.oktave(), akkord[i].second) << i;
        EXPECT_EQ(n.dynamik(), 8) << i;
        EXPECT_EQ(n.laenge(), 4) << i;
    }
    EXPECT_EQ(Eintrag(0, 0, 9).punktierung(), 1); // a1 dotted eighth under a slur
    EXPECT_EQ(Eintrag(0, 0, 9).bindung(), 0);
    EXPECT_EQ(Eintrag(0, 0, 10).bindung(), 2);
    EXPECT_EQ(Eintrag(0, 0, 11).versetzung(), 1); // cis2 with a trill
    EXPECT_EQ(Eintrag(0, 0, 11).ornament(), 1);
    EXPECT_EQ(Eintrag(0, 0, 14).vMarke(), 1);
    EXPECT_EQ(Eintrag(0, 1, 6).oktave(), 5); // the cello's G
}

TEST_F(Mvf1LadenTest, LiedOhneLayoutblockMitKleingeschriebenerStimmendatei) {
    ASSERT_EQ(Lade(Testdatei("mvf1/LIED.MVF")), LESEERGEBNIS::Gelesen);
    EXPECT_TRUE(meldungen.meldungen.empty());
    const STUECK& s = Partitur().HoleStueck();
    EXPECT_STREQ(s.titel, "Kuckuck, Kuckuck");
    EXPECT_STREQ(s.komponist, "Volksweise");
    LAYOUT profil = StandardLayout();
    HoleIniLayout(nullptr, profil);
    // Compares the layout byte for byte with the profile's, so no field may differ.
    EXPECT_EQ(std::memcmp(&s.layout, &profil, sizeof profil), 0) << "the profile's layout stays";
    EXPECT_EQ(s.standardLayout, 0);
    EXPECT_EQ(sicht.BaumText(), (std::vector<std::string>{"S1", "S1/1"}));
    EXPECT_EQ(Stimme(0, 0), "s k t m4/4 n |1:1/4 n n:1/2 n:1/4 n:1/4 n:1/4 n:1/4 n:1/2 |3:1/1");
    EXPECT_EQ(Eintrag(0, 0, 1), NeueVorzeichen(-1, 0));
    EXPECT_EQ(Partitur().HoleStimme(0, 0)->midiKanal, 5);
}

TEST_F(Mvf1LadenTest, NichtGefundenOderFremd) {
    QDir().mkpath(QString::fromStdString(Pfad("ordner.MVF")));
    // A file taken from the test data root, which is rejected as having the wrong identifier.
    SchreibeBytes(Pfad("neu.MVF"), LiesBytes(Testdatei("lied.MVF")));
    // Replaces the first six bytes, the identifier, and leaves the rest of a valid file intact.
    SchreibeBytes(Pfad("mvf012.MVF"), std::string(Sonate()).replace(0, 6, "MVF012"));
    // Five bytes are too few to hold the six-byte identifier.
    SchreibeBytes(Pfad("kurz.MVF"), "MVF01");
    SchreibeBytes(Pfad("leer.MVF"), "");
    struct FALL {
        std::string name;
        LESEERGEBNIS ergebnis;
        int meldung;
        MELDUNGSART art;
    } faelle[] = {
        {"fehlt.MVF", LESEERGEBNIS::NichtGeoeffnet, 502, MELDUNGSART::Information},
        {"ordner.MVF", LESEERGEBNIS::NichtGeoeffnet, 502, MELDUNGSART::Information},
        {"neu.MVF", LESEERGEBNIS::FalscheKennung, 515, MELDUNGSART::Fehler},
        {"mvf012.MVF", LESEERGEBNIS::FalscheKennung, 515, MELDUNGSART::Fehler},
        {"kurz.MVF", LESEERGEBNIS::FalscheKennung, 515, MELDUNGSART::Fehler},
        {"leer.MVF", LESEERGEBNIS::FalscheKennung, 515, MELDUNGSART::Fehler},
    };
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(Lade(Pfad(fall.name)), fall.ergebnis);
        ASSERT_EQ(meldungen.Nummern(), std::vector<int>{fall.meldung});
        EXPECT_EQ(meldungen.meldungen[0].art, fall.art);
        // A failed open or identifier check loads nothing: no movements, an empty tree and no
        // title.
        EXPECT_EQ(Partitur().HoleStueck().satzAnzahl, 0);
        EXPECT_TRUE(sicht.baum.empty());
        EXPECT_EQ(sicht.baumTitel, "");
        EXPECT_TRUE(Partitur().StandardDateiName());
    }
    Lade(Pfad("fehlt.MVF"));
    // The "not found" message names the full path.
    EXPECT_EQ(meldungen.meldungen[0].text, Pfad("fehlt.MVF") + " nicht gefunden!");
}

// A damaged main file keeps what was read before the damage and says so once with 509.
TEST_F(Mvf1LadenTest, BeschaedigteHauptdatei) {
    const std::string sonate = Kopiere();
    const std::string gut = Sonate();
    ASSERT_EQ(gut.size(), sonateEnde);
    // Flicke writes a 32-bit value at the given place in a copy of the intact file.
    auto mitVerweis = [&](size_t ort, uint32_t wert) {
        std::string b = gut;
        Flicke(b, ort, wert);
        return b;
    };
    // Overwrites the Allegro's voice-count byte in a copy of the intact file.
    auto mitStimmen = [&](uint8_t anzahl) {
        std::string b = gut;
        b[allegroOrt + offsetof(MVF1_SATZ, stimmenAnzahl)] = static_cast<char>(anzahl);
        return b;
    };
    struct FALL {
        const char* was;
        std::string bytes;
        LESEERGEBNIS ergebnis;
        std::vector<std::string> saetze;
        std::vector<int> stimmen;
    } faelle[] = {
        {"chain returns to the first record",
         mitVerweis(menuettOrt + sizeof(MVF1_SATZ), allegroOrt),
         LESEERGEBNIS::Unvollstaendig,
         {"Allegro", "Menuett"},
         {2, 5}},
        {"a record links to itself",
         mitVerweis(sonateEnde - 4, allegroOrt),
         LESEERGEBNIS::Unvollstaendig,
         {"Allegro"},
         {2}},
        {"first link beyond the end",
         mitVerweis(ersterVerweis, 0xFFFFFFFF),
         LESEERGEBNIS::Unvollstaendig,
         {},
         {}},
        {"a link to where no whole record fits",
         mitVerweis(sonateEnde - 4, sonateEnde - 100),
         LESEERGEBNIS::Unvollstaendig,
         {"Allegro"},
         {2}},
        {"cut inside the last record",
         gut.substr(0, sonateEnde - 10),
         LESEERGEBNIS::Unvollstaendig,
         {},
         {}},
        {"cut before the last link",
         gut.substr(0, sonateEnde - 2),
         LESEERGEBNIS::Unvollstaendig,
         {"Allegro"},
         {2}},
        {"cut inside the layout block", gut.substr(0, 150), LESEERGEBNIS::Unvollstaendig, {}, {}},
        {"more voices than slots",
         mitStimmen(200),
         LESEERGEBNIS::Unvollstaendig,
         {"Allegro", "Menuett"},
         {16, 5}},
        {"no voices", mitStimmen(0), LESEERGEBNIS::Gelesen, {"Allegro", "Menuett"}, {0, 5}},
    };
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(fall.was);
        SchreibeBytes(sonate, fall.bytes);
        EXPECT_EQ(Lade(sonate), fall.ergebnis);
        // Each incomplete load reports 509 exactly once; a complete one reports nothing.
        EXPECT_EQ(meldungen.Nummern(), fall.ergebnis == LESEERGEBNIS::Gelesen
                                           ? std::vector<int>{}
                                           : std::vector<int>{509});
        std::vector<std::string> saetze;
        std::vector<int> stimmen;
        for (uint8_t satz = 0; Partitur().HoleSatz(satz); ++satz) {
            saetze.push_back(Partitur().HoleSatz(satz)->titel);
            stimmen.push_back(Partitur().HoleStimmenAnzahl(satz));
        }
        EXPECT_EQ(saetze, fall.saetze);
        EXPECT_EQ(stimmen, fall.stimmen);
        // The header title survives any damage after it.
        EXPECT_EQ(sicht.baumTitel, "Sonate in G");
        EXPECT_FALSE(Partitur().IstVeraendert());
    }
}

// A chain of distinct records longer than the model holds stops at its limit.
TEST_F(Mvf1LadenTest, HoechstensSoVieleSaetzeWieDasModellFasst) {
    // An identifier and 100 zero bytes with no layout block, so the first link sits at 106.
    std::string datei = "MVF010" + std::string(100, '\0');
    MVF1_SATZ record{};
    record.taktZaehler = 4;
    record.taktNenner = 4;
    for (int i = 0; i < 300; ++i) {
        // Each link points just past itself to the record that follows, so the first link at 106
        // holds 110 and the 300 records form a chain without repeats.
        uint32_t naechster = static_cast<uint32_t>(datei.size() + 4);
        datei += std::string(reinterpret_cast<const char*>(&naechster), 4);
        std::snprintf(record.titel, sizeof record.titel, "Satz %d", i + 1);
        datei += std::string(reinterpret_cast<const char*>(&record), sizeof record);
    }
    // A zero link ends the chain.
    datei += std::string(4, '\0');
    SchreibeBytes(Pfad("LANG.MVF"), datei);
    EXPECT_EQ(Lade(Pfad("LANG.MVF")), LESEERGEBNIS::Unvollstaendig);
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{509});
    EXPECT_EQ(Partitur().HoleStueck().satzAnzahl, maxSaetze);
    // Records are kept in chain order from the start, so index 254 holds the one titled "Satz
    // 255".
    EXPECT_STREQ(Partitur().HoleSatz(254)->titel, "Satz 255");
}

// Voice files that are not what they seem: no file at all, a folder, a link to a file.
TEST_F(Mvf1LadenTest, StimmendateienDieKeineSind) {
    const std::string sonate = Kopiere();
    // SONATE.10 is replaced by a folder, so the Allegro's first voice keeps only its four opening
    // entries.
    QFile::remove(QString::fromStdString(Pfad("SONATE.10")));
    QDir().mkpath(QString::fromStdString(Pfad("SONATE.10")));
    QFile::remove(QString::fromStdString(Pfad("SONATE.1A")));
    // Only a lowercase link to SONATE.1A is left, and the second voice is still read in full from
    // it.
    QFile::link(QString::fromStdString(Testdatei("mvf1/SONATE.1A")),
                QString::fromStdString(Pfad("sonate.1a")));
    ASSERT_EQ(Lade(sonate), LESEERGEBNIS::Gelesen);
    EXPECT_EQ(Stimme(0, 0), "s k t m3/4");
    EXPECT_EQ(Stimme(0, 1),
              "s k t m3/4 p |1:1/4 n |4:3/4 n n:3/4 |7:3/4 n p:1/2 |5 |8:1/4 n |3:3/4");
}

// Voice files beyond all measure: the import reads only so much of them, says so, and the
// voices keep what was read.
TEST_F(Mvf1LadenTest, RiesigeStimmendateienWerdenBegrenzt) {
    const std::string sonate = Kopiere();
    std::string riesig;
    // One 8-byte voice record, repeated 2^17 times.
    const std::string note("\x02\x00\x00\x04\x04\x00\x15\x01", 8);
    for (int i = 0; i < (1 << 17); ++i) riesig += note; // 1 MiB
    SchreibeBytes(Pfad("SONATE.20"), riesig);
    // every voice of the movement reads the same file
    std::string b = Sonate();
    for (int slot = 0; slot < 16; ++slot)
        b[menuettOrt + offsetof(MVF1_SATZ, stimmenDatei) + slot] = 0;
    // Sixteen voices, all reading the same 1 MiB file.
    b[menuettOrt + offsetof(MVF1_SATZ, stimmenAnzahl)] = 16;
    SchreibeBytes(sonate, b);
    EXPECT_EQ(Lade(sonate), LESEERGEBNIS::Unvollstaendig);
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{509});
    uint64_t eintraege = 0;
    for (uint8_t stimme = 0; stimme < 16; ++stimme)
        eintraege += Partitur().HoleNotenAnzahl(1, stimme);
    // 8 MiB of records at most, one entry each here, and the opening entries and final bars
    EXPECT_GT(eintraege, (1u << 20) - 100) << "what fits is read";
    EXPECT_LE(eintraege, (1u << 20) + 16 * 5) << "and no more";
    // The first voice reads the whole file: 4 opening entries, 2^17 records and one closing entry.
    // Eight voices like it make 8 MiB, which is about 2^20 entries in all; the upper bound adds 5
    // entries for each of the 16 voices.
    EXPECT_EQ(Partitur().HoleNotenAnzahl(1, 0), 4 + (1u << 17) + 1);
}

} // namespace
