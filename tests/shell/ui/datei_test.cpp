/*
 * Tests the main window's file handling: loading through the real Qt file dialog or a recorder
 * that answers file choices, the recent-file entries in the "Datei" menu, and the question when a
 * modified score is closed. It also covers dropping files on the tree, starting with a file name
 * and the autosave timer. Score files are copies of test files placed under Heim(). A
 * DATEIWAHL_REKORDER with queued answers is created before any command that asks for a file, and
 * meldungen both records messages and supplies queued answers to their questions.
 */
#include "platform/pfade.h"
#include "platform/ui/notizbuch.h"
#include "platform/ui/qt_dateiwahl.h"
#include "settings/inirecords.h"
#include "shell/recall.h"
#include "shell/ui/menues.h"
#include "tests/midi/midi_bytes.h"
#include "tests/shell/ui/fenster_umgebung.h"
#include "tests/support/dateiwahl_rekorder.h"
#include "tests/support/partitur_test.h"
#include "tests/support/ui/modal.h"
#include "tests/support/ui/tippen.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

namespace {

class DateiFensterTest : public FENSTER_TEST {
protected:
    // Folder the loaded score files are copied into.
    std::string Noten() const { return Heim() + "/melv/MVF2"; }

    // Copies the test file vorlage into ordner under name, creating the folder first; a failed
    // copy fails the test, but the target path is still returned.
    std::string Kopie(const char* vorlage, const std::string& ordner, const char* name) {
        ErstelleOrdner(ordner);
        std::string ziel = ordner + "/" + name;
        EXPECT_TRUE(
            QFile::copy(QString::fromStdString(Testdatei(vorlage)), QString::fromStdString(ziel)));
        return ziel;
    }

    // The texts of the recent-file items at the end of the "Datei" menu.
    QStringList RecallTexte() {
        QStringList texte;
        // Recall1 to Recall5 are consecutive command numbers, and every action bound to each one
        // is collected.
        for (int befehl = BEFEHL::Recall1; befehl <= BEFEHL::Recall5; ++befehl)
            for (QAction* a : Fenster().Menues()->Eintraege(befehl)) texte << a->text();
        return texte;
    }

    void Lade(const std::string& datei) {
        // The recorder answers only this load and goes out of scope right after.
        DATEIWAHL_REKORDER wahl;
        wahl.antworten = {datei};
        Fenster().Befehl(BEFEHL::Laden);
    }
};

TEST_F(DateiFensterTest, LadenMitDemEchtenDialogUndStrgO) {
    std::string lied = Kopie("lied.MVF", Noten(), "lied.mvf");
    QT_DATEIWAHL echt;
    SetzeDateiWahl(&echt);
    QString titel;
    ImNaechstenDialog<QFileDialog>([&](QFileDialog* dialog) {
        titel = dialog->windowTitle();
        auto* feld = dialog->findChild<QLineEdit*>("fileNameEdit");
        // The dialog is made active so the key clicks reach its name field.
        QApplication::setActiveWindow(dialog);
        feld->setFocus();
        Ueberschreibe(feld, "lied.mvf");
        QTest::keyClick(feld, Qt::Key_Return);
    });
    QTest::keyClick(&Fenster(), Qt::Key_O, Qt::ControlModifier);
    // The real dialog is unhooked again before the checks.
    SetzeDateiWahl(nullptr);
    EXPECT_EQ(titel, "Laden");
    // The title shows the full path of the loaded copy.
    EXPECT_EQ(Fenster().windowTitle(), QString::fromStdString("Melvora - " + lied));
    EXPECT_EQ(BaumText(), (QStringList{"Allegro", "  Sopran", "  Baß"}));
    EXPECT_EQ(Baum()->Titel(), "Frühlingslied");
}

TEST_F(DateiFensterTest, ZuletztBenutzteDateienImMenue) {
    std::vector<std::string> dateien;
    for (const char* name : {"a.MVF", "b.MVF", "c.MVF", "d.MVF", "e.MVF", "f.MVF"})
        dateien.push_back(Kopie("lied.MVF", Noten(), name));
    Lade(dateien[0]);
    Lade(dateien[1]);
    // Loading b replaces a, which is entered; the empty starting score never is.
    EXPECT_EQ(RecallTexte(), QStringList{QString::fromStdString("&1 " + dateien[0])})
        << "the score that went away is entered; the empty one never is";
    // Reloading a enters b in front of it: [b, a].
    Lade(dateien[0]);
    EXPECT_EQ(RecallTexte(), (QStringList{QString::fromStdString("&1 " + dateien[1]),
                                          QString::fromStdString("&2 " + dateien[0])}));

    // Each load enters the score it replaces: c gives [a, b], d [c, a, b], e [d, c, a, b], f [e,
    // d, c, a, b]. Neu then enters f and pushes b out, leaving [f, e, d, c, a].
    for (size_t i = 2; i < dateien.size(); ++i) Lade(dateien[i]);
    Fenster().Befehl(BEFEHL::Neu);
    QStringList texte = RecallTexte();
    ASSERT_EQ(texte.size(), 5);
    EXPECT_EQ(texte.front(), QString::fromStdString("&1 " + dateien[5]));
    EXPECT_EQ(texte.back(), QString::fromStdString("&5 " + dateien[0]))
        << "b, the least recently used, fell out of the list";
    EXPECT_FALSE(texte.join("").contains("b.MVF"));

    // Recall1 + 2 is the third entry, d, which is dateien[3].
    Fenster().Menues()->Eintraege(BEFEHL::Recall1 + 2).front()->trigger();
    EXPECT_EQ(Partitur().HoleDateiName(), dateien[3]);

    // Closing the old window enters d, so the new window shows it first.
    fenster.reset();
    EXPECT_EQ(RecallTexte().front(), QString::fromStdString("&1 " + dateien[3]))
        << "the list is in the profile; a new window shows it";
}

TEST_F(DateiFensterTest, SchliessenFragtNurBeiAenderungen) {
    Fenster().close();
    EXPECT_FALSE(Fenster().isVisible());
    EXPECT_TRUE(meldungen.meldungen.empty());

    Fenster().show();
    // Adding a movement makes the score modified.
    Partitur().NeuerSatz(nullptr, 0);
    meldungen.antworten = {ANTWORT::Abbruch};
    Fenster().Befehl(BEFEHL::Beenden);
    // Message 557 is the question; cancelling it leaves the window open.
    EXPECT_TRUE(Fenster().isVisible()) << "Cancel keeps the program running";
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{557});

    // The score has no name yet, so saving on close asks for one, and the recorder supplies it.
    DATEIWAHL_REKORDER wahl;
    wahl.antworten = {Noten() + "/beim_schliessen.MVF"};
    ErstelleOrdner(Noten());
    meldungen.antworten = {ANTWORT::Ja};
    Fenster().close();
    EXPECT_FALSE(Fenster().isVisible());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Noten() + "/beim_schliessen.MVF")));
    // Closing also stores the window's position in the profile.
    EXPECT_TRUE(IniSchluesselVorhanden(nullptr, "POSITION HAUPTFENSTER 2.0"));
}

TEST_F(DateiFensterTest, EineAbgelegteDateiWirdGeoeffnetZweiNicht) {
    std::string lied = Kopie("zwei_saetze.MVF", Heim(), "abgelegt.MVF");
    auto lasseFallen = [this](QList<QUrl> urls) {
        QMimeData daten;
        daten.setUrls(urls);
        QWidget* ziel = Baum()->Ansicht()->viewport();
        QPoint ort(ziel->width() / 2, ziel->height() - 5);
        QDragEnterEvent betreten(ort, Qt::MoveAction, &daten, Qt::LeftButton, {});
        QApplication::sendEvent(ziel, &betreten);
        // Unlike the tree test's helper, the drop is sent only when the drag-enter was accepted.
        if (!betreten.isAccepted()) return false;
        QDropEvent fallen(QPointF(ort), Qt::MoveAction, &daten, Qt::LeftButton, {});
        QApplication::sendEvent(ziel, &fallen);
        return true;
    };
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(lied));
    EXPECT_FALSE(lasseFallen({url, url}));
    // After two files are refused, the score still has its default file name.
    EXPECT_TRUE(Partitur().StandardDateiName());
    // a MIDI file is imported once its options are confirmed
    const std::string midi = Heim() + "/Tanz.mid";
    // A header and a single track, built by the MIDI byte helpers.
    std::ofstream(midi, std::ios::binary)
        << Kopf(0, 1) + Spur(An(0, 0, 60) + Aus(480, 0, 60) + Ende());
    ImNaechstenDialog<NOTIZBUCH>([](NOTIZBUCH* optionen) { optionen->accept(); });
    EXPECT_TRUE(lasseFallen({QUrl::fromLocalFile(QString::fromStdString(midi))}));
    // The title comes from the file name, and the single track gives movement 0 one voice.
    EXPECT_EQ(std::string(Partitur().HoleStueck().titel), "Tanz");
    EXPECT_EQ(Partitur().HoleStimmenAnzahl(0), 1);
    // A dropped score file replaces the imported one and loads both of its movements.
    EXPECT_TRUE(lasseFallen({url}));
    EXPECT_EQ(Partitur().HoleDateiName(), lied);
    EXPECT_EQ(BaumText(), (QStringList{"Erster Satz", "  Leer", "Zweiter Satz", "  Melodie"}));
}

TEST_F(DateiFensterTest, StartMitDateiname) {
    // Both the folder and the file name contain a space.
    std::string lied = Kopie("lied.MVF", Heim() + "/mit blank", "Mein Lied.MVF");
    HAUPTFENSTER mitDatei(lied);
    // The constructor only queues the load; processEvents then reads the file.
    EXPECT_TRUE(meldungen.meldungen.empty()) << "read once the window runs";
    QCoreApplication::processEvents();
    EXPECT_EQ(mitDatei.Partitur().HoleDateiName(), lied);
    EXPECT_EQ(mitDatei.windowTitle(), QString::fromStdString("Melvora - " + lied));

    HAUPTFENSTER ohne;
    // A window started without a file shows the default name.
    EXPECT_EQ(ohne.windowTitle(), "Melvora - Keinname.Mvf");
}

// A name given relative to the folder the program was started in is kept absolute: the recent
// file then opens from any folder, and the same file is one entry under either name.
TEST_F(DateiFensterTest, RelativerNameWirdAbsolut) {
    std::string lied = Kopie("lied.MVF", Heim() + "/noten", "lied.MVF");
    const QString vorher = QDir::currentPath();
    // The current folder is set so the relative name below resolves under Heim().
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(Heim())));
    {
        // The "." and ".." parts must resolve to the same absolute path as the copy.
        HAUPTFENSTER relativ("noten/../noten/./lied.MVF");
        QCoreApplication::processEvents();
        EXPECT_EQ(relativ.Partitur().HoleDateiName(), lied);
        EXPECT_EQ(relativ.windowTitle(), QString::fromStdString("Melvora - " + lied));
    }
    {
        // Each window enters its file when destroyed; the relative and absolute names collapse
        // into one entry.
        HAUPTFENSTER absolut(lied);
        QCoreApplication::processEvents();
    }
    // From the root folder a relative name would no longer resolve.
    ASSERT_TRUE(QDir::setCurrent("/"));
    EXPECT_EQ(RecallTexte(), QStringList{QString::fromStdString("&1 " + lied)});
    Fenster().Menues()->Eintraege(BEFEHL::Recall1).front()->trigger();
    // The original folder is restored before the checks, so a failure cannot leave it changed.
    QDir::setCurrent(vorher);
    EXPECT_TRUE(meldungen.meldungen.empty()) << "the recent file is found from another folder";
    EXPECT_EQ(Partitur().HoleDateiName(), lied);
    EXPECT_EQ(BaumText(), (QStringList{"Allegro", "  Sopran", "  Baß"}));
}

TEST_F(DateiFensterTest, AutoSichernNachAblaufDerUhr) {
    SICHERN sichern = StandardSichern();
    sichern.minuten = 3;
    sichern.bestaetigen = 0;
    ASSERT_TRUE(SchreibeIniSichern(nullptr, sichern));
    Partitur().NeuerSatz(nullptr, 0);
    auto* uhr = Fenster().findChild<QTimer*>();
    ASSERT_TRUE(uhr);
    EXPECT_TRUE(uhr->isActive());
    // 3 minutes give an interval of 3 × 60000 = 180000 ms.
    EXPECT_EQ(uhr->interval(), 3 * 60000);

    DATEIWAHL_REKORDER wahl;
    ErstelleOrdner(Noten());
    wahl.antworten = {Noten() + "/auto.MVF"};
    // Restarting with 1 ms fires the timer at once; the wait allows up to 2000 ms for the save.
    uhr->start(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Partitur().IstVeraendert(); }, 2000));
    EXPECT_EQ(Partitur().HoleDateiName(), Noten() + "/auto.MVF");
    EXPECT_TRUE(meldungen.meldungen.empty());
    // After the save the timer is no longer running.
    EXPECT_FALSE(uhr->isActive());
}

} // namespace
