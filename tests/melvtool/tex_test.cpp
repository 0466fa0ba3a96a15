/*
 * Tests the `tex` command of melvtool on the test score lied.MVF. It checks that the document
 * class comes from the layout stored in the profile before the run, and that a score with a blank
 * in its name gets an underscore base beside it. It also checks that `--einzelstimmen`,
 * `--anhaengen` and `--einheitlich` build one combined document. Finally it checks that each error
 * ends with its status and leaves no .TeX file.
 */
#include "settings/inirecords.h"
#include "tests/support/melvtool_lauf.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstring>

namespace {

class TexTest : public PARTITUR_TEST {
protected:
    LAUF Tex(const QStringList& mehr) {
        // Prepends the command and the test score to the extra arguments.
        return Melvtool(QStringList{"tex", QString::fromStdString(Testdatei("lied.MVF"))} + mehr);
    }
    std::string Basis() const { return Pfad("lied"); }
    static int Anzahl(const std::string& text, const std::string& teil) {
        int n = 0;
        // The search resumes one character after each hit, so overlapping occurrences count: "aa"
        // occurs twice in "aaa".
        for (auto p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
        return n;
    }
};

TEST_F(TexTest, ErzeugtDieDateiMitDenEinstellungenDesStuecks) {
    LAYOUT layout = StandardLayout();
    std::strcpy(layout.stil, "report"); // the piece asks for the profile's layout
    ASSERT_TRUE(SchreibeIniLayout(nullptr, layout));
    LAUF lauf = Tex({"-o", QString::fromStdString(Basis())});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, Basis() + ".TeX\n");
    EXPECT_EQ(lauf.fehler, "");
    const std::string text = LiesBytes(Basis() + ".TeX");
    // The file opens with a guard that loads mv_plain when `\documentclass` is undefined, so it
    // also runs under plain TeX. After that comes the class with the layout's `stil`.
    const std::string anfang = "\\ifx\\documentclass\\undefined \\input mv_plain "
                               "\\fi\n\\documentclass[a4paper,12pt]{report}\n";
    EXPECT_EQ(text.substr(0, anfang.size()), anfang);
    // The title and names are compared as the raw single bytes the generator writes, not as UTF-8.
    EXPECT_NE(text.find("\\centerline{\\Large\\bf Fr\x81hlingslied}"), std::string::npos);
    // soprano and bass share a system: each staff shows its own name
    EXPECT_NE(text.find("\\mvsystemname{1}{1}{Ba\xE1}%\n\\mvsystemname{1}{2}{Sopran}%\n"
                        "\\setsize1{0.60}%\n\\setstaffs1{2}%\n"),
              std::string::npos);
    EXPECT_NE(text.find("\\elemskip=2.5mm%\n"), std::string::npos);
    EXPECT_NE(text.find("\\pause|\\fermatadown {!c}\\qu{!^c}\\enotes"), std::string::npos);
    // The second verse follows the music and ends just before `\end{document}`.
    EXPECT_NE(text.find("\\begin{verse}\nZweite Strophe\\end{verse}\n\\end{document}\n"),
              std::string::npos);
}

TEST_F(TexTest, OhneBasisNebenDerPartitur) {
    ASSERT_TRUE(QFile::copy(QString::fromStdString(Testdatei("lied.MVF")),
                            QString::fromStdString(Pfad("Mein Lied.MVF"))));
    LAUF lauf = Melvtool({"tex", QString::fromStdString(Pfad("Mein Lied.MVF"))});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    // Without -o, the output sits beside the score, and the blank in its name becomes an
    // underscore.
    EXPECT_EQ(lauf.aus, Pfad("Mein_Lied.TeX") + "\n");
    EXPECT_NE(LiesBytes(Pfad("Mein_Lied.TeX")).find("\\end{document}"), std::string::npos);
}

TEST_F(TexTest, EinzelstimmenAnhaengenEinheitlich) {
    const QString basis = QString::fromStdString(Basis());
    ASSERT_EQ(Tex({"-o", basis, "--einzelstimmen"}).status, 0);
    std::string text = LiesBytes(Basis() + ".TeX");
    // Only the single voices are written, each with its own title and its own `\setname1`, so
    // there are two titles.
    EXPECT_EQ(Anzahl(text, "\\centerline"), 2);
    EXPECT_EQ(Anzahl(text, "\\setname1{Sopran}"), 1);
    EXPECT_EQ(Anzahl(text, "\\setname1{Ba\xE1}"), 1);

    // Appending to the same file adds the full score's title but keeps a single preamble and a
    // single document end.
    ASSERT_EQ(Tex({"--anhaengen", "-o", basis, "--einheitlich"}).status, 0);
    text = LiesBytes(Basis() + ".TeX");
    EXPECT_EQ(Anzahl(text, "\\centerline"), 3);
    EXPECT_EQ(Anzahl(text, "\\documentclass["), 1);
    EXPECT_EQ(Anzahl(text, "\\end{document}"), 1);
    // the appended score keeps every staff at full size
    EXPECT_EQ(Anzahl(text.substr(text.rfind("\\centerline")), "\\setsize"), 0);
}

TEST_F(TexTest, FehlerMeldenUndEndenMitStatus) {
    struct FALL {
        QStringList argumente;
        int status;
        std::string fehler;
    };
    const QString lied = QString::fromStdString(Testdatei("lied.MVF"));
    const FALL faelle[] = {
        {{"tex", QString::fromStdString(Pfad("fehlt.MVF"))},
         1,
         "Melvora: 502 " + Pfad("fehlt.MVF") + " nicht gefunden!\n"},
        {{"tex", QString::fromStdString(Testdatei("leer.MVF")), "-o",
          QString::fromStdString(Basis())},
         1,
         "Melvora: 503 Keine Stimme eingetragen! Bitte erstellen Sie erst eine Stimme.\n"},
        {{"tex", lied, "-o", QString::fromStdString(Pfad("fehlt/lied"))},
         1,
         "Melvora: 511 Fehler beim Öffnen der TeXdatei!\n"},
        {{"tex"}, 2, ""},
        {{"tex", lied, "-o"}, 2, ""},
        {{"tex", lied, "--unbekannt"}, 2, ""},
        {{"tex", lied, lied}, 2, ""},
    };
    for (const FALL& f : faelle) {
        SCOPED_TRACE(f.argumente.join(' ').toStdString());
        LAUF lauf = Melvtool(f.argumente);
        EXPECT_EQ(lauf.status, f.status);
        EXPECT_EQ(lauf.aus, "");
        // A usage error is only checked by its first 21 characters, "Aufruf: melvtool tex ", since
        // the rest of the text is not fixed here.
        if (f.status == 2)
            EXPECT_EQ(lauf.fehler.substr(0, 21), "Aufruf: melvtool tex ");
        else
            EXPECT_EQ(lauf.fehler, f.fehler);
    }
    // The case with the empty score (503) also writes to `Basis()`, so it must fail before the
    // file is created.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Basis() + ".TeX")));
}

} // namespace
