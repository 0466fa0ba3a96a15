/*
 * Checks the MIDI export from score entries to file bytes. Test scores are built from entries made
 * with the E builder, and a fixture adds movements and voices, runs Midi_Export into a fixed
 * output file with everything marked, and reads the file back either as hex or as event lines.
 * Most tests compare filtered event lines of the form "tick kind channel key velocity". Others
 * check pitch and tick arithmetic directly, the order of levels from which dynamics and channel
 * records are taken, repeat handling, tied notes, text encoding, type 0, type 2 and per-movement
 * files, and how write errors and cancellation end.
 */
#include "midi/midi_exp.h"
#include "midi/midi_zeitplan.h"
#include "model/mvf.h"
#include "platform/bearbeit.h"
#include "settings/inirecords.h"
#include "tests/support/dateigrenze.h"
#include "tests/support/midi_lesen.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

// An entry built up field by field: Ton(TYP_C, 4, 7).ab(1, 4).bind(0)
struct E {
    NOTE n;
    // Each setter returns the builder so that calls chain.
    E& ab(uint16_t zaehler, uint16_t nenner) {
        n.abstandZaehler(zaehler);
        n.abstandNenner(nenner);
        return *this;
    }
    // The comma operator runs the setter and then yields *this.
    E& punkt(uint8_t p) { return n.punktierung(p), *this; }
    E& orn(uint8_t o) { return n.ornament(o), *this; }
    E& dyn(uint8_t d) { return n.dynamik(d), *this; }
    E& bind(uint8_t b) { return n.bindung(b), *this; }
    // Converts implicitly, so builders can be placed directly in braced lists of entries.
    operator NOTE() const { return n; }
};

E Ton(uint8_t typ, uint8_t laenge, uint8_t oktave = 7, int8_t versetzung = 0) {
    E e{NeueNote(typ, laenge, oktave, versetzung)};
    // Dynamics and tie are cleared explicitly, so a note has neither unless dyn or bind sets one.
    e.n.dynamik(DYNAMIK_KEINE);
    e.n.bindung(BINDUNG_KEINE);
    return e;
}
E Rest(uint8_t laenge) {
    return E{NeuePause(laenge)};
}
E Strich(uint8_t art) {
    return E{NeuerTaktstrich(art)};
}

std::vector<NOTE> MitAnfang(std::initializer_list<NOTE> noten) {
    auto anfang = AnfangsNoten();
    std::vector<NOTE> alle(anfang.begin(), anfang.end());
    // The clef, key, tempo and meter entries go first, so the given entries start at tick 0 after
    // them.
    alle.insert(alle.end(), noten);
    return alle;
}

std::string Hex(const std::string& bytes) {
    std::string text;
    // Room for two hex digits, a space and the terminating zero.
    char zahl[4];
    for (unsigned char b : bytes) {
        std::snprintf(zahl, sizeof zahl, "%02X ", b);
        text += zahl;
    }
    // The trailing space is dropped; empty input gives an empty string.
    if (!text.empty()) text.pop_back();
    return text;
}

using ZEILEN = std::vector<std::string>;

class MidiExportTest : public PARTITUR_TEST {
protected:
    MidiExportTest() {
        MVF& p = NeuePartitur();
        std::strcpy(p.HoleStueck().titel, "T");
        // Both flags send the piece to the profile level for channels and dynamics, which is the
        // level the default records come from.
        p.HoleStueck().standardKanaele = 1;
        p.HoleStueck().standardDynamik = 1;
        std::filesystem::create_directories(Ordner());
    }

    // Adds a movement whose voices hold `stimmen` (clef, key, tempo and meter in front).
    uint8_t Satz(const char* titel, std::initializer_list<std::vector<NOTE>> stimmen) {
        MVF& p = Partitur();
        // The new movement's index equals the count before NeuerSatz adds it.
        const auto satz = p.HoleStueck().satzAnzahl;
        p.NeuerSatz(nullptr, 255);
        std::strcpy(p.HoleSatz(satz)->titel, titel);
        uint8_t v = 0;
        for (const auto& noten : stimmen) {
            p.NeueStimme(nullptr, satz, 255);
            // Voices are numbered from 0 in the order they are listed.
            p.SetzeNoten(satz, v++, noten);
        }
        return satz;
    }

    bool Exportiere(uint8_t art = midiTyp0, Bearbeiten* job = nullptr) {
        // A fresh output record on each call, so no state is carried from an earlier export in the
        // same test.
        ausgabe = std::make_unique<AUSGABE>();
        ausgabe->partitur = &Partitur();
        ausgabe->name = Pfad("aus.mid");
        ausgabe->ausgabeArt = art;
        MarkiereAlles(*ausgabe);
        return Midi_Export(ausgabe.get(), job);
    }

    // The notes of a one-movement export of these voices, as the reader sees them.
    ZEILEN Noten(std::initializer_list<std::vector<NOTE>> stimmen) {
        Satz("M", stimmen);
        EXPECT_TRUE(Exportiere());
        ZEILEN alle = MidiEreignisse(Pfad("aus.mid"));
        ZEILEN noten;
        // Only note-on and note-off lines are kept; programs, controllers and meta events are left
        // out.
        for (const auto& z : alle)
            if (z.find(" on ") != std::string::npos || z.find(" off ") != std::string::npos)
                noten.push_back(z);
        return noten;
    }

    std::unique_ptr<AUSGABE> ausgabe;
};

TEST_F(MidiExportTest, EinSatzTyp0Bytegenau) {
    Satz("M", {MitAnfang({Ton(TYP_C, 4), Ton(TYP_D, 4).ab(1, 4)})});
    ASSERT_TRUE(Exportiere());
    std::string programme;
    for (int k = 0; k < 16; ++k) {
        char ereignis[16];
        // One program change per channel: channel 9 gets 0, the others 8 × channel, so channel 10
        // gives " 00 CA 50".
        std::snprintf(ereignis, sizeof ereignis, " 00 C%X %02X", k, k == 9 ? 0 : k * 8);
        programme += ereignis;
    }
    // The whole file is compared, so any change in event order, lengths or padding shows up here.
    EXPECT_EQ(Hex(LiesBytes(Pfad("aus.mid"))),
              "4D 54 68 64 00 00 00 06 00 00 00 01 01 E0 4D 54 72 6B 00 00 00 69 "
              "00 FF 01 01 54 00 FF 03 01 4D" +
                  programme +
                  " 00 FF 59 02 00 00 00 FF 51 03 07 A1 20 00 FF 58 04 04 02 18 08 "
                  "00 90 3C 47 83 60 80 3C 47 00 90 3E 47 83 60 80 3E 47 00 B0 7B 00 "
                  "00 FF 2F 00 00");
}

TEST_F(MidiExportTest, RechneTon) {
    struct FALL {
        NOTE note;
        int16_t taste;
    } const faelle[] = {
        {Ton(TYP_C, 4, 7), 60},     {Ton(TYP_H, 4, 7, 1), 72},  {Ton(TYP_C, 4, 2), 0},
        {Ton(TYP_A, 4, 6, -1), 56}, {Ton(TYP_C, 4, 1), -1},     {Rest(4), -1},
        {NeuerSchluessel(0), -255}, {NeuesTempo(4, 120), -255}, {Strich(5), -255},
    };
    for (const FALL& f : faelle)
        EXPECT_EQ(RechneTon(&f.note), f.taste)
            << Hex(std::string(f.note.Bytes().begin(), f.note.Bytes().end()));
}

TEST_F(MidiExportTest, LaengenInTicks) {
    struct FALL {
        NOTE note;
        int32_t geschrieben, klingend;
    } const faelle[] = {
        {Ton(TYP_C, 4), 480, 480},         {Ton(TYP_C, 4).punkt(1), 720, 720},
        {Ton(TYP_C, 64).punkt(2), 52, 52}, {Ton(TYP_C, 3), 640, 640},
        {Ton(TYP_C, 96), 20, 20},          {Ton(TYP_C, 4).orn(7), 480, 288},
        {Ton(TYP_C, 4).orn(9), 480, 432},  {Ton(TYP_C, 4).orn(10), 480, 192},
        {Ton(TYP_C, 6).orn(7), 320, 192},  {Ton(TYP_C, 0), 0, 0},
    };
    for (const FALL& f : faelle) {
        EXPECT_EQ(GeschriebeneTicks(f.note), f.geschrieben) << int(f.note.laenge());
        EXPECT_EQ(KlingendeTicks(f.note), f.klingend) << int(f.note.laenge());
    }
    NOTE ohneNenner = Ton(TYP_C, 4).ab(1, 4);
    ohneNenner.abstandNenner(0);
    // A zero denominator gives a distance of 0 rather than a division by zero.
    EXPECT_EQ(AbstandTicks(ohneNenner), 0);
    // 3/8 of 1920 is 720.
    EXPECT_EQ(AbstandTicks(Ton(TYP_C, 4).ab(3, 8)), 720);
}

TEST_F(MidiExportTest, NotenZeiten) {
    struct FALL {
        const char* name;
        std::vector<NOTE> stimme;
        ZEILEN noten;
    };
    const FALL faelle[] = {
        {"Pizzicato",
         MitAnfang({Ton(TYP_C, 4).orn(7), Ton(TYP_C, 4).orn(7).ab(1, 4)}),
         {"0 on 0 60 71", "288 off 0 60 71", "480 on 0 60 71", "768 off 0 60 71"}},
        {"Akkord",
         MitAnfang({Ton(TYP_C, 4), Ton(TYP_E, 2), Ton(TYP_G, 4).ab(1, 2)}),
         {"0 on 0 60 71", "0 on 0 64 71", "480 off 0 60 71", "960 off 0 64 71", "960 on 0 67 71",
          "1440 off 0 67 71"}},
        {"Pause versetzt", MitAnfang({Rest(4)}), {}},
        {"Triole punktiert",
         MitAnfang({Ton(TYP_C, 6), Ton(TYP_D, 8).punkt(1).ab(1, 6)}),
         {"0 on 0 60 71", "320 off 0 60 71", "320 on 0 62 71", "680 off 0 62 71"}},
        {"ff und fff",
         MitAnfang({Ton(TYP_C, 4).dyn(9), Ton(TYP_D, 4).dyn(10).ab(1, 4)}),
         {"0 on 0 60 111", "480 off 0 60 111", "480 on 0 62 127", "960 off 0 62 127"}},
        {"Sforzando",
         MitAnfang({Ton(TYP_C, 4).dyn(8).orn(8)}),
         {"0 on 0 60 99", "480 off 0 60 95"}},
        // A rest's dynamics field is 0 (ppp) as written by the editors; it means nothing.
        {"Pause ohne Dynamik",
         MitAnfang({Ton(TYP_C, 4).dyn(9), Rest(4).ab(1, 4), Ton(TYP_C, 4).ab(1, 4)}),
         {"0 on 0 60 111", "480 off 0 60 111", "960 on 0 60 111", "1440 off 0 60 111"}},
        {"Meter C",
         MitAnfang({NeuerTakt(TAKT_C, TAKT_C), Ton(TYP_C, 4)}),
         {"0 on 0 60 71", "480 off 0 60 71"}},
    };
    for (const FALL& f : faelle) {
        // Each case starts from a new score so movements of earlier cases are not exported with
        // it.
        NeuePartitur();
        EXPECT_EQ(Noten({f.stimme}), f.noten) << f.name;
    }
}

TEST_F(MidiExportTest, TaktartenCUndAllaBreveAlsVierViertel) {
    Satz("M", {{NeuerTakt(TAKT_C, TAKT_C), NeuerTakt(TAKT_ALLA_BREVE, TAKT_ALLA_BREVE),
                NeuerTakt(6, 8)}});
    ASSERT_TRUE(Exportiere());
    const std::string bytes = Hex(LiesBytes(Pfad("aus.mid")));
    // C and alla breve are written with the same meter bytes as 4/4; only the 6/8 event differs.
    EXPECT_NE(bytes.find("00 FF 58 04 04 02 18 08 00 FF 58 04 04 02 18 08 00 FF 58 04 06 03 18 08"),
              std::string::npos)
        << bytes;
}

TEST_F(MidiExportTest, IntervallabweichungUndTastenbereich) {
    Satz("M", {MitAnfang({Rest(4), Ton(TYP_H, 4, 15, 2).ab(1, 4), Ton(TYP_C, 4, 7).ab(1, 4),
                          Ton(TYP_C, 4, 1).ab(1, 4)})});
    // The voice's interval of 12 raises every written key by an octave before the range check.
    Partitur().HoleStimme(0, 0)->intervall = 12;
    ASSERT_TRUE(Exportiere());
    // Only the middle C sounds, at 72 after the shift; the notes above and below the range produce
    // nothing, but their distances still move it to tick 960.
    EXPECT_EQ(Nur(MidiEreignisse(Pfad("aus.mid")), " on "), ZEILEN{"960 on 0 72 71"});
}

TEST_F(MidiExportTest, CrescendoBleibtUnter128) {
    Satz("M", {MitAnfang({Ton(TYP_C, 4).dyn(7), Ton(TYP_C, 4).dyn(6).ab(1, 4),
                          Ton(TYP_C, 4).dyn(6).ab(1, 4), Ton(TYP_C, 4).dyn(4).ab(1, 4)})});
    STIMME& s = *Partitur().HoleStimme(0, 0);
    s.satzDynamik = 0;
    s.dynamikEinst.mf = 125;
    ASSERT_TRUE(Exportiere());
    // Dynamics 7 takes the voice's mf of 125; the two notes with dynamics 6 are expected at 127,
    // the upper limit of a velocity, and the last note at 123.
    EXPECT_EQ(Nur(MidiEreignisse(Pfad("aus.mid")), " on "),
              (ZEILEN{"0 on 0 60 125", "480 on 0 60 127", "960 on 0 60 127", "1440 on 0 60 123"}));
}

// Which of the records in force the export takes, from the voice up to the profile.
TEST_F(MidiExportTest, DynamikUndKanaeleVonDerRichtigenEbene) {
    Satz("M", {MitAnfang({Ton(TYP_C, 4).dyn(7)})});
    MVF& p = Partitur();
    STUECK& stueck = p.HoleStueck();
    SATZ& satz = *p.HoleSatz(0);
    STIMME& stimme = *p.HoleStimme(0, 0);
    DYNAMIK profil = StandardDynamik();
    profil.mf = 1;
    ASSERT_TRUE(SchreibeIniDynamik(nullptr, profil));
    KANAL_EINST kanaele = StandardKanalEinst();
    kanaele.kanal[0].instrument = 1;
    ASSERT_TRUE(SchreibeIniKanaele(nullptr, kanaele));
    // Each level gets its own value: profile 1, piece 2, movement 3, voice 4, so the velocity and
    // program show which level was chosen.
    stueck.dynamikEinst.mf = 2;
    stueck.kanaele.kanal[0].instrument = 2;
    satz.dynamikEinst.mf = 3;
    satz.kanaele.kanal[0].instrument = 3;
    stimme.dynamikEinst.mf = 4;

    // The flags "use the level above" of piece, movement and voice.
    struct FALL {
        int32_t stueckStandard, satzStueck, stimmeSatz;
        const char* anschlag;
        const char* programm;
    } const faelle[] = {
        {1, 0, 0, "0 on 0 60 4", "0 prog 0 3"},
        {1, 0, 1, "0 on 0 60 3", "0 prog 0 3"},
        {0, 1, 1, "0 on 0 60 2", "0 prog 0 2"},
        {1, 1, 1, "0 on 0 60 1", "0 prog 0 1"},
    };
    for (const FALL& f : faelle) {
        stueck.standardDynamik = stueck.standardKanaele = f.stueckStandard;
        satz.stueckDynamik = satz.stueckKanaele = f.satzStueck;
        stimme.satzDynamik = f.stimmeSatz;
        ASSERT_TRUE(Exportiere());
        const ZEILEN zeilen = MidiEreignisse(Pfad("aus.mid"));
        EXPECT_EQ(Nur(zeilen, " on "), ZEILEN{f.anschlag}) << f.anschlag;
        EXPECT_EQ(Nur(zeilen, " prog 0 "), ZEILEN{f.programm}) << f.programm;
    }
}

TEST_F(MidiExportTest, ReglerEinstellungenVorDemProgramm) {
    Satz("M", {MitAnfang({Ton(TYP_C, 4)})});
    STUECK& stueck = Partitur().HoleStueck();
    // Channels are taken from the piece's own record, reached because the movement defers to the
    // piece.
    stueck.standardKanaele = 0;
    Partitur().HoleSatz(0)->stueckKanaele = 1;
    stueck.kanaele = StandardKanalEinst();
    KANAL& k = stueck.kanaele.kanal[2];
    k.instrument = 40;
    k.aktiv[0] = 1;
    k.werte[0][0] = 64;
    k.werte[0][1] = 0;
    k.aktiv[9] = 1; // sustain pedal: no fine controller, written as controller 0
    k.werte[9][0] = 127;
    ASSERT_TRUE(Exportiere());
    const std::string bytes = Hex(LiesBytes(Pfad("aus.mid")));
    // For channel 2 the pitch-wheel and sustain settings come after channel 1's program and before
    // channel 2's own program, which is in turn followed by channel 3's.
    EXPECT_NE(bytes.find("00 C1 08 00 E2 00 40 00 B2 40 7F 00 B2 00 00 00 C2 28 00 C3 18"),
              std::string::npos)
        << bytes;
}

TEST_F(MidiExportTest, WiederholungenUndKlammern) {
    struct FALL {
        const char* name;
        std::vector<NOTE> stimme;
        ZEILEN anschlaege;
    };
    const FALL faelle[] = {
        {"A A B",
         MitAnfang({Strich(4), Ton(TYP_C, 4), Strich(5).ab(1, 4), Ton(TYP_D, 4)}),
         {"0 on 0 60 71", "480 on 0 60 71", "960 on 0 62 71"}},
        {"A B A C",
         MitAnfang({Strich(4), Ton(TYP_C, 4), Strich(7).ab(1, 4), Ton(TYP_D, 4), Strich(8).ab(1, 4),
                    Ton(TYP_E, 4)}),
         {"0 on 0 60 71", "480 on 0 62 71", "960 on 0 60 71", "1440 on 0 64 71"}},
        {"A B A C mit Schluss",
         MitAnfang({Strich(4), Ton(TYP_C, 4), Strich(7).ab(1, 4), Ton(TYP_D, 4), Strich(5).ab(1, 4),
                    Strich(8), Ton(TYP_E, 4)}),
         {"0 on 0 60 71", "480 on 0 62 71", "960 on 0 60 71", "1440 on 0 64 71"}},
        {"ohne Anfang ab dem zweiten Eintrag",
         MitAnfang({Ton(TYP_C, 4), Strich(5).ab(1, 4), Ton(TYP_D, 4)}),
         {"0 on 0 60 71", "480 on 0 60 71", "960 on 0 62 71"}},
        {"A :|: B :|",
         MitAnfang(
             {Strich(4), Ton(TYP_C, 4), Strich(6).ab(1, 4), Ton(TYP_D, 4), Strich(5).ab(1, 4)}),
         {"0 on 0 60 71", "480 on 0 60 71", "960 on 0 62 71", "1440 on 0 62 71"}},
        // Endings in the wrong order must not loop for ever.
        {"zweite Klammer ohne erste",
         MitAnfang({Strich(7), Strich(4), Ton(TYP_C, 4), Strich(8).ab(1, 4), Ton(TYP_D, 4)}),
         {"0 on 0 60 71", "480 on 0 60 71", "960 on 0 62 71"}},
        // Each end without a start of its own goes back only to the previous end: A A B B C,
        // never A A B A A B B C.
        {"A :| B :| C",
         MitAnfang(
             {Ton(TYP_C, 4), Strich(5).ab(1, 4), Ton(TYP_D, 4), Strich(5).ab(1, 4), Ton(TYP_E, 4)}),
         {"0 on 0 60 71", "480 on 0 60 71", "960 on 0 62 71", "1440 on 0 62 71",
          "1920 on 0 64 71"}},
        {"A :| B |: C :| D :|",
         MitAnfang({Ton(TYP_C, 4), Strich(5).ab(1, 4), Ton(TYP_D, 4), Strich(4).ab(1, 4),
                    Ton(TYP_E, 4), Strich(5).ab(1, 4), Ton(TYP_F, 4), Strich(5).ab(1, 4)}),
         {"0 on 0 60 71", "480 on 0 60 71", "960 on 0 62 71", "1440 on 0 64 71", "1920 on 0 64 71",
          "2400 on 0 65 71", "2880 on 0 65 71"}},
        {"A B A C und danach D :|",
         MitAnfang({Strich(4), Ton(TYP_C, 4), Strich(7).ab(1, 4), Ton(TYP_D, 4), Strich(5).ab(1, 4),
                    Strich(8), Ton(TYP_E, 4), Ton(TYP_F, 4).ab(1, 4), Strich(5).ab(1, 4)}),
         {"0 on 0 60 71", "480 on 0 62 71", "960 on 0 60 71", "1440 on 0 64 71", "1920 on 0 65 71",
          "2400 on 0 64 71", "2880 on 0 65 71"}},
    };
    for (const FALL& f : faelle) {
        NeuePartitur();
        EXPECT_EQ(Nur(Noten({f.stimme}), " on "), f.anschlaege) << f.name;
    }
}

// Many end-repeats without starts: each bar twice, so the file grows with the score, not with
// its square.
TEST_F(MidiExportTest, VieleWiederholungsendenSpielenJedenTaktZweimal) {
    std::vector<NOTE> stimme = MitAnfang({});
    for (int i = 0; i < 1000; ++i) {
        // The first note has distance 0 so it starts with the movement; every later one follows a
        // quarter later.
        stimme.push_back(Ton(TYP_C, 4).ab(i == 0 ? 0 : 1, 4));
        stimme.push_back(Strich(5).ab(1, 4));
    }
    // 1000 notes each played twice give exactly 2000 note-ons.
    EXPECT_EQ(Nur(Noten({stimme}), " on ").size(), 2000u);
}

TEST_F(MidiExportTest, BindungKlingtAlsEineNote) {
    struct FALL {
        const char* name;
        std::vector<NOTE> stimme;
        ZEILEN noten;
    };
    const FALL faelle[] = {
        {"zwei",
         MitAnfang({Ton(TYP_C, 4).bind(0), Ton(TYP_C, 4).bind(2).ab(1, 4)}),
         {"0 on 0 60 71", "960 off 0 60 71"}},
        {"Kette",
         MitAnfang({Ton(TYP_C, 4).bind(0), Ton(TYP_C, 2).ab(1, 4), Ton(TYP_C, 4).bind(2).ab(1, 2)}),
         {"0 on 0 60 71", "1920 off 0 60 71"}},
        {"Ende nimmt Lautstärke",
         MitAnfang({Ton(TYP_C, 4).bind(0), Ton(TYP_C, 4).bind(2).dyn(9).ab(1, 4)}),
         {"0 on 0 60 71", "960 off 0 60 111"}},
        {"Bogen zu anderem Ton",
         MitAnfang({Ton(TYP_C, 4).bind(0), Ton(TYP_D, 4).bind(2).ab(1, 4)}),
         {"0 on 0 60 71", "480 on 0 62 71", "481 off 0 60 71", "960 off 0 62 71"}},
        {"Staccato neu angeschlagen",
         MitAnfang({Ton(TYP_C, 4).bind(0), Ton(TYP_C, 4).bind(2).orn(7).ab(1, 4)}),
         {"0 on 0 60 71", "480 off 0 60 71", "480 on 0 60 71", "768 off 0 60 71"}},
        {"Pause dazwischen",
         MitAnfang({Ton(TYP_C, 4).bind(0), Ton(TYP_C, 4).bind(2).ab(1, 2)}),
         {"0 on 0 60 71", "481 off 0 60 71", "960 on 0 60 71", "1440 off 0 60 71"}},
        {"Akkord gebunden",
         MitAnfang({Ton(TYP_C, 4).bind(0), Ton(TYP_E, 4).bind(0), Ton(TYP_C, 4).bind(2).ab(1, 4),
                    Ton(TYP_E, 4).bind(2)}),
         {"0 on 0 60 71", "0 on 0 64 71", "960 off 0 60 71", "960 off 0 64 71"}},
    };
    for (const FALL& f : faelle) {
        NeuePartitur();
        EXPECT_EQ(Noten({f.stimme}), f.noten) << f.name;
    }
}

TEST_F(MidiExportTest, ZweiStimmenAufZweiKanaelen) {
    Satz("M", {MitAnfang({Ton(TYP_C, 2)}), MitAnfang({Ton(TYP_E, 4), Ton(TYP_G, 4).ab(1, 4)})});
    Partitur().HoleStimme(0, 1)->midiKanal = 3;
    ASSERT_TRUE(Exportiere());
    const ZEILEN zeilen = MidiEreignisse(Pfad("aus.mid"));
    // Lines with "o" are kept and then those containing " 0 6", so only channel 0's events for
    // keys 60 to 69 remain.
    EXPECT_EQ(Nur(Nur(zeilen, "o"), " 0 6"), (ZEILEN{"0 on 0 60 71", "960 off 0 60 71"}));
    // Voice 1 plays on channel 3 with that channel's default program 24 and ends with controller
    // 123 at 960.
    EXPECT_EQ(Nur(zeilen, " 3 "), (ZEILEN{"0 prog 3 24", "0 on 3 64 71", "480 off 3 64 71",
                                          "480 on 3 67 71", "960 off 3 67 71", "960 cc 3 123 0"}));
    EXPECT_EQ(Nur(zeilen, "tempo"), (ZEILEN{"0 tempo 500000", "0 tempo 500000"}));
}

TEST_F(MidiExportTest, Typ0SaetzeFolgenAufeinander) {
    Satz("Eins", {MitAnfang({Ton(TYP_C, 4), Rest(4).ab(1, 4)})});
    Satz("Zwei", {MitAnfang({Ton(TYP_D, 4)})});
    ASSERT_TRUE(Exportiere());
    const ZEILEN zeilen = MidiEreignisse(Pfad("aus.mid"));
    EXPECT_EQ(zeilen.front(), "typ 0 spuren 1 ticks 480");
    // The second movement starts at 960, after the first movement's closing rest.
    EXPECT_EQ(Nur(zeilen, " on "), (ZEILEN{"0 on 0 60 71", "960 on 0 62 71"}));
    EXPECT_EQ(Nur(zeilen, "track_name"), (ZEILEN{"0 track_name 'Eins'", "960 track_name 'Zwei'"}));
}

// A movement ending on a rest lasts to the rest's end: c1 quarter and a dotted half rest are a
// whole bar, and only then does the next movement begin (in type 2: its track starts after the
// first one's end).
TEST_F(MidiExportTest, SchlusspauseBehaeltIhreZeit) {
    Satz("Eins",
         {MitAnfang({Ton(TYP_C, 4), Rest(2).punkt(1).ab(1, 4)}), MitAnfang({Ton(TYP_E, 8)})});
    Satz("Zwei", {MitAnfang({Ton(TYP_D, 4)})});
    ASSERT_TRUE(Exportiere(midiTyp0));
    ZEILEN zeilen = MidiEreignisse(Pfad("aus.mid"));
    // The first movement lasts 480 + 1440 = 1920 ticks because of the dotted half rest, so the D
    // starts at 1920.
    EXPECT_EQ(Nur(zeilen, " on 0 62"), ZEILEN{"1920 on 0 62 71"});
    // The first movement's two voices each end at 1920 with controller 123, and the second
    // movement's voice ends at 2400.
    EXPECT_EQ(Nur(zeilen, "cc 0 123"),
              (ZEILEN{"1920 cc 0 123 0", "1920 cc 0 123 0", "2400 cc 0 123 0"}));
    ASSERT_TRUE(Exportiere(midiTyp2));
    zeilen = MidiEreignisse(Pfad("aus.mid"));
    // Track end times as the reader reports them: 1920 for the first movement and 480 for the
    // second.
    EXPECT_EQ(Nur(zeilen, "ende"), (ZEILEN{"1920 ende", "480 ende"}));
}

// Titles as other programs read them: no closing zero byte, Latin-1 where it holds the text
// ("Frühlingslied" from the score's code page 850), UTF-8 for what Latin-1 lacks.
TEST_F(MidiExportTest, TexteInLatin1OderUtf8) {
    std::strcpy(Partitur().HoleStueck().titel, "Fr\x81hlingslied");
    std::strcpy(Partitur().HoleStueck().komponist, "\xC9 \xB0");
    Satz("M", {MitAnfang({Ton(TYP_C, 4)})});
    ASSERT_TRUE(Exportiere());
    const std::string bytes = LiesBytes(Pfad("aus.mid"));
    // The title is 13 bytes long with no zero byte after it.
    EXPECT_NE(bytes.find("\xFF\x01\x0D"
                         "Fr\xFChlingslied"),
              std::string::npos);
    // The two characters outside Latin-1 take three bytes each in UTF-8, plus the space: 7 bytes.
    EXPECT_NE(bytes.find("\xFF\x02\x07"
                         "\xE2\x95\x94 \xE2\x96\x91"),
              std::string::npos);
    EXPECT_EQ(Nur(MidiEreignisse(Pfad("aus.mid")), "text"), ZEILEN{"0 text 'Frühlingslied'"});
}

TEST_F(MidiExportTest, Typ2EineSpurJeSatz) {
    for (const char* titel : {"A", "B", "C"}) Satz(titel, {MitAnfang({Ton(TYP_C, 4)})});
    ASSERT_TRUE(Exportiere(midiTyp2));
    const ZEILEN zeilen = MidiEreignisse(Pfad("aus.mid"));
    EXPECT_EQ(zeilen.front(), "typ 2 spuren 3 ticks 480");
    // Each of the three tracks holds one note at tick 0 of its own.
    EXPECT_EQ(Nur(zeilen, " on "), ZEILEN(3, "0 on 0 60 71"));
    // The piece's title is written once, not in every track.
    EXPECT_EQ(Nur(zeilen, "text"), ZEILEN{"0 text 'T'"});
}

TEST_F(MidiExportTest, JeSatzEineDateiFuerDenSpieler) {
    std::strcpy(Partitur().HoleStueck().komponist, "K");
    for (int i = 0; i < 11; ++i) Satz("S", {MitAnfang({Ton(TYP_C, 4)})});
    ausgabe = std::make_unique<AUSGABE>();
    ausgabe->partitur = &Partitur();
    ausgabe->name = Pfad("NAME");
    ausgabe->ausgabeArt = midiJeSatz;
    ausgabe->geraet = 1;
    // Only movements 0 and 10 are marked, so exactly two files are written.
    ausgabe->markiert[0][0] = ausgabe->markiert[10][0] = 1;
    ASSERT_TRUE(Midi_Export(ausgabe.get()));
    // Movement 10 is written as "a" in the file name.
    EXPECT_EQ(SatzDateiName(*ausgabe, 10), Pfad("NAME-a-1.mid"));
    const ZEILEN erste = MidiEreignisse(Pfad("NAME-0-1.mid"));
    const ZEILEN zweite = MidiEreignisse(Pfad("NAME-a-1.mid"));
    EXPECT_EQ(erste.front(), "typ 0 spuren 1 ticks 480");
    EXPECT_EQ(zweite.front(), "typ 0 spuren 1 ticks 480");
    // The first file carries the piece's texts; the second file has none.
    EXPECT_EQ(Nur(erste, "text").size() + Nur(erste, "copyright").size(), 2u);
    EXPECT_TRUE(Nur(zweite, "text").empty());
    EXPECT_TRUE(Nur(zweite, "copyright").empty());
    EXPECT_EQ(Nur(zweite, " on "), ZEILEN{"0 on 0 60 71"});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Ordner()), {}), 2);
}

TEST_F(MidiExportTest, FehlerBeimOeffnenUndSchreiben) {
    Satz("M", {MitAnfang({Ton(TYP_C, 4)})});
    ausgabe = std::make_unique<AUSGABE>();
    ausgabe->partitur = &Partitur();
    MarkiereAlles(*ausgabe);
    ausgabe->name = Pfad("fehlt/aus.mid");
    // A folder that does not exist makes the export return false.
    EXPECT_FALSE(Midi_Export(ausgabe.get()));
    // a device is no file to write: refused before it is opened
    ausgabe->name = "/dev/full";
    EXPECT_FALSE(Midi_Export(ausgabe.get()));
    // a write that fails (here at the file-size limit) leaves no file behind
    ausgabe->name = Pfad("voll.mid");
    bool geschrieben = true;
    {
        DATEIGRENZE grenze(16);
        // DATEIGRENZE limits file size to 16 bytes within this block, so the write fails partway.
        geschrieben = Midi_Export(ausgabe.get());
    }
    EXPECT_FALSE(geschrieben);
    // One message for each of the three failures, in the order they happened.
    ASSERT_EQ(meldungen.Nummern(), (std::vector<int>{524, 0, 523}));
    EXPECT_NE(meldungen.meldungen[1].text.find("keine gewöhnliche Datei"), std::string::npos);
    // The export leaves the device it refused in place.
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
    EXPECT_FALSE(std::filesystem::exists(Pfad("voll.mid")));
}

// Rests of 511 whole notes, 300 of them in a row: the gap to the next note is more than a delta
// time holds. The file is refused with a message instead of moving the note in time.
TEST_F(MidiExportTest, ZuLangeZeitZwischenZweiEreignissen) {
    std::vector<NOTE> stimme = MitAnfang({Ton(TYP_C, 4)});
    // Each rest starts 511 whole notes, 981120 ticks, after the previous entry.
    for (int i = 0; i < 300; ++i) stimme.push_back(Rest(1).ab(511, 1));
    // The D comes 301 × 981120 ticks, about 295 million, after the C, more than the largest
    // four-byte delta time, 268435455.
    stimme.push_back(Ton(TYP_D, 4).ab(511, 1));
    Satz("M", {stimme});
    EXPECT_FALSE(Exportiere());
    ASSERT_EQ(meldungen.meldungen.size(), 1u);
    EXPECT_NE(meldungen.meldungen[0].text.find("mehr Zeit, als eine MIDI-Datei fassen kann"),
              std::string::npos);
    // The refused export leaves no partial file.
    EXPECT_FALSE(std::filesystem::exists(Pfad("aus.mid")));
}

TEST_F(MidiExportTest, AbbruchSchliesstDieDatei) {
    Satz("M", {MitAnfang({Ton(TYP_C, 4)})});
    Bearbeiten job(bearbeitDialog, iconMidi, nullptr, nullptr);
    // Cancelled before the export starts, so it stops after the first text event.
    job.Abbrechen();
    EXPECT_FALSE(Exportiere(midiTyp0, &job));
    // The file still reads as a complete MIDI file with header, one track and an end event,
    // showing that it was closed properly.
    EXPECT_EQ(MidiEreignisse(Pfad("aus.mid")),
              (ZEILEN{"typ 0 spuren 1 ticks 480", "spur 0", "0 text 'T'", "0 ende"}));
}

} // namespace
