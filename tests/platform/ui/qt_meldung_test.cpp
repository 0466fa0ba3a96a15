/*
 * Checks the Qt message display installed with SetzeMeldungsAnzeige. A question asked from a
 * worker thread is shown as a box in the window thread. Each button set shows the expected texts
 * and returns the expected answer when its escape button is pressed. A timer callback finds the
 * active modal box and answers it for the test.
 */
#include "platform/meldung.h"
#include "platform/ui/qt_meldung.h"
#include "tests/support/qt_warten.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <thread>

namespace {

TEST(QtMeldung, EinArbeitsthreadFragtUeberDasFenster) {
    QT_MELDUNGSANZEIGE anzeige;
    SetzeMeldungsAnzeige(&anzeige);
    QString gezeigt;
    bool imFensterThread = false;
    // Held in a named std::function so the lambda can reschedule itself every 5 ms until the box
    // is up.
    std::function<void()> antworte = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return QTimer::singleShot(5, antworte);
        gezeigt = box->text();
        imFensterThread = box->thread() == QApplication::instance()->thread();
        for (QAbstractButton* knopf : box->buttons())
            if (knopf->text() == "&Nein") knopf->click();
    };
    QTimer::singleShot(5, antworte);

    std::atomic<bool> fertig = false;
    ANTWORT antwort = ANTWORT::Ok;
    std::thread arbeiter([&] {
        // Message 557 must show the text checked below and is answered Nein by the timer callback.
        antwort = Meldung(nullptr, 557, MELDUNGSART::Frage, KNOEPFE::JaNein);
        fertig = true;
    });
    // The main thread stays out of join until the worker has its answer, because the box is shown
    // and answered on the main thread.
    EXPECT_TRUE(WarteBis([&] { return fertig.load(); }));
    arbeiter.join();
    SetzeMeldungsAnzeige(nullptr);

    EXPECT_EQ(antwort, ANTWORT::Nein);
    EXPECT_EQ(gezeigt, "Die Datei wurde nicht gesichert! Sichern?");
    EXPECT_TRUE(imFensterThread);
}

// The buttons a user reads: a box with one button only acknowledges, whatever its caller calls
// the answer.
TEST(QtMeldung, KnopfTexte) {
    QT_MELDUNGSANZEIGE anzeige;
    SetzeMeldungsAnzeige(&anzeige);
    const struct {
        KNOEPFE knoepfe;
        QStringList texte;
        ANTWORT antwort; // of the last button, which Esc presses too
    } faelle[] = {
        {KNOEPFE::Ok, {"OK"}, ANTWORT::Ok},
        {KNOEPFE::Abbruch, {"OK"}, ANTWORT::Abbruch},
        {KNOEPFE::OkAbbruch, {"OK", "Abbruch"}, ANTWORT::Abbruch},
        {KNOEPFE::JaNein, {"&Ja", "&Nein"}, ANTWORT::Nein},
        {KNOEPFE::JaNeinAbbruch, {"&Ja", "&Nein", "Abbruch"}, ANTWORT::Abbruch},
    };
    for (const auto& fall : faelle) {
        QStringList gezeigt;
        std::function<void()> antworte = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return QTimer::singleShot(5, antworte);
            for (QAbstractButton* knopf : box->buttons()) gezeigt << knopf->text();
            // Pressing the escape button gives the same answer as Esc, which the case table
            // checks.
            box->escapeButton()->click();
        };
        QTimer::singleShot(5, antworte);
        EXPECT_EQ(Meldung(nullptr, 605, MELDUNGSART::Information, fall.knoepfe), fall.antwort);
        // Both lists are sorted, so only the set of texts counts, not their order.
        gezeigt.sort();
        QStringList erwartet = fall.texte;
        erwartet.sort();
        EXPECT_EQ(gezeigt, erwartet) << fall.texte.join(",").toStdString();
    }
    SetzeMeldungsAnzeige(nullptr);
}

} // namespace
