#include "midi/midi_imp.h"
#include "model/mvf.h"
#include "platform/bearbeit.h"
#include "tests/midi/midi_bytes.h"
#include "tests/support/fortschritts_rekorder.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace {

class MidiImportTest : public PARTITUR_TEST {
protected:
    MIDIERGEBNIS Importiere(const std::string& bytes, MIDIIMPORT optionen = StandardMIDIImport(),
                            const std::string& name = "SONG.MID") {
        SchreibeBytes(Pfad(name), bytes);
        return Lade_MIDI(NeuePartitur(), nullptr, Pfad(name), optionen, StandardDynamik());
    }
    std::vector<NOTE> Noten(int satz, int stimme) const {
        const NOTE* n = partitur->HoleNoten(uint8_t(satz), uint8_t(stimme));
        return {n, n + partitur->HoleNotenAnzahl(uint8_t(satz), uint8_t(stimme))};
    }
    std::vector<int> Tasten(int satz, int stimme) const {
        std::vector<int> tasten;
        for (const NOTE& n : Noten(satz, stimme))
            if (n.IstNote()) tasten.push_back(n.MidiTaste().value_or(-1));
        return tasten;
    }
    std::string Name(int satz, int stimme) const {
        return partitur->HoleStimme(uint8_t(satz), uint8_t(stimme))->name;
    }
    std::string Titel(int satz) const { return partitur->HoleSatz(uint8_t(satz))->titel; }
    // A voice after its four start entries as a line a reader can check: "60/4" a key and its
    // length ("." a dot, "~" a tie begins, "_" it ends), "+" a chord member, "p/2" a rest, "|"
    // a bar line, ":" the dotted middle line, "T150" a tempo, "3/8" a meter, "K-3" a key.
    std::string Bild(int satz, int stimme) const {
        const std::vector<NOTE> n = Noten(satz, stimme);
        std::string bild;
        for (std::size_t i = 4; i < n.size(); ++i) {
            const NOTE& e = n[i];
            std::string wort;
            if (e.IstNoteOderPause()) {
                wort = (e.IstPause() ? "p" : std::to_string(e.MidiTaste().value_or(-1))) + "/" +
                       std::to_string(e.laenge()) + std::string(e.punktierung(), '.') +
                       (e.bindung() == 0   ? "~"
                        : e.bindung() == 2 ? "_"
                                           : "");
                if (e.IstNote() && e.Abstand384() == 0 && i > 4 && n[i - 1].IstNote())
                    wort = "+" + wort;
            } else if (e.typ() == TYP_TAKTSTRICH) {
                wort = e.taktstrich() == 9 ? ":" : "|";
            } else if (e.typ() == TYP_TEMPO) {
                wort = "T" + std::to_string(e.geschwindigkeit());
            } else if (e.typ() == TYP_TAKT) {
                wort = std::to_string(e.taktZaehler()) + "/" + std::to_string(e.taktNenner());
            } else if (e.typ() == TYP_VORZEICHEN) {
                wort = "K" + std::to_string(e.vorzeichen());
            }
            bild += (bild.empty() ? "" : " ") + wort;
        }
        return bild;
    }
};

// A few quarter notes on one channel.
std::string Melodie(int kanal, std::initializer_list<int> tasten) {
    std::string s;
    for (int t : tasten) s += An(0, kanal, t) + Aus(480, kanal, t);
    return s;
}

TEST_F(MidiImportTest, Format0StimmeJeKanalMitInstrumentnamen) {
    const std::string spur =
        E(0, {0xC9, 0}) + E(0, {0xC9, 40}) + Melodie(0, {60, 62}) + Melodie(9, {38, 40}) + Ende();
    EXPECT_EQ(Importiere(Kopf(0, 1) + Spur(spur)), MIDIERGEBNIS::Gelesen);
    ASSERT_EQ(partitur->HoleStueck().satzAnzahl, 1);
    ASSERT_EQ(partitur->HoleStimmenAnzahl(0), 2);
    EXPECT_EQ(Name(0, 0), "Acoustic Grand Piano");
    EXPECT_EQ(Name(0, 1), "Schlagzeug"); // channel 10 plays drums whatever its program
    EXPECT_EQ(partitur->HoleStimme(0, 1)->midiKanal, 9);
    EXPECT_EQ(partitur->HoleStimme(0, 1)->system, 2); // a staff of its own
    EXPECT_EQ(Noten(0, 1)[0].schluessel(), 6);        // bass clef an octave down: in the staff
    EXPECT_EQ(Noten(0, 1)[0].oktavVerschiebung(), -1);
    EXPECT_EQ(partitur->HoleSatz(0)->kanaele.kanal[9].instrument, 0);
    EXPECT_EQ(partitur->HoleSatz(0)->kanaele.kanal[3].instrument, 0); // unset becomes 0
    EXPECT_EQ(partitur->HoleSatz(0)->stueckKanaele, 0);
    EXPECT_EQ(Tasten(0, 0), (std::vector<int>{60, 62}));
    EXPECT_EQ(Tasten(0, 1), (std::vector<int>{38, 40}));
    EXPECT_EQ(std::string(partitur->HoleStueck().titel), "SONG");
    EXPECT_EQ(std::string(partitur->HoleStueck().komponist), "MIDI-Import");
    EXPECT_EQ(sicht.baumTitel, "SONG");
    EXPECT_EQ(sicht.BaumText(), (std::vector<std::string>{"S1", "S1/1", "S1/2"}));
    EXPECT_TRUE(meldungen.meldungen.empty());
}

TEST_F(MidiImportTest, Format2SatzJeSpurMitSpurnamen) {
    std::string datei = Kopf(2, 3);
    for (const char* name : {"Eins", "Zwei", "Drei"})
        datei += Spur(MetaE(0, 3, name) + MetaE(0, 3, "später") + Melodie(0, {60, 64}) + Ende());
    EXPECT_EQ(Importiere(datei), MIDIERGEBNIS::Gelesen);
    ASSERT_EQ(partitur->HoleStueck().satzAnzahl, 3);
    EXPECT_EQ(Titel(0), "Eins");
    EXPECT_EQ(Titel(2), "Drei");
    for (int satz = 0; satz < 3; ++satz) EXPECT_EQ(partitur->HoleStimmenAnzahl(uint8_t(satz)), 1);
}

// Run as a job, the import reports each track, hands every movement and the title to the
// window thread (the score tree lives there) and stops at a cancel with what it read so far.
TEST_F(MidiImportTest, AlsJobMitFortschrittUndAbbruch) {
    std::string bytes = Kopf(2, 3);
    for (int spur = 0; spur < 3; ++spur) bytes += Spur(Melodie(0, {60, 64}) + Ende());
    SchreibeBytes(Pfad("drei.MID"), bytes);
    struct DATEN {
        MVF* partitur;
        std::string datei;
        MIDIERGEBNIS ergebnis = MIDIERGEBNIS::NichtGeoeffnet;
    };
    const auto lauf = [](Bearbeiten& job) {
        DATEN& d = job.Daten<DATEN>();
        d.ergebnis =
            Lade_MIDI(*d.partitur, nullptr, d.datei, StandardMIDIImport(), StandardDynamik(), &job);
        return !job.Abgebrochen();
    };
    for (const bool abbrechen : {false, true}) {
        SCOPED_TRACE(abbrechen);
        meldungen.meldungen.clear();
        DATEN daten{&NeuePartitur(), Pfad("drei.MID")};
        Bearbeiten job(bearbeitDialog, iconMidi, lauf, &daten);
        FORTSCHRITTS_REKORDER fenster;
        if (abbrechen) fenster.beiFortschritt = [&job](int) { job.Abbrechen(); };
        EXPECT_EQ(BearbeiteOhneFenster(job, fenster, nullptr), !abbrechen);
        const std::vector<int> erwartet =
            abbrechen ? std::vector<int>{33} : std::vector<int>{33, 66, 100};
        EXPECT_EQ(fenster.fortschritte, erwartet);
        const int saetze = abbrechen ? 1 : 3;
        EXPECT_EQ(partitur->HoleStueck().satzAnzahl, saetze);
        EXPECT_EQ(fenster.fensterAuftraege, saetze + 1);
        EXPECT_EQ(sicht.baumTitel, "drei");
        EXPECT_EQ(daten.ergebnis, abbrechen ? MIDIERGEBNIS::Unvollstaendig : MIDIERGEBNIS::Gelesen);
        EXPECT_EQ(meldungen.Nummern(), abbrechen ? std::vector<int>{599} : std::vector<int>{});
    }
    // the same without a window to show the dialog
    EXPECT_EQ(ImportiereMidi(NeuePartitur(), nullptr, Pfad("drei.MID"), StandardMIDIImport(),
                             StandardDynamik()),
              MIDIERGEBNIS::Gelesen);
    EXPECT_EQ(partitur->HoleStueck().satzAnzahl, 3);
}

TEST_F(MidiImportTest, Format1ZweiSpurenAufKanal0GebenZweiStimmen) {
    const std::string datei =
        Kopf(1, 2) + Spur(E(0, {0xC0, 73}) + MetaE(0, 4, "Flöte") + Melodie(0, {72}) + Ende()) +
        Spur(Melodie(0, {48, 50}) + Ende());
    EXPECT_EQ(Importiere(datei), MIDIERGEBNIS::Gelesen);
    ASSERT_EQ(partitur->HoleStimmenAnzahl(0), 2);
    EXPECT_EQ(Name(0, 0), "Fl\x94te"); // code page 850
    EXPECT_EQ(Name(0, 1), "Flute");    // the movement's program 73 for channel 0
    EXPECT_EQ(Tasten(0, 1), (std::vector<int>{48, 50}));
}

TEST_F(MidiImportTest, TempoTaktUndTonartAusDerDatei) {
    const std::string tempo120 = Bytes({0x07, 0xA1, 0x20}), tempo150 = Bytes({0x06, 0x1A, 0x80});
    const std::string spur = MetaE(0, 0x51, tempo120) + MetaE(0, 0x58, Bytes({3, 3, 24, 8})) +
                             MetaE(0, 0x59, Bytes({0xFD, 1})) + Melodie(0, {61, 61, 61}) +
                             MetaE(0, 0x51, tempo150) + Melodie(0, {61, 61}) + Ende();
    EXPECT_EQ(Importiere(Kopf(0, 1) + Spur(spur)), MIDIERGEBNIS::Gelesen);
    std::vector<NOTE> n = Noten(0, 0);
    EXPECT_EQ(n[1].vorzeichen(), -3);
    EXPECT_EQ(n[1].modus(), 1);
    EXPECT_EQ(n[2].geschwindigkeit(), 120);
    EXPECT_EQ(n[2].tempoLaenge(), 4);
    EXPECT_EQ(n[3].taktZaehler(), 3);
    EXPECT_EQ(n[3].taktNenner(), 8);
    EXPECT_EQ(n[4].typ(), TYP_D); // key 61 in three flats is des
    EXPECT_EQ(n[4].versetzung(), -1);
    // quarters in 3/8 run across the bar lines as tied eighths; the tempo change stays where
    // the fourth note begins, in front of the bar line as the bar-line tool keeps it
    EXPECT_EQ(Bild(0, 0), "61/4 61/8~ | 61/8_ 61/4 T150 | 61/4 61/8~ | 61/8_ p/4");

    MIDIIMPORT ohne = StandardMIDIImport();
    ohne.tempoAusDatei = ohne.taktartAusDatei = ohne.tonartAusDatei = 0;
    ohne.standardVorzeichen = 2;
    ohne.standardZaehler = ohne.standardNenner = TAKT_C;
    ohne.standardGeschwindigkeit = 90;
    EXPECT_EQ(Importiere(Kopf(0, 1) + Spur(spur), ohne), MIDIERGEBNIS::Gelesen);
    n = Noten(0, 0);
    EXPECT_EQ(n[1].vorzeichen(), 2);
    EXPECT_EQ(n[2].geschwindigkeit(), 90);
    EXPECT_EQ(n[3].taktZaehler(), TAKT_C);
    EXPECT_EQ(n[4].typ(), TYP_C); // cis in two sharps
    EXPECT_EQ(Bild(0, 0), "61/4 61/4 : 61/4 61/4 | 61/4 p/4 : p/2");
}

TEST_F(MidiImportTest, Format1TempowechselGiltInJederSpurErstDanach) {
    const std::string tempo150 = Bytes({0x06, 0x1A, 0x80});
    const std::string datei = Kopf(1, 3) + Spur(MetaE(300, 0x51, tempo150) + Ende()) +
                              Spur(Melodie(0, {60, 62}) + Ende()) +
                              Spur(Melodie(1, {48, 50}) + Ende());
    EXPECT_EQ(Importiere(datei), MIDIERGEBNIS::Gelesen);
    ASSERT_EQ(partitur->HoleStimmenAnzahl(0), 2);
    // 300 ticks come to the nearest sixteenth: the third one
    EXPECT_EQ(Bild(0, 0), "60/4 T150 62/4 : p/2");
    EXPECT_EQ(Bild(0, 1), "48/4 T150 50/4 : p/2");
    EXPECT_EQ(Noten(0, 0)[5].abstandZaehler(), 3);
    EXPECT_EQ(Noten(0, 0)[5].abstandNenner(), 16);
    EXPECT_EQ(Noten(0, 0)[2].geschwindigkeit(), 120); // the opening tempo stays
}

// A sequencer's default tempo, then the song's own a beat later, before anything sounds: the
// piece begins in the song's tempo, and no second mark stands over the opening rests.
TEST_F(MidiImportTest, TempoVorDerErstenNoteIstDasAnfangstempo) {
    const std::string tempo120 = Bytes({0x07, 0xA1, 0x20}), tempo150 = Bytes({0x06, 0x1A, 0x80});
    const auto datei = [&](int bisZurNote) {
        return Kopf(1, 2) + Spur(MetaE(0, 0x51, tempo120) + MetaE(480, 0x51, tempo150) + Ende()) +
               Spur(An(bisZurNote, 0, 60) + Aus(480, 0, 60) + Ende());
    };
    EXPECT_EQ(Importiere(datei(960)), MIDIERGEBNIS::Gelesen);
    EXPECT_EQ(Noten(0, 0)[2].geschwindigkeit(), 150);
    EXPECT_EQ(Bild(0, 0), "p/2 : 60/4 p/4");
    // a note before the change plays at the first tempo
    EXPECT_EQ(Importiere(datei(0)), MIDIERGEBNIS::Gelesen);
    EXPECT_EQ(Noten(0, 0)[2].geschwindigkeit(), 120);
    EXPECT_EQ(Bild(0, 0), "60/4 T150 p/4 : p/2");
}

TEST_F(MidiImportTest, UnvollstaendigeUndDoppelteNoten) {
    // note-off as note-on with velocity 0, a key struck again while sounding, a note without
    // its note-off at the end of the track, all notes off
    const std::string spur = An(0, 0, 60) + An(480, 0, 60, 0) + An(0, 0, 62) + An(240, 0, 62) +
                             An(240, 0, 64) + An(0, 0, 67) + E(960, {0xB0, 123, 0}) + An(0, 0, 69) +
                             E(1920, {0xF8});
    EXPECT_EQ(Importiere(Kopf(0, 1) + Spur(spur)), MIDIERGEBNIS::Gelesen);
    // the second d1 sounds on under the chord (as a dotted half, the shortest value that holds
    // it), so the chord and what follows go into a voice of their own on the same staff
    ASSERT_EQ(partitur->HoleStimmenAnzahl(0), 2);
    EXPECT_EQ(Bild(0, 0), "p/2 : 64/2 +67/2 | 69/1");
    EXPECT_EQ(Bild(0, 1), "60/4 62/8 62/8~ : 62/2 | 62/8_ p/8 p/4 : p/2");
    EXPECT_EQ(partitur->HoleStimme(0, 1)->system, partitur->HoleStimme(0, 0)->system);
    EXPECT_EQ(partitur->HoleStimme(0, 1)->untersystem, partitur->HoleStimme(0, 0)->untersystem);
}

// Typesetting prints at most two voices on a staff: every imported voice needs a staff of its
// own, and a low voice the bass clef instead of ledger lines under the treble staff.
TEST_F(MidiImportTest, JedeStimmeEigenesSystemTiefeImBassschluessel) {
    const std::string spur = E(0, {0xC0, 40}) + E(0, {0xC1, 42}) + E(0, {0xC2, 41}) +
                             Melodie(0, {72, 76, 79, 55}) + Melodie(1, {36, 43, 40, 62}) +
                             Melodie(2, {60, 59, 60});
    EXPECT_EQ(Importiere(Kopf(0, 1) + Spur(spur)), MIDIERGEBNIS::Gelesen);
    ASSERT_EQ(partitur->HoleStimmenAnzahl(0), 3);
    const int schluessel[] = {0, 6, 0}; // treble, bass, treble (median on middle C)
    for (int v = 0; v < 3; ++v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(partitur->HoleStimme(0, uint8_t(v))->system, v + 1);
        EXPECT_EQ(partitur->HoleStimme(0, uint8_t(v))->untersystem, 1);
        const NOTE klappe = Noten(0, v)[0];
        ASSERT_EQ(klappe.typ(), TYP_SCHLUESSEL);
        EXPECT_EQ(klappe.schluessel(), schluessel[v]);
    }
    EXPECT_EQ(Tasten(0, 1), (std::vector<int>{36, 43, 40, 62}));
}

// More parts than instruments share the instruments evenly, each part on a staff of its own,
// the drums last on an instrument of their own.
TEST_F(MidiImportTest, VieleStimmenTeilenSichDieInstrumenteGleichmaessig) {
    std::string ereignisse;
    for (int kanal = 0; kanal < 12; ++kanal)
        ereignisse += E(0, {0xC0 | kanal, 16 + kanal}) + Melodie(kanal, {60 + kanal});
    EXPECT_EQ(Importiere(Kopf(0, 1) + Spur(ereignisse + Ende())), MIDIERGEBNIS::Gelesen);
    ASSERT_EQ(partitur->HoleStimmenAnzahl(0), 12);
    const int system[] = {1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6};
    const int untersystem[] = {1, 2, 3, 1, 2, 1, 2, 1, 2, 1, 2, 1};
    for (int v = 0; v < 12; ++v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(partitur->HoleStimme(0, uint8_t(v))->system, system[v]);
        EXPECT_EQ(partitur->HoleStimme(0, uint8_t(v))->untersystem, untersystem[v]);
        EXPECT_FALSE(Name(0, v).empty());
    }
    EXPECT_EQ(partitur->HoleStimme(0, 11)->midiKanal, 9);
    EXPECT_EQ(Name(0, 11), "Schlagzeug");
}

// A part wider than one staff: a piano's goes onto a grand staff of one instrument, two voices
// for the held bass under the moving right hand; another instrument's keeps its one staff.
TEST_F(MidiImportTest, WeiterKlavierpartAufZweiSystemen) {
    std::string weit = An(0, 0, 36) + An(0, 0, 72);
    for (int taste : {76, 79, 84})
        weit += Aus(480, 0, taste - (taste == 76 ? 4 : taste == 79 ? 3 : 5)) + An(0, 0, taste);
    weit += Aus(480, 0, 84) + Aus(0, 0, 36);
    const std::string klavier = weit, geige = E(0, {0xC0, 40}) + weit;
    EXPECT_EQ(Importiere(Kopf(0, 1) + Spur(klavier + Ende())), MIDIERGEBNIS::Gelesen);
    ASSERT_EQ(partitur->HoleStimmenAnzahl(0), 2);
    EXPECT_EQ(Bild(0, 0), "72/4 76/4 : 79/4 84/4");
    EXPECT_EQ(Bild(0, 1), "36/1");
    EXPECT_EQ(Noten(0, 0)[0].schluessel(), 0);
    EXPECT_EQ(Noten(0, 1)[0].schluessel(), 6);
    EXPECT_EQ(partitur->HoleStimme(0, 1)->system, 1);
    EXPECT_EQ(partitur->HoleStimme(0, 0)->untersystem, 1);
    EXPECT_EQ(partitur->HoleStimme(0, 1)->untersystem, 2);

    EXPECT_EQ(Importiere(Kopf(0, 1) + Spur(geige + Ende())), MIDIERGEBNIS::Gelesen);
    ASSERT_EQ(partitur->HoleStimmenAnzahl(0), 2);
    EXPECT_EQ(partitur->HoleStimme(0, 1)->untersystem, 1); // two voices on one staff
    EXPECT_EQ(Bild(0, 1), "36/1");
}

TEST_F(MidiImportTest, StimmeOhneNotenFaellt) {
    const std::string spur = MetaE(0, 0x51, Bytes({0x07, 0xA1, 0x20})) + Melodie(0, {60}) +
                             MetaE(0, 0x51, Bytes({0x06, 0x1A, 0x80})) + E(0, {0xC1, 5}) +
                             Ende(100);
    EXPECT_EQ(Importiere(Kopf(0, 1) + Spur(spur)), MIDIERGEBNIS::Gelesen);
    ASSERT_EQ(partitur->HoleStimmenAnzahl(0), 1);
    EXPECT_EQ(partitur->HoleStimme(0, 0)->midiKanal, 0);
}

TEST_F(MidiImportTest, KomponistUndFuellbyteUnsererDateien) {
    const std::string ungerade =
        MetaE(0, 1, "Lied") + MetaE(0, 2, "Anna") + Melodie(0, {60}) + Ende();
    ASSERT_EQ(ungerade.size() % 2, 1u);
    const std::string datei =
        Kopf(2, 2) + Spur(ungerade) + '\0' + Spur(MetaE(0, 1, "nicht") + Melodie(0, {62}) + Ende());
    EXPECT_EQ(Importiere(datei), MIDIERGEBNIS::Gelesen);
    EXPECT_EQ(std::string(partitur->HoleStueck().komponist), "Anna");
    EXPECT_EQ(partitur->HoleStueck().satzAnzahl, 2);
    EXPECT_TRUE(meldungen.meldungen.empty());
}

// Channels of one track with one program are one instrument, as a keyboard spread over channels
// to tune each key: one part, its notes together again.
TEST_F(MidiImportTest, KanaeleEinesInstrumentsSindEinePartie) {
    const std::string spur = E(0, {0xC0, 6}) + E(0, {0xC1, 6}) + E(0, {0xC2, 40}) + An(0, 0, 60) +
                             Aus(480, 0, 60) + An(0, 1, 62) + Aus(480, 1, 62) + Melodie(2, {76});
    EXPECT_EQ(Importiere(Kopf(0, 1) + Spur(spur + Ende())), MIDIERGEBNIS::Gelesen);
    ASSERT_EQ(partitur->HoleStimmenAnzahl(0), 2);
    EXPECT_EQ(Bild(0, 0), "60/4 62/4 : p/2");
    EXPECT_EQ(Name(0, 1), "Violin");
    const std::vector<NOTE> n = Noten(0, 0);
    EXPECT_NE(n[4].dynamik(), DYNAMIK_KEINE);
    EXPECT_EQ(n[5].dynamik(), DYNAMIK_KEINE); // the second channel's first mark says the same
}

// The title comes from the first track's name when it reads like one, else from the file name;
// the other tracks' names name their staves.
TEST_F(MidiImportTest, TitelUndSpurnamen) {
    const std::string noten = Spur(MetaE(0, 3, "Flöte") + Melodie(0, {72}) + Ende());
    const struct {
        std::string erste;
        const char* titel;
    } faelle[] = {
        {MetaE(0, 3, "Kleines Lied"), "Kleines Lied"},
        {MetaE(0, 3, "Untitled"), "SONG"},
        {MetaE(0, 3, "Track 1"), "SONG"},
        {MetaE(0, 1, "Created by MMA. Input filename: x.mma"), "SONG"},
        {MetaE(0, 3, "control track"), "SONG"},
        {"", "SONG"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.titel);
        EXPECT_EQ(Importiere(Kopf(1, 2) + Spur(f.erste + Ende()) + noten), MIDIERGEBNIS::Gelesen);
        EXPECT_EQ(std::string(partitur->HoleStueck().titel), f.titel);
        EXPECT_EQ(Name(0, 0), "Fl\x94te");
    }
}

// A track named by its writer's habit ("Track 2", "MIDI") names no staff: the program does.
TEST_F(MidiImportTest, AllgemeineSpurnamenNennenKeinSystem) {
    const struct {
        const char* spurname;
        int kanal;
        const char* name;
    } faelle[] = {
        {"Track 2", 0, "Harpsichord"}, {"MIDI", 0, "Harpsichord"},    {"", 0, "Harpsichord"},
        {"Cembalo", 0, "Cembalo"},     {"Track 10", 9, "Schlagzeug"}, {"Drums", 9, "Drums"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.spurname);
        const std::string spur = MetaE(0, 3, f.spurname) + E(0, {0xC0 | f.kanal, 6}) +
                                 Melodie(f.kanal, {60, 62}) + Ende();
        EXPECT_EQ(Importiere(Kopf(1, 2) + Spur(MetaE(0, 3, "Lied") + Ende()) + Spur(spur)),
                  MIDIERGEBNIS::Gelesen);
        for (int v = 0; v < partitur->HoleStimmenAnzahl(0); ++v) EXPECT_EQ(Name(0, v), f.name);
    }
}

TEST_F(MidiImportTest, AbgelehnteDateien) {
    const std::string spur = Spur(Melodie(0, {60}) + Ende());
    struct FALL {
        const char* name;
        std::string bytes;
        MIDIERGEBNIS ergebnis;
        int meldung; // 0: a text of its own
        int saetze;
    } faelle[] = {
        {"Kopflänge 7",
         "MThd" + Gross(7, 4) + Gross(0, 2) + Gross(1, 2) + Gross(480, 2) + '\0' + spur,
         MIDIERGEBNIS::Abgelehnt, 609, 0},
        {"Time-Code", Kopf(0, 1, 0xE728) + spur, MIDIERGEBNIS::Abgelehnt, 610, 0},
        {"Format 3", Kopf(3, 1) + spur, MIDIERGEBNIS::Abgelehnt, 609, 0},
        {"Teilung 0", Kopf(0, 1, 0) + spur, MIDIERGEBNIS::Abgelehnt, 0, 0},
        {"zweite Spur fehlt", Kopf(2, 2) + spur + "MTrx", MIDIERGEBNIS::Unvollstaendig, 609, 1},
        {"Tempo 0 übergangen",
         Kopf(0, 1) + Spur(MetaE(0, 0x51, Bytes({0, 0, 0})) + Melodie(0, {60})),
         MIDIERGEBNIS::Gelesen, 0, 1},
        {"zu viele Einträge", Kopf(0, 1, 1) + Spur(An(0, 0, 60) + Aus(0x0FFFFFFF, 0, 60)),
         MIDIERGEBNIS::Unvollstaendig, 0, 1},
        {"System Exclusive über 100 MB",
         Kopf(0, 1) + Spur(Melodie(0, {60}) + Bytes({0, 0xF0, 0xB0, 0x80, 0x80, 0x01, 1, 2})),
         MIDIERGEBNIS::Unvollstaendig, 0, 1},
        {"Datenbyte ohne Status", Kopf(0, 1) + Spur(Bytes({0, 0x40, 0x40}) + Melodie(0, {60})),
         MIDIERGEBNIS::Unvollstaendig, 0, 1},
        {"Ereignis abgeschnitten", Kopf(0, 1) + Spur(Melodie(0, {60}) + Bytes({0, 0x90, 60})),
         MIDIERGEBNIS::Unvollstaendig, 0, 1},
        {"1000 Sätze",
         Kopf(2, 1000) +
             [&] {
                 std::string spuren;
                 for (int i = 0; i < 1000; ++i) spuren += spur;
                 return spuren;
             }(),
         MIDIERGEBNIS::Unvollstaendig, 504, maxSaetze},
        {"mehr als 255 Stimmen",
         Kopf(1, 17) +
             [] {
                 std::string kanaele;
                 for (int kanal = 0; kanal < 16; ++kanal)
                     kanaele += E(0, {0xC0 | kanal, 16 + kanal}) + Melodie(kanal, {60});
                 std::string spuren;
                 for (int i = 0; i < 17; ++i) spuren += Spur(kanaele + Ende());
                 return spuren;
             }(),
         MIDIERGEBNIS::Unvollstaendig, 505, 1},
    };
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(fall.name);
        meldungen.meldungen.clear();
        EXPECT_EQ(Importiere(fall.bytes), fall.ergebnis);
        ASSERT_EQ(meldungen.meldungen.size(), 1u);
        EXPECT_EQ(meldungen.meldungen[0].nummer, fall.meldung);
        EXPECT_EQ(partitur->HoleStueck().satzAnzahl, fall.saetze);
    }
    meldungen.meldungen.clear();
    Lade_MIDI(NeuePartitur(), nullptr, Pfad("fehlt.MID"), StandardMIDIImport(), StandardDynamik());
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{502});
}

TEST_F(MidiImportTest, DynamikAusDerDateiGehtInsStueck) {
    MIDIIMPORT optionen = StandardMIDIImport();
    DYNAMIK dynamik = StandardDynamik();
    dynamik.fff = 100;
    dynamik.ff = 90;
    SchreibeBytes(Pfad("d.MID"), Kopf(0, 1) + Spur(Melodie(0, {60}) + Ende()));
    Lade_MIDI(NeuePartitur(), nullptr, Pfad("d.MID"), optionen, dynamik);
    EXPECT_EQ(partitur->HoleStueck().dynamikEinst.fff, 100);
    EXPECT_EQ(partitur->HoleStimme(0, 0)->dynamikEinst.fff, 100);
    EXPECT_EQ(Noten(0, 0)[4].dynamik(), 10); // velocity 100 is fff here

    optionen.dynamikAusDatei = 0;
    Lade_MIDI(NeuePartitur(), nullptr, Pfad("d.MID"), optionen, dynamik);
    EXPECT_EQ(partitur->HoleStueck().dynamikEinst.fff, StandardDynamik().fff);
    EXPECT_EQ(Noten(0, 0)[4].dynamik(), DYNAMIK_KEINE);
}

// Notes as a player played them: key, start and end in ticks; the events in time order.
std::string Gespielt(int kanal, const std::vector<std::array<int, 3>>& noten) {
    std::vector<std::array<int, 3>> ereignisse; // time, 0 off / 1 on, key
    for (const auto& [taste, an, aus] : noten) {
        ereignisse.push_back({an, 1, taste});
        ereignisse.push_back({aus, 0, taste});
    }
    std::sort(ereignisse.begin(), ereignisse.end());
    std::string s;
    int jetzt = 0;
    for (const auto& [zeit, an, taste] : ereignisse) {
        const auto delta = static_cast<uint32_t>(zeit - jetzt);
        s += an ? An(delta, kanal, taste) : Aus(delta, kanal, taste);
        jetzt = zeit;
    }
    return s;
}

// Played in by hand, notes start a little early or late and legato notes are let go after the
// next began; they read as the player meant them, in one voice. Only lines that really overlap
// take a second voice, and triplets played as triplets stay triplets.
TEST_F(MidiImportTest, GespieltesAufsRasterInWenigenStimmen) {
    const struct FALL {
        const char* name;
        std::vector<std::array<int, 3>> noten;
        std::vector<std::string> stimmen;
    } faelle[] = {
        {"Viertel zu früh, zu spät und legato",
         {{60, 8, 500}, {62, 465, 990}, {64, 975, 1450}, {65, 1430, 1880}},
         {"60/4 62/4 : 64/4 65/4"}},
        {"lockere Sechzehntel bleiben Sechzehntel",
         {{60, 0, 130}, {62, 128, 245}, {64, 232, 370}, {65, 365, 500}, {67, 478, 1900}},
         {"60/16 62/16 64/16 65/16 67/2."}},
        {"ungleich angeschlagener Akkord über die Rastermitte",
         {{60, 55, 950}, {64, 62, 950}, {67, 68, 950}},
         {"60/2 +64/2 +67/2 : p/2"}},
        {"abgesetzt gespielte Viertel",
         {{60, 10, 250}, {62, 470, 700}, {64, 965, 1200}, {65, 1445, 1700}},
         {"60/4 62/4 : 64/4 65/8 p/8"}},
        {"Achtel mit Achtelpause auf dem Raster bleiben so",
         {{60, 0, 240}, {62, 480, 720}},
         {"60/8 p/8 62/8 p/8 : p/2"}},
        {"Achteltriolen",
         {{60, 0, 170}, {62, 160, 330}, {64, 318, 480}, {65, 482, 960}, {67, 960, 1920}},
         {"60/12 62/12 64/12 65/4 : 67/2"}},
        {"gehaltene Halbe unter Vierteln",
         {{48, 0, 950}, {64, 5, 470}, {65, 480, 950}, {67, 950, 1430}, {69, 1440, 1920}},
         {"64/4 65/4 : 67/4 69/4", "48/2 : p/2"}},
    };
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::string spur = E(0, {0xC0, 40}) + Gespielt(0, fall.noten) + Ende();
        EXPECT_EQ(Importiere(Kopf(0, 1) + Spur(spur)), MIDIERGEBNIS::Gelesen);
        std::vector<std::string> stimmen;
        for (int v = 0; v < partitur->HoleStimmenAnzahl(0); ++v) stimmen.push_back(Bild(0, v));
        EXPECT_EQ(stimmen, fall.stimmen);
    }
}

// Drums keep their keys, so they play as recorded, and sit where a drummer finds them: the kit
// under the bass clef an octave down, hands above feet, spelled the same in every key and
// without key signature; hand percussion above the kit on a treble staff of its own.
TEST_F(MidiImportTest, SchlagzeugNachInstrumentenGetrennt) {
    const std::string spur = MetaE(0, 0x59, Bytes({2, 0})) +
                             Gespielt(9, {{36, 0, 60},
                                          {42, 0, 60},
                                          {38, 480, 540},
                                          {42, 480, 540},
                                          {76, 960, 1000},
                                          {77, 1440, 1480},
                                          {36, 1440, 1500}}) +
                             Ende();
    EXPECT_EQ(Importiere(Kopf(0, 1) + Spur(spur)), MIDIERGEBNIS::Gelesen);
    ASSERT_EQ(partitur->HoleStimmenAnzahl(0), 3);
    const struct {
        const char* bild;
        uint8_t schluessel;
        int8_t oktave;
        uint8_t untersystem;
    } erwartet[] = {
        {"p/2 : 76/4 77/4", 0, 0, 1},
        {"42/4 38/2 +42/2 p/4", 6, -1, 2},
        {"36/2 : p/4 36/4", 6, -1, 2},
    };
    for (int v = 0; v < 3; ++v) {
        SCOPED_TRACE(v);
        const std::vector<NOTE> n = Noten(0, v);
        EXPECT_EQ(Bild(0, v), erwartet[v].bild);
        EXPECT_EQ(n[0].schluessel(), erwartet[v].schluessel);
        EXPECT_EQ(n[0].oktavVerschiebung(), erwartet[v].oktave);
        EXPECT_EQ(n[1].vorzeichen(), 0);
        EXPECT_EQ(Name(0, v), "Schlagzeug");
        EXPECT_EQ(partitur->HoleStimme(0, uint8_t(v))->midiKanal, 9);
        EXPECT_EQ(partitur->HoleStimme(0, uint8_t(v))->system, 1);
        EXPECT_EQ(partitur->HoleStimme(0, uint8_t(v))->untersystem, erwartet[v].untersystem);
        EXPECT_EQ(n[4].dynamik() != DYNAMIK_KEINE, v == 1); // one mark for the kit, above
        for (const NOTE& note : n)
            if (note.MidiTaste() == 42) {
                EXPECT_EQ(note.versetzung(), 1); // fis, never ges
            }
    }
}

// A note a player played without a click, in beats as the player counted them.
struct FREI {
    double schlag, dauer;
    int taste, staerke = 80;
};

// Played at a tempo drifting from `anfang` to `ende` beats a minute, every start and end off by
// up to 15 ms (seeded), recorded as sequencers do without a tempo map: 120 a minute and 4/4.
std::string FreiGespielt(const std::vector<FREI>& noten, double anfang, double ende) {
    double schlaege = 0;
    for (const FREI& n : noten) schlaege = std::max(schlaege, n.schlag + n.dauer);
    const auto sekunden = [&](double b) {
        const double tempo = anfang + (ende - anfang) * b / schlaege;
        return std::abs(ende - anfang) < 1e-9
                   ? 60 * b / anfang
                   : 60 * schlaege / (ende - anfang) * std::log(tempo / anfang);
    };
    std::mt19937 zufall(29);
    std::uniform_real_distribution<double> wackeln(-0.015, 0.015);
    std::vector<std::array<int, 4>> ereignisse; // tick, on, key, velocity
    for (const FREI& n : noten) {
        const auto tick = [&](double b) {
            return std::max(0, int(std::lround((0.1 + sekunden(b) + wackeln(zufall)) * 960)));
        };
        ereignisse.push_back({tick(n.schlag), 1, n.taste, n.staerke});
        ereignisse.push_back({tick(n.schlag + n.dauer) - 20, 0, n.taste, 0});
    }
    std::sort(ereignisse.begin(), ereignisse.end());
    std::string s =
        MetaE(0, 0x51, Bytes({0x07, 0xA1, 0x20})) + MetaE(0, 0x58, Bytes({4, 2, 24, 8}));
    int jetzt = 0;
    for (const auto& [zeit, an, taste, staerke] : ereignisse) {
        const auto delta = static_cast<uint32_t>(zeit - jetzt);
        s += an ? An(delta, 0, taste, staerke) : Aus(delta, 0, taste);
        jetzt = zeit;
    }
    return Kopf(0, 1) + Spur(s + Ende());
}

// Eight bars of eighths in 4/4, the first beat loudest, ending on a held chord.
std::vector<FREI> AchtelIn44() {
    std::vector<FREI> noten;
    const int tonleiter[] = {60, 62, 64, 65, 67, 69, 71, 72, 71, 69, 67, 65, 64, 62};
    for (int i = 0; i < 64; ++i)
        noten.push_back({i * 0.5, 0.45, tonleiter[i % 14],
                         i % 8 == 0   ? 110
                         : i % 4 == 0 ? 90
                                      : 65});
    for (int taste : {48, 60, 64, 67}) noten.push_back({32, 4, taste, 100});
    return noten;
}

// A waltz: the bass on one, the chord on two and three, eight bars and a final chord.
std::vector<FREI> Walzer() {
    std::vector<FREI> noten;
    for (int takt = 0; takt < 8; ++takt) {
        noten.push_back({takt * 3.0, 0.9, takt % 2 ? 43 : 48, 100});
        for (int schlag = 1; schlag < 3; ++schlag)
            for (int taste : {64, 67, 72}) noten.push_back({takt * 3.0 + schlag, 0.45, taste, 70});
    }
    for (int taste : {48, 64, 67, 72}) noten.push_back({24, 3, taste, 100});
    return noten;
}

// A jig: eighths in threes, the bass on each bar's first beat, eight bars and a final chord.
std::vector<FREI> Gigue() {
    std::vector<FREI> noten;
    const int melodie[] = {67, 69, 71, 72, 71, 69, 67, 64, 62, 64, 66, 67};
    for (int i = 0; i < 48; ++i) {
        noten.push_back({i * 0.5, 0.45, melodie[i % 12], i % 6 == 0 ? 105 : i % 3 == 0 ? 90 : 65});
        if (i % 6 == 0) noten.push_back({i * 0.5, 1.4, i % 12 ? 50 : 43, 100});
    }
    for (int taste : {43, 59, 62, 67}) noten.push_back({24, 3, taste, 100});
    return noten;
}

// A hymn in quarters beginning with a quarter upbeat; a bass note under every bar.
std::vector<FREI> MitAuftakt() {
    std::vector<FREI> noten{{0, 0.9, 67, 80}};
    const int melodie[] = {72, 71, 69, 67, 65, 64, 62, 60};
    for (int takt = 0; takt < 6; ++takt) {
        const double eins = 1 + 4.0 * takt;
        noten.push_back({eins, 3.8, takt % 2 ? 43 : 48, 95});
        noten.push_back({eins, 0.9, melodie[takt % 8], 100});
        noten.push_back({eins + 1, 0.9, melodie[(takt + 1) % 8], 75});
        noten.push_back({eins + 2, 1.9, melodie[(takt + 2) % 8], 85});
    }
    for (int taste : {48, 60, 64}) noten.push_back({25, 4, taste, 100});
    return noten;
}

// Played in without a click and recorded at the sequencer's 120, the music is read on the beat
// a listener hears, not on the file's grid: the meter, the bars, the note values and the tempo
// the player held, with an upbeat where the music has one.
TEST_F(MidiImportTest, FreiGespieltesAufDemGehoertenSchlag) {
    const struct FALL {
        const char* name;
        std::vector<FREI> noten;
        double anfang, ende;
        int zaehler, nenner, taktstriche;
        std::string oben; // the start of the top voice
    } faelle[] = {
        {"Achtel im 4/4, schneller werdend", AchtelIn44(), 92, 104, 4, 4, 8,
         "60/8 62/8 64/8 65/8 : 67/8 69/8 71/8 72/8 |"},
        {"Walzer, langsamer werdend", Walzer(), 138, 120, 3, 4, 8, "p/4 "},
        {"Gigue im 6/8", Gigue(), 100, 108, 6, 8, 8, "67/8 69/8 71/8 : 72/8 71/8 69/8 | 67/8"},
        {"Choral mit Auftakt", MitAuftakt(), 72, 80, 4, 4, 7, "p/2 : p/4 67/4 | 72/4"},
    };
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_EQ(Importiere(FreiGespielt(fall.noten, fall.anfang, fall.ende)),
                  MIDIERGEBNIS::Gelesen);
        const std::vector<NOTE> noten = Noten(0, 0);
        EXPECT_EQ(noten[3].taktZaehler(), fall.zaehler);
        EXPECT_EQ(noten[3].taktNenner(), fall.nenner);
        const std::string bild = Bild(0, 0);
        EXPECT_EQ(std::count(bild.begin(), bild.end(), '|'), fall.taktstriche) << bild;
        EXPECT_EQ(bild.substr(0, fall.oben.size()), fall.oben) << bild;
        // a few marks within the range the player drifted through, none on every beat
        std::vector<int> tempi{noten[2].geschwindigkeit()};
        for (const NOTE& n : noten)
            if (n.typ() == TYP_TEMPO && &n != &noten[2]) tempi.push_back(n.geschwindigkeit());
        EXPECT_LE(tempi.size(), 3u) << bild;
        for (int tempo : tempi) {
            EXPECT_GE(tempo, std::min(fall.anfang, fall.ende) - 4);
            EXPECT_LE(tempo, std::max(fall.anfang, fall.ende) + 4);
        }
    }
}

} // namespace
