/*
 * Runs the typesetting chain of AUSGABEKETTE against a recording starter that only logs each
 * start. Each test ends programs by number with LasseEnden, then checks which program the chain
 * starts next, the step titles it reports, its final state and its messages. The fixture sets up a
 * MusicTeX profile with the PNG converter, an empty environment file and the base path LIED in a
 * temporary folder. Kette wires a generation callback that counts its calls and may fail, and it
 * records every step and every end. Cases cover ordering, pdfTeX taking both LaTeX passes, failed,
 * refused, cancelled and forgotten chains, and a viewer left open.
 */
#include "platform/textfeld.h"
#include "settings/texoptio.h"
#include "tests/support/meldungs_rekorder.h"
#include "tests/support/starter_rekorder.h"
#include "typeset/ausgabekette.h"
#include "typeset/session.h"
#include "typeset/tex.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <memory>

namespace {

// A chain of the real typesetting steps against a recording starter, which lets the test
// end each program as it likes.
class KETTENTEST : public ::testing::Test {
protected:
    KETTENTEST() {
        musicTeX = StandardMusicTeX();
        // pictures of pages: the PNG converter, not the PDF one a fresh profile has
        PROG_PAR& graphik = musicTeX.programme[programmGraphik];
        graphik.profilNummer = TeXLiveProfil(artGraphik);
        SetzeTeXProgramme(graphik, StandardVerzeichnisse());
        // The environment file is set to empty text.
        SetzeUtf8Textfeld(musicTeX.umgebungsDatei, "");
        werte.graphik.typ = GRAPHIKTYP::PNG;
        // Base path without extension; the chain's files add to it, as LIED.mx2, LIED.pdf and
        // LIED-musixflx.log in the tests.
        basis = ordner.path().toStdString() + "/LIED";
    }

    // With erzeugenGelingt false the generation callback reports failure, so no program is
    // started.
    std::unique_ptr<AUSGABEKETTE> Kette(AUSGABEZIEL ziel, bool erzeugenGelingt = true) {
        auto kette = std::make_unique<AUSGABEKETTE>(
            nullptr,
            [this, erzeugenGelingt] {
                ++erzeugt;
                return erzeugenGelingt;
            },
            AusgabeSchritte(nullptr, musicTeX, basis, ziel, werte));
        // Receives the 1-based step, the total and the title, stored as e.g. "1/5 MusiXTeX
        // erzeugen".
        kette->beiSchritt = [this](int schritt, int anzahl, const std::string& titel) {
            schritte.push_back(std::to_string(schritt) + "/" + std::to_string(anzahl) + " " +
                               titel);
        };
        kette->beiEnde = [this](KETTENSTAND stand) { enden.push_back(stand); };
        return kette;
    }

    // Program names in the order the chain started them.
    std::vector<std::string> Programme() const {
        std::vector<std::string> programme;
        for (const auto& auftrag : starter.auftraege) programme.push_back(auftrag.programm);
        return programme;
    }

    QTemporaryDir ordner;
    STARTER_REKORDER starter;
    MELDUNGS_REKORDER meldungen;
    MUSICTEX musicTeX;
    TEXWERTE werte;
    std::string basis;
    // How often the chain asked for the TeX file to be made.
    int erzeugt = 0;
    std::vector<std::string> schritte;
    std::vector<KETTENSTAND> enden;
};

TEST_F(KETTENTEST, JederSchrittWartetAufDenVorigen) {
    auto kette = Kette(AUSGABEZIEL::Graphikdatei);
    kette->Starte();
    // Starte calls the generation at once and starts the first latex within the same call.
    EXPECT_EQ(erzeugt, 1);
    EXPECT_EQ(Programme(), std::vector<std::string>{"latex"});
    // Programs are numbered from 1 in start order, and exit code 0 counts as success.
    starter.LasseEnden(1, 0);
    EXPECT_EQ(Programme(), (std::vector<std::string>{"latex", "musixflx"}));
    // Only the end of the previous program starts the next one: latex, musixflx, latex, dvipng.
    starter.LasseEnden(2, 0);
    starter.LasseEnden(3, 0);
    EXPECT_EQ(Programme(), (std::vector<std::string>{"latex", "musixflx", "latex", "dvipng"}));
    // The chain stays running until the fourth program ends.
    EXPECT_EQ(kette->Stand(), KETTENSTAND::Laeuft);
    starter.LasseEnden(4, 0);
    EXPECT_EQ(kette->Stand(), KETTENSTAND::Fertig);
    EXPECT_EQ(enden, std::vector<KETTENSTAND>{KETTENSTAND::Fertig});
    EXPECT_EQ(schritte,
              (std::vector<std::string>{"1/5 MusiXTeX erzeugen", "2/5 1. LaTeX", "3/5 2. MusiXflx",
                                        "4/5 3. LaTeX", "5/5 Graphik-Export"}));
    // every program of the chain runs logged, never in a terminal
    for (const auto& auftrag : starter.auftraege)
        EXPECT_EQ(auftrag.weise, STARTWEISE::Protokolliert);
    EXPECT_TRUE(meldungen.meldungen.empty());
}

// pdfTeX as the graphic export takes both of LaTeX's passes, the first in draft mode: it
// typesets the file beside it, and its PDF then goes where the user asked for it.
TEST_F(KETTENTEST, PdfTeXErsetztBeideLaTeXLaeufe) {
    PROG_PAR& graphik = musicTeX.programme[programmGraphik];
    // The last graphic profile is a TeX run, checked just below.
    graphik.profilNummer = static_cast<uint16_t>(HoleProgrammProfile(artGraphik).size() - 1);
    SetzeTeXProgramme(graphik, StandardVerzeichnisse());
    ASSERT_TRUE(IstTeXLauf(graphik));
    werte.graphik.seite = 3; // pdfTeX always makes the whole document
    werte.graphik.graphikDatei = ordner.path().toStdString() + "/Noten";
    // A stale .mx2 from an earlier run; by the second pdftex the chain must have removed it.
    std::ofstream(basis + ".mx2") << "von einem frueheren Lauf\n";
    auto kette = Kette(AUSGABEZIEL::Graphikdatei);
    kette->Starte();
    starter.LasseEnden(1, 0);
    starter.LasseEnden(2, 0);
    // Three programs instead of four: the second pdftex is both the final LaTeX pass and the
    // graphic export.
    EXPECT_EQ(Programme(), (std::vector<std::string>{"pdftex", "musixflx", "pdftex"}));
    const STARTAUFTRAG& entwurf = starter.auftraege.front();
    // Both pdftex runs start in the temporary folder and get only the base name LIED.
    EXPECT_EQ(entwurf.startVerzeichnis, ordner.path().toStdString());
    EXPECT_EQ(entwurf.argumente,
              (std::vector<std::string>{"-interaction=nonstopmode", "-cnf-line=hash_extra=50000",
                                        "-draftmode", "LIED"}));
    EXPECT_FALSE(std::ifstream(basis + ".mx2")) << "MusiXflx' Zeilen eines früheren Laufs";
    const STARTAUFTRAG& pdf = starter.auftraege.back();
    EXPECT_EQ(pdf.startVerzeichnis, ordner.path().toStdString());
    EXPECT_EQ(pdf.argumente, (std::vector<std::string>{"-interaction=nonstopmode",
                                                       "-cnf-line=hash_extra=50000", "LIED"}));

    // The starter writes nothing, so the test supplies the PDF the last run would leave.
    std::ofstream(basis + ".pdf") << "%PDF-1.5\n";
    starter.LasseEnden(3, 0);
    EXPECT_EQ(kette->Stand(), KETTENSTAND::Fertig);
    EXPECT_EQ(schritte, (std::vector<std::string>{"1/4 MusiXTeX erzeugen", "2/4 1. pdftex",
                                                  "3/4 2. MusiXflx", "4/4 Graphik-Export"}));
    // After the chain ends, the PDF is gone from beside the TeX file and its content is in
    // Noten.pdf.
    EXPECT_FALSE(std::ifstream(basis + ".pdf"));
    std::string inhalt;
    std::getline(std::ifstream(ordner.path().toStdString() + "/Noten.pdf"), inhalt);
    EXPECT_EQ(inhalt, "%PDF-1.5");
    EXPECT_TRUE(meldungen.meldungen.empty());
}

// When the PDF cannot be put where the user asked, the chain says so rather than report a
// file that is not there.
TEST_F(KETTENTEST, PdfDasNichtAnSeinenOrtKommtIstEinFehler) {
    PROG_PAR& graphik = musicTeX.programme[programmGraphik];
    graphik.profilNummer = static_cast<uint16_t>(HoleProgrammProfile(artGraphik).size() - 1);
    SetzeTeXProgramme(graphik, StandardVerzeichnisse());
    // The folder fehlt does not exist in the temporary folder, so the PDF has nowhere to go.
    werte.graphik.graphikDatei = ordner.path().toStdString() + "/fehlt/Noten.pdf";
    auto kette = Kette(AUSGABEZIEL::Graphikdatei);
    kette->Starte();
    std::ofstream(basis + ".pdf") << "%PDF-1.5\n";
    for (PROGRAMM p = 1; p <= 3; ++p) starter.LasseEnden(p, 0);
    EXPECT_EQ(kette->Stand(), KETTENSTAND::Gescheitert);
    ASSERT_EQ(meldungen.meldungen.size(), 1u);
    // The single message names the target path.
    EXPECT_NE(meldungen.meldungen[0].text.find("/fehlt/Noten.pdf"), std::string::npos);
}

TEST_F(KETTENTEST, DerBetrachterBleibtOffenUndDieKetteIstFertig) {
    auto kette = Kette(AUSGABEZIEL::Bildschirm);
    kette->Starte();
    for (PROGRAMM p = 1; p <= 3; ++p) starter.LasseEnden(p, 0);
    // On screen the last program is the viewer, and the chain counts as done once it has started.
    EXPECT_EQ(Programme().back(), "xdvi");
    EXPECT_EQ(kette->Stand(), KETTENSTAND::Fertig);
    starter.LasseEnden(4, 0); // the viewer closes much later; nobody minds
    // The viewer ending later does not report a second end.
    EXPECT_EQ(enden.size(), 1u);
}

TEST_F(KETTENTEST, EinGescheiterterSchrittHaeltDieKetteAn) {
    const std::string protokoll = basis + "-musixflx.log";
    // Log lines a failed musixflx would leave behind.
    std::ofstream(protokoll) << "Musixflx-0.83.3.lua7\nFile not found: LIED.mx1\n";
    auto kette = Kette(AUSGABEZIEL::Drucker);
    kette->Starte();
    starter.LasseEnden(1, 0);
    // Program 2 ends with code 3 and names the log it wrote.
    starter.LasseEnden(2, 3, protokoll);
    // No program starts after a failure.
    EXPECT_EQ(Programme().size(), 2u);
    EXPECT_EQ(enden, std::vector<KETTENSTAND>{KETTENSTAND::Gescheitert});
    ASSERT_EQ(meldungen.meldungen.size(), 1u);
    EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Fehler);
    // The message gives the step title and exit code, then the log's text with its trailing
    // newline dropped.
    EXPECT_EQ(meldungen.meldungen[0].text, "„2. MusiXflx“ ist mit dem Rückgabewert 3 beendet "
                                           "worden.\n\nEnde des Protokolls " +
                                               protokoll +
                                               ":\n\nMusixflx-0.83.3.lua7\nFile not found: "
                                               "LIED.mx1");
}

TEST_F(KETTENTEST, OhneErzeugteDateiStartetNichts) {
    auto kette = Kette(AUSGABEZIEL::Drucker, false);
    kette->Starte();
    EXPECT_TRUE(starter.auftraege.empty());
    // A failed generation still reports Gescheitert through beiEnde, with no program started.
    EXPECT_EQ(enden, std::vector<KETTENSTAND>{KETTENSTAND::Gescheitert});
    EXPECT_TRUE(meldungen.meldungen.empty()); // the generation has said why itself
}

TEST_F(KETTENTEST, EinProgrammDasNichtStartetHaeltDieKetteAn) {
    starter.verweigern = true;
    auto kette = Kette(AUSGABEZIEL::Drucker);
    kette->Starte();
    EXPECT_EQ(enden, std::vector<KETTENSTAND>{KETTENSTAND::Gescheitert});
    // A refused start fails the chain at once with message 508.
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{508});
}

TEST_F(KETTENTEST, AbbrechenBeendetDasLaufendeProgramm) {
    auto kette = Kette(AUSGABEZIEL::Graphikdatei);
    kette->Starte();
    starter.LasseEnden(1, 0);
    kette->Abbrechen();
    // Cancelling ends the running program 2 and starts no third.
    EXPECT_EQ(starter.beendet, std::vector<PROGRAMM>{2});
    // The end is Abgebrochen, and no error message is shown.
    EXPECT_EQ(enden, std::vector<KETTENSTAND>{KETTENSTAND::Abgebrochen});
    EXPECT_EQ(Programme().size(), 2u);
    EXPECT_TRUE(meldungen.meldungen.empty());
}

TEST_F(KETTENTEST, EineVergesseneKetteHoertNichtsMehr) {
    {
        // The chain is destroyed while latex is still running.
        auto kette = Kette(AUSGABEZIEL::Graphikdatei);
        kette->Starte();
    }
    starter.LasseEnden(1, 0); // reaches nobody
    // Ending latex afterwards starts no musixflx, so the destroyed chain no longer reacts to the
    // starter.
    EXPECT_EQ(Programme().size(), 1u);
}

} // namespace
