/*
 * Checks where undo and redo go while the voice text editor or the lyrics editor is open on an
 * example score. In the note field the keys first undo the field's own typing and then reach the
 * voice's history, and the list view follows each step. VerlaufSchritt, the main window's step,
 * also updates the open editor's list. The lyrics editor hands typed text to the score before a
 * step, so that text can be undone and redone. Each test opens its window into a QPointer, which
 * the destructor closes.
 */
#include "editors/ui/verlauf_befehle.h"

#include "editors/ui/liedtext_editor.h"
#include "editors/ui/textedit.h"
#include "editors/ui/textedit_seite.h"
#include "tests/editors/textedit_beispiel.h"
#include "tests/support/profil_umgebung.h"
#include "tests/support/sicht_rekorder.h"

#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using TEXT = std::optional<std::string>;

class VerlaufBefehleTest : public PROFIL_TEST {
protected:
    VerlaufBefehleTest() {
        // The recorder view is attached to the score. LoescheVeraendert clears the changed mark
        // left by filling in the example.
        partitur = std::make_unique<MVF>(&sicht, nullptr);
        FuelleBeispielPartitur(*partitur);
        partitur->LoescheVeraendert();
    }
    ~VerlaufBefehleTest() override {
        if (text) text->close();
        if (lied) lied->close();
        // This runs any deferred deletes the closes posted, so they happen while the score member
        // still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Shortcuts reach the active window only.
    static void Aktiviere(QWidget* fenster) {
        fenster->activateWindow();
        // The wait fails the test if the window never becomes active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(fenster));
    }
    // This counts the notes in movement 0, voice 0, the voice both editors are opened on.
    uint32_t Anzahl() const { return partitur->HoleNotenAnzahl(0, 0); }
    int Zeilen() const { return text->findChild<QListView*>("liste")->model()->rowCount(); }

    SICHT_REKORDER sicht;
    std::unique_ptr<MVF> partitur;
    QPointer<TEXTEDIT> text;
    QPointer<LIEDTEXTEDITOR> lied;
};

TEST_F(VerlaufBefehleTest, TextfeldBehaeltSeinGetipptesDannKommtDieStimme) {
    text = OeffneTextEditor(*partitur, 0, 0, nullptr);
    ASSERT_TRUE(text);
    Aktiviere(text);
    const uint32_t vorher = Anzahl();
    QLineEdit* note = text->findChild<QLineEdit*>("note");
    ASSERT_TRUE(note);
    // Each name is typed and entered with Return, adding one note, so the count rises by 2.
    for (const char* name : {"4c1", "e1"}) {
        QTest::keyClicks(note, name);
        QTest::keyClick(note, Qt::Key_Return);
    }
    ASSERT_EQ(Anzahl(), vorher + 2);
    QTest::keyClicks(note, "g");
    QTest::keyClick(note, Qt::Key_Z, Qt::ControlModifier); // the typing goes first
    EXPECT_EQ(note->text(), "");
    EXPECT_EQ(Anzahl(), vorher + 2);

    QWidget* liste = text->findChild<QListView*>("liste");
    struct FALL {
        QWidget* ziel;
        Qt::KeyboardModifiers tasten;
        Qt::Key taste;
        uint32_t eintraege;
    };
    const Qt::KeyboardModifiers strg = Qt::ControlModifier;
    // The cases start from two added notes. Two undos in the note field go back to vorher, and a
    // third in the list finds nothing older. Ctrl+Y redoes one note and Ctrl+Shift+Z the other. A
    // last Ctrl+Y has nothing to redo, so the count stays.
    const std::vector<FALL> faelle = {
        {note, strg, Qt::Key_Z, vorher + 1}, // then the voice, a step at a time
        {note, strg, Qt::Key_Z, vorher},
        {liste, strg, Qt::Key_Z, vorher}, // nothing older: a beep
        {liste, strg, Qt::Key_Y, vorher + 1},
        {liste, strg | Qt::ShiftModifier, Qt::Key_Z, vorher + 2},
        {liste, strg, Qt::Key_Y, vorher + 2},
    };
    for (size_t i = 0; i < faelle.size(); ++i) {
        const FALL& f = faelle[i];
        QTest::keyClick(f.ziel, f.taste, f.tasten);
        EXPECT_EQ(Anzahl(), f.eintraege) << i;
        EXPECT_EQ(Zeilen(), static_cast<int>(f.eintraege)) << i << ": the list follows";
    }
}

TEST_F(VerlaufBefehleTest, EinWerkzeugSchrittErscheintImOffenenEditor) {
    text = OeffneTextEditor(*partitur, 0, 0, nullptr);
    ASSERT_TRUE(text);
    const uint32_t vorher = Anzahl();
    // MerkeStimme records the voice before SetzeNoten cuts it to its first three notes, which
    // gives one undo step. LiesNeu makes the list show the three.
    partitur->MerkeStimme(0, 0);
    partitur->SetzeNoten(
        0, 0, std::vector<NOTE>(partitur->HoleNoten(0, 0), partitur->HoleNoten(0, 0) + 3));
    partitur->SetzeVeraendert();
    text->Seite()->LiesNeu();
    ASSERT_EQ(Zeilen(), 3);
    // the main window's "Rückgängig"
    EXPECT_TRUE(VerlaufSchritt(*partitur, true));
    EXPECT_EQ(Anzahl(), vorher);
    EXPECT_EQ(Zeilen(), static_cast<int>(vorher));
    EXPECT_FALSE(VerlaufSchritt(*partitur, true));
    EXPECT_TRUE(VerlaufSchritt(*partitur, false));
    EXPECT_EQ(Zeilen(), 3);
}

TEST_F(VerlaufBefehleTest, LiedtextWirdVorDemSchrittUebernommen) {
    const TEXT alt = *partitur->HoleNotentext(0);
    lied = OeffneLiedtextEditor(*partitur, 0, nullptr);
    ASSERT_TRUE(lied);
    Aktiviere(lied);
    QPlainTextEdit* feld = lied->NotentextSeite()->Feld();
    feld->selectAll();
    feld->insertPlainText("Neuer Text");
    QTabBar* reiter = lied->Notizbuch()->tabBar();
    // Undo both takes the typed text into the score and steps back over it, so the score and the
    // field show the old lyric again.
    QTest::keyClick(reiter, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(*partitur->HoleNotentext(0), alt);
    EXPECT_EQ(feld->toPlainText().toStdString(), "H\u00e4n- schen klein ging al- lein");
    QTest::keyClick(reiter, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(*partitur->HoleNotentext(0), TEXT("Neuer Text"));
    EXPECT_EQ(feld->toPlainText(), "Neuer Text");
    // closing stores nothing more: the texts are the score's already
    lied->close();
    EXPECT_EQ(*partitur->HoleNotentext(0), TEXT("Neuer Text"));
    // Undoing on the score brings back the old lyric, which shows that the typed text became one
    // recorded step.
    ASSERT_TRUE(partitur->Rueckgaengig());
    EXPECT_EQ(*partitur->HoleNotentext(0), alt);
}

} // namespace
