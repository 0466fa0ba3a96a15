#include "editors/liedtext_text.h"
#include "model/wortliste.h"
#include "platform/cp850.h"
#include "tests/support/melvtool_lauf.h"
#include "tests/support/noten_text.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <string>

namespace {

// A children's song as a user enters it: the tune in a voice, the lyric text typed with its
// syllables apart and a hyphen on every syllable whose word goes on, the auto-texter's
// default distribution, then "melvtool pdf" with the profile's layout, through the real TeX
// programs.
const char* const liedtext = "Al- le mei- ne Ent- chen schwim- men auf dem See, Köpf- chen in "
                             "das Was- ser, Schwänz- chen in die Höh'.";
const char* const melodie = "s k0 t m4/4 "
                            "c1/4 d1/4:1/4 e1/4:1/4 f1/4:1/4 g1/2:1/4 g1/2:1/2 "
                            "a1/4:1/2 a1/4:1/4 a1/4:1/4 a1/4:1/4 g1/1:1/4 "
                            "f1/4:1/1 f1/4:1/4 f1/4:1/4 f1/4:1/4 e1/2:1/4 e1/2:1/2 "
                            "d1/4:1/2 d1/4:1/4 d1/4:1/4 d1/4:1/4 c1/1:1/4";

class LiedsatzTest : public PARTITUR_TEST {
protected:
    void SetUp() override {
        for (const char* programm : {"latex", "musixflx", "dvipdfmx", "pdftotext"})
            if (QStandardPaths::findExecutable(programm).isEmpty())
                GTEST_SKIP() << programm << " ist nicht installiert";
    }

    std::string Lied() {
        MVF& lied = NeuePartitur();
        EXPECT_TRUE(lied.NeuerSatz(nullptr, 0));
        EXPECT_TRUE(lied.NeueStimme(nullptr, 0, 0));
        std::vector<NOTE> noten = Noten(melodie);
        noten[2] = NeuesTempo(4, 96);
        lied.SetzeNoten(0, 0, noten);
        const std::string text = *NachCp850Streng(liedtext);
        lied.SetzeNotentext(0, text);
        AUSGABE auswahl;
        auswahl.partitur = &lied;
        TEXTAUSGABE verteilung;
        verteilung.ausgabe = &auswahl;
        EXPECT_TRUE(Text(0, 0, verteilung, BaueWortliste(text.c_str())));
        EXPECT_TRUE(lied.SichernAls(nullptr, Pfad("ENTCHEN.MVF")));
        return Pfad("ENTCHEN");
    }
};

TEST_F(LiedsatzTest, JedeSilbeUnterIhrerNoteMitBindestrichenUndDemTempo) {
    const std::string basis = Lied();
    const LAUF lauf = Melvtool({"pdf", Q(basis + ".MVF")});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;

    // every syllable in the note group of its own note, the hyphen left to be drawn between
    // the syllables of a word
    const std::string tex = AusCp850(LiesBytes(basis + ".TeX"));
    struct SILBE {
        const char* silbe;
        const char* note;
    };
    const SILBE silben[] = {
        {"Al}\\mvsilbenstrich", "\\qu{!c}"},
        {"le}", "\\qu{!d}"},
        {"mei}\\mvsilbenstrich", "\\qu{!e}"},
        {"ne}", "\\qu{!f}"},
        {"Ent}\\mvsilbenstrich", "\\hu{!g}"},
        {"chen}", "\\hu{!g}"},
        {"schwim}\\mvsilbenstrich", "{!h}"},
        {"men}", "{!h}"},
        {"auf}", "{!h}"},
        {"dem}", "{!h}"},
        {"See,}", "\\wh{!g}"},
        {"Köpf}\\mvsilbenstrich", "\\qu{!f}"},
        {"chen}", "\\qu{!f}"},
        {"in}", "\\qu{!f}"},
        {"das}", "\\qu{!f}"},
        {"Was}\\mvsilbenstrich", "\\hu{!e}"},
        {"ser,}", "\\hu{!e}"},
        {"Schwänz}\\mvsilbenstrich", "{!d}"},
        {"chen}", "{!d}"},
        {"in}", "{!d}"},
        {"die}", "{!d}"},
        {"Höh'.}", "\\wh{!c}"},
    };
    std::size_t ort = tex.find("\\startpiece");
    for (const SILBE& s : silben) {
        ort = tex.find(std::string("\\zsong{") + s.silbe, ort);
        ASSERT_NE(ort, std::string::npos) << s.silbe;
        const std::size_t ende = tex.find("\\enotes", ort);
        EXPECT_NE(tex.substr(ort, ende - ort).find(s.note), std::string::npos)
            << s.silbe << " steht nicht unter " << s.note;
    }
    EXPECT_NE(tex.find("\\Uptext{\\metron{\\qu}{96}}"), std::string::npos);

    // on the page: the syllables apart, in order, hyphens between those of one word, and the
    // tempo above the staff
    QProcess text;
    text.start("pdftotext", {"-enc", "UTF-8", Q(basis + ".pdf"), "-"});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString seite = QString::fromUtf8(text.readAllStandardOutput());
    // the music glyphs come out as characters too; only the lyrics' words are compared
    const QStringList erwartet =
        QString::fromUtf8("Al - le mei - ne Ent - chen schwim - men auf dem See, Köpf - chen in "
                          "das Was - ser, Schwänz - chen in die Höh’.")
            .split(' ');
    QStringList gelesen;
    for (const QString& wort : seite.split(QRegularExpression("\\s+")))
        if (erwartet.contains(wort)) gelesen << wort;
    EXPECT_EQ(gelesen, erwartet) << seite.toStdString();
    EXPECT_TRUE(seite.contains("= 96")) << seite.toStdString();
    const std::string protokoll = LiesBytes(basis + ".log");
    EXPECT_EQ(protokoll.find("Overfull \\hbox"), std::string::npos);
}

} // namespace
