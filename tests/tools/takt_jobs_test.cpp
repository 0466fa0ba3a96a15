/*
 * Checks the bar line tools run as jobs over a whole score. TaktThread and TaktLoeschenThread run
 * through Bearbeiten and BearbeiteOhneFenster over the voices marked in an AUSGABE, with recorders
 * as view and progress window. The fixture builds the score, clears its changed flag and links it
 * to the AUSGABE, so each test only marks voices, runs a job and reads the voices back as text.
 * Further tests cover cancelling, a voice the tool refuses, the per-voice calls Takt and
 * TaktLoeschen, and the menu commands that first check the selection.
 */
#include "tools/takt_jobs.h"

#include "model/ausgabe.h"
#include "model/mvf.h"
#include "platform/bearbeit.h"
#include "tests/support/fortschritts_rekorder.h"
#include "tests/support/profil_umgebung.h"
#include "tests/support/sicht_rekorder.h"
#include "tests/support/stimmen_text.h"
#include "tools/takt.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Five quarters in 4/4 without lines; mitStrichen is the tool's result: a half-bar line |9 after
// two quarters and a bar line |0 after four.
const std::string ohneStriche = "s k t m4/4 n n:1/4 n:1/4 n:1/4 n:1/4";
const std::string mitStrichen = "s k t m4/4 n n:1/4 |9:1/4 n n:1/4 |0:1/4 n";

// Movement 1 "Allegro" with three voices, movement 2 "Adagio" with two; every voice holds
// five quarter notes in 4/4 without bar lines.
class TaktJobTest : public PROFIL_TEST {
protected:
    TaktJobTest() : partitur(&sicht, nullptr) {
        std::strcpy(partitur.HoleStueck().titel, "\x9A"
                                                 "bung"); // "Übung" in code page 850
        std::strcpy(partitur.HoleStueck().komponist, "Anonymus");
        const char* titel[] = {"Allegro", "Adagio"};
        for (int satz = 0; satz < 2; ++satz) {
            // The movement is created before its voices, so HoleSatz and NeueStimme can address it
            // by index; movement 0 gets three voices, movement 1 two.
            partitur.NeuerSatz(nullptr, 255);
            std::strcpy(partitur.HoleSatz(satz)->titel, titel[satz]);
            for (int stimme = 0; stimme < 3 - satz; ++stimme) {
                partitur.NeueStimme(nullptr, satz, 255);
                partitur.SetzeNoten(satz, stimme, Stimme(ohneStriche));
            }
        }
        // Cleared after setup so that a test can tell whether a job marked the score as changed.
        partitur.LoescheVeraendert();
        // Jobs reach the score only through the AUSGABE.
        ausgabe->partitur = &partitur;
    }

    // Reads a voice back in the same text form that Stimme parses, for comparison with the
    // constants above.
    std::string StimmenText(uint8_t satz, uint8_t stimme) const {
        return Text({partitur.HoleNoten(satz, stimme), partitur.HoleNotenAnzahl(satz, stimme)});
    }

    SICHT_REKORDER sicht;
    MVF partitur;
    std::unique_ptr<AUSGABE> ausgabe = std::make_unique<AUSGABE>();
    // Collects the fields, movement titles, progress values and window tasks a job reports.
    FORTSCHRITTS_REKORDER fenster;
};

TEST_F(TaktJobTest, BearbeitetNurDieMarkiertenStimmen) {
    // Marks voices 1 and 3 of the first movement and voice 2 of the second; only these may gain
    // lines.
    ausgabe->markiert[0][0] = ausgabe->markiert[0][2] = ausgabe->markiert[1][1] = 1;
    Bearbeiten job(bearbeitDialog, iconWerkzeuge, TaktThread, ausgabe.get());
    ASSERT_TRUE(BearbeiteOhneFenster(job, fenster, nullptr));

    EXPECT_EQ(StimmenText(0, 0), mitStrichen);
    EXPECT_EQ(StimmenText(0, 1), ohneStriche);
    EXPECT_EQ(StimmenText(0, 2), mitStrichen);
    EXPECT_EQ(StimmenText(1, 0), ohneStriche);
    EXPECT_EQ(StimmenText(1, 1), mitStrichen);
    // Four opening entries, five quarters and two lines make 11.
    EXPECT_EQ(partitur.HoleStimme(0, 0)->notenAnzahl, 11u);

    EXPECT_EQ(fenster.felder[feldTitel], "Übung");
    EXPECT_EQ(fenster.felder[feldKomponist], "Anonymus");
    EXPECT_EQ(fenster.saetze, (std::vector<std::string>{"Allegro", "Adagio"}));
    // voice number × 100 ÷ voices of the movement, counted anew per movement
    EXPECT_EQ(fenster.fortschritte, (std::vector<int>{0, 66, 50, 100}));
    EXPECT_TRUE(partitur.IstVeraendert());
    // marking the score, storing each voice and closing the undo step happen where the windows
    // live
    EXPECT_EQ(fenster.fensterAuftraege, 5);
    EXPECT_TRUE(meldungen.meldungen.empty());

    // The delete job on the same marking removes the computed lines, and unmarked voices were
    // never touched, so every voice ends as ohneStriche.
    Bearbeiten loeschen(bearbeitDialog, iconWerkzeuge, TaktLoeschenThread, ausgabe.get());
    ASSERT_TRUE(BearbeiteOhneFenster(loeschen, fenster, nullptr));
    for (uint8_t satz = 0; satz < 2; ++satz)
        for (uint8_t stimme = 0; stimme < 3 - satz; ++stimme)
            EXPECT_EQ(StimmenText(satz, stimme), ohneStriche);
}

TEST_F(TaktJobTest, AbbruchLaesstBearbeiteteStimmenFertig) {
    MarkiereAlles(*ausgabe);
    Bearbeiten job(bearbeitDialog, iconWerkzeuge, TaktThread, ausgabe.get());
    // The first progress report cancels, so only the voice already under way is finished.
    fenster.beiFortschritt = [&job](int) { job.Abbrechen(); };
    EXPECT_FALSE(BearbeiteOhneFenster(job, fenster, nullptr));

    EXPECT_EQ(StimmenText(0, 0), mitStrichen);
    EXPECT_EQ(StimmenText(0, 1), ohneStriche);
    EXPECT_EQ(StimmenText(1, 0), ohneStriche);
    // Only the opening report 0 is recorded before the cancel.
    EXPECT_EQ(fenster.fortschritte, std::vector<int>{0});
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{599});
}

TEST_F(TaktJobTest, StimmeOhneGenaueStricheBleibtUndWirdGemeldet) {
    // the line after the note at 5/384 would need 667/384, which no entry holds exactly
    const std::string ungenau = "s k t m7/4 n n:1/128 n:1/192 n:2/1";
    // Voice 2 of the first movement gets a 7/4 voice whose line cannot be placed exactly.
    partitur.SetzeNoten(0, 1, Stimme(ungenau));
    MarkiereAlles(*ausgabe);
    Bearbeiten job(bearbeitDialog, iconWerkzeuge, TaktThread, ausgabe.get());
    // The refused voice yields a warning, not a failed job.
    EXPECT_TRUE(BearbeiteOhneFenster(job, fenster, nullptr));

    EXPECT_EQ(StimmenText(0, 0), mitStrichen);
    EXPECT_EQ(StimmenText(0, 1), ungenau);
    EXPECT_EQ(StimmenText(1, 1), mitStrichen) << "the job goes on after the message";
    ASSERT_EQ(meldungen.meldungen.size(), 1u);
    EXPECT_EQ(meldungen.meldungen[0].text,
              "Satz 1, Stimme 2 bleibt unverändert: " + TaktFehlerText(TAKTFEHLER::Ungenau));
    EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Warnung);
    // Calling Takt on that voice directly gives the same error and again leaves the voice
    // unchanged.
    EXPECT_EQ(Takt(0, 1, ausgabe.get()), TAKTFEHLER::Ungenau);
    EXPECT_EQ(StimmenText(0, 1), ungenau);
}

TEST_F(TaktJobTest, EinzelneStimmeAufDerStelle) {
    // Takt and TaktLoeschen act on one voice at once, without a job or progress window.
    Takt(1, 0, ausgabe.get());
    EXPECT_EQ(StimmenText(1, 0), mitStrichen);
    TaktLoeschen(1, 0, ausgabe.get());
    EXPECT_EQ(StimmenText(1, 0), ohneStriche);
    EXPECT_FALSE(partitur.IstVeraendert()); // the caller marks the score
}

TEST_F(TaktJobTest, MenuebefehlPrueftErstDieAuswahl) {
    EXPECT_FALSE(TaktstricheAusrechnen(nullptr, partitur)); // nothing pointed at in the tree
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{598});

    // Pointing the tree at the second movement limits the command to its voices; the first keeps
    // its text.
    sicht.kontext = BAUMRECORD{1};
    EXPECT_TRUE(TaktstricheAusrechnen(nullptr, partitur));
    EXPECT_EQ(StimmenText(0, 0), ohneStriche);
    EXPECT_EQ(StimmenText(1, 0), mitStrichen);
    EXPECT_EQ(StimmenText(1, 1), mitStrichen);

    // Deleting uses the same tree context.
    EXPECT_TRUE(TaktstricheLoeschen(nullptr, partitur));
    EXPECT_EQ(StimmenText(1, 1), ohneStriche);

    // A score without movements has nothing to delete, so the command fails and adds a second
    // message.
    MVF leer(&sicht, nullptr);
    EXPECT_FALSE(TaktstricheLoeschen(nullptr, leer));
    EXPECT_EQ(meldungen.Nummern(), (std::vector<int>{598, 503}));
}

} // namespace
