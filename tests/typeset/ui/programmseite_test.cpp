#include "platform/textfeld.h"
#include "settings/texoptio.h"
#include "tests/support/profil_umgebung.h"
#include "typeset/ui/programmseite.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

class PROGRAMMSEITENTEST : public PROFIL_TEST {
protected:
    PROGRAMMSEITENTEST() {
        SetzeUtf8Textfeld(verzeichnisse.musixtexPfad, "/d/emtex");
        musicTeX = StandardMusicTeX();
    }
    PROG_PAR& Record(MUSICTEXPROGRAMM welches) { return musicTeX.programme[welches]; }
    std::string Text(const QLineEdit* feld) { return feld->text().toStdString(); }

    VERZEICHNISSE verzeichnisse{};
    MUSICTEX musicTeX;
};

TEST_F(PROGRAMMSEITENTEST, ListeUndUeberschriftJeRolle) {
    const struct {
        MUSICTEXPROGRAMM welches;
        const char* ueberschrift;
        bool drucker;
    } seiten[] = {
        {programmLaTeX, "Satzprogramm:", false},    {programmMusiXflx, "MusiXTeX-Programm:", false},
        {programmAnsehen, "Auflösung:", false},     {programmDrucker1, "Druckstandard:", true},
        {programmDrucker2, "Druckstandard:", true}, {programmGraphik, "Auflösung:", false},
        {programmEditor, "Editor:", false},
    };
    for (const auto& fall : seiten) {
        PROGRAMMSEITE seite(Record(fall.welches));
        const auto profile = ProfilListe(Record(fall.welches).art);
        EXPECT_EQ(seite.Ueberschrift()->text().toStdString(), fall.ueberschrift);
        ASSERT_EQ(seite.Liste()->count(), static_cast<int>(profile.size()));
        EXPECT_EQ(seite.Liste()->item(seite.Liste()->count() - 1)->text(), "Benutzerdefiniert");
        EXPECT_EQ(seite.Liste()->currentRow(), Record(fall.welches).profilNummer);
        EXPECT_EQ(seite.Ports() != nullptr, fall.drucker);
        EXPECT_EQ(seite.Name() != nullptr, fall.drucker);
        if (!fall.drucker) continue;
        EXPECT_EQ(seite.Ports()->count(), 7);
        EXPECT_EQ(seite.Ports()->itemText(6), "COM4");
        EXPECT_EQ(seite.Name()->maxLength(), 128);
    }
}

TEST_F(PROGRAMMSEITENTEST, ProfilWahlFuelltDenRecordAusDemTeXVerzeichnis) {
    PROG_PAR& latex = Record(programmLaTeX);
    PROGRAMMSEITE seite(latex);
    seite.SetzeVerzeichnisse(&verzeichnisse);
    seite.Liste()->setCurrentRow(0);
    EXPECT_EQ(latex.profilNummer, 0);
    EXPECT_EQ(HoleTextfeld(latex.programm), "/d/emtex/BIN/TEX386.EXE");
    EXPECT_EQ(Text(seite.Programm()), "/d/emtex/BIN/TEX386.EXE");
    EXPECT_EQ(Text(seite.Parameter()), "/ms16000 &latex");
    EXPECT_TRUE(seite.Sitzung(322)->isChecked());
    // a built-in profile cannot be edited
    EXPECT_FALSE(seite.Programm()->isEnabled());
    EXPECT_FALSE(seite.Sitzung(323)->isEnabled());

    // the TeX directory changes on the directories page
    SetzeUtf8Textfeld(verzeichnisse.musixtexPfad, "/e/tex");
    seite.TeXVerzeichnisGeaendert();
    EXPECT_EQ(Text(seite.Programm()), "/e/tex/BIN/TEX386.EXE");
    EXPECT_EQ(HoleTextfeld(latex.programm), "/e/tex/BIN/TEX386.EXE");
}

TEST_F(PROGRAMMSEITENTEST, BenutzerdefiniertIstFreiUndBleibtBeimVerzeichniswechsel) {
    PROG_PAR& latex = Record(programmLaTeX);
    PROGRAMMSEITE seite(latex);
    seite.SetzeVerzeichnisse(&verzeichnisse);
    seite.Liste()->setCurrentRow(seite.Liste()->count() - 1);
    EXPECT_EQ(latex.profilNummer, benutzerdefiniert);
    EXPECT_TRUE(seite.Programm()->isEnabled());
    EXPECT_TRUE(seite.Parameter()->isEnabled());
    EXPECT_TRUE(seite.Sitzung(321)->isEnabled());
    EXPECT_FALSE(seite.Sitzung(324)->isEnabled()); // DOS sessions cannot run here
    EXPECT_FALSE(seite.Sitzung(327)->isEnabled());

    seite.Programm()->setText("/opt/tex/bin/pdflatex");
    seite.Parameter()->setText("-halt-on-error");
    seite.Sitzung(323)->click();
    EXPECT_EQ(latex.sitzungsTyp, 323);
    seite.Speichern();
    EXPECT_EQ(HoleTextfeld(latex.programm), "/opt/tex/bin/pdflatex");
    EXPECT_EQ(HoleTextfeld(latex.parameter), "-halt-on-error");

    SetzeUtf8Textfeld(verzeichnisse.musixtexPfad, "/anders");
    seite.TeXVerzeichnisGeaendert();
    EXPECT_EQ(HoleTextfeld(latex.programm), "/opt/tex/bin/pdflatex");
    EXPECT_EQ(Text(seite.Programm()), "/opt/tex/bin/pdflatex");
}

TEST_F(PROGRAMMSEITENTEST, DruckerMitPortUndKurzemNamen) {
    PROG_PAR& drucker = Record(programmDrucker1);
    PROGRAMMSEITE seite(drucker);
    seite.SetzeVerzeichnisse(&verzeichnisse);
    seite.Liste()->setCurrentRow(10);
    EXPECT_TRUE(seite.Ports()->isEnabled());
    EXPECT_FALSE(seite.Name()->isEnabled());
    seite.Ports()->setCurrentIndex(3);
    EXPECT_EQ(drucker.port, 3);
    EXPECT_EQ(Text(seite.Parameter()), "@lj.cnf /fb /fa- /po=COM1");
    EXPECT_EQ(Text(seite.Name()), "emTeX - HP Laserjet (300x300 DPI)");
    seite.Speichern();
    EXPECT_EQ(HoleTextfeld(drucker.bezeichnung), "emTeX - HP Laserjet");

    // neither the user's own printer nor a TeX Live one has a port
    seite.Liste()->setCurrentRow(seite.Liste()->count() - 1);
    EXPECT_FALSE(seite.Ports()->isEnabled());
    EXPECT_TRUE(seite.Name()->isEnabled());
    seite.Liste()->setCurrentRow(TeXLiveProfil(artDrucker1));
    EXPECT_FALSE(seite.Ports()->isEnabled());
    EXPECT_EQ(Text(seite.Parameter()), "-o !lp");
}

TEST_F(PROGRAMMSEITENTEST, WiderrufenUndStandard) {
    PROG_PAR& drucker = Record(programmDrucker2);
    const PROG_PAR vorher = drucker;
    PROGRAMMSEITE seite(drucker);
    seite.SetzeVerzeichnisse(&verzeichnisse);
    seite.Liste()->setCurrentRow(2);
    seite.Ports()->setCurrentIndex(5);
    ASSERT_EQ(HoleTextfeld(drucker.parameter), "fx80 @fx.cnf /h=12 /fb /fa- /po=COM3");

    seite.findChild<QPushButton*>("widerrufen")->click();
    EXPECT_EQ(0, std::memcmp(&drucker, &vorher, sizeof drucker));
    EXPECT_EQ(seite.Liste()->currentRow(), vorher.profilNummer);
    EXPECT_EQ(seite.Ports()->currentIndex(), vorher.port);
    EXPECT_EQ(Text(seite.Programm()), HoleTextfeld(vorher.programm));

    seite.Liste()->setCurrentRow(seite.Liste()->count() - 1);
    seite.findChild<QPushButton*>("standard")->click();
    const PROG_PAR& standard = StandardMusicTeX().programme[programmDrucker2];
    EXPECT_EQ(drucker.profilNummer, standard.profilNummer);
    EXPECT_EQ(seite.Liste()->currentItem()->text(), "TeX Live - PS-Datei");
    EXPECT_EQ(Text(seite.Programm()), "dvips");
}

TEST_F(PROGRAMMSEITENTEST, HilfeZeigtPanelNeun) {
    PROGRAMMSEITE seite(Record(programmEditor));
    std::vector<int> panels;
    QObject::connect(&seite, &EINSTELLUNGSSEITE::HilfeAngefordert,
                     [&](int panel) { panels.push_back(panel); });
    seite.findChild<QPushButton*>("hilfe")->click();
    EXPECT_EQ(panels, std::vector<int>{9});
}

} // namespace
