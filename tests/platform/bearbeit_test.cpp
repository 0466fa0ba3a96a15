/*
 * Tests the job runner: BalkenText, which turns a percentage into a bar of full and half blocks,
 * and a ten-step job run through BearbeiteOhneFenster, job.bearbeite and job.starte. Each fixture
 * builds a fresh Bearbeiten whose data pointer is the fixture's SCHRITTE, so ZehnSchritte reaches
 * it through Daten<SCHRITTE>() and the test reads back what the job did. FORTSCHRITTS_REKORDER
 * stands in for the window and counts progress, field texts and endings, while MELDUNGS_REKORDER
 * collects messages. Cancelling, whether the user asks or the job gives up, must produce exactly
 * one message 599; installed dialogs take over from headless running.
 */
#include "platform/bearbeit.h"

#include "tests/support/fortschritts_rekorder.h"
#include "tests/support/meldungs_rekorder.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace {

// Builds the expected bar: `volle` full blocks (U+2588) followed, if `halber`, by one left-half
// block (U+258C); Bloecke(11, true) is eleven full blocks and a half.
std::string Bloecke(int volle, bool halber) {
    std::string text;
    for (int i = 0; i < volle; ++i) text += "\u2588";
    return halber ? text + "\u258C" : text;
}

// The cases show half steps rounded down: width 23 has 46 half steps, so 3 % gives 1.38 (one half
// block), 5 % gives 2.3 (one full block), 50 % gives 23 (eleven full and a half) and 99 % gives
// 45.54 (twenty-two full and a half); percentages outside 0 to 100 stay within an empty bar and
// the full width.
TEST(BalkenText, HalbeSchritteWerdenZuBloecken) {
    struct FALL {
        int prozent, breite;
        std::string erwartet;
    };
    const FALL faelle[] = {
        {0, 23, ""},
        {1, 23, ""}, // 23/50 half steps: not even one
        {3, 23, Bloecke(0, true)},
        {5, 23, Bloecke(1, false)},
        {50, 23, Bloecke(11, true)},
        {99, 23, Bloecke(22, true)},
        {100, 23, Bloecke(23, false)},
        {100, 10, Bloecke(10, false)},
        {-20, 23, ""},
        {250, 23, Bloecke(23, false)}, // a job overshooting must not overflow the field
    };
    for (const FALL& f : faelle)
        EXPECT_EQ(BalkenText(f.prozent, f.breite), f.erwartet) << f.prozent << "% of " << f.breite;
}

// A job of ten steps that checks the cancel flag before each and reports after each.
struct SCHRITTE {
    // Steps finished; the cancel tests expect 3 here.
    int gemacht = 0;
    // Makes the job return false by itself after three steps, without any cancel request.
    bool gibtAufNach3 = false;
    // The thread that ran the job, compared with the test's own thread.
    std::thread::id thread;
    // Set by the task handed to AufFensterThread; the first test expects it done by the time the
    // run returns.
    bool fensterAuftragGelaufen = false;
};

// Returns false both on a cancel and when giving up. The flag is checked before each step, so a
// cancel asked for while step 3 reports 30 % stops the job before step 4.
bool ZehnSchritte(Bearbeiten& job) {
    auto& s = job.Daten<SCHRITTE>();
    s.thread = std::this_thread::get_id();
    job.SetzeText(feldTitel, "Lied");
    job.AufFensterThread([&s] { s.fensterAuftragGelaufen = true; });
    for (int i = 0; i < 10; ++i) {
        if (job.Abgebrochen()) return false;
        if (s.gibtAufNach3 && s.gemacht == 3) return false;
        ++s.gemacht;
        job.MeldeFortschritt(s.gemacht * 10);
    }
    return true;
}

class BearbeitenTest : public ::testing::Test {
protected:
    MELDUNGS_REKORDER meldungen;
    FORTSCHRITTS_REKORDER fenster;
    SCHRITTE schritte;
    // Built per test with the fixture's SCHRITTE as its data, so each test starts from zero steps.
    Bearbeiten job{bearbeitDialog, iconWerkzeuge, ZehnSchritte, &schritte};
};

// A complete headless run: the job leaves the test's thread, the window sees the title, 100 %, one
// normal ending and no early one, and no message is shown.
TEST_F(BearbeitenTest, FertigerJobLaeuftAufEigenemThread) {
    EXPECT_TRUE(BearbeiteOhneFenster(job, fenster, nullptr));
    EXPECT_EQ(schritte.gemacht, 10);
    EXPECT_NE(schritte.thread, std::this_thread::get_id());
    EXPECT_TRUE(schritte.fensterAuftragGelaufen);
    EXPECT_EQ(fenster.felder[feldTitel], "Lied");
    EXPECT_EQ(fenster.fortschritte.back(), 100);
    EXPECT_EQ(fenster.vorzeitig, 0);
    EXPECT_EQ(fenster.beendet, 1);
    EXPECT_TRUE(meldungen.meldungen.empty());
    EXPECT_EQ(job.dialog, nullptr);
}

TEST_F(BearbeitenTest, AbbruchHaeltAmNaechstenPruefpunktUndMeldetEinmal) {
    // Runs on each progress report; at 30 % the first Abbrechen reports the new request and the
    // second returns false.
    fenster.beiFortschritt = [this](int prozent) {
        if (prozent == 30) EXPECT_TRUE(job.Abbrechen());
        if (prozent == 30) EXPECT_FALSE(job.Abbrechen()); // a second request is no news
    };
    EXPECT_FALSE(BearbeiteOhneFenster(job, fenster, nullptr));
    EXPECT_EQ(schritte.gemacht, 3);
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{599});
    EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Warnung);
    EXPECT_EQ(meldungen.meldungen[0].knoepfe, KNOEPFE::Abbruch);
    EXPECT_EQ(fenster.vorzeitig, 0); // the user knows: he asked for it
    EXPECT_EQ(fenster.beendet, 1);

    // the flag belongs to one run: the same job runs through afterwards
    fenster.beiFortschritt = nullptr;
    // Only the step count is reset; the full second run shows the cancel flag is cleared for each
    // run, and the message list still holds the single 599.
    schritte.gemacht = 0;
    EXPECT_TRUE(BearbeiteOhneFenster(job, fenster, nullptr));
    EXPECT_EQ(schritte.gemacht, 10);
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{599});
}

TEST_F(BearbeitenTest, JobDerSelbstAufgibtMeldetEinmal) {
    // Giving up without a request counts in `abgebrochen` and as an early ending, unlike a user's
    // cancel, yet yields the same single message.
    schritte.gibtAufNach3 = true;
    EXPECT_FALSE(BearbeiteOhneFenster(job, fenster, nullptr));
    EXPECT_EQ(schritte.gemacht, 3);
    EXPECT_EQ(job.abgebrochen.load(), 1);
    EXPECT_EQ(fenster.vorzeitig, 1);
    EXPECT_EQ(fenster.beendet, 1);
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{599});
}

// The window system's dialogs stand in for headless running once installed.
class DIALOGE_DOPPEL : public BEARBEITUNGSDIALOGE {
public:
    // Counts calls without running the job; Starte reports success at once, which is why the steps
    // stay at 0 below.
    bool Bearbeite(Bearbeiten&, FENSTER) override {
        ++modal;
        return true;
    }
    void Starte(Bearbeiten&, std::function<void(bool)> danach) override {
        ++modeless;
        danach(true);
    }
    int modal = 0, modeless = 0;
};

TEST_F(BearbeitenTest, OhneDialogeLaeuftDerJobKopflos) {
    EXPECT_TRUE(job.bearbeite(nullptr));
    EXPECT_EQ(schritte.gemacht, 10);

    // Clears the counters and the give-up switch left by the previous run.
    schritte = {};
    schritte.gibtAufNach3 = true;
    std::optional<bool> ergebnis;
    job.starte([&ergebnis](bool ok) { ergebnis = ok; });
    ASSERT_TRUE(ergebnis.has_value()); // headless, starte returns when the job is over
    EXPECT_FALSE(*ergebnis);
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{599});

    DIALOGE_DOPPEL dialoge;
    SetzeBearbeitungsDialoge(&dialoge);
    schritte = {};
    job.bearbeite(nullptr);
    job.starte([](bool) {});
    // Removed before the checks, so a failed expectation cannot leave the double installed for
    // later tests.
    SetzeBearbeitungsDialoge(nullptr);
    EXPECT_EQ(dialoge.modal, 1);
    EXPECT_EQ(dialoge.modeless, 1);
    EXPECT_EQ(schritte.gemacht, 0);
}

} // namespace
