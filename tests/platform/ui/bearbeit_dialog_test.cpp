/*
 * Tests the Qt dialog that QT_BEARBEITUNGSDIALOGE shows while a job runs; the fixture installs
 * those dialogs for each test and removes them afterwards. HalteJob fills three fields, reports 40
 * % and then holds until the test releases it, so the test can look at a dialog that stays put.
 * WennOffen polls with single-shot timers for a visible BEARBEIT_DIALOG whose bar shows 40 % and
 * hands it to a check that reads labels and the button by object name. The tests cover modal and
 * modeless runs, three ways to cancel, a job that gives up, a call from another thread and a real
 * bar-line job.
 */
#include "platform/ui/bearbeit_dialog.h"

#include "model/mvf.h"
#include "platform/ui/qt_fenster.h"
#include "tests/support/profil_umgebung.h"
#include "tests/support/sicht_rekorder.h"
#include "tests/support/stimmen_text.h"
#include "tools/takt_jobs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace {

// A job that holds still where the test wants to look: it names its piece, reports 40 %,
// waits for `weiter` (or, when it should wait for a cancel, for the cancel flag and then for
// `weiter`) and ends with the given result.
struct HALTEJOB {
    // Written by the test on the window thread and read by the job thread, hence atomic.
    std::atomic<bool> weiter{false};
    bool wartetAufAbbruch = false;
    bool ergebnis = true;
    // Whether the cancel flag arrived within Warte's ten seconds, written by the job thread.
    std::atomic<bool> sahAbbruch{false};
};

// Polls every millisecond and returns false after ten seconds, so a job that is never released
// still ends instead of hanging the test.
bool Warte(const std::function<bool()>& bedingung) {
    auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!bedingung()) {
        if (std::chrono::steady_clock::now() > ende) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool HalteJob(Bearbeiten& job) {
    auto& h = job.Daten<HALTEJOB>();
    job.SetzeText(feldTitel, "Übung");
    job.SetzeText(feldKomponist, "Anonymus");
    job.SetzeText(feldSatz, "Allegro");
    job.MeldeFortschritt(40);
    // Only in the cancel tests: holds until the dialog has passed the cancel on to the job.
    if (h.wartetAufAbbruch) h.sahAbbruch = Warte([&job] { return job.Abgebrochen(); });
    Warte([&h] { return h.weiter.load(); });
    // A cancelled run returns before reporting 100 %.
    if (job.Abgebrochen()) return false;
    job.MeldeFortschritt(100);
    return h.ergebnis;
}

// The first visible top-level BEARBEIT_DIALOG, or null once it has closed.
BEARBEIT_DIALOG* OffenerDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<BEARBEIT_DIALOG*>(w); d && d->isVisible()) return d;
    return nullptr;
}

QString Feld(QWidget* dialog, const char* name) {
    return dialog->findChild<QLabel*>(name)->text();
}

// The dialog's push button, found by its object name "2"; the tests expect it to read "&Abbruch".
QPushButton* Knopf(QWidget* dialog) {
    return dialog->findChild<QPushButton*>("2");
}

class BearbeitDialogTest : public PROFIL_TEST {
protected:
    BearbeitDialogTest() { SetzeBearbeitungsDialoge(&dialoge); }
    ~BearbeitDialogTest() override { SetzeBearbeitungsDialoge(nullptr); }

    // Runs `pruefe` on the open dialog once the job has reported its 40 %. It looks from timer
    // events, so it works in whichever event loop runs the dialog.
    void WennOffen(std::function<void(BEARBEIT_DIALOG*)> pruefe) {
        auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Re-arms itself every 5 ms until the bar shows 40 % or ten seconds pass. On a timeout it
        // records the failure and releases the job so bearbeite still returns. Running from timers
        // means it works inside the dialog's own event loop.
        schau = [this, pruefe, ende] {
            BEARBEIT_DIALOG* dialog = OffenerDialog();
            // 40 % of 23 is 18.4 half steps, rounded down to 18, so the label must hold nine full
            // blocks.
            if (dialog && Feld(dialog, "65534") == QString::fromStdString(BalkenText(40, 23)))
                return pruefe(dialog);
            if (std::chrono::steady_clock::now() < ende) return QTimer::singleShot(5, schau);
            ADD_FAILURE() << "no dialog showing 40 %";
            halt.weiter = true;
        };
        QTimer::singleShot(0, schau);
    }

    std::function<void()> schau;
    QT_BEARBEITUNGSDIALOGE dialoge;
    HALTEJOB halt;
    Bearbeiten job{bearbeitDialog, iconWerkzeuge, HalteJob, &halt};
};

TEST_F(BearbeitDialogTest, ZeigtTexteUndFortschrittUndSchliesstSich) {
    // Shown so it can act as the modal dialog's parent.
    QWidget besitzer;
    besitzer.show();
    WennOffen([this, &besitzer](BEARBEIT_DIALOG* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Bearbeitung läuft"));
        EXPECT_EQ(dialog->parentWidget(), &besitzer);
        EXPECT_TRUE(dialog->isModal());
        EXPECT_EQ(Feld(dialog, "341"), QString::fromUtf8("Übung"));
        EXPECT_EQ(Feld(dialog, "342"), "Anonymus");
        EXPECT_EQ(Feld(dialog, "343"), "Allegro");
        EXPECT_EQ(Knopf(dialog)->text(), "&Abbruch");
        EXPECT_TRUE(Knopf(dialog)->isEnabled());
        halt.weiter = true;
    });
    // Blocks while the dialog runs; the timer-driven check inside releases the job.
    EXPECT_TRUE(job.bearbeite(AlsFenster(&besitzer)));
    EXPECT_EQ(OffenerDialog(), nullptr);
    EXPECT_TRUE(meldungen.meldungen.empty());
    EXPECT_EQ(job.dialog, nullptr);
}

// The button, the window's close request and Escape all cancel; the dialog then waits for the
// job to notice.
TEST_F(BearbeitDialogTest, AbbruchWartetAufDenJob) {
    const std::pair<const char*, std::function<void(BEARBEIT_DIALOG*)>> wege[] = {
        {"Knopf", [](BEARBEIT_DIALOG* d) { QTest::mouseClick(Knopf(d), Qt::LeftButton); }},
        {"Schliessen", [](BEARBEIT_DIALOG* d) { d->close(); }},
        {"Escape", [](BEARBEIT_DIALOG* d) { QTest::keyClick(d, Qt::Key_Escape); }},
    };
    for (const auto& [name, abbrechen] : wege) {
        SCOPED_TRACE(name);
        // The fixture lives through all three iterations, so the messages and the job's switches
        // are reset each time.
        meldungen.meldungen.clear();
        halt.weiter = false;
        halt.sahAbbruch = false;
        halt.wartetAufAbbruch = true;
        WennOffen([this, abbrechen = abbrechen](BEARBEIT_DIALOG* dialog) {
            abbrechen(dialog);
            // Right after the cancel the button is disabled and the single message 599 has already
            // been shown.
            EXPECT_FALSE(Knopf(dialog)->isEnabled());
            EXPECT_EQ(meldungen.Nummern(), std::vector<int>{599});
            EXPECT_TRUE(QTest::qWaitFor([this] { return halt.sahAbbruch.load(); }));
            // Waits past the job's noticing the cancel, to show that the dialog stays until the
            // job function returns.
            QTest::qWait(30);
            EXPECT_TRUE(dialog->isVisible()); // still there: the job has not returned yet
            Knopf(dialog)->click();           // disabled: no second message
            halt.weiter = true;
        });
        EXPECT_FALSE(job.bearbeite(nullptr));
        EXPECT_EQ(meldungen.Nummern(), std::vector<int>{599});
    }
}

// Shows every message as a real box would: the window thread keeps running while it is up.
class LANGSAME_ANZEIGE : public MELDUNGSANZEIGE {
public:
    // Records the number, keeps the event loop turning for 100 ms as a real box would, then notes
    // whether the dialog is still open.
    ANTWORT Zeige(FENSTER, int nummer, const std::string&, MELDUNGSART, KNOEPFE) override {
        nummern.push_back(nummer);
        QTest::qWait(100);
        dialogNachMeldung = OffenerDialog() != nullptr;
        return ANTWORT::Abbruch;
    }
    std::vector<int> nummern;
    bool dialogNachMeldung = false;
};

TEST_F(BearbeitDialogTest, JobDerAufgibtMeldetEinmalUndDialogWartetAufDieMeldung) {
    LANGSAME_ANZEIGE anzeige;
    SetzeMeldungsAnzeige(&anzeige);
    // Released at once and returning false, the job gives up without being asked.
    halt.ergebnis = false;
    halt.weiter = true;
    EXPECT_FALSE(job.bearbeite(nullptr));
    // Puts back the recorder the other tests read.
    SetzeMeldungsAnzeige(&meldungen);
    EXPECT_EQ(anzeige.nummern, std::vector<int>{599});
    EXPECT_TRUE(anzeige.dialogNachMeldung);
    EXPECT_EQ(job.abgebrochen.load(), 1);
}

// starte returns before the job ends, with a modeless dialog that has no parent; the result
// reaches the callback through the event loop, and the QPointer turns null once the dialog has
// deleted itself.
TEST_F(BearbeitDialogTest, StarteKehrtSofortZurueck) {
    std::optional<bool> ergebnis;
    job.starte([&ergebnis](bool ok) { ergebnis = ok; });
    QPointer<BEARBEIT_DIALOG> dialog = OffenerDialog();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->parentWidget(), nullptr);
    EXPECT_FALSE(ergebnis.has_value());

    halt.weiter = true;
    EXPECT_TRUE(QTest::qWaitFor([&ergebnis] { return ergebnis.has_value(); }));
    EXPECT_TRUE(ergebnis.value_or(false));
    EXPECT_TRUE(QTest::qWaitFor([&dialog] { return dialog.isNull(); })); // freed by itself
}

TEST_F(BearbeitDialogTest, BearbeiteAusEinemAnderenThread) {
    WennOffen([this](BEARBEIT_DIALOG* dialog) {
        EXPECT_EQ(dialog->thread(), QApplication::instance()->thread());
        halt.weiter = true;
    });
    // -1 marks "not yet"; the bool result is stored as 0 or 1.
    std::atomic<int> ergebnis{-1};
    std::thread spieler([this, &ergebnis] { ergebnis = job.bearbeite(nullptr); });
    // qWaitFor keeps the main event loop running, so the dialog, which must live on the
    // application's thread, can show and close while the other thread waits in bearbeite.
    EXPECT_TRUE(QTest::qWaitFor([&ergebnis] { return ergebnis != -1; }));
    spieler.join();
    EXPECT_EQ(ergebnis, 1);
}

TEST_F(BearbeitDialogTest, TaktstricheMitDialog) {
    SICHT_REKORDER sicht;
    MVF partitur(&sicht, nullptr);
    partitur.NeuerSatz(nullptr, 255);
    partitur.NeueStimme(nullptr, 0, 255);
    partitur.SetzeNoten(0, 0, Stimme("s k t m4/4 n n:1/2 n:1/2"));
    // Clears the changed mark so the check below proves that the job changed the score.
    partitur.LoescheVeraendert();
    sicht.kontext = BAUMRECORD{0, 0};

    // A real job from takt_jobs with the Qt dialogs installed and no parent window; the bar lines
    // it works out are written back into the voice.
    EXPECT_TRUE(TaktstricheAusrechnen(nullptr, partitur));
    EXPECT_EQ(Text({partitur.HoleNoten(0, 0), partitur.HoleNotenAnzahl(0, 0)}),
              "s k t m4/4 n |9:1/2 n |0:1/2 n");
    EXPECT_TRUE(partitur.IstVeraendert());
    EXPECT_TRUE(meldungen.meldungen.empty());
}

} // namespace
