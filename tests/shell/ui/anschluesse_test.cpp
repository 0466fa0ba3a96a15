#include "editors/ui/liedtext_editor.h"
#include "editors/ui/textedit.h"
#include "platform/textfeld.h"
#include "platform/ui/qt_fenster.h"
#include "shell/ui/menues.h"
#include "tests/shell/ui/fenster_umgebung.h"
#include "tests/support/dateiwahl_rekorder.h"
#include "tests/support/midi_lesen.h"
#include "tests/support/programm_ordner.h"
#include "tests/support/qt_warten.h"
#include "tests/support/starter_rekorder.h"
#include "tests/support/ui/modal.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class AnschluesseTest : public FENSTER_TEST {};

TEST_F(AnschluesseTest, SatzbefehleSindDaUndPruefenDieStimmen) {
    for (int befehl : {BEFEHL::TeXErzeugen, BEFEHL::TeXEditieren, BEFEHL::LaTeX1, BEFEHL::Ansehen,
                       BEFEHL::AusgabeBildschirm, BEFEHL::TeXRecordErzeugen})
        EXPECT_TRUE(Fenster().Menues()->Eintraege(befehl).front()->isEnabled()) << befehl;
    QTest::keyClick(&Fenster(), Qt::Key_F6);
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{503}) << "an empty score has no voice";
}

// The external player gets one type 0 file in the temporary folder; a second start while it
// runs is refused with message 1403; its end deletes the file and frees the command again.
TEST_F(AnschluesseTest, ExternerSpielerEinerZurZeitUndSeineDateiWirdGeloescht) {
    Baue({1, 1});
    STARTER_REKORDER starter;
    Fenster().Befehl(BEFEHL::ExternerSpieler);
    ASSERT_EQ(starter.auftraege.size(), 1u);
    const STARTAUFTRAG& auftrag = starter.auftraege[0];
    EXPECT_EQ(auftrag.programm, "fluidsynth");
    ASSERT_FALSE(auftrag.argumente.empty());
    const std::string datei = auftrag.argumente.back();
    EXPECT_EQ(std::filesystem::path(datei).filename(), "mv-play.mid");
    EXPECT_EQ(MidiEreignisse(datei).front(), "typ 0 spuren 1 ticks 480");

    Fenster().Befehl(BEFEHL::ExternerSpieler);
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{1403});
    EXPECT_EQ(starter.auftraege.size(), 1u);

    starter.LasseEnden(1, 0);
    EXPECT_FALSE(std::filesystem::exists(datei));
    Fenster().Befehl(BEFEHL::ExternerSpieler);
    EXPECT_EQ(starter.auftraege.size(), 2u);
}

// Recording: the program is started on a file of its own, mv-rec.mid; what it leaves there
// becomes the score when it ends, and the file is removed. Playback and recording run the same
// program, so one waits for the other (1403).
TEST_F(AnschluesseTest, AufnahmeWirdNachDemEndeImportiert) {
    STARTER_REKORDER starter;
    Fenster().Befehl(BEFEHL::ImportEchtzeit);
    ASSERT_EQ(starter.auftraege.size(), 1u);
    const std::string datei = starter.auftraege[0].argumente.back();
    EXPECT_EQ(std::filesystem::path(datei).filename(), "mv-rec.mid");
    Fenster().Befehl(BEFEHL::ImportEchtzeit);
    Baue({1, 1});
    Fenster().Befehl(BEFEHL::ExternerSpieler);
    EXPECT_EQ(meldungen.Nummern(), (std::vector<int>{1403, 1403}));
    EXPECT_EQ(starter.auftraege.size(), 1u);

    DATEIWAHL_REKORDER dateiwahl; // the export stands for what the sequencer records
    dateiwahl.antworten = {datei};
    Fenster().Befehl(BEFEHL::ExportMidi0);
    ASSERT_TRUE(std::filesystem::exists(datei));
    Partitur().LoescheVeraendert();
    ImNaechstenDialog<QDialog>([](QDialog* optionen) { optionen->accept(); });
    starter.LasseEnden(1, 0);
    EXPECT_FALSE(std::filesystem::exists(datei));
    EXPECT_EQ(Partitur().HoleStueck().satzAnzahl, 1) << "the recording is the score now";
    Fenster().Befehl(BEFEHL::ImportEchtzeit);
    EXPECT_EQ(starter.auftraege.size(), 2u) << "started again without 1403";
}

// The default program plays and records nothing: its end says what to set up instead of
// ending in an import error.
TEST_F(AnschluesseTest, AufnahmeOhneDateiSagtWasEinzurichtenIst) {
    STARTER_REKORDER starter;
    Fenster().Befehl(BEFEHL::ImportEchtzeit);
    starter.LasseEnden(1, 0);
    ASSERT_EQ(meldungen.meldungen.size(), 1u);
    const std::string& text = meldungen.meldungen[0].text;
    EXPECT_NE(text.find("keine Aufnahme"), std::string::npos) << text;
    EXPECT_NE(text.find("Ext. MIDI-Sp."), std::string::npos) << text;
    EXPECT_NE(text.find("arecordmidi"), std::string::npos) << text;
}

// A player that fails (here a stand-in that exits with 1, as fluidsynth does without a sound
// device) is reported with the end of its log; its file and its log are removed.
TEST_F(AnschluesseTest, ExternerSpielerMeldetSeinScheiternUndRaeumtAuf) {
    PROGRAMM_ORDNER programme;
    PROG_PAR rtMidi = StandardRTMidi();
    SetzeUtf8Textfeld(rtMidi.programm, programme.Lege("fluidsynth"));
    SchreibeIniRTMidi(nullptr, rtMidi);
    setenv("MELV_EXIT_fluidsynth", "1", 1);
    Baue({1, 1});
    Fenster().Befehl(BEFEHL::ExternerSpieler);
    const bool gemeldet = WarteBis([&] { return !meldungen.meldungen.empty(); });
    unsetenv("MELV_EXIT_fluidsynth");
    ASSERT_TRUE(gemeldet);
    const std::string& text = meldungen.meldungen[0].text;
    EXPECT_NE(text.find("fluidsynth“ ist mit dem Rückgabewert 1 beendet worden"), std::string::npos)
        << text;
    EXPECT_TRUE(text.ends_with("\nende")) << "the log's end: " << text;
    const std::string temp = Heim() + "/melv/TEMP";
    EXPECT_FALSE(std::filesystem::exists(temp + "/mv-play.mid"));
    EXPECT_FALSE(std::filesystem::exists(temp + "/mv-play-fluidsynth.log"));
}

// Melvora ending while the program runs leaves neither its file nor its log behind.
TEST_F(AnschluesseTest, EndeVonMelvoraRaeumtDieDateienDesExternenSpielers) {
    STARTER_REKORDER starter;
    Baue({1, 1});
    Fenster().Befehl(BEFEHL::ExternerSpieler);
    ASSERT_EQ(starter.auftraege.size(), 1u);
    const std::string datei = starter.auftraege[0].argumente.back();
    ASSERT_TRUE(std::filesystem::exists(datei));
    const std::string protokoll = Heim() + "/melv/TEMP/mv-play-fluidsynth.log";
    std::ofstream(protokoll) << "läuft\n";
    Partitur().LoescheVeraendert();
    fenster.reset();
    EXPECT_FALSE(std::filesystem::exists(datei));
    EXPECT_FALSE(std::filesystem::exists(protokoll));
}

// Main menu: every voice; pop-up menu: the chosen record only.
TEST_F(AnschluesseTest, MidiExportAusMenueUndPopup) {
    for (int befehl : {BEFEHL::ExportMidi0, BEFEHL::ExportMidi2, BEFEHL::ExportRecordMidi0,
                       BEFEHL::ExportRecordMidi2})
        EXPECT_TRUE(Fenster().Menues()->Eintraege(befehl).front()->isEnabled()) << befehl;
    for (int kaskade : {BEFEHL::Export, BEFEHL::ExportRecord})
        EXPECT_TRUE(Fenster().Menues()->Untermenue(kaskade)->menuAction()->isEnabled()) << kaskade;
    Baue({1, 2});
    DATEIWAHL_REKORDER dateiwahl;
    dateiwahl.antworten = {Heim() + "/alle.mid", Heim() + "/satz.mid"};
    Fenster().Befehl(BEFEHL::ExportMidi2);
    EXPECT_EQ(MidiEreignisse(Heim() + "/alle.mid").front(), "typ 2 spuren 2 ticks 480");
    Baum()->SetzeKontext({1, 1});
    Fenster().Befehl(BEFEHL::ExportRecordMidi0);
    const auto satz = MidiEreignisse(Heim() + "/satz.mid");
    EXPECT_EQ(satz.front(), "typ 0 spuren 1 ticks 480");
    EXPECT_EQ(Nur(satz, "cc").size(), 1u) << "All Notes Off for the one voice chosen";
    EXPECT_TRUE(meldungen.Nummern().empty());
}

TEST_F(AnschluesseTest, TexteditorBleibtBeiSeinerStimme) {
    Baue({2, 1});
    Baum()->Ansicht()->setCurrentItem(Baum()->Eintrag({0, 1}));
    QTest::keyClick(&Fenster(), Qt::Key_F11);
    TEXTEDIT* editor = OffenerTextEditor(Partitur());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->HoleSatz(), 0);
    EXPECT_TRUE(Baum()->Eintrag({0})->data(0, Qt::UserRole + 2).toBool()) << "shown as open";

    // no notebooks in between
    Fenster().Befehle().Registriere(BEFEHL::Einstellungen, [](FENSTER, int, PARTITUR&) {});
    Baum()->SetzeKontext({0});
    Fenster().Befehl(BEFEHL::Loeschen); // question 1401 answered Yes: the movement it shows
    EXPECT_FALSE(OffenerTextEditor(Partitur())) << "its movement is gone";

    Baum()->Ansicht()->setCurrentItem(Baum()->Eintrag({0, 0}));
    QTest::keyClick(&Fenster(), Qt::Key_F11);
    ASSERT_TRUE(OffenerTextEditor(Partitur()));
    // a pop-up menu on the empty area leaves no context: the new movement comes first
    QWidget* flaeche = Baum()->Ansicht()->viewport();
    QPoint leer(flaeche->width() / 2, flaeche->height() - 5);
    QContextMenuEvent popup(QContextMenuEvent::Mouse, leer, flaeche->mapToGlobal(leer));
    QApplication::sendEvent(flaeche, &popup);
    Fenster().Menues()->Popup(stueckPopupMenue)->close();
    Fenster().Befehl(BEFEHL::NeuerSatz);
    TEXTEDIT* wieder = OffenerTextEditor(Partitur());
    ASSERT_TRUE(wieder);
    EXPECT_EQ(wieder->HoleSatz(), 1);
    EXPECT_STREQ(Partitur().HoleSatz(wieder->HoleSatz())->titel, "Satz 2");

    meldungen.antworten = {ANTWORT::Nein}; // do not save
    Fenster().Befehl(BEFEHL::Neu);         // the score goes: its editor closes
    EXPECT_FALSE(OffenerTextEditor(Partitur()));
}

TEST_F(AnschluesseTest, LiedtexteditorAufDemSatzDerAuswahl) {
    Baue({1, 2});
    Baum()->Ansicht()->setCurrentItem(Baum()->Eintrag({1, 1}));
    QTest::keyClick(&Fenster(), Qt::Key_F11, Qt::ShiftModifier);
    auto* editor = qobject_cast<LIEDTEXTEDITOR*>(AlsWidget(Partitur().liedtextEditor));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->HoleSatz(), 1);
    QTest::keyClick(&Fenster(), Qt::Key_F11); // the text editor takes its place
    EXPECT_FALSE(Partitur().liedtextEditor);
    EXPECT_TRUE(OffenerTextEditor(Partitur()));

    // a new score replaces the old one while the closed editor still waits to be deleted
    QTest::keyClick(&Fenster(), Qt::Key_F11, Qt::ShiftModifier);
    ASSERT_TRUE(Partitur().liedtextEditor);
    Fenster().Befehl(BEFEHL::Neu);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Partitur().liedtextEditor);
    EXPECT_TRUE(Partitur().StandardDateiName());
}

TEST_F(AnschluesseTest, TaktwerkzeugeBrauchenStimmenUndEineAuswahl) {
    for (int befehl : {BEFEHL::TakteBerechnen, BEFEHL::TakteLoeschen, BEFEHL::LiedtextVerteilen})
        EXPECT_TRUE(Fenster().Menues()->Eintraege(befehl).front()->isEnabled()) << befehl;
    EXPECT_TRUE(Fenster().Menues()->Untermenue(BEFEHL::Werkzeuge)->menuAction()->isEnabled());
    Fenster().Befehl(BEFEHL::TakteBerechnen);
    Baue({1});
    Fenster().Befehl(BEFEHL::TakteLoeschen); // no record was pointed at
    EXPECT_EQ(meldungen.Nummern(), (std::vector<int>{503, 598}));
}

} // namespace
