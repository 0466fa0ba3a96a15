/*
 * Exercises the score tree panel of the main window through real Qt events: context-menu events,
 * mouse clicks, key presses, drag-and-drop and in-place editing. Each test builds a score with
 * Baue, where each number is the voice count of one movement, so {2, 1} gives two voices in
 * movement 1 and one in movement 2. It then drives the tree view and checks the tree text, the
 * context record, the emphasis flag on items, the messages collected in meldungen and the score's
 * modified state. The fixture helpers find items on screen by their visual rectangle and open
 * pop-up menus by sending a context-menu event to the viewport. They can also replace a command
 * with a stub that logs its number into gelaufen.
 */
#include "model/ausgabe.h"
#include "platform/ui/notizbuch.h"
#include "platform/ui/qt_fenster.h"
#include "shell/menuetabelle.h"
#include "shell/ui/eigenschaftsseiten.h"
#include "shell/ui/menues.h"
#include "tests/shell/ui/fenster_umgebung.h"
#include "tests/support/ui/modal.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class BaumTest : public FENSTER_TEST {
protected:
    // The point is in viewport coordinates, which is what the viewport's mouse and context events
    // expect.
    QPoint Mitte(const BAUMRECORD& r) {
        return Baum()->Ansicht()->visualItemRect(Baum()->Eintrag(r)).center();
    }
    // Five pixels above the viewport's bottom edge; the tests rely on the small trees they build
    // leaving that spot without a row, so it counts as empty space.
    QPoint LeererBereich() {
        QWidget* v = Baum()->Ansicht()->viewport();
        return QPoint(v->width() / 2, v->height() - 5);
    }
    // Sends a mouse-reason context event straight to the viewport, with both the local and the
    // global position, and then reports which of the two pop-ups became visible. The piece's menu
    // is checked first, and nullptr means neither opened.
    QMenu* PopupAuf(const QPoint& ort) {
        QContextMenuEvent ereignis(QContextMenuEvent::Mouse, ort,
                                   Baum()->Ansicht()->viewport()->mapToGlobal(ort));
        QApplication::sendEvent(Baum()->Ansicht()->viewport(), &ereignis);
        for (int menue : {stueckPopupMenue, recordPopupMenue})
            if (Fenster().Menues()->Popup(menue)->isVisible())
                return Fenster().Menues()->Popup(menue);
        return nullptr;
    }
    // Clicks the item of `befehl` in an open pop-up menu; on a conditional cascade the click
    // lands left of its arrow.
    void Klicke(QMenu* menue, int befehl) {
        // A failed ASSERT in a void helper only returns from the helper, so the calling test goes
        // on running.
        ASSERT_TRUE(menue);
        for (QAction* a : menue->actions()) {
            // Items are matched by the command number stored in the action's data, not by their
            // text.
            if (a->data().toInt() == befehl) {
                QRect feld = menue->actionGeometry(a);
                QTest::mouseClick(menue, Qt::LeftButton, {},
                                  QPoint(feld.left() + 10, feld.center().y()));
                return;
            }
        }
        // Reached only when no action in the menu carries the number.
        FAIL() << "no item " << befehl;
    }
    // The emphasis flag lives in column 0 under Qt::UserRole + 1; the tests read it to see which
    // record is marked while its menu is open.
    bool Hervorgehoben(const BAUMRECORD& r) {
        return Baum()->Eintrag(r)->data(0, Qt::UserRole + 1).toBool();
    }
    // Replaces the handler of befehl with one that only appends the number it was called with to
    // gelaufen. A key or click can then be seen to dispatch the command without the real editor
    // opening.
    void Attrappe(int befehl) {
        Fenster().Befehle().Registriere(
            befehl, [this](FENSTER, int b, PARTITUR&) { gelaufen.push_back(b); });
    }
    // Command numbers run by the stubs, in order of dispatch.
    std::vector<int> gelaufen;
};

TEST_F(BaumTest, RecordsInDerReihenfolgeDerPartiturMitIhrenSymbolen) {
    Baue({2, 1});
    EXPECT_EQ(BaumText(),
              (QStringList{"Satz 1", "  Stimme 1.1", "  Stimme 1.2", "Satz 2", "  Stimme 2.1"}));
    // Icons are compared as rendered 32-pixel images, since QIcon has no value equality of its
    // own.
    QImage satz = Baum()->Eintrag({0})->icon(0).pixmap(32).toImage();
    QImage stimme = Baum()->Eintrag({0, 0})->icon(0).pixmap(32).toImage();
    EXPECT_FALSE(satz.isNull());
    EXPECT_NE(satz, stimme);
    // Opening movement 2 must change its icon, and closing it again must give back exactly the
    // closed icon.
    Partitur().SetzeSatzOffen(nullptr, 1, true);
    QImage offen = Baum()->Eintrag({1})->icon(0).pixmap(32).toImage();
    EXPECT_NE(offen, satz);
    Partitur().SetzeSatzOffen(nullptr, 1, false);
    EXPECT_EQ(Baum()->Eintrag({1})->icon(0).pixmap(32).toImage(), satz);
}

TEST_F(BaumTest, IconGroesseWechseltUndWirdBeimSchliessenGespeichert) {
    EXPECT_EQ(Baum()->Ansicht()->iconSize(), QSize(32, 32));
    Fenster().Befehl(BEFEHL::KleineIcons);
    EXPECT_EQ(Baum()->Ansicht()->iconSize(), QSize(16, 16));
    // Every menu entry bound to the command, not just one, has to reflect the choice.
    for (QAction* a : Fenster().Menues()->Eintraege(BEFEHL::KleineIcons))
        EXPECT_TRUE(a->isChecked()) << "the view items show the choice";
    for (QAction* a : Fenster().Menues()->Eintraege(BEFEHL::GrosseIcons))
        EXPECT_FALSE(a->isChecked());
    // Closing stores the choice; HoleIniContainer reads it back as 1 for small icons and 0 for
    // large ones.
    Fenster().close();
    uint32_t klein = 0;
    ASSERT_TRUE(HoleIniContainer(nullptr, klein));
    EXPECT_EQ(klein, 1u);
    // Drops the window, so the following Fenster() calls act on a new window that reads the stored
    // size.
    fenster.reset();
    EXPECT_EQ(Baum()->Ansicht()->iconSize(), QSize(16, 16)) << "a new window starts small";
    Fenster().Befehl(BEFEHL::GrosseIcons);
    Fenster().close();
    ASSERT_TRUE(HoleIniContainer(nullptr, klein));
    EXPECT_EQ(klein, 0u);
}

TEST_F(BaumTest, PopupAufLeeremBereichUndAufRecordMitQuellhervorhebung) {
    Baue({1});
    QMenu* stueck = PopupAuf(LeererBereich());
    ASSERT_EQ(stueck, Fenster().Menues()->Popup(stueckPopupMenue));
    // Empty space leaves no context record.
    EXPECT_FALSE(Fenster().HoleKontextRecord());
    // Each menu is closed before the next context event is sent.
    stueck->close();

    QMenu* record = PopupAuf(Mitte({0, 0}));
    ASSERT_EQ(record, Fenster().Menues()->Popup(recordPopupMenue));
    // A record's menu sets the context record and emphasises only that item, not its parent
    // movement.
    EXPECT_EQ(Fenster().HoleKontextRecord(), (BAUMRECORD{0, 0}));
    EXPECT_TRUE(Hervorgehoben({0, 0}));
    EXPECT_FALSE(Hervorgehoben({0}));
    record->close();
    EXPECT_FALSE(Hervorgehoben({0, 0})) << "closing the menu removes the emphasis";
}

TEST_F(BaumTest, PopupAufAusgewaehltemRecordUndFrageMarkierungen) {
    Baue({2, 2});
    // Making movement 2 current also selects it, so the pop-up opens on a selected record.
    Baum()->Ansicht()->setCurrentItem(Baum()->Eintrag({1}));
    QMenu* menue = PopupAuf(Mitte({1}));
    ASSERT_TRUE(menue);
    EXPECT_TRUE(Hervorgehoben({1}));
    menue->close();

    auto ausgabe = std::make_unique<AUSGABE>();
    // The output is tied to the fixture's score before the marks are queried.
    ausgabe->partitur = &Partitur();
    ASSERT_TRUE(FrageMarkierungen(nullptr, *ausgabe));
    // A selected movement counts with all its voices: movement 1 (zero-based) and its voices 0
    // through 1.
    EXPECT_EQ(HoleErsteSatzNummer(*ausgabe), 1);
    EXPECT_EQ(HoleErsteStimmenNummer(*ausgabe, 1), 0);
    EXPECT_EQ(HoleLetzteStimmenNummer(*ausgabe, 1), 1);

    // a pop-up menu on a voice that is not selected marks that voice alone; the right button
    // leaves the selection as it is
    QTest::mouseClick(Baum()->Ansicht()->viewport(), Qt::RightButton, {}, Mitte({0, 1}));
    // After the right click the selection still holds only movement 2.
    EXPECT_EQ(Baum()->Markiert(), std::vector<BAUMRECORD>{BAUMRECORD{1}});
    PopupAuf(Mitte({0, 1}))->close();
    // After the pop-up on voice 1 of movement 0, the query reports that movement alone, with no
    // next movement (-1) and voice 1 as its first voice.
    ASSERT_TRUE(FrageMarkierungen(nullptr, *ausgabe));
    EXPECT_EQ(HoleErsteSatzNummer(*ausgabe), 0);
    EXPECT_EQ(HoleNaechsteSatzNummer(*ausgabe, 0), -1);
    EXPECT_EQ(HoleErsteStimmenNummer(*ausgabe, 0), 1);

    PopupAuf(LeererBereich())->close();
    // Once the context is empty space, the query fails instead of falling back to the selection.
    EXPECT_FALSE(FrageMarkierungen(nullptr, *ausgabe)) << "no context record after empty space";
}

TEST_F(BaumTest, EnterUndDoppelklickOeffnenDenGraphikeditorAufDemRecord) {
    Baue({2});
    // The stub records the dispatch without opening an editor.
    Attrappe(BEFEHL::GraphikEditor);
    Baum()->Ansicht()->setFocus();
    Baum()->Ansicht()->setCurrentItem(Baum()->Eintrag({0, 1}));
    QTest::keyClick(Baum()->Ansicht(), Qt::Key_Return);
    EXPECT_EQ(gelaufen, std::vector<int>{BEFEHL::GraphikEditor});
    // Return dispatches the command once and makes the current item the context record.
    EXPECT_EQ(Fenster().HoleKontextRecord(), (BAUMRECORD{0, 1}));

    // as the window system sends it: a click, then the double click
    QTest::mouseClick(Baum()->Ansicht()->viewport(), Qt::LeftButton, {}, Mitte({0}));
    QTest::mouseDClick(Baum()->Ansicht()->viewport(), Qt::LeftButton, {}, Mitte({0}));
    // The double click adds a second dispatch, and the context record follows the clicked
    // movement.
    EXPECT_EQ(gelaufen.size(), 2u);
    EXPECT_EQ(Fenster().HoleKontextRecord(), (BAUMRECORD{0}));
}

TEST_F(BaumTest, DoppelklickOeffnetDenGraphikeditorAufDerStimme) {
    Baue({1, 2});
    // This test needs the real handler, unlike the stubbed one above.
    ASSERT_TRUE(Fenster().Befehle().Vorhanden(BEFEHL::GraphikEditor));
    QTest::mouseClick(Baum()->Ansicht()->viewport(), Qt::LeftButton, {}, Mitte({1, 1}));
    QTest::mouseDClick(Baum()->Ansicht()->viewport(), Qt::LeftButton, {}, Mitte({1, 1}));
    EXPECT_EQ(Fenster().HoleKontextRecord(), (BAUMRECORD{1, 1}));
    auto* editor = qobject_cast<QMainWindow*>(AlsWidget(Partitur().graphikEditor));
    ASSERT_TRUE(editor);
    // The editor is a top-level window; its parameters name movement 1 and voice 1, both
    // zero-based.
    EXPECT_EQ(editor->objectName(), "GraphikKlasse");
    EXPECT_EQ(Fenster().Editoren().Parameter().satz, 1);
    EXPECT_EQ(Fenster().Editoren().Parameter().stimme, 1);
    editor->close();
}

// The keys that open an editor on the selection say so when nothing is selected.
TEST_F(BaumTest, EditortastenOhneAuswahlMelden512) {
    Baue({1});
    Baum()->Ansicht()->clearSelection();
    // F11, F12 and Shift+F11 each report message 512 while nothing is selected.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> tasten[] = {{Qt::Key_F11, Qt::NoModifier},
                                                                {Qt::Key_F12, Qt::NoModifier},
                                                                {Qt::Key_F11, Qt::ShiftModifier}};
    for (auto [taste, umschalt] : tasten) {
        // Cleared each round, so each key is judged by its own messages alone.
        meldungen.meldungen.clear();
        QTest::keyClick(&Fenster(), taste, umschalt);
        EXPECT_EQ(meldungen.Nummern(), std::vector<int>{512}) << taste;
    }
    // Making the voice current also selects it, which gives the editor keys something to act on.
    Baum()->Ansicht()->setCurrentItem(Baum()->Eintrag({0, 0}));
    meldungen.meldungen.clear();
    QTest::keyClick(&Fenster(), Qt::Key_F12);
    EXPECT_TRUE(meldungen.meldungen.empty());
    EXPECT_TRUE(Partitur().graphikEditor) << "F12 opens the graphic editor";
    AlsWidget(Partitur().graphikEditor)->close();
}

TEST_F(BaumTest, UmschaltF10UndMenuetasteOeffnenDasPopup) {
    Baue({2});
    for (Qt::Key taste : {Qt::Key_F10, Qt::Key_Menu}) {
        // Shift goes with F10 only; the menu key is pressed alone.
        Qt::KeyboardModifiers umschalt = taste == Qt::Key_F10 ? Qt::ShiftModifier : Qt::NoModifier;
        Baum()->Ansicht()->setFocus();
        Baum()->Ansicht()->setCurrentItem(Baum()->Eintrag({0, 1}));
        QTest::keyClick(Baum()->Ansicht(), taste, umschalt);
        QMenu* record = Fenster().Menues()->Popup(recordPopupMenue);
        EXPECT_TRUE(record->isVisible()) << taste;
        EXPECT_EQ(Fenster().HoleKontextRecord(), (BAUMRECORD{0, 1}));
        EXPECT_TRUE(Hervorgehoben({0, 1}));
        record->close();
        // Closing the menu clears the emphasis before the next key is tried.
        EXPECT_FALSE(Hervorgehoben({0, 1}));
    }
    Baum()->Ansicht()->setCurrentItem(nullptr);
    // Without a current item the same key opens the piece's menu and leaves no context record.
    QTest::keyClick(Baum()->Ansicht(), Qt::Key_F10, Qt::ShiftModifier);
    QMenu* stueck = Fenster().Menues()->Popup(stueckPopupMenue);
    EXPECT_TRUE(stueck->isVisible()) << "no current record: the piece's menu";
    EXPECT_FALSE(Fenster().HoleKontextRecord());
    stueck->close();
}

TEST_F(BaumTest, UmbenennenAn127ZeichenGrenze) {
    Baue({1});
    // Starts the in-place edit of r, finds the editor among the view's visible line edits, types
    // the text and commits it with Return.
    auto benenne = [this](const BAUMRECORD& r, const QString& text) {
        Baum()->BearbeiteName(r);
        QLineEdit* editor = nullptr;
        for (auto* feld : Baum()->Ansicht()->findChildren<QLineEdit*>())
            if (feld->isVisible()) editor = feld;
        ASSERT_TRUE(editor);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the view commits the edit queued
    };
    // 128 characters are one too many: warning 597 with only a cancel button, the name unchanged
    // and the score not modified.
    benenne({0, 0}, QString(128, QChar(u'ä')));
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{597});
    EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Warnung);
    EXPECT_EQ(meldungen.meldungen[0].knoepfe, KNOEPFE::Abbruch);
    EXPECT_EQ(Baum()->Eintrag({0, 0})->text(0), "Stimme 1.1");
    EXPECT_FALSE(Partitur().IstVeraendert());

    // 127 characters are accepted and stored one byte per character.
    const QString lang(127, QChar(u'ä'));
    benenne({0, 0}, lang);
    // The count stays at one, so the longer name raised no new message.
    EXPECT_EQ(meldungen.meldungen.size(), 1u);
    EXPECT_EQ(Baum()->Eintrag({0, 0})->text(0), lang);
    EXPECT_EQ(std::strlen(Partitur().HoleStimme(0, 0)->name), 127u);
    EXPECT_EQ(static_cast<uint8_t>(Partitur().HoleStimme(0, 0)->name[0]), 0x84) << "code page 850";
    EXPECT_TRUE(Partitur().IstVeraendert());

    QString imNotizbuch;
    ImNaechstenDialog<NOTIZBUCH>([&](NOTIZBUCH* buch) {
        imNotizbuch = buch->findChild<SEITE_STIMME*>()->name->text();
        buch->accept();
    });
    // The settings command acts on this context record, so the notebook opens on the voice's page.
    Baum()->SetzeKontext({0, 0});
    Fenster().Befehl(BEFEHL::Einstellungen);
    // The text shown in the notebook matches the 127 characters typed, so the stored bytes convert
    // back to the same text.
    EXPECT_EQ(imNotizbuch, lang);

    // Renaming a movement writes its title instead of a voice name.
    benenne({0}, "Allegro");
    EXPECT_STREQ(Partitur().HoleSatz(0)->titel, "Allegro");
}

TEST_F(BaumTest, NurAltKlickBenenntUm) {
    Baue({2});
    auto* ansicht = Baum()->Ansicht();
    auto bearbeitet = [ansicht] {
        for (auto* feld : ansicht->findChildren<QLineEdit*>())
            if (feld->isVisible()) return true;
        return false;
    };
    // a second, slow click on the selected voice only selects it, and a right click then
    // asks for the tree's own pop-up menu
    QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {}, Mitte({0, 1}));
    // Waiting longer than the double-click interval keeps the two clicks from forming a double
    // click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {}, Mitte({0, 1}));
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QCoreApplication::processEvents();
    EXPECT_FALSE(bearbeitet());
    // A right click on the voice still opens the record menu rather than an editor.
    QMenu* record = PopupAuf(Mitte({0, 1}));
    ASSERT_EQ(record, Fenster().Menues()->Popup(recordPopupMenue));
    record->close();

    Fenster().activateWindow(); // the edit field lives only while its window has the focus
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Fenster()));
    QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, Qt::AltModifier, Mitte({0, 0}));
    // Alt with a click starts the edit and makes the clicked voice current.
    EXPECT_TRUE(bearbeitet());
    EXPECT_EQ(ansicht->currentItem(), Baum()->Eintrag({0, 0}));
}

TEST_F(BaumTest, TitelWirdAnOrtUndStelleBearbeitet) {
    auto* titel = Baum()->findChild<QLabel*>();
    ASSERT_TRUE(titel);
    QTest::mouseDClick(titel, Qt::LeftButton);
    // The label and its edit field share a QStackedWidget; after the double click its current page
    // must be the line edit.
    auto* editor = Baum()->findChild<QStackedWidget*>()->currentWidget();
    auto* feld = qobject_cast<QLineEdit*>(editor);
    ASSERT_TRUE(feld);
    feld->setText("Sonate in G");
    QTest::keyClick(feld, Qt::Key_Return);
    // Return writes the title into the score, the panel's title and the modified flag.
    EXPECT_STREQ(Partitur().HoleStueck().titel, "Sonate in G");
    EXPECT_EQ(Baum()->Titel(), "Sonate in G");
    EXPECT_TRUE(Partitur().IstVeraendert());

    // The same edit widget is shown again for the second attempt.
    QTest::mouseDClick(titel, Qt::LeftButton);
    feld->setText("verworfen");
    QTest::keyClick(feld, Qt::Key_Escape);
    // Escape discards the edit and keeps the earlier title.
    EXPECT_STREQ(Partitur().HoleStueck().titel, "Sonate in G");
}

TEST_F(BaumTest, NeuerSatzAusDemStueckPopupOeffnetSeinNotizbuch) {
    Baue({1});
    QString titel;
    // The handler is registered before the click that opens the notebook.
    ImNaechstenDialog<NOTIZBUCH>([&](NOTIZBUCH* buch) {
        titel = buch->windowTitle();
        buch->findChild<SEITE_TITEL*>()->titel->setText("Vorspiel");
        QTest::keyClick(buch, Qt::Key_Escape);
    });
    Klicke(PopupAuf(LeererBereich()), BEFEHL::Erstellen);
    EXPECT_EQ(titel, "Satzeinstellungen");
    // The new movement is inserted as "Vorspiel" in front of movement 1 and becomes the current
    // item.
    EXPECT_EQ(BaumText(), (QStringList{"Vorspiel", "Satz 1", "  Stimme 1.1"}));
    EXPECT_EQ(Baum()->Ansicht()->currentItem(), Baum()->Eintrag({0}));
    EXPECT_TRUE(Partitur().IstVeraendert());
}

TEST_F(BaumTest, NeueStimmeUndLoeschenAusDemRecordPopup) {
    Baue({1, 1});
    ImNaechstenDialog<NOTIZBUCH>([](NOTIZBUCH* buch) {
        buch->findChild<SEITE_STIMME*>()->name->setText("Bass");
        buch->accept();
    });
    // The new voice is inserted at index 0 of movement 2, ahead of the existing voice.
    Klicke(PopupAuf(Mitte({1})), BEFEHL::ErstellenRecord);
    EXPECT_EQ(BaumText(),
              (QStringList{"Satz 1", "  Stimme 1.1", "Satz 2", "  Bass", "  Stimme 2.1"}));

    // The single queued answer goes to the first question.
    meldungen.antworten = {ANTWORT::Nein};
    Klicke(PopupAuf(Mitte({0})), BEFEHL::Loeschen);
    // Deleting a movement asks message 1401; the answer Nein leaves all five rows.
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{1401});
    EXPECT_EQ(BaumText().size(), 5);
    // Deleting a voice asks message 1402; no answer is queued for it, and the voice goes.
    Klicke(PopupAuf(Mitte({1, 0})), BEFEHL::Loeschen);
    EXPECT_EQ(meldungen.Nummern(), (std::vector<int>{1401, 1402}));
    EXPECT_EQ(BaumText(), (QStringList{"Satz 1", "  Stimme 1.1", "Satz 2", "  Stimme 2.1"}));
    EXPECT_FALSE(Fenster().HoleKontextRecord()) << "the deleted record is no context any more";
}

TEST_F(BaumTest, EineDateiAufDenLeerenBereichFallenLassen) {
    Baue({1});
    QSignalSpy abgelegt(Baum(), &PARTITURBAUM::DateiAbgelegt);
    auto lasseFallen = [this](QList<QUrl> urls, QPoint ort) {
        QMimeData daten;
        daten.setUrls(urls);
        QWidget* ziel = Baum()->Ansicht()->viewport();
        QDragEnterEvent betreten(ort, Qt::CopyAction | Qt::MoveAction, &daten, Qt::LeftButton, {});
        QApplication::sendEvent(ziel, &betreten);
        QDropEvent fallen(QPointF(ort), Qt::CopyAction | Qt::MoveAction, &daten, Qt::LeftButton,
                          {});
        QApplication::sendEvent(ziel, &fallen);
        // Returns whether the drag-enter was accepted; the drop is sent either way, and the signal
        // count shows a refused drop did nothing.
        return betreten.isAccepted();
    };
    QUrl eine = QUrl::fromLocalFile("/noten/lied.MVF");
    // A drop is taken only for exactly one local file over empty space: two files, a record as
    // target and a web URL are all refused.
    EXPECT_FALSE(lasseFallen({eine, QUrl::fromLocalFile("/noten/zwei.MVF")}, LeererBereich()));
    EXPECT_FALSE(lasseFallen({eine}, Mitte({0, 0}))) << "not on a record";
    EXPECT_FALSE(lasseFallen({QUrl("http://example.org/lied.MVF")}, LeererBereich()));
    EXPECT_EQ(abgelegt.count(), 0);
    EXPECT_TRUE(lasseFallen({eine}, LeererBereich()));
    ASSERT_EQ(abgelegt.count(), 1);
    // The first emission carries the local path as its first argument.
    EXPECT_EQ(abgelegt[0][0].toString(), "/noten/lied.MVF");
}

// An empty score says how to begin, and the way it names is there; the hint goes with the
// first movement.
TEST_F(BaumTest, LeererBaumSagtWieManAnfaengt) {
    Baue({});
    EXPECT_EQ(Baum()->Ansicht()->Hinweis().toStdString(),
              "Stück → Erstellen → Satz, oder eine Datei hierher ziehen");
    ImNaechstenDialog<NOTIZBUCH>([](NOTIZBUCH* buch) { buch->accept(); });
    // Accepting the notebook creates the first movement, and the hint goes away with it.
    Fenster().Befehl(BEFEHL::NeuerSatz);
    EXPECT_FALSE(BaumText().isEmpty());
    EXPECT_EQ(Baum()->Ansicht()->Hinweis(), "");
}

} // namespace
