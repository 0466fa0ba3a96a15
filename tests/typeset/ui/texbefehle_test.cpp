#include "model/mvf.h"
#include "platform/pfade.h"
#include "platform/textfeld.h"
#include "platform/ui/qt_fenster.h"
#include "settings/inirecords.h"
#include "settings/texoptio.h"
#include "tests/support/noten_text.h"
#include "tests/support/profil_umgebung.h"
#include "tests/support/programm_ordner.h"
#include "tests/support/qt_warten.h"
#include "tests/support/sicht_rekorder.h"
#include "tests/support/starter_rekorder.h"
#include "typeset/erzeugen.h"
#include "typeset/ui/ansehendialog.h"
#include "typeset/ui/druckendialog.h"
#include "typeset/ui/erzeugendialog.h"
#include "typeset/ui/graphikdialog.h"
#include "typeset/ui/kettendialog.h"
#include "typeset/ui/setzendialog.h"
#include "typeset/ui/texbefehle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

// Hands the next modal dialog of kind DIALOG to `handeln` once it is shown.
template <class DIALOG> void BeiDialog(std::function<void(DIALOG*)> handeln, int versuche = 1000) {
    // The handler blocks inside the dialog's exec, so the check runs from a timer in that event
    // loop; it retries every 5 ms, up to 1000 times, until a dialog of this type is the active
    // modal widget.
    QTimer::singleShot(5, [=] {
        if (auto* dialog = qobject_cast<DIALOG*>(QApplication::activeModalWidget()))
            handeln(dialog);
        else if (versuche > 0)
            BeiDialog<DIALOG>(handeln, versuche - 1);
    });
}

// Like BeiDialog, it must be scheduled before the call that opens the dialog.
template <class DIALOG> void Bestaetige() {
    BeiDialog<DIALOG>([](DIALOG* dialog) { dialog->BestaetigenKnopf()->click(); });
}

// Returns the rest of each line that starts with anfang; "programm=latex" with anfang "programm="
// gives "latex".
std::vector<std::string> Zeilen(const std::string& datei, const std::string& anfang) {
    std::vector<std::string> zeilen;
    std::ifstream ein(datei);
    for (std::string zeile; std::getline(ein, zeile);)
        if (zeile.rfind(anfang, 0) == 0) zeilen.push_back(zeile.substr(anfang.size()));
    return zeilen;
}

class TEXBEFEHLSTEST : public PROFIL_TEST {
protected:
    TEXBEFEHLSTEST() : partitur(&sicht, nullptr) {
        ErstelleOrdner(Heim() + "/melv/TEX");
        musicTeX = StandardMusicTeX();
        Umgebung("");
        // Replaces real generation: each request is recorded, and success depends on
        // erzeugenGelingt.
        SetzeTeXErzeuger([this](AUSGABE& ausgabe) {
            anfragen.push_back(ausgabe);
            return erzeugenGelingt;
        });
    }
    ~TEXBEFEHLSTEST() override {
        // Puts the real generator back, so no later test keeps using this fixture's lambda.
        SetzeTeXErzeuger({});
        unsetenv("MELV_BERICHT");
    }

    void Umgebung(const std::string& inhalt) {
        // Writes the environment file, then the settings, so the handler reads both from the
        // profile.
        std::ofstream(HoleTextfeld(musicTeX.umgebungsDatei)) << inhalt;
        SchreibeIniMusicTeX(nullptr, musicTeX);
    }
    void MitStimme() {
        // One movement with one voice, which generation requires.
        partitur.NeuerSatz(nullptr, 0);
        partitur.NeueStimme(nullptr, 0, 0);
    }
    // Stand-ins for the TeX Live programs, found through the environment file's PATH.
    void MitProgrammen() {
        for (const char* name : {"latex", "musixflx", "dvips", "xdvi", "dvipng", "xdg-open"})
            programme.Lege(name);
        Umgebung("PATH=" + programme.Pfad() + "\n");
        setenv("MELV_BERICHT", Bericht().c_str(), 1);
    }
    std::string Bericht() const { return Heim() + "/bericht.txt"; }
    std::string Basis() const { return partitur.HoleAusgabeName(); }

    SICHT_REKORDER sicht;
    MVF partitur;
    MUSICTEX musicTeX;
    PROGRAMM_ORDNER programme;
    std::vector<AUSGABE> anfragen;
    bool erzeugenGelingt = true;
};

TEST_F(TEXBEFEHLSTEST, AndereBefehleGehenWeiter) {
    // These commands are not handled here: false passes them on.
    for (int befehl : {150, 160, 1039, 1041})
        EXPECT_FALSE(ClientWndProcTeX(nullptr, befehl, partitur));
    // A rejected dialog still counts as handled, and no message appears.
    BeiDialog<SETZENDIALOG>([](SETZENDIALOG* dialog) { dialog->reject(); });
    EXPECT_TRUE(ClientWndProcTeX(nullptr, 165, partitur));
    EXPECT_TRUE(meldungen.meldungen.empty());
}

TEST_F(TEXBEFEHLSTEST, DieAusgabeErzeugtMitDemGenerierungsjob) {
    // With the real generator, the chain below works on the actual .TeX file.
    SetzeTeXErzeuger({});
    MitStimme();
    MitProgrammen();
    Bestaetige<DRUCKENDIALOG>();
    EXPECT_TRUE(ClientWndProcTeX(nullptr, 138, partitur));
    EXPECT_TRUE(meldungen.meldungen.empty());
    std::ifstream tex(Basis() + ".TeX");
    std::stringstream text;
    text << tex.rdbuf();
    EXPECT_EQ(text.str().rfind("\\ifx\\documentclass", 0), 0u);
    EXPECT_NE(text.str().find("\\end{document}"), std::string::npos);
    // Four programs ran after generation.
    EXPECT_EQ(Zeilen(Bericht(), "programm=").size(), 4u);
}

TEST_F(TEXBEFEHLSTEST, ErzeugenBrauchtStimmenUndImBaumEineAuswahl) {
    // No voice yet: message 503 and no request.
    EXPECT_TRUE(ClientWndProcTeX(nullptr, 161, partitur));
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{503});
    MitStimme();
    partitur.NeueStimme(nullptr, 0, 1);
    // With two voices and no tree selection, command 1040 reports 598.
    EXPECT_TRUE(ClientWndProcTeX(nullptr, 1040, partitur));
    EXPECT_EQ(meldungen.Nummern(), (std::vector<int>{503, 598}));
    EXPECT_TRUE(anfragen.empty());

    // from the tree: the chosen voice only; from the menu: every voice
    sicht.kontext = BAUMRECORD{0, 1};
    Bestaetige<ERZEUGENDIALOG>();
    EXPECT_TRUE(ClientWndProcTeX(nullptr, 1040, partitur));
    Bestaetige<ERZEUGENDIALOG>();
    EXPECT_TRUE(ClientWndProcTeX(nullptr, 161, partitur));
    ASSERT_EQ(anfragen.size(), 2u);
    EXPECT_EQ(anfragen[0].markiert[0][0], 0);
    EXPECT_EQ(anfragen[0].markiert[0][1], 1);
    EXPECT_EQ(anfragen[1].markiert[0][0], 1);
    EXPECT_EQ(anfragen[1].ausgabeArt, 1);
    EXPECT_EQ(anfragen[1].partitur, &partitur);
}

TEST_F(TEXBEFEHLSTEST, SetzenStartetLaTeXUndMusiXflx) {
    STARTER_REKORDER starter;
    const struct {
        int befehl;
        std::string programm;
    } faelle[] = {{165, "latex"}, {168, "musixflx"}, {170, "latex"}};
    for (const auto& fall : faelle) {
        Bestaetige<SETZENDIALOG>();
        EXPECT_TRUE(ClientWndProcTeX(nullptr, fall.befehl, partitur));
        ASSERT_FALSE(starter.auftraege.empty());
        EXPECT_EQ(starter.auftraege.back().programm, fall.programm);
        // An unnamed score gets the base name "Keinname"; programs start in the profile's TEX
        // folder.
        EXPECT_EQ(starter.auftraege.back().argumente.back(), "Keinname");
        EXPECT_EQ(starter.auftraege.back().startVerzeichnis, Heim() + "/melv/TEX");
    }
    EXPECT_TRUE(meldungen.meldungen.empty());
}

TEST_F(TEXBEFEHLSTEST, EditierenOhneDateiMeldet502) {
    STARTER_REKORDER starter;
    EXPECT_TRUE(ClientWndProcTeX(nullptr, 163, partitur));
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{502});
    // Once the .TeX file exists, the editor opens it through xdg-open with its full path.
    std::ofstream(Basis() + ".TeX") << "\\relax\n";
    EXPECT_TRUE(ClientWndProcTeX(nullptr, 163, partitur));
    ASSERT_EQ(starter.auftraege.size(), 1u);
    EXPECT_EQ(starter.auftraege[0].programm, "xdg-open");
    EXPECT_EQ(starter.auftraege[0].argumente, std::vector<std::string>{Basis() + ".TeX"});
}

TEST_F(TEXBEFEHLSTEST, AusgabeAufDenDruckerLaeuftDieGanzeKette) {
    MitStimme();
    MitProgrammen();
    BeiDialog<DRUCKENDIALOG>([](DRUCKENDIALOG* dialog) {
        // Two copies are requested, but only the order of programs is checked here.
        dialog->Exemplare()->setText("2");
        dialog->BestaetigenKnopf()->click();
    });
    EXPECT_TRUE(ClientWndProcTeX(nullptr, 138, partitur));
    EXPECT_TRUE(meldungen.meldungen.empty());
    ASSERT_EQ(anfragen.size(), 1u);
    EXPECT_EQ(anfragen[0].ausgabeArt, 1);
    EXPECT_EQ(anfragen[0].anhaengen, 0);
    // The order is latex, musixflx, latex again and dvips, and the last argument is the base name.
    EXPECT_EQ(Zeilen(Bericht(), "programm="),
              (std::vector<std::string>{"latex", "musixflx", "latex", "dvips"}));
    EXPECT_EQ(Zeilen(Bericht(), "arg=").back(), Basis());
}

TEST_F(TEXBEFEHLSTEST, EinFehlerInDerKetteWirdGezeigt) {
    MitStimme();
    MitProgrammen();
    setenv("MELV_EXIT_musixflx", "2", 1);
    Bestaetige<DRUCKENDIALOG>();
    EXPECT_TRUE(ClientWndProcTeX(nullptr, 138, partitur));
    unsetenv("MELV_EXIT_musixflx");
    EXPECT_EQ(Zeilen(Bericht(), "programm="), (std::vector<std::string>{"latex", "musixflx"}));
    ASSERT_EQ(meldungen.meldungen.size(), 1u);
    const std::string text = meldungen.meldungen[0].text;
    // The message starts with the step and its exit code and contains the end of that step's log.
    EXPECT_EQ(text.rfind("„2. MusiXflx“ ist mit dem Rückgabewert 2 beendet worden.", 0), 0u);
    EXPECT_NE(text.find("Ende des Protokolls " + Basis() + "-musixflx.log:\n\n"),
              std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 5), "\nende"); // the last line of what it wrote
}

TEST_F(TEXBEFEHLSTEST, DieKetteLaesstSichAbbrechen) {
    MitStimme();
    MitProgrammen();
    setenv("MELV_WARTE_musixflx", "1", 1);
    Bestaetige<DRUCKENDIALOG>();
    std::string gezeigt;
    std::function<void(KETTENDIALOG*)> abbrechen = [&](KETTENDIALOG* dialog) {
        // Re-schedules itself until two programs have reported, so the cancel comes while musixflx
        // runs; the dialog then shows step 3 of 5.
        if (Zeilen(Bericht(), "programm=").size() < 2) return BeiDialog<KETTENDIALOG>(abbrechen);
        gezeigt = dialog->Schritt()->text().toStdString();
        dialog->AbbruchKnopf()->click();
    };
    BeiDialog<KETTENDIALOG>(abbrechen);
    EXPECT_TRUE(ClientWndProcTeX(nullptr, 138, partitur));
    unsetenv("MELV_WARTE_musixflx");
    EXPECT_EQ(gezeigt, "Schritt 3 von 5: 2. MusiXflx");
    EXPECT_EQ(Zeilen(Bericht(), "programm="), (std::vector<std::string>{"latex", "musixflx"}));
    EXPECT_TRUE(meldungen.meldungen.empty());
}

TEST_F(TEXBEFEHLSTEST, MisslungenesErzeugenStartetNichts) {
    MitStimme();
    MitProgrammen();
    // If generation fails, no program of the chain starts.
    erzeugenGelingt = false;
    Bestaetige<DRUCKENDIALOG>();
    EXPECT_TRUE(ClientWndProcTeX(nullptr, 138, partitur));
    EXPECT_TRUE(Zeilen(Bericht(), "programm=").empty());
}

// With no terminal a program's output goes only to its log: the main window's status line
// tells when a step has succeeded and what it made. A failure leaves it alone.
TEST_F(TEXBEFEHLSTEST, ErfolgStehtInDerStatuszeile) {
    MitStimme();
    // the converter behind the LaTeX runs; pdfTeX's own chain moves a PDF the recorder never writes
    PROG_PAR& graphik = musicTeX.programme[programmGraphik];
    // The converter is chosen so that the export step's output is a .pdf the recorder's jobs can
    // announce.
    graphik.profilNummer = TeXLiveProfil(artGraphik) + 4; // "TeX Live - PDF"
    SetzeTeXProgramme(graphik, StandardVerzeichnisse());
    ASSERT_EQ(HoleTextfeld(graphik.programm), "dvipdfmx");
    Umgebung("");
    STARTER_REKORDER starter;
    QMainWindow haupt;
    auto status = [&] { return haupt.statusBar()->currentMessage().toStdString(); };
    const struct {
        int befehl;
        std::function<void()> bestaetige;
        std::string text;
    } faelle[] = {
        {165, Bestaetige<SETZENDIALOG>, "1. LaTeX fertig: Keinname.dvi"},
        {168, Bestaetige<SETZENDIALOG>, "2. MusiXflx fertig: Keinname.mx2"},
        {170, Bestaetige<SETZENDIALOG>, "3. LaTeX fertig: Keinname.dvi"},
        {172, Bestaetige<DRUCKENDIALOG>, "Drucken fertig: Keinname.dvi"},
        {173, Bestaetige<GRAPHIKDIALOG>, "Graphik-Export fertig: Keinname.pdf"},
        {171, Bestaetige<ANSEHENDIALOG>, ""}, // the viewer's end is no news
    };
    for (const auto& fall : faelle) {
        haupt.statusBar()->clearMessage();
        fall.bestaetige();
        EXPECT_TRUE(ClientWndProcTeX(AlsFenster(&haupt), fall.befehl, partitur));
        // The recorder's job count names the job that has just been started; LasseEnden ends it
        // with the given exit code.
        const auto programm = static_cast<PROGRAMM>(starter.auftraege.size());
        EXPECT_EQ(status(), "") << "only once it has ended: " << fall.befehl;
        starter.LasseEnden(programm, 0);
        EXPECT_EQ(status(), fall.text) << fall.befehl;
    }

    haupt.statusBar()->clearMessage();
    Bestaetige<SETZENDIALOG>();
    ClientWndProcTeX(AlsFenster(&haupt), 165, partitur);
    // Exit code 1 counts as failure: the status line stays empty.
    starter.LasseEnden(static_cast<PROGRAMM>(starter.auftraege.size()), 1);
    EXPECT_EQ(status(), "");

    Bestaetige<ERZEUGENDIALOG>();
    ClientWndProcTeX(AlsFenster(&haupt), 161, partitur);
    // Generation starts no program, so its status appears at once.
    EXPECT_EQ(status(), "MusiXTeX Erzeugen fertig: Keinname.TeX");
}

// "PDF exportieren..." typesets the whole score with TeX Live into NAME.pdf beside it, on the
// paper of its layout, whatever graphic program the options name.
TEST_F(TEXBEFEHLSTEST, PdfExportSchreibtDenSatzNebenDieDatei) {
    // Skipped unless the real TeX Live tools and the PDF readers are installed.
    for (const char* programm : {"latex", "musixflx", "dvipdfmx", "pdftotext", "pdfinfo"})
        if (QStandardPaths::findExecutable(programm).isEmpty())
            GTEST_SKIP() << programm << " ist nicht installiert";
    // Real generation; success means ErzeugeTeX returned 1.
    SetzeTeXErzeuger([](AUSGABE& ausgabe) { return ErzeugeTeX(ausgabe) == 1; });
    PROG_PAR& graphik = musicTeX.programme[programmGraphik];
    // A PNG profile, to show that the PDF export ignores the graphics program setting.
    graphik.profilNummer = TeXLiveProfil(artGraphik); // PNG
    SetzeTeXProgramme(graphik, StandardVerzeichnisse());
    Umgebung("");
    MitStimme();
    // Keeps the voice's existing notes and appends four quarter notes.
    std::vector<NOTE> noten(partitur.HoleNoten(0, 0),
                            partitur.HoleNoten(0, 0) + partitur.HoleNotenAnzahl(0, 0));
    for (const NOTE& note : Noten("c1/4:1/4 d1/4:1/4 e1/4:1/4 f1/4:1/4")) noten.push_back(note);
    ASSERT_TRUE(partitur.SetzeNoten(0, 0, noten));
    SetzeTextfeld(partitur.HoleStueck().titel, "Abendlied");
    const std::string ordner = Heim() + "/Lieder";
    ErstelleOrdner(ordner);
    // The score's file name decides the output: Abend.pdf in the same folder.
    partitur.SetzeDateiName(ordner + "/Abend.MVF");

    QMainWindow haupt;
    EXPECT_TRUE(ClientWndProcTeX(AlsFenster(&haupt), 133, partitur));
    EXPECT_TRUE(meldungen.meldungen.empty()) << meldungen.meldungen[0].text;
    EXPECT_EQ(haupt.statusBar()->currentMessage(), "PDF exportieren fertig: Abend.pdf");

    QProcess text;
    text.start("pdftotext", {QString::fromStdString(ordner + "/Abend.pdf"), "-"});
    // Waits up to 60 s for the process to end.
    ASSERT_TRUE(text.waitForFinished(60000));
    EXPECT_TRUE(text.readAllStandardOutput().contains("Abendlied"));
    QProcess info;
    info.start("pdfinfo", {QString::fromStdString(ordner + "/Abend.pdf")});
    ASSERT_TRUE(info.waitForFinished(60000));
    // pdfinfo prints the page size with "(A4)" for A4 paper.
    EXPECT_TRUE(info.readAllStandardOutput().contains("(A4)"));
}

} // namespace
