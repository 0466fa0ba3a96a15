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

    // A click into cell `zelle` (2 is the first grid cell) at staff position `position`.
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
    Klick(4, 0, Qt::RightButton);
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

TEST_F(GraphikBedienungTest, TaktstricheFolgen) {
    for (int zelle = 2; zelle < 12; zelle += 2) Klick(zelle, 10);
    EXPECT_EQ(Stimme(), "s k0 t m4/4 e1/4:0/2 e1/4:1/4 |9:1/4 e1/4 e1/4:1/4 |0:1/4 e1/4");
}

TEST_F(GraphikBedienungTest, AnsichtFolgtAmRechtenRand) {
    Klick(2, 8);
    Klick(3, 8);
    EXPECT_EQ(Startzeit(editor->Anzeige()), 0);
    Klick(13, 8); // in the last cells: the view moves on by the new note's distance
    EXPECT_EQ(Startzeit(editor->Anzeige()), 96);
}

TEST_F(GraphikBedienungTest, PfeiltastenUndZeiger) {
    QTest::keyClick(editor->Flaeche(), Qt::Key_Right);
    EXPECT_EQ(editor->Anzeige().posRest, 48);
    QTest::keyClick(editor->Flaeche(), Qt::Key_PageDown);
    EXPECT_EQ(editor->Anzeige().posGanze, 1);
    QTest::keyClick(editor->Flaeche(), Qt::Key_Left);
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
