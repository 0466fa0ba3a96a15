/*
 * Tests the text note editor, a form with one tab per voice that lists a voice's entries one per
 * row and edits them through named fields and buttons. The fixture installs a Qt clipboard
 * wrapper, fills a sample score, opens the editor on a voice and finds widgets by object name;
 * tests type into fields, press buttons or keys and compare both the displayed rows and the NOTE
 * entries in the score. Block drives the block menu, built fresh from the current page, which sets
 * markers and copies, pastes and cuts ranges of entries. The destructor undoes the clipboard setup
 * so no test sees another's clipboard.
 */
#include "editors/ui/textedit.h"

#include "editors/t_edit_zeile.h"
#include "editors/ui/textedit_seite.h"
#include "model/zwischenablage.h"
#include "platform/ui/qt_zwischenablage.h"
#include "platform/ui/werte_drehfeld.h"
#include "settings/inifile.h"
#include "tests/editors/textedit_beispiel.h"
#include "tests/support/profil_umgebung.h"
#include "tests/support/sicht_rekorder.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

class TextEditorTest : public PROFIL_TEST {
protected:
    TextEditorTest() {
        // The editor's clipboard access goes through this wrapper; clearing the system clipboard
        // keeps an earlier test's data from being pasted.
        SetzeZwischenablage(&zwischenablage);
        QGuiApplication::clipboard()->clear();
        partitur = std::make_unique<MVF>(&sicht, nullptr);
        FuelleBeispielPartitur(*partitur);
    }
    ~TextEditorTest() override {
        // Close first so the editor's closing logic runs, then delete it if still alive; delete on
        // a null QPointer does nothing.
        if (editor) editor->close();
        delete editor;
        // Unhooks the wrapper before the member holding it is destroyed.
        SetzeZwischenablage(nullptr);
    }

    void Oeffne(uint8_t stimme = 0) {
        partitur->SetzeSatzOffen(nullptr, 0, true); // as the score tree does
        editor = OeffneTextEditor(*partitur, 0, stimme, nullptr);
        ASSERT_TRUE(editor);
    }

    // Looks a widget up by object name anywhere below the editor; a missing name is reported, and
    // the null pointer is still returned, so the following use fails the test.
    template <class T = QWidget> T* Suche(const char* name) const {
        T* widget = editor->findChild<T*>(name);
        EXPECT_TRUE(widget) << name;
        return widget;
    }
    QLineEdit* Feld(const char* name) const { return Suche<QLineEdit>(name); }
    QAbstractButton* Knopf(const char* name) const { return Suche<QAbstractButton>(name); }
    QListView* Liste() const { return Suche<QListView>("liste"); }
    // The tab widget has no name, so the first one found is used.
    QTabWidget* Tabs() const { return editor->findChild<QTabWidget*>(); }

    // Reads each row's display text from the list model, so checks see rows exactly as shown,
    // marker rows included.
    std::vector<std::string> Zeilen() const {
        std::vector<std::string> zeilen;
        QAbstractItemModel* modell = Liste()->model();
        for (int i = 0; i < modell->rowCount(); ++i)
            zeilen.push_back(modell->index(i, 0).data().toString().toStdString());
        return zeilen;
    }
    void WaehleZeile(int zeile) const {
        // Setting the view's current index triggers the same form updates as a user's click.
        Liste()->setCurrentIndex(Liste()->model()->index(zeile, 0));
    }
    int AktuelleZeile() const { return Liste()->currentIndex().row(); }

    // Runs an item of the "Block / Zwischenablage" menu; false when it is disabled.
    bool Block(const QString& text) const {
        // The menu is rebuilt on each call so its enabled states follow the current selection and
        // markers; it has no parent, so unique_ptr frees it.
        std::unique_ptr<QMenu> menue(editor->Seite()->BaueBlockMenue(nullptr));
        for (QAction* aktion : menue->actions()) {
            if (aktion->text() != text) continue;
            if (!aktion->isEnabled()) return false;
            aktion->trigger();
            return true;
        }
        // No item with that text: the test fails and the caller gets false.
        ADD_FAILURE() << text.toStdString();
        return false;
    }

    std::vector<NOTE> Noten(uint8_t stimme) const {
        // The cast picks the const overload of HoleNoten; the vector copies the entries so later
        // edits don't change the snapshot.
        const NOTE* p = static_cast<const MVF&>(*partitur).HoleNoten(0, stimme);
        return std::vector<NOTE>(p, p + partitur->HoleNotenAnzahl(0, stimme));
    }

    QT_ZWISCHENABLAGE zwischenablage;
    SICHT_REKORDER sicht;
    std::unique_ptr<MVF> partitur;
    QPointer<TEXTEDIT> editor;
};

TEST_F(TextEditorTest, OeffnenZeigtDieStimmeMitEinemTabJeStimme) {
    Oeffne();
    EXPECT_EQ(editor->windowTitle(), "Textnoteneditor");
    EXPECT_EQ(partitur->textEditor, reinterpret_cast<FENSTER>(editor.data()));
    ASSERT_EQ(Tabs()->count(), 2);
    EXPECT_EQ(Tabs()->tabText(0), "Stimme 1");
    EXPECT_EQ(Tabs()->tabText(1), "Stimme 2");
    EXPECT_EQ(Suche<QLabel>("satzTitel")->text(), "Erster Satz");
    EXPECT_EQ(Suche<QLabel>("stimmenName")->text(), "Sopran");

    std::vector<std::string> zeilen = Zeilen();
    // Voice 0 of the sample score lists 24 rows, one per entry.
    ASSERT_EQ(zeilen.size(), 24u);
    EXPECT_EQ(zeilen[0], "1      0/1   Schlüssel: Violinschlüssel ");
    EXPECT_EQ(zeilen[4], "5      0/1   fis1 1/ 4.  Bin.:a mf Triller (tr)");
    // Compared with TaktstrichBild(3) so the bar line's picture isn't spelled out here.
    EXPECT_EQ(zeilen[14], "15     0/1   " + TaktstrichBild(3));
    EXPECT_EQ(AktuelleZeile(), 0);

    // entry 0 is the clef: only "Verändern" with "Schlüssel"
    EXPECT_EQ(Suche<QComboBox>("eintragTyp")->currentText(), "Schlüssel");
    EXPECT_FALSE(Knopf("einfuegen")->isEnabled());
    EXPECT_TRUE(Knopf("veraendern")->isEnabled());
    EXPECT_FALSE(Knopf("loeschen")->isEnabled());
    // Switching the type away from the selected entry's type disables Verändern, while Anhängen
    // stays available.
    Suche<QComboBox>("eintragTyp")->setCurrentIndex(0);
    EXPECT_FALSE(Knopf("veraendern")->isEnabled());
    EXPECT_TRUE(Knopf("anhaengen")->isEnabled());

    // turning a tab shows the other voice
    Tabs()->setCurrentIndex(1);
    EXPECT_EQ(Zeilen().size(), 4u);
    EXPECT_EQ(Suche<QLabel>("stimmenName")->text(), "Baß");
    // The current page sits inside the chosen tab.
    EXPECT_EQ(editor->Seite()->parentWidget(), Tabs()->widget(1));
}

TEST_F(TextEditorTest, NotenEingebenUndAnhaengen) {
    Oeffne(1);
    WaehleZeile(3); // the meter
    EXPECT_EQ(Suche<QComboBox>("eintragTyp")->currentText(), "Takt");
    EXPECT_EQ(Feld("taktZaehler")->text(), "4");
    EXPECT_EQ(Suche<WERTE_DREHFELD>("taktNenner")->Text(), "4");
    Suche<QComboBox>("eintragTyp")->setCurrentIndex(0);

    QLineEdit* note = Feld("note");
    // "4c1." is split across fields: the leading digit goes to the length field, the dot to the
    // dots field and the name stays in the note field.
    QTest::keyClicks(note, "4c1.");
    EXPECT_EQ(Feld("laenge")->text(), "4");
    EXPECT_EQ(note->text(), "c1");
    EXPECT_EQ(Feld("punkte")->text(), ".");
    Feld("dynamik")->setText("mf");
    QTest::mouseClick(Suche<QPushButton>("anhaengen"), Qt::LeftButton);

    ASSERT_EQ(Noten(1).size(), 5u);
    // The expected entry: "c1" is stored with octave 7 and the typed "mf" as dynamic 7.
    NOTE erwartet = NeueNote(TYP_C, 4, 7);
    erwartet.punktierung(1);
    erwartet.dynamik(7);
    EXPECT_EQ(Noten(1)[4], erwartet);
    EXPECT_TRUE(partitur->IstVeraendert());
    EXPECT_EQ(Zeilen().back(), "5      0/1   c1   1/ 4.  mf");
    EXPECT_EQ(AktuelleZeile(), 4);
    // ready for the next note: distance of a dotted quarter, length and dots kept
    EXPECT_EQ(Feld("abstandZaehler")->text(), "3");
    EXPECT_EQ(Feld("abstandNenner")->text(), "8");
    EXPECT_EQ(note->text(), "");
    EXPECT_EQ(Feld("dynamik")->text(), "");
    EXPECT_EQ(Feld("laenge")->text(), "4");
    EXPECT_EQ(Feld("punkte")->text(), ".");
    EXPECT_FALSE(Knopf("einfuegen")->isEnabled());
    EXPECT_FALSE(Knopf("veraendern")->isEnabled());
    EXPECT_FALSE(Knopf("loeschen")->isEnabled());

    // only a name: the length stays; Enter appends through the default button
    QTest::keyClicks(note, "es");
    // Return presses the default button, Anhängen.
    QTest::keyClick(note, Qt::Key_Return);
    ASSERT_EQ(Noten(1).size(), 6u);
    EXPECT_EQ(Zeilen().back(), "6      3/8   es   1/ 4.  ");

    // the first length digit replaces length and dots
    QTest::keyClicks(note, "8..d");
    EXPECT_EQ(Feld("laenge")->text(), "8");
    EXPECT_EQ(Feld("punkte")->text(), "..");
    QTest::keyClick(note, Qt::Key_Enter);
    EXPECT_EQ(Zeilen().back(), "7      3/8   d    1/ 8.. ");
    // A double-dotted eighth is 1/8 + 1/16 + 1/32 = 7/32.
    EXPECT_EQ(Feld("abstandZaehler")->text(), "7");
    EXPECT_EQ(Feld("abstandNenner")->text(), "32");
}

// Return is "Anhängen" whatever button the user clicked before and in every voice tab; once
// it overwrote the selected entry after a click on "Verändern".
TEST_F(TextEditorTest, ReturnHaengtNachJedemKnopfAn) {
    Oeffne();
    // Each button is clicked in each voice before Return; the snapshot is taken after the click,
    // so only the Return press is judged.
    for (const char* knopf : {"veraendern", "einfuegen", "loeschen", "hilfe", "anhaengen"}) {
        for (int stimme : {0, 1}) {
            Tabs()->setCurrentIndex(stimme);
            WaehleZeile(3);
            Suche<QComboBox>("eintragTyp")->setCurrentIndex(0);
            // Valid note values are set before each click so the clicked button has data to act
            // on.
            Feld("note")->setText("c1");
            Feld("laenge")->setText("4");
            Feld("punkte")->clear();
            QTest::mouseClick(Suche<QPushButton>(knopf), Qt::LeftButton);
            const std::vector<NOTE> vorher = Noten(stimme);
            Suche<QComboBox>("eintragTyp")->setCurrentIndex(0);
            QLineEdit* note = Feld("note");
            note->setFocus();
            note->setText("d2");
            Feld("laenge")->setText("2");
            QTest::keyClick(note, Qt::Key_Return);
            const std::vector<NOTE> nachher = Noten(stimme);
            // One entry more with all earlier entries unchanged means Return appended rather than
            // overwrote.
            ASSERT_EQ(nachher.size(), vorher.size() + 1) << knopf << " in voice " << stimme;
            EXPECT_TRUE(std::equal(vorher.begin(), vorher.end(), nachher.begin()))
                << "no entry was overwritten after " << knopf;
            EXPECT_EQ(nachher.back().typ(), TYP_D) << knopf;
            EXPECT_EQ(nachher.back().laenge(), 2) << knopf;
        }
    }
}

TEST_F(TextEditorTest, FalscheEingabeMeldetUndLaesstDieStimme) {
    Oeffne(1);
    const std::vector<NOTE> vorher = Noten(1);
    struct FALL {
        const char* feld;
        const char* wert;
        int nummer;
        const char* textAnfang;
    };
    const FALL faelle[] = {
        {"abstandZaehler", "600", 0, "Falscher Positionszaehler"},
        {"abstandNenner", "5", 0, "Falscher Positionsnenner"},
        {"note", "x", 9400, "Fehler in der Notenangabe!"},
        {"laenge", "5", 0, "Fehler in der Längenangabe!"},
        {"punkte", ".", 0, "Eine Note kann nicht gleizeitig"},
    };
    // Each case resets all fields to the same values and spoils exactly one, so the message can be
    // tied to that field.
    for (const FALL& f : faelle) {
        Suche<QComboBox>("eintragTyp")->setCurrentIndex(0);
        Feld("abstandZaehler")->setText("0");
        Feld("abstandNenner")->setText("1");
        Feld("note")->setText("c");
        Feld("laenge")->setText("3");
        Feld("punkte")->clear();
        Feld(f.feld)->setText(f.wert);
        // Cleared per case so only this click's message is counted.
        meldungen.meldungen.clear();
        QTest::mouseClick(Suche<QPushButton>("anhaengen"), Qt::LeftButton);
        ASSERT_EQ(meldungen.meldungen.size(), 1u) << f.feld;
        // Only the note error carries a message number here; the other cases expect 0.
        EXPECT_EQ(meldungen.meldungen[0].nummer, f.nummer);
        EXPECT_TRUE(meldungen.meldungen[0].text.starts_with(f.textAnfang))
            << meldungen.meldungen[0].text;
        // Rejected input must leave the voice untouched.
        EXPECT_EQ(Noten(1), vorher) << f.feld;
    }

    // a meter numerator out of range on "Verändern" keeps the entry as it was
    WaehleZeile(3);
    Feld("taktZaehler")->setText("251");
    meldungen.meldungen.clear();
    QTest::mouseClick(Suche<QPushButton>("veraendern"), Qt::LeftButton);
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{522});
    EXPECT_EQ(Noten(1), vorher);
    EXPECT_EQ(Zeilen().size(), 4u);
}

TEST_F(TextEditorTest, VeraendernEinfuegenLoeschen) {
    Oeffne();
    WaehleZeile(6); // g1 1/8
    EXPECT_EQ(Feld("note")->text(), "g1");
    Feld("note")->setText("a1");
    Feld("dynamik")->setText("ff");
    // Verändern rewrites the selected entry in place and keeps the selection on it.
    QTest::mouseClick(Suche<QPushButton>("veraendern"), Qt::LeftButton);
    EXPECT_EQ(Zeilen()[6], "7      3/8   a1   1/ 8   ff");
    EXPECT_EQ(AktuelleZeile(), 6);

    Suche<QComboBox>("eintragTyp")->setCurrentIndex(4); // Taktstrich
    // The bar line kind is picked by its button; the inserted row shows TaktstrichBild(2).
    Knopf("taktstrich2")->click();
    Feld("abstandZaehler")->setText("1");
    Feld("abstandNenner")->setText("4");
    // Einfügen puts the new entry before the selected one, moving a1 to row 8, and selects the
    // inserted entry.
    QTest::mouseClick(Suche<QPushButton>("einfuegen"), Qt::LeftButton);
    EXPECT_EQ(Zeilen()[6], "7      1/4   " + TaktstrichBild(2));
    EXPECT_EQ(Zeilen()[7], "8      3/8   a1   1/ 8   ff");
    EXPECT_EQ(AktuelleZeile(), 6);
    EXPECT_EQ(Suche<QComboBox>("eintragTyp")->currentText(), "Taktstrich");

    // Deleting the selected bar line brings back the original 24 rows.
    QTest::mouseClick(Suche<QPushButton>("loeschen"), Qt::LeftButton);
    EXPECT_EQ(Zeilen()[6], "7      3/8   a1   1/ 8   ff");
    EXPECT_EQ(Zeilen().size(), 24u);
}

TEST_F(TextEditorTest, LeereStimme) {
    // Empties voice 1 before opening, so its tab shows no rows.
    partitur->SetzeNoten(0, 1, {});
    Oeffne();
    // The type chosen in voice 0 does not carry over: the empty voice starts on Note.
    Suche<QComboBox>("eintragTyp")->setCurrentIndex(5);
    Tabs()->setCurrentIndex(1);
    EXPECT_TRUE(Zeilen().empty());
    EXPECT_EQ(Suche<QComboBox>("eintragTyp")->currentText(), "Note");
    EXPECT_FALSE(Knopf("einfuegen")->isEnabled());
    EXPECT_FALSE(Knopf("veraendern")->isEnabled());
    EXPECT_FALSE(Knopf("loeschen")->isEnabled());
    EXPECT_TRUE(Knopf("anhaengen")->isEnabled());
    EXPECT_TRUE(Knopf("block")->isEnabled());
    // With no entries there is nothing to mark and nowhere to paste before.
    EXPECT_FALSE(Block("An&fang"));
    EXPECT_FALSE(Block("&Einfügen"));

    // Anhängen still works on an empty voice and creates its first row.
    Feld("note")->setText("p");
    Feld("laenge")->setText("1");
    QTest::mouseClick(Suche<QPushButton>("anhaengen"), Qt::LeftButton);
    EXPECT_EQ(Zeilen(), std::vector<std::string>{"1      0/1   p    1/ 1   "});
}

TEST_F(TextEditorTest, BlockKopierenUndInEineAndereStimmeEinfuegen) {
    Oeffne();
    const std::vector<NOTE> quelle = Noten(0);
    WaehleZeile(4);
    ASSERT_TRUE(Block("An&fang"));
    WaehleZeile(8); // entry 7: the markers above and below entry 5 moved it two lines down
    ASSERT_TRUE(Block("En&de"));
    std::vector<std::string> zeilen = Zeilen();
    // 24 entries plus the two marker rows.
    ASSERT_EQ(zeilen.size(), 26u);
    EXPECT_EQ(zeilen[4], BlockAnfangZeile());
    EXPECT_EQ(zeilen[5].substr(0, 2), "5 ");
    EXPECT_EQ(zeilen[7].substr(0, 2), "7 ");
    EXPECT_EQ(zeilen[8], BlockEndeZeile());
    EXPECT_EQ(AktuelleZeile(), 7);

    // clicking an arrow line selects the entry below it
    WaehleZeile(4);
    EXPECT_EQ(AktuelleZeile(), 5);
    EXPECT_EQ(Feld("note")->text(), "fis1");

    // The clipboard gets the three marked entries in the program's own format, byte for byte as
    // ZwischenablageRecord encodes them.
    ASSERT_TRUE(Block("&Kopieren"));
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime && mime->hasFormat("application/x-melvora-clipboard"));
    EXPECT_EQ(mime->data("application/x-melvora-clipboard").toStdString(),
              ZwischenablageRecord(quelle.data() + 4, 3));

    Tabs()->setCurrentIndex(1);
    WaehleZeile(2);
    EXPECT_FALSE(Block("&Einfügen")); // not before the opening entries
    WaehleZeile(3);
    // Pasting at row 3 puts the three entries at indices 3 to 5 of voice 1, before the meter, and
    // marks them again; 4 + 3 = 7 entries and 9 rows.
    ASSERT_TRUE(Block("&Einfügen"));
    std::vector<NOTE> ziel = Noten(1);
    ASSERT_EQ(ziel.size(), 7u);
    EXPECT_EQ(std::vector<NOTE>(ziel.begin() + 3, ziel.begin() + 6),
              std::vector<NOTE>(quelle.begin() + 4, quelle.begin() + 7));
    zeilen = Zeilen();
    ASSERT_EQ(zeilen.size(), 9u);
    EXPECT_EQ(zeilen[3], BlockAnfangZeile());
    EXPECT_EQ(zeilen[7], BlockEndeZeile());
    EXPECT_EQ(zeilen[8], "7      0/1   Takt:   4/4   ");
    EXPECT_EQ(AktuelleZeile(), 4); // the first pasted entry
    EXPECT_EQ(Feld("note")->text(), "fis1");

    // A second copy goes to the end, 7 + 3 = 10 entries, and the end marker is the last row again.
    ASSERT_TRUE(Block("&Anhängen"));
    EXPECT_EQ(Noten(1).size(), 10u);
    EXPECT_EQ(Zeilen().back(), BlockEndeZeile());

    // cutting the block of the first voice takes it out and puts it on the clipboard
    Tabs()->setCurrentIndex(0);
    // Voice 0 still shows its markers: 24 entries plus two rows.
    EXPECT_EQ(Zeilen().size(), 26u);
    // Cleared so the check below can only pass if cutting filled the clipboard.
    QGuiApplication::clipboard()->clear();
    WaehleZeile(10);
    // Cutting removes the three marked entries, 24 - 3 = 21, and the markers with them, so rows
    // match entries again.
    ASSERT_TRUE(Block("A&usschneiden"));
    EXPECT_EQ(Noten(0).size(), 21u);
    EXPECT_EQ(Zeilen().size(), 21u);
    EXPECT_EQ(HoleNotenAusZwischenablage(),
              std::vector<NOTE>(quelle.begin() + 4, quelle.begin() + 7));
}

TEST_F(TextEditorTest, LiedtextFelderFolgenEinander) {
    Oeffne();
    WaehleZeile(8); // "schen ... klein"
    EXPECT_EQ(Suche<QComboBox>("eintragTyp")->currentText(), "Liedtext");
    auto* erstes = Suche<QComboBox>("erstesWort");
    auto* letztes = Suche<QComboBox>("letztesWort");
    // The word boxes list the movement's words, preselected with the selected entry's first and
    // last word.
    EXPECT_EQ(erstes->count(), 7);
    EXPECT_EQ(erstes->currentText(), "schen");
    EXPECT_EQ(letztes->currentText(), "klein");
    EXPECT_EQ(erstes->itemText(1), "Hän-");

    // choosing a first word takes the last word along; a last word before it pulls it back
    QTest::keyClick(erstes, Qt::Key_Down);
    EXPECT_EQ(erstes->currentText(), "klein");
    EXPECT_EQ(letztes->currentText(), "klein");
    QTest::keyClick(letztes, Qt::Key_Up);
    QTest::keyClick(letztes, Qt::Key_Up);
    EXPECT_EQ(letztes->currentText(), "Hän-");
    EXPECT_EQ(erstes->currentText(), "Hän-");

    auto* typ = Suche<WERTE_DREHFELD>("textTyp");
    auto* position = Suche<WERTE_DREHFELD>("textPosition");
    QWidget* links = Knopf("ausrichtung0");
    // Type 2 shows as "Auto" and disables position, first word and alignment.
    typ->setValue(2);
    EXPECT_EQ(typ->Text(), "Auto");
    EXPECT_FALSE(position->isEnabled());
    EXPECT_FALSE(erstes->isEnabled());
    EXPECT_FALSE(links->isEnabled());
    typ->setValue(1);
    EXPECT_TRUE(erstes->isEnabled());
    EXPECT_TRUE(links->isVisibleTo(editor));
    // Position 1 hides the alignment buttons that position 0 showed.
    position->setValue(1);
    EXPECT_FALSE(links->isVisibleTo(editor));

    QTest::mouseClick(Suche<QPushButton>("veraendern"), Qt::LeftButton);
    // The row shows the new type, position and the single word left after the first and last word
    // moved.
    EXPECT_EQ(Zeilen()[8], "9      0/1   Text: Auf Schlag fixiert, Oben (2), Hän-");
}

TEST_F(TextEditorTest, SchliessenUndStimmeZeigen) {
    Oeffne();
    editor->ZeigeStimme(1); // the score tree turns to a voice
    EXPECT_EQ(Tabs()->currentIndex(), 1);
    EXPECT_EQ(Zeilen().size(), 4u);

    // Escape closes the whole editor, from the tabs as from a field of the page, where the
    // focus nearly always is
    ASSERT_TRUE(sicht.baum[0].offen);
    // Escape on the tab bar closes the editor; the window is deleted later, so the test waits for
    // the QPointer to clear.
    QTest::keyClick(Tabs()->tabBar(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor.isNull(); }));
    EXPECT_EQ(partitur->textEditor, nullptr);
    EXPECT_FALSE(sicht.baum[0].offen);
    // Repeated from two line edits of the page.
    for (const char* feld : {"note", "abstandNenner"}) {
        Oeffne();
        QTest::keyClick(Feld(feld), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return editor.isNull(); })) << feld;
        EXPECT_EQ(partitur->textEditor, nullptr);
    }
}

TEST_F(TextEditorTest, MerktSichGroesseUndLageDesFensters) {
    Oeffne();
    editor->resize(900, 700);
    editor->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor.isNull(); }));
    // Closing stores the geometry under this key, and the next open applies it.
    EXPECT_TRUE(IniSchluesselVorhanden(nullptr, "POSITION TEXTEDIT NOTEBOOK 2.0"));
    Oeffne();
    EXPECT_EQ(editor->size(), QSize(900, 700));
}

TEST_F(TextEditorTest, EinNeuerEditorSchliesstDenAlten) {
    Oeffne();
    QPointer<TEXTEDIT> alt = editor;
    // Opening again on another voice replaces the window; the old one goes away through the event
    // loop.
    editor = OeffneTextEditor(*partitur, 0, 1, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return alt.isNull(); }));
    EXPECT_EQ(partitur->textEditor, reinterpret_cast<FENSTER>(editor.data()));
    EXPECT_EQ(Tabs()->currentIndex(), 1);

    partitur->NeuerSatz(nullptr, 1);
    EXPECT_EQ(OeffneTextEditor(*partitur, 1, 0, nullptr), nullptr); // no voice
}

TEST_F(TextEditorTest, GrosseStimme) {
    // 20000 entries check that the list copes with a long voice and that its last row still
    // selects and fills the fields.
    std::vector<NOTE> noten(20000, NeueNote(TYP_G, 8, 7));
    partitur->SetzeNoten(0, 1, noten);
    Oeffne(1);
    ASSERT_EQ(Liste()->model()->rowCount(), 20000);
    WaehleZeile(19999);
    EXPECT_EQ(Zeilen().back(), "20000   0/1   g1   1/ 8   ");
    EXPECT_EQ(Feld("note")->text(), "g1");
}

} // namespace
