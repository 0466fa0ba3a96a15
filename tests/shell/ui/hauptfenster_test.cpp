/*
 * Tests of the main window on a fresh profile and on a set-up one. A fresh profile queues message
 * 605 and opens the options notebook once; a set-up one asks nothing. Deleting window positions
 * asks first, and the product-information and ini-path dialogs open. Message boxes are recorded in
 * `meldungen`, which also supplies queued answers in order. Modal dialogs are caught and closed by
 * handlers registered with ImNaechstenDialog before the command that opens them.
 */
#include "platform/ui/notizbuch.h"
#include "settings/inifile.h"
#include "settings/ui/inipfad_dlg.h"
#include "shell/ui/hauptfenster.h"
#include "shell/ui/produktinfo.h"
#include "tests/shell/ui/fenster_umgebung.h"
#include "tests/support/qt_warten.h"
#include "tests/support/ui/modal.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Plain PROFIL_TEST without the MusicTeX and RTMidi records, so the profile counts as not set up.
class ErsterStartTest : public PROFIL_TEST {};

TEST_F(ErsterStartTest, Meldung605UndDannDieEinstellungen) {
    HAUPTFENSTER fenster;
    std::vector<int> gelaufen;
    // Optionen is replaced by a recording handler, so the test sees that the first start runs this
    // command without a notebook actually opening.
    fenster.Befehle().Registriere(BEFEHL::Optionen,
                                  [&](FENSTER, int b, PARTITUR&) { gelaufen.push_back(b); });
    // The constructor only queues the first-start work; processEvents lets it run.
    EXPECT_TRUE(meldungen.meldungen.empty()) << "asked only once the window runs";
    QCoreApplication::processEvents();
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{605});
    EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Information);
    EXPECT_EQ(gelaufen, std::vector<int>{BEFEHL::Optionen});
    EXPECT_EQ(fenster.windowTitle(), "Melvora - Keinname.Mvf");
}

TEST_F(ErsterStartTest, EinstellungenOeffnenSichEinmal) {
    int geoeffnet = 0;
    {
        // The handler is registered before the window is constructed, because the first start
        // opens the notebook by itself.
        ImNaechstenDialog<NOTIZBUCH>([&](NOTIZBUCH* buch) {
            ++geoeffnet;
            EXPECT_EQ(buch->windowTitle(), "Einstellungen");
            buch->close();
        });
        HAUPTFENSTER fenster;
        // Polls for up to 5000 until the notebook handler has run once.
        EXPECT_TRUE(WarteBis([&] { return geoeffnet == 1; }, 5000));
        EXPECT_EQ(meldungen.Nummern(), std::vector<int>{605});
    }
    // The first window is destroyed by now, and the notebook has written both records, so a second
    // window finds a set-up profile.
    EXPECT_TRUE(IniSchluesselVorhanden(nullptr, "MUSICTEX 2.5"));
    EXPECT_TRUE(IniSchluesselVorhanden(nullptr, "RTMIDI 2.5"));
    HAUPTFENSTER wieder;
    QCoreApplication::processEvents();
    // Still only the first 605: the second window neither shows the message nor opens the
    // notebook.
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{605});
    EXPECT_EQ(geoeffnet, 1);
}

class HauptfensterTest : public FENSTER_TEST {};

TEST_F(HauptfensterTest, EingerichtetFragtNichts) {
    Fenster();
    QCoreApplication::processEvents();
    EXPECT_TRUE(meldungen.meldungen.empty());
}

TEST_F(HauptfensterTest, FensterpositionenLoeschenFragtVorher) {
    Fenster().close(); // stores its position
    ASSERT_TRUE(IniSchluesselVorhanden(nullptr, "POSITION HAUPTFENSTER 2.0"));
    // The first request is answered No and keeps the key; the second, with no queued No left,
    // deletes it. Both requests show message 611.
    meldungen.antworten = {ANTWORT::Nein};
    Fenster().Befehl(BEFEHL::PositionenLoeschen);
    EXPECT_TRUE(IniSchluesselVorhanden(nullptr, "POSITION HAUPTFENSTER 2.0"));
    Fenster().Befehl(BEFEHL::PositionenLoeschen);
    EXPECT_FALSE(IniSchluesselVorhanden(nullptr, "POSITION HAUPTFENSTER 2.0"));
    EXPECT_EQ(meldungen.Nummern(), (std::vector<int>{611, 611}));
    EXPECT_EQ(meldungen.meldungen[0].knoepfe, KNOEPFE::JaNein);
}

TEST_F(HauptfensterTest, ProduktinformationUndIniPfad) {
    bool gesehen = false;
    ImNaechstenDialog<PRODUKTINFO>([&](PRODUKTINFO* info) {
        gesehen = true;
        info->accept();
    });
    Fenster().Befehl(BEFEHL::Produktinformation);
    EXPECT_TRUE(gesehen);

    // The Qt path question is installed so that IniPfad opens an INIPFADDIALOG the handler can
    // catch. It is reset to nullptr before `frage`, a local, goes out of scope.
    QT_INIPFADFRAGE frage;
    SetzeIniPfadFrage(&frage);
    QString vorschlag;
    ImNaechstenDialog<INIPFADDIALOG>([&](INIPFADDIALOG* dialog) {
        vorschlag = dialog->Feld()->text();
        dialog->accept();
    });
    Fenster().Befehl(BEFEHL::IniPfad);
    SetzeIniPfadFrage(nullptr);
    // The dialog's field proposes the profile folder.
    EXPECT_EQ(vorschlag, QString::fromStdString(ProfilOrdner()));
}

} // namespace
