// The output chain with the real TeX Live programs on a tiny MusiXTeX document.

#include "model/ausgabe.h"
#include "platform/textfeld.h"
#include "settings/texoptio.h"
#include "tests/support/meldungs_rekorder.h"
#include "tests/support/profil_umgebung.h"
#include "tests/support/qt_warten.h"
#include "tests/typeset/tex_beispiele.h"
#include "typeset/ausgabekette.h"
#include "typeset/erzeugen.h"
#include "typeset/erzeugen_dokument.h"
#include "typeset/session.h"
#include "typeset/tex.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

const char* const kleinesStueck = R"(\documentclass{article}
\usepackage{musixtex}
\begin{document}
\begin{music}
\instrumentnumber{1}
\setstaffs1{1}
\startextract
\Notes\qa{cdefg}\en
\zendextract
\end{music}
\end{document}
)";

std::string Inhalt(const std::string& datei) {
    std::ifstream ein(datei, std::ios::binary);
    std::stringstream inhalt;
    inhalt << ein.rdbuf();
    return inhalt.str();
}

class TEXKETTENTEST : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* programm : {"latex", "musixflx", "dvips", "dvipng"})
            if (QStandardPaths::findExecutable(programm).isEmpty())
                GTEST_SKIP() << "TeX Live fehlt hier (" << programm << " nicht gefunden)";
        SichereQtAnwendung();
        musicTeX = StandardMusicTeX();
        // pictures of pages: the PNG converter, not the PDF one a fresh profile has
        PROG_PAR& graphik = musicTeX.programme[programmGraphik];
        graphik.profilNummer = TeXLiveProfil(artGraphik);
        SetzeTeXProgramme(graphik, StandardVerzeichnisse());
        SetzeUtf8Textfeld(musicTeX.umgebungsDatei, Ordner() + "/TEXENV.DAT");
        werte.graphik.typ = GRAPHIKTYP::PNG;
        Umgebung("");
        basis = Ordner() + "/LIED";
    }

    std::string Ordner() const { return ordner.path().toStdString(); }
    void Umgebung(const std::string& inhalt) {
        std::ofstream(HoleTextfeld(musicTeX.umgebungsDatei)) << inhalt;
    }

    KETTENSTAND Lauf(AUSGABEZIEL ziel, const std::string& tex = kleinesStueck) {
        AUSGABEKETTE kette(
            nullptr,
            [&] {
                std::ofstream(basis + ".TeX") << tex;
                return true;
            },
            AusgabeSchritte(nullptr, musicTeX, basis, ziel, werte));
        kette.Starte();
        EXPECT_TRUE(WarteBis([&] { return kette.Stand() != KETTENSTAND::Laeuft; }, 60000));
        return kette.Stand();
    }

    QTemporaryDir ordner;
    MELDUNGS_REKORDER meldungen;
    MUSICTEX musicTeX;
    TEXWERTE werte;
    std::string basis;
};

TEST_F(TEXKETTENTEST, GraphikdateiEntstehtAusDemStueck) {
    werte.graphik.seite = 1;
    werte.graphik.graphikDatei = Ordner() + "/Seite eins";
    EXPECT_EQ(Lauf(AUSGABEZIEL::Graphikdatei), KETTENSTAND::Fertig);
    EXPECT_TRUE(meldungen.meldungen.empty());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(basis + ".mx2")));
    EXPECT_EQ(Inhalt(Ordner() + "/Seite eins.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
}

// A graphic of a page is the whole sheet: A4 at 150 dpi, and letter paper for a document
// without a paper option, not an image cut off where the music ends.
TEST_F(TEXKETTENTEST, GraphikdateiZeigtDieGanzeSeite) {
    auto groesse = [](const std::string& png) {
        auto zahl = [&](std::size_t stelle) {
            uint32_t wert = 0;
            for (std::size_t i = stelle; i < stelle + 4; ++i)
                wert = wert << 8 | static_cast<unsigned char>(png.at(i));
            return wert;
        };
        return std::pair{zahl(16), zahl(20)};
    };
    werte.graphik.seite = 1;
    werte.graphik.graphikDatei = Ordner() + "/A4";
    werte.graphik.papier = PapierAusKlassenOptionen("a4paper");
    ASSERT_EQ(Lauf(AUSGABEZIEL::Graphikdatei), KETTENSTAND::Fertig);
    EXPECT_EQ(groesse(Inhalt(Ordner() + "/A4.png")), (std::pair<uint32_t, uint32_t>{1240, 1753}));

    werte.graphik.graphikDatei = Ordner() + "/Letter";
    werte.graphik.papier = PapierAusKlassenOptionen("");
    ASSERT_EQ(Lauf(AUSGABEZIEL::Graphikdatei), KETTENSTAND::Fertig);
    EXPECT_EQ(groesse(Inhalt(Ordner() + "/Letter.png")),
              (std::pair<uint32_t, uint32_t>{1275, 1650}));
}

// pdfTeX's own pass sets the lines MusiXflx justified as the DVI chain does: a piece of many
// bars comes out on as many pages with the same bar on top of each page, and lands under the
// graphic file's name.
TEST_F(TEXKETTENTEST, PdfTeXSetztWieDieDviKette) {
    if (QStandardPaths::findExecutable("pdflatex").isEmpty() ||
        QStandardPaths::findExecutable("dvipdfmx").isEmpty() ||
        QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdflatex, dvipdfmx oder pdftotext fehlt";
    std::string stueck = std::string(plainTeXZeile) +
                         "\n\\documentclass{article}\\usepackage{musixtex}\\begin{document}\n"
                         "\\begin{music}\\instrumentnumber{1}\\setstaffs1{2}\\startpiece\n";
    // bars of changing density, so that MusiXflx has lines to justify; a bar number as text
    // marks where each page begins
    for (int takt = 1; takt <= 160; ++takt)
        stueck += "\\Notes\\zcharnote{12}{T" + std::to_string(takt) + "}" +
                  (takt % 3 ? "\\qa{cdef}|\\ca{hgfedcba}" : "\\ha{c}|\\wh{g}") + "\\en\\bar\n";
    stueck += "\\endpiece\\end{music}\\end{document}\n";
    PROG_PAR& graphik = musicTeX.programme[programmGraphik];
    auto seiten = [&](const std::string& name) {
        werte.graphik.seite = 0;
        werte.graphik.graphikDatei = Ordner() + "/" + name;
        EXPECT_EQ(Lauf(AUSGABEZIEL::Graphikdatei, stueck), KETTENSTAND::Fertig);
        QProcess text;
        text.start("pdftotext", {QString::fromStdString(Ordner() + "/" + name + ".pdf"), "-"});
        text.waitForFinished();
        // per page the bar numbers at the starts of its lines and its markers; the two PDFs
        // order their text differently
        std::vector<QStringList> seiten;
        for (const QString& seite : QString::fromUtf8(text.readAllStandardOutput()).split('\f')) {
            QStringList marken =
                seite.split(QRegularExpression("\\s+")).filter(QRegularExpression("^T?\\d+$"));
            marken.sort();
            seiten.push_back(marken);
        }
        return seiten;
    };
    for (const char* name : {"TeX Live - PDF", "TeX Live - PDF (schnell)"}) {
        const auto profile = HoleProgrammProfile(artGraphik);
        for (std::size_t i = 0; i < profile.size(); ++i)
            if (std::string(profile[i].name) == name) graphik.profilNummer = i;
        SetzeTeXProgramme(graphik, StandardVerzeichnisse());
    }
    ASSERT_TRUE(IstTeXLauf(graphik));
    const auto schnell = seiten("schnell");
    graphik.profilNummer -= 1;
    SetzeTeXProgramme(graphik, StandardVerzeichnisse());
    const auto ueblich = seiten("ueblich");
    ASSERT_GT(ueblich.size(), 2u);
    EXPECT_EQ(schnell, ueblich);
    EXPECT_TRUE(meldungen.meldungen.empty());
}

TEST_F(TEXKETTENTEST, DruckenSchicktPostScriptAnLp) {
    // an lp of our own takes what dvips pipes into it
    const std::string lp = Ordner() + "/bin/lp";
    QDir().mkpath(QString::fromStdString(Ordner() + "/bin"));
    std::ofstream(lp) << "#!/bin/sh\ncat > '" << Ordner() << "/gedruckt.ps'\n";
    QFile::setPermissions(QString::fromStdString(lp), QFile::ReadOwner | QFile::ExeOwner);
    Umgebung("PATH=" + Ordner() + "/bin:" + std::getenv("PATH") + "\n");
    werte.drucken.exemplare = 2;

    EXPECT_EQ(Lauf(AUSGABEZIEL::Drucker), KETTENSTAND::Fertig);
    EXPECT_TRUE(meldungen.meldungen.empty());
    const std::string gedruckt = Inhalt(Ordner() + "/gedruckt.ps");
    EXPECT_EQ(gedruckt.rfind("%!PS-Adobe", 0), 0u);
    // two collated copies of the one page
    EXPECT_NE(gedruckt.find("%%Pages: 2"), std::string::npos);
}

TEST_F(TEXKETTENTEST, LaTeXFehlerZeigtDasEndeDesProtokolls) {
    EXPECT_EQ(Lauf(AUSGABEZIEL::Graphikdatei,
                   "\\documentclass{article}\\begin{document}\\gibtsnicht\\end{document}\n"),
              KETTENSTAND::Gescheitert);
    ASSERT_EQ(meldungen.meldungen.size(), 1u);
    const std::string text = meldungen.meldungen[0].text;
    EXPECT_EQ(text.rfind("„1. LaTeX“ ist mit dem Rückgabewert 1 beendet worden.", 0), 0u) << text;
    EXPECT_NE(text.find("Undefined control sequence"), std::string::npos) << text;
    EXPECT_NE(text.find(basis + "-latex.log"), std::string::npos) << text;
}

// A document may hold text of a score's making; TeX reads and writes nothing outside its
// folder and search paths and runs no program, even when the environment file asks for it.
TEST_F(TEXKETTENTEST, LaTeXLiestUndSchreibtNurBeimDokument) {
    QTemporaryDir aussen;
    const std::string fremd = aussen.path().toStdString();
    std::ofstream(fremd + "/geheim.txt") << "GEHEIMNIS\n";
    Umgebung("openin_any=a\nopenout_any=a\nshell_escape=t\n");
    const std::string feindlich =
        "\\documentclass{article}\\begin{document}\n"
        "\\newread\\lies\\openin\\lies=" +
        fremd +
        "/geheim.txt\n"
        "\\ifeof\\lies\\typeout{UNGELESEN}\\else\\read\\lies to\\x\\typeout{GELESEN:\\x}\\fi\n"
        "\\immediate\\write18{touch " +
        fremd +
        "/befehl}\n"
        "\\immediate\\openout5=" +
        fremd +
        "/geschrieben.tex\\immediate\\closeout5\n"
        "x\\end{document}\n";
    EXPECT_EQ(Lauf(AUSGABEZIEL::Graphikdatei, feindlich), KETTENSTAND::Gescheitert);
    const std::string protokoll = Inhalt(basis + ".log");
    EXPECT_NE(protokoll.find("UNGELESEN"), std::string::npos) << protokoll;
    EXPECT_EQ(protokoll.find("GEHEIMNIS"), std::string::npos) << protokoll;
    EXPECT_NE(protokoll.find("I can't write on file"), std::string::npos) << protokoll;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(fremd + "/befehl")));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(fremd + "/geschrieben.tex")));
}

// The fast profile sets the generated file with plain pdfTeX, mv_plain.tex standing in for
// LaTeX; LaTeX with the same PDF writer (a profile of the user's own naming pdflatex) sets it
// as the LaTeX chain does. Scores with umlauts in titles and lyrics, LaTeX's special
// characters, several movements, a verse text, every class size and margins of their own must
// come out on the same pages, pixel for pixel, with the same text and only scalable fonts.
class PDFPROFILTEST : public PROFIL_TEST {
protected:
    void SetUp() override {
        for (const char* programm :
             {"pdftex", "pdflatex", "musixflx", "pdftotext", "pdffonts", "pdftoppm", "pdfinfo"})
            if (QStandardPaths::findExecutable(programm).isEmpty())
                GTEST_SKIP() << programm << " fehlt (TeX Live oder poppler-utils)";
        SichereQtAnwendung();
    }

    struct PDF {
        std::vector<QString> seiten;     // the text of each page
        std::vector<std::string> bilder; // and its picture, a PNG
        QString schriften;               // pdffonts
        QString groesse;                 // pdfinfo's page size
    };

    static QString Ausgabe(const QString& programm, const QStringList& argumente) {
        QProcess prozess;
        prozess.start(programm, argumente);
        prozess.waitForFinished(60000);
        return QString::fromUtf8(prozess.readAllStandardOutput());
    }

    // The graphic profile of that name, or pdflatex as the user's own.
    static PROG_PAR Graphikprofil(const std::string& name) {
        PROG_PAR graphik = StandardMusicTeX().programme[programmGraphik];
        graphik.profilNummer = benutzerdefiniert;
        SetzeUtf8Textfeld(graphik.programm, "pdflatex");
        const auto profile = HoleProgrammProfile(artGraphik);
        for (std::size_t i = 0; i < profile.size(); ++i)
            if (profile[i].name == name) {
                graphik.profilNummer = static_cast<uint16_t>(i);
                SetzeTeXProgramme(graphik, StandardVerzeichnisse());
            }
        return graphik;
    }

    // The whole score through the output chain into basis + ".pdf" with that graphic profile.
    KETTENSTAND Kette(MVF& partitur, const std::string& profil, const std::string& basis) {
        MUSICTEX musicTeX = StandardMusicTeX();
        SetzeUtf8Textfeld(musicTeX.umgebungsDatei, "");
        musicTeX.programme[programmGraphik] = Graphikprofil(profil);
        EXPECT_TRUE(IstTeXLauf(musicTeX.programme[programmGraphik])) << profil;
        AUSGABE ausgabe;
        ausgabe.partitur = &partitur;
        ausgabe.name = basis;
        MarkiereAlles(ausgabe);
        TEXWERTE werte;
        werte.graphik.seite = 0;
        werte.graphik.typ = GRAPHIKTYP::PDF;
        werte.graphik.graphikDatei = basis + ".pdf";
        AUSGABEKETTE kette(
            nullptr, [&] { return ErzeugeTeX(ausgabe) == 1; },
            AusgabeSchritte(nullptr, musicTeX, basis, AUSGABEZIEL::Graphikdatei, werte));
        kette.Starte();
        EXPECT_TRUE(WarteBis([&] { return kette.Stand() != KETTENSTAND::Laeuft; }, 120000));
        return kette.Stand();
    }

    PDF Setze(MVF& partitur, const std::string& profil, const std::string& name) {
        const std::string basis = ordner.path().toStdString() + "/" + name;
        EXPECT_EQ(Kette(partitur, profil, basis), KETTENSTAND::Fertig) << name;
        // a failed program would have stopped the chain; the generator may tell of a size
        meldungen.meldungen.clear();

        PDF pdf;
        const QString datei = QString::fromStdString(basis + ".pdf");
        const QStringList seiten = Ausgabe("pdftotext", {"-enc", "UTF-8", datei, "-"}).split('\f');
        for (const QString& seite : seiten)
            if (!seite.trimmed().isEmpty()) pdf.seiten.push_back(seite);
        pdf.schriften = Ausgabe("pdffonts", {datei});
        for (const QString& zeile : Ausgabe("pdfinfo", {datei}).split('\n'))
            if (zeile.startsWith("Page size")) pdf.groesse = zeile;
        const QString bild = QString::fromStdString(basis + "-seite");
        Ausgabe("pdftoppm", {"-r", "30", "-png", datei, bild});
        for (std::size_t i = 1; i <= pdf.seiten.size(); ++i)
            pdf.bilder.push_back(Inhalt((bild + QString("-%1.png").arg(i)).toStdString()));
        return pdf;
    }

    QTemporaryDir ordner;
};

TEST_F(PDFPROFILTEST, PlainTeXSetztDieSeitenWieLaTeX) {
    const struct {
        const char* name;
        void (*fuelle)(MVF&);
        const char* format;
        const char* stil;
        const char* seitenStil;
        uint8_t schriftGroesse;
        uint16_t raender; // LAYOUT::randAn
    } faelle[] = {
        // four movements, lyrics with umlauts, a verse text, its own text width
        {"beispiel", FuelleBeispielStueck, "a4paper", "article", "plain", 2, 1 << 2},
        {"elfpunkt", FuelleBeispielStueck, "a4paper", "report", "headings", 1, 0x1ff},
        // LaTeX's special characters in every text
        {"maengel", FuelleMaengelStueck, "a4paper,twoside", "book", "plain", 0, 0},
    };
    for (const auto& fall : faelle) {
        MVF partitur(nullptr, nullptr);
        fall.fuelle(partitur);
        LAYOUT& layout = partitur.HoleStueck().layout;
        partitur.HoleStueck().standardLayout = 0;
        SetzeTextfeld(layout.format, fall.format);
        SetzeTextfeld(layout.stil, fall.stil);
        SetzeTextfeld(layout.seitenStil, fall.seitenStil);
        layout.schriftGroesse = fall.schriftGroesse;
        layout.randAn = fall.raender;
        if (fall.raender == 0x1ff) {
            layout.randGerade = 5, layout.randUngerade = 12, layout.textbreite = 150;
            layout.obererRand = -8, layout.kopfhoehe = 9, layout.kopfAbstand = 7;
            layout.ersteZeile = 6, layout.texthoehe = 230, layout.fussAbstand = 11;
            // a verse of lines too long for one, so that words with umlauts are hyphenated,
            // with symbols of the companion font (CP850: £ © ° ½)
            std::string zeile = "Schl\x81sselbl\x81mchen pfl\x81"
                                "cken und wei\xe1"
                                "e Wolken "
                                "z\x84hlen, Fr\x81hlingsliedgr\x81\xe1"
                                "e -- \x9c 5 \xb8 "
                                "\xf8"
                                "C \xab \x8e\x99\x9a \x82l\x8a"
                                "ve ";
            partitur.SetzeStrophentext(1, zeile + zeile + zeile + "\n" + zeile + "\n\nEnde");
        }
        const PDF schnell = Setze(partitur, "TeX Live - PDF (schnell)", fall.name);
        const PDF latex = Setze(partitur, "", std::string(fall.name) + "-latex");
        ASSERT_GE(schnell.seiten.size(), 2u) << fall.name;
        EXPECT_EQ(schnell.seiten, latex.seiten) << fall.name;
        ASSERT_EQ(schnell.bilder.size(), latex.bilder.size()) << fall.name;
        for (std::size_t i = 0; i < schnell.bilder.size(); ++i) {
            EXPECT_FALSE(schnell.bilder[i].empty()) << fall.name << " Seite " << i + 1;
            EXPECT_TRUE(schnell.bilder[i] == latex.bilder[i]) << fall.name << " Seite " << i + 1;
        }
        EXPECT_FALSE(schnell.schriften.contains("Type 3")) << schnell.schriften.toStdString();
    }
}

// The PDF has the paper of the layout; pdfLaTeX would leave every page A4.
TEST_F(PDFPROFILTEST, DieSeiteHatDasPapierDesLayouts) {
    MVF partitur(nullptr, nullptr);
    FuelleBeispielStueck(partitur);
    SetzeTextfeld(partitur.HoleStueck().layout.format, "a5paper");
    partitur.HoleStueck().layout.randAn = 0;
    const PDF pdf = Setze(partitur, "TeX Live - PDF (schnell)", "a5");
    EXPECT_TRUE(pdf.groesse.contains("419.528 x 595.276")) << pdf.groesse.toStdString();
    const QString text = pdf.seiten.empty() ? QString() : pdf.seiten.front();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Beispiel für alle Regeln"))) << text.toStdString();
}

// What plain TeX cannot set as LaTeX would stops the chain at its first pass, with a message
// that names the profile to take instead, before any page is written.
TEST_F(PDFPROFILTEST, WasNurLaTeXKannNenntDasProfil) {
    MVF partitur(nullptr, nullptr);
    FuelleKurzesStueck(partitur);
    SetzeTextfeld(partitur.HoleStueck().layout.format, "a4paper,twocolumn");
    partitur.HoleStueck().standardLayout = 0;
    const std::string basis = ordner.path().toStdString() + "/zweispaltig";
    EXPECT_EQ(Kette(partitur, "TeX Live - PDF (schnell)", basis), KETTENSTAND::Gescheitert);
    ASSERT_EQ(meldungen.meldungen.size(), 1u);
    const std::string text = meldungen.meldungen[0].text;
    EXPECT_EQ(text.rfind("„1. pdftex“ ist mit dem Rückgabewert 1 beendet worden.", 0), 0u) << text;
    EXPECT_NE(text.find("Die Klassenoption „twocolumn“ geht nur mit LaTeX:\n"
                        "Profil „TeX Live - PDF“ wählen."),
              std::string::npos)
        << text;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(basis + ".pdf")));
}

} // namespace
