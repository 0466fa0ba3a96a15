/*
 * Tests PROGRAMMSEITE, the settings page that edits one PROG_PAR program record of the MusicTeX
 * options. The fixture sets the TeX directory to "/d/emtex" and starts from the default MUSICTEX
 * record. Each test builds a page on one role's record, drives its profile list, text fields,
 * session buttons and printer controls, and checks both the widgets and the record. A profile
 * choice, a session click and a port choice reach the record at once, while typed program and
 * parameter text reaches it only through Speichern. Once SetzeVerzeichnisse has been called,
 * choosing a built-in profile or calling TeXVerzeichnisGeaendert refills the record from the
 * directories.
 */
#include "platform/textfeld.h"
#include "settings/texoptio.h"
#include "tests/support/profil_umgebung.h"
#include "typeset/ui/programmseite.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Fixture on top of PROFIL_TEST; the fixed TeX directory makes emTeX paths predictable, for
// example "/d/emtex" plus "/BIN/TEX386.EXE".
class PROGRAMMSEITENTEST : public PROFIL_TEST {
protected:
    PROGRAMMSEITENTEST() {
        SetzeUtf8Textfeld(verzeichnisse.musixtexPfad, "/d/emtex");
        // Every record then holds the profile a fresh profile file would hold, which the first
        // test's expected selections rely on.
        musicTeX = StandardMusicTeX();
    }
    // Returns a reference, so a page built on it edits the fixture's record itself and the test
    // can read the record after each action.
    PROG_PAR& Record(MUSICTEXPROGRAMM welches) { return musicTeX.programme[welches]; }
    std::string Text(const QLineEdit* feld) { return feld->text().toStdString(); }

    VERZEICHNISSE verzeichnisse{};
    MUSICTEX musicTeX;
};

// Gathers the texts in row order, so a whole list is compared with one QStringList and a wrong
// order fails too.
QStringList Eintraege(const QListWidget* liste) {
    QStringList texte;
    for (int i = 0; i < liste->count(); ++i) texte << liste->item(i)->text();
    return texte;
}

// The same for a combo box; the printer choice is read this way.
QStringList Eintraege(const QComboBox* liste) {
    QStringList texte;
    for (int i = 0; i < liste->count(); ++i) texte << liste->itemText(i);
    return texte;
}

// A user of a fresh profile sees the programs of his own system: TeX Live, the role's default
// first, and no driver of emTeX or OS/2TeX.
TEST_F(PROGRAMMSEITENTEST, ListeUndUeberschriftJeRolle) {
    // One row per role: the heading above the list, the built-in entries expected, and the row
    // selected on a default record.
    const struct {
        MUSICTEXPROGRAMM welches;
        const char* ueberschrift;
        QStringList liste;
        // Only the second printer differs: its default record selects row 1, "TeX Live -
        // PS-Datei".
        int gewaehlt = 0; // the profile of a fresh profile file
    } seiten[] = {
        {programmLaTeX, "Satzprogramm:", {"TeX Live - LaTeX"}},
        {programmMusiXflx, "MusiXTeX-Programm:", {"TeX Live - MusiXflx"}},
        {programmAnsehen, "Betrachter:", {"TeX Live - xdvi"}},
        {programmDrucker1, "Druckweg:", {"TeX Live - lp", "TeX Live - PS-Datei"}},
        {programmDrucker2, "Druckweg:", {"TeX Live - lp", "TeX Live - PS-Datei"}, 1},
        {programmGraphik,
         "Dateiformat:",
         {"TeX Live - PDF (schnell)", "TeX Live - PNG (150 DPI)", "TeX Live - PNG (300 DPI)",
          "TeX Live - PNG (600 DPI)", "TeX Live - SVG", "TeX Live - PDF"}},
        {programmEditor, "Editor:", {"Desktop-Editor (xdg-open)"}},
    };
    for (const auto& fall : seiten) {
        // Byte copy taken before the page exists, so the comparison after Speichern proves that
        // opening and saving an untouched page leaves the record unchanged.
        const PROG_PAR vorher = Record(fall.welches);
        PROGRAMMSEITE seite(Record(fall.welches));
        EXPECT_EQ(seite.Ueberschrift()->text().toStdString(), fall.ueberschrift);
        // The user entry always follows the built-in ones; for LaTeX the expected list is {"TeX
        // Live - LaTeX", "Benutzerdefiniert"}.
        EXPECT_EQ(Eintraege(seite.Liste()), QStringList(fall.liste) << "Benutzerdefiniert");
        EXPECT_EQ(seite.Liste()->currentRow(), fall.gewaehlt) << fall.ueberschrift;
        // Only the two printer roles get a printer choice and a name field; every other role must
        // return null for both.
        const bool drucker = fall.welches == programmDrucker1 || fall.welches == programmDrucker2;
        EXPECT_EQ(seite.Drucker() != nullptr, drucker);
        EXPECT_EQ(seite.Name() != nullptr, drucker);
        // No record here holds an emTeX printer, so no role gets a port choice.
        EXPECT_EQ(seite.Ports(), nullptr) << "ports belong to emTeX printers";
        if (drucker) {
            EXPECT_EQ(seite.Name()->maxLength(), 128);
        }
        seite.Speichern();
        EXPECT_EQ(0, std::memcmp(&Record(fall.welches), &vorher, sizeof vorher))
            << fall.ueberschrift;
    }
}

// The session types keep their stored numbers under names of this desktop; the DOS types are
// no longer offered, and a record that holds one keeps it.
TEST_F(PROGRAMMSEITENTEST, SitzungstypenMitLinuxNamenUndGespeichertenNummern) {
    PROG_PAR& latex = Record(programmLaTeX);
    PROGRAMMSEITE seite(latex);
    const struct {
        int32_t typ;
        const char* name;
    } arten[] = {{321, "Im Terminal"}, {322, "Im Hintergrund"}, {323, "Eigenes Fenster"}};
    QStringList alle;
    // The comparison also checks the order in which findChildren returns the buttons.
    for (QRadioButton* knopf : seite.findChildren<QRadioButton*>()) alle << knopf->text();
    EXPECT_EQ(alle, QStringList({"Im Terminal", "Im Hintergrund", "Eigenes Fenster"}));
    // Neither 324 nor 327 has a button, so Sitzung returns null for them.
    EXPECT_EQ(seite.Sitzung(324), nullptr);
    EXPECT_EQ(seite.Sitzung(327), nullptr);
    EXPECT_TRUE(seite.Sitzung(322)->isChecked()) << "TeX Live's LaTeX runs in the background";

    // The last row is "Benutzerdefiniert"; only there are the session buttons usable, so the
    // clicks below can take effect.
    seite.Liste()->setCurrentRow(seite.Liste()->count() - 1);
    for (const auto& art : arten) {
        ASSERT_NE(seite.Sitzung(art.typ), nullptr);
        EXPECT_EQ(seite.Sitzung(art.typ)->text(), art.name);
        EXPECT_FALSE(seite.Sitzung(art.typ)->toolTip().isEmpty());
        // The click writes the type into the record at once, without Speichern.
        seite.Sitzung(art.typ)->click();
        EXPECT_EQ(latex.sitzungsTyp, art.typ);
    }

    // A separate copy, so this second page does not touch the fixture's record.
    PROG_PAR dos = latex;
    // 327 has no button: none of the three may show as checked, and saving must leave 327 in the
    // record.
    dos.sitzungsTyp = 327;
    const PROG_PAR vorher = dos;
    PROGRAMMSEITE dosSeite(dos);
    for (const auto& art : arten) EXPECT_FALSE(dosSeite.Sitzung(art.typ)->isChecked());
    dosSeite.Speichern();
    EXPECT_EQ(0, std::memcmp(&dos, &vorher, sizeof dos));
}

TEST_F(PROGRAMMSEITENTEST, ProfilWahlFuelltDenRecordAusDemTeXVerzeichnis) {
    PROG_PAR& latex = Record(programmLaTeX);
    latex.profilNummer = 0; // stored by an emTeX installation
    // Fills program and parameters from profile 0 and the TeX directory before the page reads the
    // record.
    SetzeTeXProgramme(latex, verzeichnisse);
    PROGRAMMSEITE seite(latex);
    // Without the directories the page could not refill the record when a profile is chosen.
    seite.SetzeVerzeichnisse(&verzeichnisse);
    EXPECT_EQ(Eintraege(seite.Liste()),
              QStringList({"emTeX - LaTeX 2e", "TeX Live - LaTeX", "Benutzerdefiniert"}));
    // Moving away and back makes the page fill the record for row 0 again, so the checks below see
    // what choosing the emTeX entry writes.
    seite.Liste()->setCurrentRow(1);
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
    // The page rebuilds the built-in profile's paths from the new directory, "/e/tex" plus
    // "/BIN/TEX386.EXE", in both field and record.
    seite.TeXVerzeichnisGeaendert();
    EXPECT_EQ(Text(seite.Programm()), "/e/tex/BIN/TEX386.EXE");
    EXPECT_EQ(HoleTextfeld(latex.programm), "/e/tex/BIN/TEX386.EXE");
}

TEST_F(PROGRAMMSEITENTEST, BenutzerdefiniertIstFreiUndBleibtBeimVerzeichniswechsel) {
    PROG_PAR& latex = Record(programmLaTeX);
    PROGRAMMSEITE seite(latex);
    seite.SetzeVerzeichnisse(&verzeichnisse);
    // Choosing the last row sets profilNummer to benutzerdefiniert and unlocks every field.
    seite.Liste()->setCurrentRow(seite.Liste()->count() - 1);
    EXPECT_EQ(latex.profilNummer, benutzerdefiniert);
    EXPECT_TRUE(seite.Programm()->isEnabled());
    EXPECT_TRUE(seite.Parameter()->isEnabled());
    EXPECT_TRUE(seite.Sitzung(321)->isEnabled());

    // Typed text reaches the record only through the Speichern call below.
    seite.Programm()->setText("/opt/tex/bin/pdflatex");
    seite.Parameter()->setText("-halt-on-error");
    seite.Sitzung(323)->click();
    EXPECT_EQ(latex.sitzungsTyp, 323);
    seite.Speichern();
    EXPECT_EQ(HoleTextfeld(latex.programm), "/opt/tex/bin/pdflatex");
    EXPECT_EQ(HoleTextfeld(latex.parameter), "-halt-on-error");

    SetzeUtf8Textfeld(verzeichnisse.musixtexPfad, "/anders");
    // A user-defined record is not derived from the TeX directory, so the change leaves its
    // program alone.
    seite.TeXVerzeichnisGeaendert();
    EXPECT_EQ(HoleTextfeld(latex.programm), "/opt/tex/bin/pdflatex");
    EXPECT_EQ(Text(seite.Programm()), "/opt/tex/bin/pdflatex");
}

// "Benutzerdefiniert" after an emTeX driver starts from a program this system has, not from a
// DOS driver below the TeX folder.
TEST_F(PROGRAMMSEITENTEST, BenutzerdefiniertNachEmTeXBeginntMitLinuxProgramm) {
    PROG_PAR& graphik = Record(programmGraphik);
    // As the assertion below shows, profile 6 of the graphics role yields a path below the TeX
    // folder.
    graphik.profilNummer = 6;
    SetzeUtf8Textfeld(verzeichnisse.musixtexPfad, "/usr");
    SetzeTeXProgramme(graphik, verzeichnisse);
    ASSERT_EQ(HoleTextfeld(graphik.programm), "/usr/BIN/DVIDOT.EXE");
    PROGRAMMSEITE seite(graphik);
    seite.SetzeVerzeichnisse(&verzeichnisse);
    // Leaving that profile for "Benutzerdefiniert" seeds the fields with pdftex and its parameters
    // instead of keeping DVIDOT.EXE.
    seite.Liste()->setCurrentRow(seite.Liste()->count() - 1);
    EXPECT_EQ(graphik.profilNummer, benutzerdefiniert);
    EXPECT_EQ(Text(seite.Programm()), "pdftex");
    EXPECT_EQ(Text(seite.Parameter()), "-interaction=nonstopmode -cnf-line=hash_extra=50000");
}

TEST_F(PROGRAMMSEITENTEST, EmTeXDruckerMitPortUndKurzemNamen) {
    PROG_PAR& drucker = Record(programmDrucker1);
    // With profile 10 the page offers a port choice, and the printer choice and name field are
    // locked.
    drucker.profilNummer = 10;
    SetzeTeXProgramme(drucker, verzeichnisse);
    PROGRAMMSEITE seite(drucker);
    seite.SetzeVerzeichnisse(&verzeichnisse);
    ASSERT_NE(seite.Ports(), nullptr);
    EXPECT_EQ(seite.Ports()->count(), 7);
    EXPECT_EQ(seite.Ports()->itemText(6), "COM4");
    EXPECT_TRUE(seite.Ports()->isEnabled());
    EXPECT_FALSE(seite.Drucker()->isEnabled());
    EXPECT_FALSE(seite.Name()->isEnabled());
    // The chosen index goes into the record's port field at once.
    seite.Ports()->setCurrentIndex(3);
    EXPECT_EQ(drucker.port, 3);
    EXPECT_EQ(Text(seite.Parameter()), "@lj.cnf /fb /fa- /po=COM1");
    EXPECT_EQ(Text(seite.Name()), "emTeX - HP Laserjet (300x300 DPI)");
    // Stored as "emTeX - HP Laserjet", shorter than the "(300x300 DPI)" name the field shows.
    seite.Speichern();
    EXPECT_EQ(HoleTextfeld(drucker.bezeichnung), "emTeX - HP Laserjet");

    // neither the user's own printer nor a TeX Live one has a port
    seite.Liste()->setCurrentRow(seite.Liste()->count() - 1);
    EXPECT_FALSE(seite.Ports()->isEnabled());
    EXPECT_TRUE(seite.Name()->isEnabled());
    // Row 1 is a TeX Live printer here, whose parameters are "-o !lp".
    seite.Liste()->setCurrentRow(1);
    EXPECT_FALSE(seite.Ports()->isEnabled());
    EXPECT_TRUE(seite.Drucker()->isEnabled());
    EXPECT_EQ(Text(seite.Parameter()), "-o !lp");
}

// The printers come from CUPS; lp gets the chosen one, and it stays chosen when the profile is
// filled again. Without printers one line says why.
TEST_F(PROGRAMMSEITENTEST, DruckerAusCups) {
    const QString ordner = QString::fromStdString(Heim() + "/bin");
    QDir().mkpath(ordner);
    // Writes a shell script that prints its argument; the "\\n" reaches printf as an escape, so
    // each name becomes one output line.
    const auto LegeLpstat = [&](const char* ausgabe) {
        QFile skript(ordner + "/lpstat");
        ASSERT_TRUE(skript.open(QIODevice::WriteOnly | QIODevice::Truncate));
        skript.write(QByteArray("#!/bin/sh\nprintf '") + ausgabe + "'\n");
        skript.close();
        skript.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    const std::string altPath = getenv("PATH");
    // PATH holds only this folder, so the page finds the fake lpstat; the old value is restored at
    // the end.
    setenv("PATH", ordner.toUtf8().constData(), 1);

    LegeLpstat("Buero\\nLabor_2\\n");
    PROG_PAR& drucker = Record(programmDrucker1);
    {
        PROGRAMMSEITE seite(drucker);
        seite.SetzeVerzeichnisse(&verzeichnisse);
        // "Standarddrucker" comes first, then each line lpstat printed.
        EXPECT_EQ(Eintraege(seite.Drucker()), QStringList({"Standarddrucker", "Buero", "Labor_2"}));
        EXPECT_TRUE(seite.Drucker()->isEnabled());
        seite.Drucker()->setCurrentIndex(2);
        // Qt emits activated only for user choices, not for setCurrentIndex, and the page reacts
        // to activated, so the test emits it itself.
        emit seite.Drucker()->activated(2);
        // The chosen printer becomes lp's -d option, and the whole lp command is quoted as one -o
        // value.
        EXPECT_EQ(HoleTextfeld(drucker.parameter), "-o \"!lp -d Labor_2\"");
        EXPECT_EQ(Text(seite.Parameter()), "-o \"!lp -d Labor_2\"");
        // Refilling the profile from the directories keeps the chosen printer in the parameters.
        seite.TeXVerzeichnisGeaendert();
        EXPECT_EQ(HoleTextfeld(drucker.parameter), "-o \"!lp -d Labor_2\"");
        // the PostScript file goes to no printer
        seite.Liste()->setCurrentRow(1);
        EXPECT_FALSE(seite.Drucker()->isEnabled());
        EXPECT_EQ(HoleTextfeld(drucker.parameter), "");
        seite.Liste()->setCurrentRow(0);
        EXPECT_EQ(seite.Drucker()->currentText(), "Standarddrucker");
        emit seite.Drucker()->activated(1);
        EXPECT_EQ(HoleTextfeld(drucker.parameter), "-o \"!lp -d Buero\"");
    }
    // CUPS no longer knows the stored printer: it is still shown, and kept
    LegeLpstat("");
    {
        PROGRAMMSEITE seite(drucker);
        EXPECT_EQ(Eintraege(seite.Drucker()),
                  QStringList({"Standarddrucker", "Buero", "Kein Drucker eingerichtet (CUPS)"}));
        EXPECT_EQ(seite.Drucker()->currentText(), "Buero");
    }
    // Without any lpstat the explanation line names the missing program instead.
    QFile::remove(ordner + "/lpstat");
    {
        // A default record names no printer, so only "Standarddrucker" and the explanation remain.
        PROG_PAR neu = StandardMusicTeX().programme[programmDrucker1];
        PROGRAMMSEITE seite(neu);
        EXPECT_EQ(Eintraege(seite.Drucker()),
                  QStringList(
                      {"Standarddrucker", "Keine Druckerliste: lpstat fehlt (Paket cups-client)"}));
    }
    setenv("PATH", altPath.c_str(), 1);
}

TEST_F(PROGRAMMSEITENTEST, WiderrufenUndStandard) {
    PROG_PAR& drucker = Record(programmDrucker2);
    const PROG_PAR vorher = drucker;
    PROGRAMMSEITE seite(drucker);
    seite.SetzeVerzeichnisse(&verzeichnisse);
    seite.Liste()->setCurrentRow(1);
    // A built-in row first, then the user entry, so the record goes through two profile changes
    // before Speichern.
    seite.Liste()->setCurrentRow(seite.Liste()->count() - 1);
    seite.Programm()->setText("/opt/drucken");
    seite.Speichern();
    ASSERT_EQ(HoleTextfeld(drucker.programm), "/opt/drucken");

    // Restores the record, bytes included, to its state when the page was opened, even after
    // Speichern, and reselects that record's entry.
    seite.findChild<QPushButton*>("widerrufen")->click();
    EXPECT_EQ(0, std::memcmp(&drucker, &vorher, sizeof drucker));
    EXPECT_EQ(seite.Liste()->currentItem()->text(), "TeX Live - PS-Datei");
    EXPECT_EQ(Text(seite.Programm()), HoleTextfeld(vorher.programm));

    seite.Liste()->setCurrentRow(seite.Liste()->count() - 1);
    // Writes the default profile number into the record and refills the fields from it, so the
    // program becomes "dvips".
    seite.findChild<QPushButton*>("standard")->click();
    const PROG_PAR& standard = StandardMusicTeX().programme[programmDrucker2];
    EXPECT_EQ(drucker.profilNummer, standard.profilNummer);
    EXPECT_EQ(seite.Liste()->currentItem()->text(), "TeX Live - PS-Datei");
    EXPECT_EQ(Text(seite.Programm()), "dvips");
}

TEST_F(PROGRAMMSEITENTEST, HilfeZeigtPanelNeun) {
    PROGRAMMSEITE seite(Record(programmEditor));
    std::vector<int> panels;
    // Records each panel number HilfeAngefordert sends; one click must send exactly 9.
    QObject::connect(&seite, &EINSTELLUNGSSEITE::HilfeAngefordert,
                     [&](int panel) { panels.push_back(panel); });
    seite.findChild<QPushButton*>("hilfe")->click();
    EXPECT_EQ(panels, std::vector<int>{9});
}

} // namespace
