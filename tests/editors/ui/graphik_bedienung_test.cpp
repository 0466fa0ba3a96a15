#include "editors/ui/graphik_bedienung.h"

#include "editors/ui/graphikedit.h"
#include "editors/ui/toolbar.h"
#include "model/mvf.h"
#include "tests/support/noten_text.h"
#include "tests/support/profil_umgebung.h"
#include "tests/support/sicht_rekorder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// One empty voice, opened in the graphic editor with its defaults: raster 1/8, one strip of 15
// cells, automatic spacing and bar lines.
class GraphikBedienungTest : public PROFIL_TEST {
protected:
    GraphikBedienungTest() {
        partitur = std::make_unique<MVF>(&sicht, nullptr);
        partitur->NeuerSatz(nullptr, 0);
        partitur->NeueStimme(nullptr, 0, 0);
        partitur->LoescheVeraendert();
        partitur->SetzeSatzOffen(nullptr, 0, true);
        editor = OeffneGraphikEditor(*partitur, 0, 0, nullptr);
        EXPECT_TRUE(editor);
        editor->resize(600, 400);
        editor->show();
        QApplication::processEvents();
    }
    ~GraphikBedienungTest() override {
        if (editor) editor->close();
    }

    // A click into cell `zelle` at staff position `position`. Cells 2 … 4 are the rooms of the
    // opening clef, tempo and meter, cell 5 the notes' cell of time 0, cell 6 an eighth later.
    void Klick(int zelle, int position, Qt::MouseButton taste = Qt::LeftButton) {
        QWidget* flaeche = editor->Flaeche();
        const double c = flaeche->width() / 15.0;
        const double h = flaeche->height();
        const int x = static_cast<int>(c * zelle + c / 2);
        const int yr = static_cast<int>(h * (2 * position + 1.5) / 60);
        QTest::mouseClick(flaeche, taste, Qt::NoModifier, QPoint(x, flaeche->height() - 1 - yr));
    }

    std::string Stimme() const {
        return NotenText({partitur->HoleNoten(0, 0), partitur->HoleNotenAnzahl(0, 0)});
    }

    SICHT_REKORDER sicht;
    std::unique_ptr<MVF> partitur;
    QPointer<GRAPHIKEDITOR> editor;
};

TEST_F(GraphikBedienungTest, KlickenTastenUndRueckgaengig) {
    Klick(2, 8); // a quarter c1 at the start
    EXPECT_EQ(Stimme(), "s k0 t m4/4 c1/4:0/2");
    EXPECT_TRUE(partitur->IstVeraendert());
    QTest::keyClick(editor->Flaeche(), '8'); // eighths from now on
    QTest::keyClick(editor->Flaeche(), '#');
    Klick(9, 11); // far to the right: spaced right behind the c1
    EXPECT_EQ(Stimme(), "s k0 t m4/4 c1/4:0/2 fis1/8:1/4");
    // the sharp was for one note only
    EXPECT_EQ(editor->Bedienung()->Wahl().mitVorzeichen, 0);
    Klick(7, 0, Qt::RightButton); // the column of 1/4
    EXPECT_EQ(Stimme(), "s k0 t m4/4 c1/4:0/2");
    QTest::keyClick(editor->Flaeche(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Stimme(), "s k0 t m4/4 c1/4:0/2 fis1/8:1/4");
    // every click is a step of its own, and what was taken back can be done again
    QTest::keyClick(editor->Flaeche(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Stimme(), "s k0 t m4/4 c1/4:0/2");
    QTest::keyClick(editor->Flaeche(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Stimme(), "s k0 t m4/4 c1/4:0/2 fis1/8:1/4");
    // the margin and a right click on nothing change nothing
    Klick(1, 8);
    Klick(12, 8, Qt::RightButton);
    EXPECT_EQ(Stimme(), "s k0 t m4/4 c1/4:0/2 fis1/8:1/4");
}

TEST_F(GraphikBedienungTest, TastenUndTaktstricheFolgen) {
    QTest::keyClicks(editor->Flaeche(), "eeeee");
    EXPECT_EQ(Stimme(), "s k0 t m4/4 e2/4:0/2 e2/4:1/4 |9:1/4 e2/4 e2/4:1/4 |0:1/4 e2/4");
    QTest::keyClick(editor->Flaeche(), Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(editor->Flaeche(), Qt::Key_Plus);
    EXPECT_EQ(Stimme(), "s k0 t m4/4 e2/4:0/2 e2/4:1/4 |9:1/4 e2/4 e2/4:1/4 |0:1/4 eis1/4");
    EXPECT_EQ(editor->Bedienung()->Cursor().zeit, 5 * 96);
    // Shift gives the toolbar its letters back: f for forte
    QTest::keyClick(editor->Flaeche(), Qt::Key_F, Qt::ShiftModifier);
    EXPECT_EQ(editor->Bedienung()->Wahl().dynamikWahl, 7);
    EXPECT_EQ(editor->Bedienung()->Wahl().mitDynamik, 1);
}

TEST_F(GraphikBedienungTest, AnsichtBleibtBisDieNoteHinausgeht) {
    Klick(5, 8);
    Klick(8, 8);
    EXPECT_EQ(Startzeit(editor->Anzeige()), 0) << "clicks inside the window keep it still";
    // eighths typed on and on: the view moves only when the next note's cell leaves it
    QTest::keyClick(editor->Flaeche(), '8');
    QTest::keyClick(editor->Flaeche(), Qt::Key_End);
    EXPECT_EQ(Startzeit(editor->Anzeige()), 0);
    for (int i = 0; i < 12; ++i) QTest::keyClick(editor->Flaeche(), 'c');
    const int64_t start = Startzeit(editor->Anzeige());
    EXPECT_GT(start, 0);
    const GEOMETRIE g = editor->Flaeche()->Geometrie();
    const double x = editor->Flaeche()->Spalten().Noten(editor->Bedienung()->Cursor().zeit);
    EXPECT_LE(x + g.C, g.W);
    EXPECT_GT(x, g.W / 2) << "moved as little as needed";
}

TEST_F(GraphikBedienungTest, EscSchliesst) {
    Klick(5, 8);
    QTest::keyClick(editor->Flaeche(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(!editor || !editor->isVisible());
    EXPECT_EQ(Stimme(), "s k0 t m4/4 c1/4:0/2") << "the edits stay";
}

TEST_F(GraphikBedienungTest, PfeiltastenUndZeiger) {
    QTest::keyClick(editor->Flaeche(), Qt::Key_Right);
    EXPECT_EQ(editor->Bedienung()->Cursor().zeit, 48);
    EXPECT_EQ(Startzeit(editor->Anzeige()), 0);
    QTest::keyClick(editor->Flaeche(), Qt::Key_PageDown);
    EXPECT_EQ(editor->Anzeige().posGanze, 1);
    QTest::keyClick(editor->Flaeche(), Qt::Key_Left);
    EXPECT_EQ(editor->Bedienung()->Cursor().zeit, 0);
    EXPECT_EQ(Startzeit(editor->Anzeige()), 0) << "the view follows the cursor back";
    EXPECT_EQ(editor->Flaeche()->cursor().shape(), Qt::BitmapCursor);
    QTest::keyClick(editor->Flaeche(), Qt::Key_F5); // clefs: the plain pointer
    EXPECT_EQ(editor->Flaeche()->cursor().shape(), Qt::CrossCursor);
}

TEST_F(GraphikBedienungTest, ToolbarGehoertZumEditor) {
    QPointer<TOOLBAR> toolbar = editor->Bedienung()->Toolbar();
    ASSERT_TRUE(toolbar);
    EXPECT_TRUE(toolbar->isVisible());
    EXPECT_FALSE(toolbar->close());
    editor->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!toolbar || !toolbar->isVisible());
}

} // namespace
