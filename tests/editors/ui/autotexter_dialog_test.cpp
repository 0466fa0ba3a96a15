/*
 * Tests the automatic lyric-distribution dialog against a small score. Its checks cover the
 * defaults, Ok distributing syllables and remembering the choices in AutoTexterEinstellungen for
 * the next dialog, Cancel leaving score and settings untouched, and spin boxes that refuse values
 * below 1. It also runs LiedtextVerteilen, which shows the dialog modally and is driven by a
 * zero-delay timer that fires once the modal loop runs, with and without progress dialogs
 * installed. AutoSilben reads the result back as "word@position" strings.
 */
#include "editors/ui/autotexter_dialog.h"

#include "model/mvf.h"
#include "platform/ui/bearbeit_dialog.h"
#include "tests/support/profil_umgebung.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// One movement with the words "a b c d" and one chosen voice in 2/4: two quarter notes and a
// bar line, with an old automatic syllable.
class AutoTexterTest : public PROFIL_TEST {
protected:
    // The remembered settings outlive a dialog, so they are reset to defaults before every test.
    AutoTexterTest() {
        AutoTexterEinstellungen() = TEXTAUSGABE{};
        partitur.NeuerSatz(nullptr, 0);
        partitur.NeueStimme(nullptr, 0, 0);
        partitur.SetzeNotentext(0, "a b c d");
        std::vector<NOTE> noten{NeuerTakt(2, 4), NeueNote(TYP_C, 4, 7), NeueNote(TYP_D, 4, 7),
                                NeuerLiedtext(4, 1), NeuerTaktstrich(1)};
        // The second note and the bar line each follow one quarter after the entry before them,
        // filling the 2/4 bar.
        noten[2].abstandNenner(4);
        noten[2].abstandZaehler(1);
        // Marks the word-4 reference as automatic, so a run that deletes old automatic syllables
        // removes the "4@0" entry.
        noten[3].textTyp(TEXT_AUTO);
        noten[4].abstandNenner(4);
        noten[4].abstandZaehler(1);
        partitur.SetzeNoten(0, 0, noten);
        // Clears the changed flag so each test can see whether the dialog or run marked the score
        // changed.
        partitur.LoescheVeraendert();
    }

    // Marks voice 0 of movement 0. Ownership passes to whoever receives it, and after Ok the
    // remembered settings hold no selection.
    std::unique_ptr<AUSGABE> Auswahl() {
        auto auswahl = std::make_unique<AUSGABE>();
        auswahl->partitur = &partitur;
        auswahl->markiert[0][0] = 1;
        return auswahl;
    }

    // The automatic syllables of the voice as "word@position".
    std::vector<std::string> AutoSilben() const {
        std::vector<std::string> silben;
        const NOTE* noten = partitur.HoleNoten(0, 0);
        for (uint32_t i = 0; i < partitur.HoleNotenAnzahl(0, 0); ++i)
            if (noten[i].typ() == TYP_LIEDTEXT && noten[i].textTyp() == TEXT_AUTO)
                silben.push_back(std::to_string(noten[i].erstesWort()) + "@" +
                                 std::to_string(noten[i].textPosition()));
        return silben;
    }

    // Matches the label including its '&' mnemonic. A missing button records a failure and returns
    // null.
    static QPushButton* Knopf(QDialog& dialog, const QString& text) {
        for (auto* knopf : dialog.findChildren<QPushButton*>())
            if (knopf->text() == text) return knopf;
        ADD_FAILURE() << text.toStdString();
        return nullptr;
    }

    MVF partitur{nullptr, nullptr};
};

TEST_F(AutoTexterTest, OkVerteiltUndMerktSichDieWahl) {
    AUTOTEXTER_DIALOG dialog(Auswahl(), nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Auto-Texter");
    EXPECT_TRUE(dialog.TonFeld()->isChecked());
    EXPECT_FALSE(dialog.SchlagFeld()->isChecked());
    EXPECT_EQ(dialog.TonAbstandFeld()->value(), 1);
    EXPECT_EQ(dialog.SchlagAbstandFeld()->value(), 1);

    dialog.TonFeld()->setChecked(false);
    dialog.SchlagFeld()->setChecked(true);
    dialog.SchlagAbstandFeld()->setValue(2);
    QTest::mouseClick(Knopf(dialog, "&Ok"), Qt::LeftButton);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The old automatic syllable is gone, matching the remembered autoTextLoeschen of 1.
    EXPECT_EQ(AutoSilben(), (std::vector<std::string>{"1@2"})) << "beat 0 of 0 and 1";
    EXPECT_TRUE(partitur.IstVeraendert());
    const TEXTAUSGABE& gemerkt = AutoTexterEinstellungen();
    EXPECT_EQ(gemerkt.ausgabe, nullptr) << "the selection is released with the dialog";
    EXPECT_EQ(gemerkt.autoTextLoeschen, 1);
    EXPECT_EQ(gemerkt.autoTextTon, 0);
    EXPECT_EQ(gemerkt.autoTextSchlag, 1);
    EXPECT_EQ(gemerkt.schlagAbstand, 2);

    AUTOTEXTER_DIALOG naechster(Auswahl(), nullptr);
    EXPECT_FALSE(naechster.TonFeld()->isChecked());
    EXPECT_TRUE(naechster.SchlagFeld()->isChecked());
    EXPECT_EQ(naechster.SchlagAbstandFeld()->value(), 2);
}

TEST_F(AutoTexterTest, AbbruchAendertNichts) {
    AUTOTEXTER_DIALOG dialog(Auswahl(), nullptr);
    dialog.TonAbstandFeld()->setValue(5);
    QTest::mouseClick(Knopf(dialog, "&Abbruch"), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The old syllable is still there, and the field's 5 was not remembered.
    EXPECT_EQ(AutoSilben(), (std::vector<std::string>{"4@0"}));
    EXPECT_FALSE(partitur.IstVeraendert());
    EXPECT_EQ(AutoTexterEinstellungen().tonAbstand, 1);
}

// Both spacing boxes bottom out at 1, so 0 and −3 read back as 1.
TEST_F(AutoTexterTest, AbstaendeUnterEinsGibtEsNicht) {
    AUTOTEXTER_DIALOG dialog(Auswahl(), nullptr);
    for (auto* feld : {dialog.TonAbstandFeld(), dialog.SchlagAbstandFeld()}) {
        feld->setValue(0);
        EXPECT_EQ(feld->value(), 1);
        feld->setValue(-3);
        EXPECT_EQ(feld->value(), 1);
    }
}

TEST_F(AutoTexterTest, ModalVomBaumMitHilfe) {
    std::vector<int> hilfe;
    // The timer fires inside the modal loop that LiedtextVerteilen starts, so the dialog is found
    // as the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<AUTOTEXTER_DIALOG*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(Knopf(*dialog, "&Hilfe"), Qt::LeftButton);
        QTest::mouseClick(Knopf(*dialog, "&Ok"), Qt::LeftButton);
    });
    EXPECT_TRUE(LiedtextVerteilen(Auswahl(), nullptr, [&](int panel) { hilfe.push_back(panel); }));
    // The help button passes panel 68 to the given callback, and with the default tone-only
    // setting each note gets one syllable.
    EXPECT_EQ(hilfe, std::vector<int>{68});
    EXPECT_EQ(AutoSilben(), (std::vector<std::string>{"1@0", "2@0"}));
}

TEST_F(AutoTexterTest, LaeuftHinterDemFortschrittsdialog) {
    QT_BEARBEITUNGSDIALOGE dialoge;
    SetzeBearbeitungsDialoge(&dialoge);
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<AUTOTEXTER_DIALOG*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->SchlagFeld()->setChecked(true);
        QTest::mouseClick(Knopf(*dialog, "&Ok"), Qt::LeftButton);
    });
    const bool fertig = LiedtextVerteilen(Auswahl(), nullptr);
    // Uninstalled before the checks so later tests do not inherit the progress dialogs.
    SetzeBearbeitungsDialoge(nullptr);
    EXPECT_TRUE(fertig);
    // With both tone and beat on, each of the two words is placed at positions 0 and 2, and no
    // messages are raised.
    EXPECT_EQ(AutoSilben(), (std::vector<std::string>{"1@0", "1@2", "2@0", "2@2"}));
    EXPECT_TRUE(partitur.IstVeraendert());
    EXPECT_TRUE(meldungen.meldungen.empty());
}

} // namespace
