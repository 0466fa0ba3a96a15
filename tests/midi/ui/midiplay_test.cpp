/*
 * Drives the MIDI player window and its settings pages through their named child widgets, then
 * reads back label texts, enabled states, profile records and files on disk. The MidiPlayTest
 * fixture builds a three-movement play list whose movement files it writes itself. It also
 * installs a sound output that plays ten times faster, so the waits stay short. Pause settings are
 * written to the profile before each player is created, and the tests poll the player's own
 * Status() and Satz() with WarteBis instead of the label text. A second fixture checks undo,
 * defaults and storing on the real-time MIDI page.
 */
#include "midi/ui/kanalseiten.h"
#include "midi/ui/midiplay_dlg.h"
#include "midi/ui/pauseseite.h"
#include "midi/ui/rtmidiseite.h"
#include "model/mvf.h"
#include "settings/inirecords.h"
#include "tests/support/dateiklang.h"
#include "tests/support/profil_umgebung.h"
#include "tests/support/qt_warten.h"
#include "tests/support/tonfolge.h"
#include "tests/support/ui/elemente.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDial>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <filesystem>

namespace {

// Uses the base fixture's Heim() folder, its profile and its collected messages (meldungen);
// several tests expect those messages to stay empty.
class MidiPlayTest : public PROFIL_TEST {
protected:
    // Three movements of 1 s each (two quarters at quarter = 120), played 10 times faster.
    MidiPlayTest() : klang(Heim(), 10) {
        // Device 1 is the key for both lookups: MIDIPLAY::Offen(1) finds the open player by it,
        // and HoleIniPlayINI reads the volume stored under it.
        liste.geraet = 1;
        liste.stueckTitel = "Suite";
        liste.komponist = "Ich";
        // The movement numbers have gaps, so the test can see that Satz() reports the number from
        // the list (3, then 9) rather than a position. Each title is the number plus one, so
        // movement 3 shows as "Satz 4".
        for (int16_t satz : {0, 3, 9}) {
            const std::string datei = Heim() + "/mv-" + std::to_string(satz) + "-1.mid";
            // Tempo 120 with two quarters gives one second per movement, which the time label
            // shows as 00:01. The third field is what the tests later read as satz.datei, and they
            // expect that file to be gone once the player closes.
            liste.saetze.push_back(
                {satz, "Satz " + std::to_string(satz + 1), SchreibeTonfolge(datei, {{120, 2}})});
        }
    }

    // A count of zero or less switches that pause off, but its seconds are still stored as at
    // least 1. For example, SetzePausen(0, 1) stores pause-before-start off with 1 s and movement
    // pause on with 1 s.
    void SetzePausen(int vorStart, int zwischen) {
        PAUSEABSPIELEN p = StandardPauseAbspielen();
        p.pauseVorStart = vorStart > 0;
        p.sekundenVorStart = static_cast<uint8_t>(std::max(vorStart, 1));
        p.satzpause = zwischen > 0;
        p.sekundenSatzpause = static_cast<uint8_t>(std::max(zwischen, 1));
        ASSERT_TRUE(SchreibeIniPauseAbspielen(nullptr, p));
    }

    // Finds a tool button by the object name "k" plus the id, so K(s, 7103) looks for "k7103".
    QToolButton* K(MIDIPLAY& s, int id) { return Element<QToolButton>(s, QString("k%1").arg(id)); }
    // The text of label f7112 is the player's status line, such as "Stop", "Spielen" or "1s
    // Satzpause".
    QString Status(MIDIPLAY& s) { return Element<QLabel>(s, "f7112")->text(); }

    DATEIKLANG_EINSATZ klang;
    SPIELLISTE liste;
};

TEST_F(MidiPlayTest, SpieltAlleSaetzeMitSatzpauseUndHaeltAmEnde) {
    SetzePausen(0, 1);
    // A QPointer turns null once Qt deletes the window, which lets the test confirm that closing
    // really destroys the player.
    QPointer<MIDIPLAY> spieler = new MIDIPLAY(liste);
    MIDIPLAY& s = *spieler;
    // Constructing the player registers it under its device number.
    EXPECT_EQ(MIDIPLAY::Offen(1), spieler.data());
    EXPECT_EQ(Element<QLineEdit>(s, "f341")->text(), "Suite");
    EXPECT_EQ(Element<QLineEdit>(s, "f343")->text(), "Satz 1");
    EXPECT_EQ(Status(s), "Stop");
    EXPECT_EQ(Element<QLabel>(s, "f7113")->text(), "00:00 min:s von 00:01 min:s");
    // k7101 turns on only once a movement lies before the current one (it is enabled at movement
    // 3), and k7102 turns off at the last movement.
    EXPECT_FALSE(K(s, 7101)->isEnabled());
    EXPECT_TRUE(K(s, 7102)->isEnabled());
    EXPECT_FALSE(K(s, 7104)->isEnabled());

    // k7103 starts playback and stays disabled while it runs.
    K(s, 7103)->click();
    EXPECT_EQ(Status(s), "Spielen");
    EXPECT_FALSE(K(s, 7103)->isEnabled());
    // WarteBis polls the condition for at most the given milliseconds and reports whether it came
    // true.
    ASSERT_TRUE(WarteBis([&] { return s.Status() == MIDIPLAY::Satzpause; }, 5000));
    EXPECT_EQ(Status(s), "1s Satzpause");
    // During the movement pause the player already shows the next entry: number 3, titled "Satz
    // 4".
    EXPECT_EQ(s.Satz(), 3);
    EXPECT_EQ(Element<QLineEdit>(s, "f343")->text(), "Satz 4");
    // k7105 is the pause toggle (see the next test), and it is unavailable during a movement
    // pause.
    EXPECT_FALSE(K(s, 7105)->isEnabled());
    EXPECT_TRUE(K(s, 7101)->isEnabled());
    ASSERT_TRUE(WarteBis([&] { return s.Status() == MIDIPLAY::Spielen; }, 5000));
    // The longer limit covers the rest of movement 3, a second movement pause and the start of
    // movement 9.
    ASSERT_TRUE(WarteBis([&] { return s.Satz() == 9 && s.Status() == MIDIPLAY::Spielen; }, 8000));
    EXPECT_FALSE(K(s, 7102)->isEnabled());
    ASSERT_TRUE(WarteBis([&] { return s.Status() == MIDIPLAY::Stop; }, 5000));
    EXPECT_FALSE(K(s, 7103)->isEnabled()) << "play stays off after the last movement";
    EXPECT_FALSE(K(s, 7104)->isEnabled());
    // After the end, clicking k7107 is what makes play available again.
    K(s, 7107)->click();
    EXPECT_TRUE(K(s, 7103)->isEnabled());
    EXPECT_TRUE(meldungen.meldungen.empty());

    s.close();
    // close() schedules the window's deletion; dispatching the posted DeferredDelete events
    // carries it out now, so the QPointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(spieler.isNull());
    // Once the player is deleted, device 1 has no open player and every movement file has been
    // removed.
    EXPECT_EQ(MIDIPLAY::Offen(1), nullptr);
    for (const auto& satz : liste.saetze) EXPECT_FALSE(std::filesystem::exists(satz.datei));
}

TEST_F(MidiPlayTest, DasEndeDerPartiturSchliesstDenSpieler) {
    auto* s = new MIDIPLAY(liste);
    s->show();
    // Closing through SchliesseAlleSpieler frees the device and removes the movement files, just
    // as closing the window directly does.
    SchliesseAlleSpieler();
    EXPECT_EQ(MIDIPLAY::Offen(1), nullptr);
    for (const auto& satz : liste.saetze) EXPECT_FALSE(std::filesystem::exists(satz.datei));
}

// A device that does not open says why once; no window follows that could only show
// "00:00 von 00:00" and repeat the error, and the movement files are gone.
TEST_F(MidiPlayTest, KeinFensterWennDasGeraetNichtAufgeht) {
    // Builds a score with one movement, one voice and one note, which is enough for SpieleIntern
    // to write a movement file.
    MVF partitur(nullptr, nullptr);
    partitur.NeuerSatz(nullptr, 255);
    partitur.NeueStimme(nullptr, 0, 255);
    partitur.SetzeNoten(0, 0, {NeueNote(TYP_C, 4, 7)});
    // Device 200 is not available to the player, so the call fails before any window is registered
    // under that number.
    SpieleIntern(nullptr, partitur, 200, false);
    EXPECT_EQ(MIDIPLAY::Offen(200), nullptr);
    ASSERT_EQ(meldungen.meldungen.size(), 1u);
    EXPECT_NE(meldungen.meldungen[0].text.find("gibt es nicht"), std::string::npos);
    // The temp folder is the one the profile names, starting from the defaults; the check looks
    // there for the movement file and expects it to be absent.
    VERZEICHNISSE verzeichnisse = StandardVerzeichnisse();
    HoleIniVerzeichnisse(nullptr, verzeichnisse);
    EXPECT_FALSE(std::filesystem::exists(std::string(verzeichnisse.tempPfad) + "/mv-0-c8.mid"));
}

TEST_F(MidiPlayTest, PauseVorStartPauseUndTonAus) {
    SetzePausen(1, 0);
    MIDIPLAY* s = new MIDIPLAY(liste);
    K(*s, 7103)->click();
    // The first status after play shows the one-second wait that SetzePausen(1, 0) configured.
    EXPECT_EQ(Status(*s), "1s Pause vor Start");
    ASSERT_TRUE(WarteBis([&] { return s->Status() == MIDIPLAY::Spielen; }, 5000));

    // The first click on k7105 pauses and the second resumes; k7106 is disabled while paused.
    K(*s, 7105)->click();
    EXPECT_EQ(Status(*s), "Pause");
    EXPECT_FALSE(K(*s, 7106)->isEnabled());
    K(*s, 7105)->click();
    EXPECT_EQ(Status(*s), "Spielen");

    // Sound off keeps the volume for when it comes back; both are stored per device.
    Element<QDial>(*s, "k7110")->setValue(40);
    // k7114 switches sound off, and the volume dial is disabled with it.
    K(*s, 7114)->click();
    EXPECT_FALSE(Element<QDial>(*s, "k7110")->isEnabled());
    // Closing stores volume and sound state in the profile under device 1, where HoleIniPlayINI
    // finds them.
    s->close();
    // Value-initialised, so any field the read leaves alone stays zero.
    PLAYINI gespeichert{};
    ASSERT_TRUE(HoleIniPlayINI(nullptr, gespeichert, 1));
    EXPECT_EQ(gespeichert.lautstaerke, 40);
    EXPECT_EQ(gespeichert.tonAn, 0);
}

TEST_F(MidiPlayTest, OhneTonausgabeEineFehlermeldungUndDasFensterBleibt) {
    // A sound output whose Starte always fails and fills in the error text; Einstellen does
    // nothing.
    struct KEINE : KLANGAUSGABE {
        void Einstellen(fluid_settings_t*) override {}
        bool Starte(fluid_settings_t*, fluid_synth_t*, std::string& fehler) override {
            fehler = "Keine Tonausgabe möglich.";
            return false;
        }
    };
    // SetzeKlangausgabe installs the factory the player uses to create its output, so the next
    // player gets KEINE.
    SetzeKlangausgabe([] { return std::make_unique<KEINE>(); });
    MIDIPLAY* s = new MIDIPLAY(liste);
    ASSERT_FALSE(meldungen.meldungen.empty());
    EXPECT_EQ(meldungen.meldungen[0].text, "Keine Tonausgabe möglich.");
    EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Fehler);
    // The condition never comes true, so the call only keeps the event loop running for 1100 ms;
    // its result is ignored.
    WarteBis([] { return false; }, 1100); // two ticks of the time display
    EXPECT_EQ(meldungen.meldungen.size(), 1u) << "the display does not repeat the error";
    // Without an output, play leaves the status at "Stop".
    K(*s, 7103)->click();
    EXPECT_EQ(Status(*s), "Stop");
    K(*s, 7108)->click();
    K(*s, 7102)->click();
    s->close();
}

TEST_F(MidiPlayTest, PausenseiteZeigtSpeichertUndKenntDenStandard) {
    // The page shows this record as k7153 checked, k7154 at 5, and k7151 disabled because the
    // movement pause is off.
    PAUSEABSPIELEN p{1, 5, 0, 7};
    PAUSESEITE seite(p);
    auto* vorStart = Element<QCheckBox>(seite, "k7153");
    auto* zwischen = Element<QCheckBox>(seite, "k7152");
    EXPECT_TRUE(vorStart->isChecked());
    EXPECT_EQ(Element<QSpinBox>(seite, "k7154")->value(), 5);
    EXPECT_FALSE(Element<QSpinBox>(seite, "k7151")->isEnabled());
    Element<QSpinBox>(seite, "k7154")->setValue(300);
    // Standard changes only the widgets; the record keeps its values until Speichern.
    seite.Standard();
    EXPECT_FALSE(vorStart->isChecked());
    EXPECT_TRUE(zwischen->isChecked());
    EXPECT_EQ(p.sekundenVorStart, 5) << "the defaults are shown, not stored";
    // Speichern stores the defaults: pause before start off, movement pause on with 2 s.
    seite.Speichern();
    EXPECT_EQ(p.pauseVorStart, 0);
    EXPECT_EQ(p.satzpause, 1);
    EXPECT_EQ(p.sekundenSatzpause, 2);
}

// The instrument page's scale plays on the internal synthesizer; Stop, or its end, releases the
// device and deletes the test file.
TEST_F(MidiPlayTest, TestklangSpieltUndEndetVonSelbst) {
    KANAL_EINST k = StandardKanalEinst();
    INSTRUMENTSEITE seite(k);
    auto* start = Element<QPushButton>(seite, "start");
    auto* stop = Element<QPushButton>(seite, "stop");
    ASSERT_TRUE(start->isEnabled());
    ASSERT_FALSE(stop->isEnabled());
    // Must match the temp folder written to the profile just below, which is where the page writes
    // its scale file.
    const std::string datei = Heim() + "/melv/TEMP/mv-test.mid";
    VERZEICHNISSE v = StandardVerzeichnisse();
    // snprintf cuts the path to the size of the tempPfad buffer and always ends it with a
    // terminating zero.
    std::snprintf(v.tempPfad, sizeof v.tempPfad, "%s", (Heim() + "/melv/TEMP").c_str());
    ASSERT_TRUE(SchreibeIniVerzeichnisse(nullptr, v));

    // Start writes the scale file and swaps which of the two buttons is enabled.
    start->click();
    EXPECT_TRUE(stop->isEnabled());
    EXPECT_FALSE(start->isEnabled());
    EXPECT_TRUE(std::filesystem::exists(datei));
    // Stop frees the device, removes the file and makes Start available again.
    stop->click();
    EXPECT_TRUE(start->isEnabled());
    EXPECT_FALSE(std::filesystem::exists(datei));

    start->click();
    // Without Stop, the scale ends on its own within the limit, and the page then looks as it does
    // after Stop.
    ASSERT_TRUE(WarteBis([&] { return start->isEnabled(); }, 5000)) << "the scale ends by itself";
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_FALSE(std::filesystem::exists(datei));
    EXPECT_TRUE(meldungen.meldungen.empty());
}

} // namespace

namespace {

// Has no members of its own; the base fixture supplies the profile.
class RTMidiSeiteTest : public PROFIL_TEST {};

// Undo brings back program, parameters and session type but leaves the check box; the defaults
// are shown without being stored; closing stores every control.
TEST_F(RTMidiSeiteTest, WiderrufenStandardUndSpeichern) {
    PROG_PAR p = StandardRTMidi();
    std::snprintf(p.programm, sizeof p.programm, "timidity");
    // The doubled percent sign is snprintf's escape, so the stored parameter text is "-id %1".
    std::snprintf(p.parameter, sizeof p.parameter, "-id %%1");
    p.port = 1;
    p.sitzungsTyp = 322;
    RTMIDISEITE seite(p);
    auto* name = Element<QLineEdit>(seite, "k8114");
    // k16003 starts checked for port 1.
    auto* typ2 = Element<QCheckBox>(seite, "k16003");
    EXPECT_EQ(name->text(), "timidity");
    EXPECT_TRUE(typ2->isChecked());
    // The session-type radio buttons are named after the stored value, so k322 is checked for
    // sitzungsTyp 322.
    EXPECT_TRUE(Element<QRadioButton>(seite, "k322")->isChecked());

    name->setText("anders");
    typ2->setChecked(false);
    Element<QRadioButton>(seite, "k323")->setChecked(true);
    // Widerrufen restores program name and session type from the record, but not the check box.
    seite.Widerrufen();
    EXPECT_EQ(name->text(), "timidity");
    EXPECT_FALSE(typ2->isChecked()) << "the check box keeps its state";
    EXPECT_TRUE(Element<QRadioButton>(seite, "k322")->isChecked());

    seite.Standard();
    EXPECT_EQ(name->text(), "fluidsynth");
    EXPECT_EQ(Element<QLineEdit>(seite, "k8115")->text(),
              "-i -q /usr/share/sounds/sf2/default-GM.sf2 %1");
    // Standard has changed only the widgets; p.programm is written only by Speichern.
    EXPECT_STREQ(p.programm, "timidity") << "shown, not stored";
    seite.Speichern();
    EXPECT_STREQ(p.programm, "fluidsynth");
    EXPECT_EQ(p.port, 0);
    // The radio button picked before Widerrufen and Standard was k323, and that is the type
    // Speichern stores.
    EXPECT_EQ(p.sitzungsTyp, 323);
}

} // namespace
