/*
 * Checks the MIDI export from the score, both through the file dialog and as a job with a progress
 * window. The fixture builds a score with a title and composer and two movements named "Eins" and
 * "Zwei", each with one voice holding one added note. Answers for the file dialog are queued in
 * DATEIWAHL_REKORDER, and the progress window is a recorder that can also cancel the job from its
 * progress callback. Results are read back as MIDI event lines.
 */
#include "midi/export.h"
#include "midi/midi_exp.h"
#include "model/ausgabe.h"
#include "model/mvf.h"
#include "platform/bearbeit.h"
#include "settings/inirecords.h"
#include "tests/support/dateiwahl_rekorder.h"
#include "tests/support/fortschritts_rekorder.h"
#include "tests/support/midi_lesen.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

class MidiExportBefehlTest : public PARTITUR_TEST {
protected:
    MidiExportBefehlTest() {
        MVF& p = NeuePartitur();
        std::strcpy(p.HoleStueck().titel, "Titel");
        std::strcpy(p.HoleStueck().komponist, "Komponist");
        for (uint8_t satz = 0; satz < 2; ++satz) {
            p.NeuerSatz(nullptr, 255);
            std::strcpy(p.HoleSatz(satz)->titel, satz ? "Zwei" : "Eins");
            p.NeueStimme(nullptr, satz, 255);
            auto noten = p.HoleNoten(satz, 0);
            // The voice's current notes are copied and one note is appended, so each movement
            // exports exactly one note-on.
            std::vector<NOTE> mitNote(noten, noten + p.HoleNotenAnzahl(satz, 0));
            mitNote.push_back(NeueNote(TYP_C, 4, 7));
            p.SetzeNoten(satz, 0, mitNote);
        }
        std::filesystem::create_directories(Ordner());
    }

    DATEIWAHL_REKORDER dateiwahl;
};

// The dialog remembers the name chosen last; cancel writes nothing; a name typed without an
// extension gets ".mid".
TEST_F(MidiExportBefehlTest, DateiDialogMerktSichDenNamen) {
    VERZEICHNISSE v = StandardVerzeichnisse();
    ASSERT_TRUE(HoleIniVerzeichnisse(nullptr, v));
    // The first export gets a name without extension; the second dialog is answered with cancel.
    dateiwahl.antworten = {Pfad("lied"), std::nullopt};
    ASSERT_TRUE(MidiExportieren(nullptr, Partitur(), midiTyp2, false));
    EXPECT_FALSE(MidiExportieren(nullptr, Partitur(), midiTyp0, false));
    ASSERT_EQ(dateiwahl.fragen.size(), 2u);
    EXPECT_EQ(dateiwahl.fragen[0].art, DATEIWAHL::ART::SichernAls);
    EXPECT_EQ(dateiwahl.fragen[0].titel, "Export");
    EXPECT_EQ(dateiwahl.fragen[0].filter, "*.MID");
    // The first dialog starts in the export directory, which must exist afterwards; the second
    // starts at the name chosen before, now with ".mid".
    EXPECT_EQ(dateiwahl.fragen[0].anfang, std::string(v.imExportPfad) + "/*.MID");
    EXPECT_TRUE(std::filesystem::is_directory(v.imExportPfad));
    EXPECT_EQ(dateiwahl.fragen[1].anfang, Pfad("lied.mid"));
    EXPECT_EQ(MidiEreignisse(Pfad("lied.mid")).front(), "typ 2 spuren 2 ticks 480");
    // Only lied.mid is in the folder: the cancelled export wrote nothing.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Ordner()), {}), 1);
}

// A fresh score without voices shows 503 and returns before the dialog is asked.
TEST_F(MidiExportBefehlTest, OhneStimmeMeldung503) {
    NeuePartitur();
    dateiwahl.antworten = {Pfad("x.mid")};
    EXPECT_FALSE(MidiExportieren(nullptr, Partitur(), midiTyp0, false));
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{503});
    EXPECT_TRUE(dateiwahl.fragen.empty());
}

TEST_F(MidiExportBefehlTest, JobZeigtStueckUndSaetze) {
    auto ausgabe = std::make_unique<AUSGABE>();
    ausgabe->partitur = &Partitur();
    ausgabe->name = Pfad("job.mid");
    MarkiereAlles(*ausgabe);
    Bearbeiten job(bearbeitDialog, iconMidi, MidiExport2Thread, ausgabe.get());
    FORTSCHRITTS_REKORDER fenster;
    EXPECT_TRUE(BearbeiteOhneFenster(job, fenster, nullptr));
    EXPECT_EQ(fenster.felder[feldTitel], "Titel");
    EXPECT_EQ(fenster.felder[feldKomponist], "Komponist");
    EXPECT_EQ(fenster.saetze, (std::vector<std::string>{"Eins", "Zwei"}));
    EXPECT_EQ(fenster.fortschritte.back(), 100);
    // Two note-ons, one from each movement.
    EXPECT_EQ(Nur(MidiEreignisse(Pfad("job.mid")), " on ").size(), 2u);
}

// A cancel during the export leaves a readable file and shows 599 once.
TEST_F(MidiExportBefehlTest, AbbruchWaehrendDesJobs) {
    auto ausgabe = std::make_unique<AUSGABE>();
    ausgabe->partitur = &Partitur();
    ausgabe->name = Pfad("job.mid");
    MarkiereAlles(*ausgabe);
    Bearbeiten job(bearbeitDialog, iconMidi, MidiExport2Thread, ausgabe.get());
    FORTSCHRITTS_REKORDER fenster;
    // The job is cancelled at its first progress report, so only the first movement's note is
    // written before 599 is shown.
    fenster.beiFortschritt = [&job](int) { job.Abbrechen(); };
    EXPECT_FALSE(BearbeiteOhneFenster(job, fenster, nullptr));
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{599});
    EXPECT_EQ(Nur(MidiEreignisse(Pfad("job.mid")), " on ").size(), 1u);
}

} // namespace
