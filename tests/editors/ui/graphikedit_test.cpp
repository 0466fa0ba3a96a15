/*
 * Drives the graphic note editor through its accessors: a fixture builds a two-voice score in a
 * fresh profile, opens the editor on one voice, triggers menu commands by id and then checks
 * title, scroll bars, menu states, saved settings and rendered pixels. Each test gets its own MVF
 * whose view calls go to a SICHT_REKORDER, so tree flags such as baum[0].offen can be read back.
 * Oeffne must run before any helper that touches editor. Bild resizes and shows the window before
 * grabbing its drawing area.
 */
#include "editors/ui/graphikedit.h"

#include "model/mvf.h"
#include "platform/pfade.h"
#include "settings/inirecords.h"
#include "tests/editors/textedit_beispiel.h"
#include "tests/support/profil_umgebung.h"
#include "tests/support/sicht_rekorder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Builds a note from type, length, octave and accidental and hands it to Mit with the fraction
// zaehler/nenner; the sample passes 0/1 for entries right after a bar line or the opening entries.
NOTE Ton(uint8_t typ, uint8_t laenge, uint8_t oktave, int8_t versetzung, int zaehler, int nenner) {
    return Mit(NeueNote(typ, laenge, oktave, versetzung), zaehler, nenner);
}

// Lyric entry for word number wort; alignment 2 is set on every one of the seven words the sample
// uses.
NOTE Wort(uint16_t wort) {
    NOTE n = NeuerLiedtext(wort, 1);
    n.textAusrichtung(2);
    return n;
}

// Two voices in G major and 3/4: chords, rests, accidentals, a clef change, bar lines, words.
void FuelleZweiStimmen(MVF& p) {
    // Order matters: the movement must exist before its title and text are set, and both voices
    // must exist before HoleStimme(0, 1) is dereferenced.
    p.NeuerSatz(nullptr, 0);
    std::strcpy(p.HoleSatz(0)->titel, "Abendlied");
    p.SetzeNotentext(0, std::string("Der Mond ist auf- ge- gan- gen"));
    p.NeueStimme(nullptr, 0, 0);
    p.NeueStimme(nullptr, 0, 1);
    std::strcpy(p.HoleStimme(0, 0)->name, "Sopran");
    std::strcpy(p.HoleStimme(0, 1)->name, "Bass");
    // Single notes get their extra attributes before going into the list, so one builder covers
    // dynamics, ties, a dot and an ornament.
    NOTE d2 = Ton(TYP_D, 4, 8, 0, 1, 4);
    d2.dynamik(8);
    NOTE g1 = Ton(TYP_G, 4, 7, 0, 0, 1);
    g1.bindung(0);
    NOTE a1 = Ton(TYP_A, 4, 7, 0, 1, 4);
    a1.bindung(2);
    NOTE fermate = Ton(TYP_G, 2, 7, 0, 0, 1);
    fermate.punktierung(1);
    fermate.ornament(11);
    p.SetzeNoten(0, 0,
                 {NeuerSchluessel(0),
                  NeueVorzeichen(1),
                  NeuesTempo(4, 96),
                  NeuerTakt(3, 4),
                  g1,
                  Wort(1),
                  a1,
                  Wort(2),
                  Ton(TYP_H, 4, 7, 0, 1, 4),
                  Wort(3),
                  Mit(NeuerTaktstrich(1), 1, 4),
                  Ton(TYP_C, 4, 8, 1, 0, 1),
                  Wort(4),
                  d2,
                  Wort(5),
                  Mit(NeuePause(4), 1, 4),
                  Mit(NeuerTaktstrich(1), 1, 4),
                  Ton(TYP_D, 2, 8, 0, 0, 1),
                  Wort(6),
                  Ton(TYP_H, 2, 7, 0, 0, 1),
                  fermate,
                  Mit(NeuePause(8), 1, 2),
                  Ton(TYP_F, 8, 7, 0, 1, 8),
                  Wort(7),
                  Mit(NeuerTaktstrich(3), 1, 8)});
    // The bass changes clef inside the voice and back again; its key, tempo and meter repeat the
    // soprano's so both voices line up.
    p.SetzeNoten(
        0, 1,
        {NeuerSchluessel(6), NeueVorzeichen(1), NeuesTempo(4, 96), NeuerTakt(3, 4),
         Ton(TYP_G, 2, 5, 0, 0, 1), Ton(TYP_D, 4, 6, 0, 1, 2), Mit(NeuerTaktstrich(1), 1, 4),
         Mit(NeuePause(4), 0, 1), Mit(NeuerSchluessel(0), 1, 4), Ton(TYP_E, 4, 7, 0, 0, 1),
         Ton(TYP_D, 8, 7, 0, 1, 4), Ton(TYP_C, 8, 7, 0, 1, 8), Mit(NeuerTaktstrich(1), 1, 8),
         Mit(NeuerSchluessel(6), 0, 1), Ton(TYP_G, 2, 5, 0, 0, 1), Ton(TYP_H, 2, 5, -1, 0, 1),
         Ton(TYP_D, 4, 6, 0, 1, 2), Mit(NeuerTaktstrich(3), 1, 4)});
}

// Fresh score per test; the destructor closes a still-open editor so no window survives into the
// next test, and the QPointer reads null once Qt has deleted the editor.
class GraphikEditorTest : public PROFIL_TEST {
protected:
    GraphikEditorTest() {
        partitur = std::make_unique<MVF>(&sicht, nullptr);
        FuelleZweiStimmen(*partitur);
    }
    ~GraphikEditorTest() override {
        if (editor) editor->close();
    }

    void Oeffne(uint8_t stimme = 0) {
        partitur->SetzeSatzOffen(nullptr, 0, true); // as the score tree does
        // ASSERT_TRUE works here because the helper returns void; a failed open stops the test
        // before editor is used.
        editor = OeffneGraphikEditor(*partitur, 0, stimme, nullptr);
        ASSERT_TRUE(editor);
    }

    // Fails the test instead of silently doing nothing when the id has no menu entry or the entry
    // is disabled; the id is streamed so the failure names it.
    void Befehl(int befehl) {
        QAction* eintrag = editor->Eintrag(befehl);
        ASSERT_TRUE(eintrag) << befehl;
        ASSERT_TRUE(eintrag->isEnabled()) << befehl;
        eintrag->trigger();
    }

    QImage Bild() {
        // The fixed size keeps pixel counts independent of the platform's default window size;
        // RGB32 lets pixel() return plain RGB values.
        editor->resize(900, 520);
        editor->show();
        return editor->Flaeche()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    SICHT_REKORDER sicht;
    std::unique_ptr<MVF> partitur;
    QPointer<GRAPHIKEDITOR> editor;
};

TEST_F(GraphikEditorTest, OeffnetMitTitelMenueUndRollbalken) {
    Oeffne(1);
    EXPECT_EQ(editor->objectName(), "GraphikKlasse");
    // The score must hand back the same window it registered.
    EXPECT_EQ(OffenerGraphikEditor(*partitur), editor);
    EXPECT_EQ(editor->windowTitle(), "Graphik Noteneditor - Abendlied - Raster: 1/8  ");
    EXPECT_EQ(editor->Wortliste().size(), 8u);
    // One strip by default: the second voice is on top, the bar reaches it.
    EXPECT_EQ(editor->Anzeige().ersteStimme, 1);
    EXPECT_EQ(editor->VertikalerBalken()->maximum(), 1);
    EXPECT_EQ(editor->HorizontalerBalken()->maximum(), 32767);
    EXPECT_TRUE(editor->Eintrag(3308)->isChecked());
    EXPECT_FALSE(editor->Eintrag(3208)->isEnabled());
    EXPECT_EQ(editor->Eintrag(3213)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));

    Befehl(3203); // three strips: both voices fit
    EXPECT_EQ(editor->Anzeige().ersteStimme, 0);
    EXPECT_EQ(editor->VertikalerBalken()->maximum(), 0);
    Befehl(3303);
    EXPECT_EQ(editor->windowTitle(), "Graphik Noteneditor - Abendlied - Raster: 1/8, Triolen");
    Befehl(3428);
    EXPECT_FALSE(editor->Eintrag(3303)->isEnabled());
    EXPECT_FALSE(editor->Eintrag(3303)->isChecked());
    EXPECT_TRUE(editor->Eintrag(3428)->isChecked());
    EXPECT_FALSE(editor->Eintrag(3308)->isChecked());

    editor->HorizontalerBalken()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(Startzeit(editor->Anzeige()), 23 * 3);
}

TEST_F(GraphikEditorTest, EinstellungenUndLageBleibenErhalten) {
    Oeffne();
    Befehl(3316);
    Befehl(3222);
    Befehl(3205);
    editor->close();
    // close() leaves deletion to the event loop; flushing DeferredDelete lets the editor's cleanup
    // run and the QPointer turn null before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(editor);
    EXPECT_EQ(partitur->graphikEditor, nullptr);
    EXPECT_FALSE(sicht.baum[0].offen);
    // Value-initialised so a failed read can't leave stray values in the compared fields.
    GRAPHIKEDIT gespeichert{};
    ASSERT_TRUE(HoleIniGraphikEdit(nullptr, gespeichert));
    EXPECT_EQ(gespeichert.raster, 16);
    EXPECT_EQ(gespeichert.filterSchluessel, 0);
    EXPECT_EQ(gespeichert.vertikal, 2);
    EXPECT_EQ(gespeichert.horizontal, 24);

    // Reopening reads the stored record back: 3316 is still checked, 3222 is off and the title
    // shows the 1/16 raster saved as 16.
    Oeffne();
    EXPECT_TRUE(editor->Eintrag(3316)->isChecked());
    EXPECT_FALSE(editor->Eintrag(3222)->isChecked());
    EXPECT_EQ(editor->windowTitle(), "Graphik Noteneditor - Abendlied - Raster: 1/16  ");
}

TEST_F(GraphikEditorTest, FehlendeOderKurzeSymboldateiMeldetUndOeffnetNicht) {
    QTemporaryDir ordner;
    // Copies every symbol file into a temporary folder so one of them can be spoiled without
    // touching the installed data.
    for (int i = 0; i < symbolDateiAnzahl; ++i) {
        const char* name = SymbolDateiArt(static_cast<SYMBOLDATEI>(i)).name;
        QFile::copy(QString::fromStdString(ProgrammDatenPfad() + "/" + name),
                    ordner.filePath(name));
    }
    // Shortens one copy; a graphics file below its expected size must stop the editor from
    // opening.
    QFile(ordner.filePath("ornament.grp")).resize(35839);
    VERZEICHNISSE verzeichnisse = StandardVerzeichnisse();
    std::strcpy(verzeichnisse.programmPfad, ordner.path().toUtf8().constData());
    // Points the profile's program path at the copies so the editor loads its graphics from there.
    ASSERT_TRUE(SchreibeIniVerzeichnisse(nullptr, verzeichnisse));
    EXPECT_EQ(OeffneGraphikEditor(*partitur, 0, 0, nullptr), nullptr);
    // Exactly one warning, and no window is registered with the score.
    ASSERT_EQ(meldungen.meldungen.size(), 1u);
    EXPECT_EQ(meldungen.meldungen[0].text,
              "Fehler beim Laden der Graphikdateien! Bitte Installation überprüfen!");
    EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Warnung);
    EXPECT_EQ(partitur->graphikEditor, nullptr);
}

// The drawing as a musician sees it; with MELV_BILDSCHIRMFOTO set it is kept as a PNG file.
TEST_F(GraphikEditorTest, ZweiStimmenWerdenGezeichnet) {
    Oeffne();
    Befehl(3203);
    const QImage bild = Bild();
    if (const char* datei = std::getenv("MELV_BILDSCHIRMFOTO")) editor->grab().save(datei);
    // Counts three colour classes over every pixel; the thresholds are loose so antialiasing only
    // shifts the totals, and the lower bounds only check that each layer was drawn at all.
    int schwarz = 0, blau = 0, gitter = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            schwarz += qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60;
            blau += qBlue(p) > 150 && qRed(p) < 80 && qGreen(p) < 80;
            gitter += qGreen(p) > 150 && qBlue(p) > 150 && qRed(p) < 60; // dotted cyan
        }
    EXPECT_GT(schwarz, 3000); // staves, notes, clefs
    EXPECT_GT(blau, 20);      // the words
    EXPECT_GT(gitter, 100);   // the grid
    // The third strip shows no voice: white apart from nothing.
    const int h = editor->Flaeche()->height();
    int dritter = 0;
    // Scans the lower third minus its first two rows and the bottom row; any non-white pixel there
    // means something was drawn into the strip that must stay empty.
    for (int y = h * 2 / 3 + 2; y < h - 1; ++y)
        for (int x = 0; x < bild.width(); ++x) dritter += bild.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_EQ(dritter, 0);
}

} // namespace
