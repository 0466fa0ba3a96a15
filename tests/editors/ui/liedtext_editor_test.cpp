/*
 * Tests the lyric text editor, which edits a movement's note text and verse text on two pages: the
 * fixture builds a two-movement score whose texts are stored in code page 850, opens the editor on
 * one movement, types or replaces page text and then closes it. The tests show that the score is
 * written only on closing, that text is converted between code page 850 bytes and the Unicode text
 * of the fields, and that characters outside code page 850 are refused with a warning. Verarbeite
 * must follow each close so deletion and write-back have happened before the checks.
 */
#include "editors/ui/liedtext_editor.h"

#include "model/mvf.h"
#include "settings/inifile.h"
#include "tests/support/profil_umgebung.h"
#include "tests/support/sicht_rekorder.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using TEXT = std::optional<std::string>;

// A score of two movements; the editor works on the second, whose texts are code page 850
// ("Grüß Gott" is 47 72 81 E1 ...).
class LiedtextEditorTest : public PROFIL_TEST {
protected:
    LiedtextEditorTest() {
        // Both movements must exist before their texts are set; movement 0 carries other text so a
        // test can tell whether the wrong movement was written.
        for (uint8_t satz : {0, 1}) partitur.NeuerSatz(nullptr, satz);
        partitur.SetzeNotentext(0, "anderer Satz");
        partitur.SetzeNotentext(1, "Gr\x81\xE1 Gott");
        partitur.SetzeStrophentext(1, "Strophe eins\nStrophe zwei");
        // Clears the changed flag so a later IstVeraendert() reports only what the editor did.
        partitur.LoescheVeraendert();
    }

    // Uses EXPECT_NE because gtest's ASSERT macros only work in functions returning void; on
    // failure callers get the null pointer back.
    LIEDTEXTEDITOR* Oeffne(uint8_t satz = 1) {
        auto* editor = OeffneLiedtextEditor(partitur, satz, nullptr);
        EXPECT_NE(editor, nullptr);
        return editor;
    }

    static void Verarbeite() {
        // Delivers queued text changes and close events, then sends DeferredDelete explicitly so
        // windows closed with deleteLater are gone and their QPointers read null.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Key presses carrying the characters, as a keyboard sends them (QTest::keyClicks knows
    // only ASCII).
    static void Tippe(LIEDTEXTSEITE* seite, const QString& text) {
        // Typing always goes to the end of the field, so the resulting text is predictable.
        seite->Feld()->moveCursor(QTextCursor::End);
        for (QChar zeichen : text) {
            // Each QChar becomes one key press with key code 0 and the character as its text,
            // which the field inserts like typed input.
            QKeyEvent taste(QEvent::KeyPress, 0, Qt::NoModifier, QString(zeichen));
            QApplication::sendEvent(seite->Feld(), &taste);
        }
        Verarbeite();
    }

    static void Ersetze(LIEDTEXTSEITE* seite, const QString& text) {
        // Select-all followed by an insert replaces the whole page in one edit, as pasting over a
        // selection would.
        seite->Feld()->selectAll();
        seite->Feld()->insertPlainText(text);
        Verarbeite();
    }

    // An empty TEXT means the movement has no note text, which is what an emptied page produces in
    // the "geleert" case.
    TEXT Notentext() const { return *partitur.HoleNotentext(1); }
    TEXT Strophentext() const { return *partitur.HoleStrophentext(1); }

    SICHT_REKORDER sicht;
    MVF partitur{&sicht, nullptr};
};

TEST_F(LiedtextEditorTest, ZeigtBeideTexteUndSpeichertSieBeimSchliessen) {
    QPointer<LIEDTEXTEDITOR> editor = Oeffne();
    EXPECT_EQ(editor->windowTitle(), "Liedtexteditor");
    // The score holds the editor as a FENSTER handle, so the pointer is reinterpreted for the
    // comparison.
    EXPECT_EQ(partitur.liedtextEditor, reinterpret_cast<FENSTER>(editor.data()));
    // Opening marks movement 1 open in the recorded tree; closing clears it again.
    EXPECT_TRUE(sicht.baum[1].offen);
    ASSERT_EQ(editor->Notizbuch()->count(), 2);
    EXPECT_EQ(editor->Notizbuch()->tabText(0), "&Notentext");
    EXPECT_EQ(editor->Notizbuch()->tabText(1), "&Strophentext");
    EXPECT_EQ(editor->NotentextSeite()->Feld()->toPlainText(), "Grüß Gott");
    EXPECT_EQ(editor->StrophentextSeite()->Feld()->toPlainText(), "Strophe eins\nStrophe zwei");

    Tippe(editor->NotentextSeite(), " {und Tschüß}");
    Ersetze(editor->StrophentextSeite(), "Erste Zeile\nZweite Zeile\n");
    EXPECT_EQ(Notentext(), "Gr\x81\xE1 Gott") << "the score changes only when the editor closes";
    EXPECT_FALSE(partitur.IstVeraendert());

    QTest::keyClick(editor, Qt::Key_Escape);
    Verarbeite();
    // The typed ü and ß come back as 0x81 and 0xE1: the page text was converted to code page 850
    // on its way into the score.
    EXPECT_EQ(Notentext(), "Gr\x81\xE1 Gott {und Tsch\x81\xE1}");
    EXPECT_EQ(Strophentext(), "Erste Zeile\nZweite Zeile\n");
    EXPECT_EQ(*partitur.HoleNotentext(0), "anderer Satz");
    EXPECT_TRUE(partitur.IstVeraendert());
    EXPECT_EQ(partitur.liedtextEditor, nullptr);
    EXPECT_FALSE(sicht.baum[1].offen);
    EXPECT_TRUE(editor.isNull());
}

// The focus is nearly always in a text field: Escape there closes the editor as well, keeping
// what was typed.
TEST_F(LiedtextEditorTest, EscImTextfeldSchliesstDenEditor) {
    QPointer<LIEDTEXTEDITOR> editor = Oeffne();
    Tippe(editor->NotentextSeite(), " Amen");
    QTest::keyClick(editor->NotentextSeite()->Feld(), Qt::Key_Escape);
    Verarbeite();
    EXPECT_TRUE(editor.isNull());
    EXPECT_EQ(Notentext(), "Gr\x81\xE1 Gott Amen");
    EXPECT_EQ(partitur.liedtextEditor, nullptr);
}

TEST_F(LiedtextEditorTest, MerktSichGroesseUndLageDesFensters) {
    QPointer<LIEDTEXTEDITOR> editor = Oeffne();
    editor->resize(500, 333);
    QTest::keyClick(editor, Qt::Key_Escape);
    Verarbeite();
    // The window geometry is stored under this key when the editor closes and applied on the next
    // open.
    EXPECT_TRUE(IniSchluesselVorhanden(nullptr, "POSITION LIEDTEXTEDIT NOTEBOOK 2.0"));
    editor = Oeffne();
    EXPECT_EQ(editor->size(), QSize(500, 333));
    // Closes the reopened window before the fixture goes away.
    editor->Beenden();
}

TEST_F(LiedtextEditorTest, GeaendertIstNurWasSichWirklichAendert) {
    struct FALL {
        const char* name;
        QString notentext; // what the page holds when the editor closes
        TEXT erwartet;
        bool veraendert;
    };
    // Each case replaces the whole page: text equal to the stored one after conversion must not
    // mark the score changed, an emptied page removes the text, and U+00A0 is stored as 0xFF.
    const FALL faelle[] = {
        {"geleert", "", std::nullopt, true},
        {"derselbe Text neu getippt", "Grüß Gott", "Gr\x81\xE1 Gott", false},
        {"geändert", "Grüß dich", "Gr\x81\xE1 dich", true},
        {"geschütztes Leerzeichen bleibt", "Grüß\u00a0Gott", "Gr\x81\xE1\xFFGott", true},
    };
    for (const FALL& f : faelle) {
        // Text and flag are reset on every pass so no case sees another's result.
        partitur.SetzeNotentext(1, "Gr\x81\xE1 Gott");
        partitur.LoescheVeraendert();
        auto* editor = Oeffne();
        Ersetze(editor->NotentextSeite(), f.notentext);
        SchliesseLiedtextEditor(partitur);
        Verarbeite();
        EXPECT_EQ(Notentext(), f.erwartet) << f.name;
        EXPECT_EQ(partitur.IstVeraendert(), f.veraendert) << f.name;
        EXPECT_EQ(Strophentext(), "Strophe eins\nStrophe zwei") << f.name;
    }
}

TEST_F(LiedtextEditorTest, UnberuehrteSeiteBehaeltIhrenTextByteFuerByte) {
    // The field shows a carriage return as a line break; only an edit may normalise it.
    partitur.SetzeStrophentext(1, "eins\r\nzwei\rdrei");
    auto* editor = Oeffne();
    editor->close();
    Verarbeite();
    // Closing without an edit writes nothing back, so the mixed line ends survive and the score
    // stays unchanged.
    EXPECT_EQ(Strophentext(), "eins\r\nzwei\rdrei");
    EXPECT_FALSE(partitur.IstVeraendert());
}

TEST_F(LiedtextEditorTest, WiderrufenZeigtDenGespeichertenTextWieder) {
    auto* editor = Oeffne();
    Tippe(editor->NotentextSeite(), " und mehr");
    // The first push button on the page is taken as the undo button; the text check guards that.
    auto* widerrufen = editor->NotentextSeite()->findChild<QPushButton*>();
    ASSERT_EQ(widerrufen->text(), "&Widerrufen");
    QTest::mouseClick(widerrufen, Qt::LeftButton);
    // Undo restores the stored text, so closing afterwards finds no difference and leaves the flag
    // clear.
    EXPECT_EQ(editor->NotentextSeite()->Feld()->toPlainText(), "Grüß Gott");
    SchliesseLiedtextEditor(partitur);
    Verarbeite();
    EXPECT_EQ(Notentext(), "Gr\x81\xE1 Gott");
    EXPECT_FALSE(partitur.IstVeraendert());
}

TEST_F(LiedtextEditorTest, ZeichenOhnePlatzInCodepage850WerdenAbgelehnt) {
    auto* editor = Oeffne();
    auto* seite = editor->NotentextSeite();
    // € has no code in code page 850, so the key press is refused and reported with the character
    // and its code point.
    Tippe(seite, "€");
    ASSERT_EQ(meldungen.meldungen.size(), 1u);
    EXPECT_NE(meldungen.meldungen[0].text.find("„€“ (U+20AC)"), std::string::npos);
    EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Warnung);

    seite->Feld()->moveCursor(QTextCursor::Start);
    // Trace: „, “ and 😀 are refused and removed, so "„Ja“ 😀 ß\n" becomes "Ja  ß\n" with both
    // spaces kept, and one warning lists every refused character.
    seite->Feld()->insertPlainText("„Ja“ 😀 ß\n");
    Verarbeite();
    ASSERT_EQ(meldungen.meldungen.size(), 2u);
    EXPECT_NE(meldungen.meldungen[1].text.find("Die Zeichen „„“ (U+201E), „““ (U+201C), „😀“"),
              std::string::npos)
        << meldungen.meldungen[1].text;
    EXPECT_EQ(seite->Feld()->toPlainText(), "Ja  ß\nGrüß Gott");

    SchliesseLiedtextEditor(partitur);
    Verarbeite();
    // ß is stored as 0xE1 and the newline is kept as written.
    EXPECT_EQ(Notentext(), "Ja  \xE1\nGr\x81\xE1 Gott");
}

TEST_F(LiedtextEditorTest, EinEditorJePartitur) {
    auto* erster = Oeffne(1);
    // Opening the same movement again returns the window already open.
    EXPECT_EQ(Oeffne(1), erster);
    Tippe(erster->NotentextSeite(), "!");

    QPointer<LIEDTEXTEDITOR> alt = erster;
    // Opening another movement closes the first editor, which stores its typed "!" before the
    // second takes its place.
    auto* zweiter = Oeffne(0);
    Verarbeite();
    EXPECT_TRUE(alt.isNull());
    EXPECT_EQ(Notentext(), "Gr\x81\xE1 Gott!") << "closing the first editor stored its text";
    EXPECT_FALSE(sicht.baum[1].offen);
    EXPECT_TRUE(sicht.baum[0].offen);
    EXPECT_EQ(partitur.liedtextEditor, reinterpret_cast<FENSTER>(zweiter));
    EXPECT_EQ(zweiter->NotentextSeite()->Feld()->toPlainText(), "anderer Satz");

    SchliesseLiedtextEditor(partitur);
    Verarbeite();
    EXPECT_EQ(partitur.liedtextEditor, nullptr);
    SchliesseLiedtextEditor(partitur); // nothing open: nothing happens
    // Only movements 0 and 1 exist here, so movement 7 opens no editor.
    EXPECT_EQ(OeffneLiedtextEditor(partitur, 7, nullptr), nullptr);
}

TEST_F(LiedtextEditorTest, HilfeFuerDieSeiten) {
    auto* editor = Oeffne();
    // The spy records each help request the editor emits; its first argument is the help id
    // checked below.
    QSignalSpy hilfe(editor, &LIEDTEXTEDITOR::HilfeAngefordert);
    auto knoepfe = editor->StrophentextSeite()->findChildren<QPushButton*>();
    // The verse page has two buttons, the second being the help button.
    ASSERT_EQ(knoepfe.size(), 2);
    EXPECT_EQ(knoepfe[1]->text(), "&Hilfe");
    QTest::mouseClick(knoepfe[1], Qt::LeftButton);
    ASSERT_EQ(hilfe.count(), 1);
    EXPECT_EQ(hilfe[0][0].toInt(), 59);
    SchliesseLiedtextEditor(partitur);
    Verarbeite();
}

TEST_F(LiedtextEditorTest, LangerTextWirdVollstaendigGespeichert) {
    std::string lang;
    while (lang.size() < 100 * 1024) lang += "la-la \201ber {gr\201n und}\n";
    partitur.SetzeNotentext(1, lang);
    auto* editor = Oeffne();
    Tippe(editor->NotentextSeite(), "Ende");
    SchliesseLiedtextEditor(partitur);
    Verarbeite();
    // The whole long text plus the typed word must survive the round trip unshortened.
    EXPECT_EQ(Notentext(), lang + "Ende");
}

} // namespace
