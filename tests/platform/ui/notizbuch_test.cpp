/*
 * Exercises the settings notebook: tabs holding pages, sub-tabs that can share a page, groups of
 * pages switched on and off together, the status line, help requests and saving on close.
 * ZAHLENSEITE is a page over one int held by reference, so a test sees in its own variable what
 * Speichern wrote. HILFE_REKORDER catches which help panel a page asks for. The fixture builds two
 * tabs: the first holds a and b, with b in group 1, and the second holds c.
 */
#include "platform/hilfe.h"
#include "platform/ui/einstellungsseite.h"
#include "platform/ui/notizbuch.h"
#include "settings/inifile.h"
#include "tests/support/profil_umgebung.h"
#include "tests/support/ui/elemente.h"
#include "tests/support/ui/modal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A page over one number: the field shows it, Speichere writes it back.
class ZAHLENSEITE : public EINSTELLUNGSSEITE {
public:
    // Passes 77 as the page's help panel, which the help test expects to reach the display;
    // Widerrufen fills the field from wert at once.
    ZAHLENSEITE(QWidget* eltern, int& wert, int standard)
        : EINSTELLUNGSSEITE(77, eltern), wert(wert), standard(standard),
          feld(new QLineEdit(Inhalt())) {
        (new QVBoxLayout(Inhalt()))->addWidget(feld);
        Widerrufen();
    }
    void Widerrufen() override { feld->setText(QString::number(wert)); }
    void Standard() override { feld->setText(QString::number(standard)); }
    void Speichern() override {
        wert = feld->text().toInt();
        // Counts calls so a test can tell that closing saved each page exactly once.
        ++gespeichert;
    }
    int& wert;
    int standard;
    QLineEdit* feld;
    int gespeichert = 0;
};

class HILFE_REKORDER : public HILFEANZEIGE {
public:
    void ZeigePanel(int panel) override { panels.push_back(panel); }
    void ZeigeIndex() override {}
    std::vector<int> panels;
};

class NotizbuchTest : public PROFIL_TEST {
protected:
    NotizbuchTest() : buch(nullptr, "Probe") {
        buch.NeuerReiter("~Eins");
        buch.FuegeSeiteHinzu(a = new ZAHLENSEITE(&buch, werte[0], 10));
        buch.FuegeSeiteHinzu(b = new ZAHLENSEITE(&buch, werte[1], 11), 1);
        buch.NeuerReiter("~Zwei");
        buch.FuegeSeiteHinzu(c = new ZAHLENSEITE(&buch, werte[2], 12));
    }
    // Declared before buch, so the ints exist before the pages bind references to them and outlive
    // the pages when the fixture is torn down.
    int werte[3] = {1, 2, 3};
    NOTIZBUCH buch;
    ZAHLENSEITE *a, *b, *c;
};

TEST_F(NotizbuchTest, HilfeDerSeiteGehtAnDasHilfefenster) {
    HILFE_REKORDER hilfe;
    // The recorder lives on the stack, so the display is reset to nullptr before the test ends.
    SetzeHilfeAnzeige(&hilfe);
    Element<QPushButton>(*a, "hilfe")->click();
    SetzeHilfeAnzeige(nullptr);
    EXPECT_EQ(hilfe.panels, std::vector<int>{77});
}

TEST_F(NotizbuchTest, MehrereSeitenEinesReitersMitStatuszeileUndPfeilen) {
    EXPECT_EQ(buch.StatusText(), "Seite 1 von 2");
    // Opens the second page of the first tab, as the status text then shows.
    buch.SchlageAuf(0, 0, 1);
    EXPECT_EQ(buch.StatusText(), "Seite 2 von 2");
    buch.SchlageAuf(1);
    EXPECT_EQ(buch.StatusText(), "") << "a tab with one page shows no status";
    EXPECT_EQ(buch.Reiter()->tabText(0), "&Eins");
}

TEST_F(NotizbuchTest, JedesSchliessenSpeichertAlleSeitenUndDiePosition) {
    // Escape, close() and accept() must all save the pages; each run builds its own one-page
    // notebook, so every case starts from wert 5 and a save count of 0.
    for (auto schliessen : std::vector<std::function<void(NOTIZBUCH*)>>{
             [](NOTIZBUCH* d) { QTest::keyClick(d, Qt::Key_Escape); },
             [](NOTIZBUCH* d) { d->close(); }, [](NOTIZBUCH* d) { d->accept(); }}) {
        int wert = 5;
        NOTIZBUCH einzeln(nullptr, "Einzeln");
        einzeln.NeuerReiter("~E");
        auto* seite = new ZAHLENSEITE(&einzeln, wert, 0);
        einzeln.FuegeSeiteHinzu(seite);
        // The edit and the close both happen inside the next shown dialog, so the saved value 42
        // can only come from closing it.
        ImNaechstenDialog<NOTIZBUCH>([seite, schliessen](NOTIZBUCH* d) {
            seite->feld->setText("42");
            schliessen(d);
        });
        einzeln.Zeige();
        EXPECT_EQ(wert, 42);
        EXPECT_EQ(seite->gespeichert, 1);
    }
    EXPECT_TRUE(IniSchluesselVorhanden(nullptr, "POSITION NOTEBOOK 2.0"));
}

TEST_F(NotizbuchTest, GruppeSchaltetIhreSeitenAuchSpaeterHinzugefuegte) {
    buch.SetzeGruppeAktiv(1, false);
    EXPECT_FALSE(b->feld->isEnabled());
    EXPECT_FALSE(Element<QPushButton>(*b, "standard")->isEnabled());
    EXPECT_TRUE(a->feld->isEnabled());
    int wert = 0;
    auto* spaet = new ZAHLENSEITE(&buch, wert, 0);
    // The second argument puts the late page in group 1, which is already off, so it must arrive
    // disabled.
    buch.FuegeSeiteHinzu(spaet, 1);
    EXPECT_FALSE(spaet->feld->isEnabled());
    buch.SetzeGruppeAktiv(1, true);
    EXPECT_TRUE(spaet->feld->isEnabled());
}

TEST_F(NotizbuchTest, UnterreiterTeilenSeitenUndSagenWasSieZeigen) {
    NOTIZBUCH kanaele(nullptr, "Kanäle");
    int wert = 0;
    int gezeigt = 0;
    kanaele.NeuerReiter("~Einstellungen");
    auto* erste = new ZAHLENSEITE(&kanaele, wert, 0);
    kanaele.FuegeSeiteHinzu(erste);
    kanaele.NeuerUnterreiter("MIDI-Kanal 1", [&] { gezeigt = 1; });
    auto* kanal = new ZAHLENSEITE(&kanaele, wert, 0);
    kanaele.FuegeSeiteHinzu(kanal);
    kanaele.NeuerUnterreiter(
        "MIDI-Kanal 2", [&] { gezeigt = 2; }, true);
    auto* unter = kanaele.Reiter()->widget(0)->findChild<QTabBar*>();
    ASSERT_TRUE(unter);
    EXPECT_EQ(unter->count(), 3);
    auto* stapel = kanaele.Reiter()->widget(0)->findChild<QStackedWidget*>();
    EXPECT_EQ(stapel->currentWidget(), erste);
    unter->setCurrentIndex(2);
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(stapel->currentWidget(), kanal);
    unter->setCurrentIndex(1);
    EXPECT_EQ(stapel->currentWidget(), kanal);
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(kanaele.Seiten().size(), 2u) << "a shared page is one page";
}

} // namespace
