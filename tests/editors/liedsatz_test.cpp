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
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A children's song as a user enters it: the tune in a voice, the lyric text typed with its
// syllables apart and a hyphen on every syllable whose word goes on, the auto-texter's
// default distribution, then "melvtool pdf" with the profile's layout, through the real TeX
// programs.
const char* const liedtext = "Al- le mei- ne Ent- chen schwim- men auf dem See, Köpf- chen in "
                             "das Was- ser, Schwänz- chen in die Höh'.";
const char* const vorspann = "s k0 t m4/4 ";
const char* const melodie = "c1/4 d1/4:1/4 e1/4:1/4 f1/4:1/4 g1/2:1/4 g1/2:1/2 "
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

    // The song with `strophen` verses one after another, each a whole note after the last;
    // a word before the text moves every syllable one note on.
    std::string Lied(int strophen = 1, const std::string& vorwort = "") {
        MVF& lied = NeuePartitur();
        EXPECT_TRUE(lied.NeuerSatz(nullptr, 0));
        EXPECT_TRUE(lied.NeueStimme(nullptr, 0, 0));
        std::string stimme = vorspann + std::string(melodie);
        std::string text = *NachCp850Streng(liedtext);
        const std::string strophe = text;
        for (int s = 1; s < strophen; ++s) {
            stimme += std::string(" ") + melodie;
            stimme.insert(stimme.rfind(" c1/4 ") + 5, ":1/1");
            text += ' ' + strophe;
        }
        if (!vorwort.empty()) text = vorwort + ' ' + text;
        std::vector<NOTE> noten = Noten(stimme);
        noten[2] = NeuesTempo(4, 96);
        lied.SetzeNoten(0, 0, noten);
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

namespace {

// A word broken over two lines of music keeps its hyphen at the end of the first, after its
// syllable, and the next line starts with the rest of the word. One word before the text moves
// the syllables so that words run over bar lines, where the lines break.
TEST_F(LiedsatzTest, EinGetrenntesWortTraegtDenBindestrichAmZeilenende) {
    const std::string basis = Lied(4, "Seht,");
    const LAUF lauf = Melvtool({"pdf", Q(basis + ".MVF")});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    QProcess text;
    text.start("pdftotext", {"-bbox", Q(basis + ".pdf"), "-"});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString seiten = QString::fromUtf8(text.readAllStandardOutput());

    struct WORT {
        int seite;
        double y, x;
        QString text;
    };
    const QStringList silben = QString::fromUtf8(liedtext).remove('-').split(' ');
    std::vector<WORT> woerter;
    const QRegularExpression wort("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)<");
    int seite = 0;
    for (const QString& teil : seiten.split("<page ")) {
        for (auto t = wort.globalMatch(teil); t.hasNext();) {
            const auto w = t.next();
            // the music glyphs come out as characters too
            if (w.captured(3) == "-" || silben.contains(w.captured(3)))
                woerter.push_back(
                    {seite, w.captured(2).toDouble(), w.captured(1).toDouble(), w.captured(3)});
        }
        ++seite;
    }
    auto davor = [](const WORT& a, const WORT& b) {
        if (a.seite != b.seite) return a.seite < b.seite;
        if (std::abs(a.y - b.y) > 1) return a.y < b.y;
        return a.x < b.x;
    };
    std::sort(woerter.begin(), woerter.end(), davor);
    int getrennt = 0;
    for (std::size_t i = 0; i < woerter.size(); ++i) {
        if (woerter[i].text != "-") continue;
        ASSERT_GT(i, 0u);
        const WORT& silbe = woerter[i - 1];
        EXPECT_TRUE(silbe.text != "-" && silbe.seite == woerter[i].seite &&
                    std::abs(silbe.y - woerter[i].y) <= 1)
            << "Ein Bindestrich beginnt eine Zeile (Seite " << woerter[i].seite
            << ", y = " << woerter[i].y << ")";
        if (i + 1 < woerter.size() &&
            (woerter[i + 1].seite != woerter[i].seite || woerter[i + 1].y > woerter[i].y + 1))
            ++getrennt;
    }
    // "Was- ser" at the end of a line and "mei- ne" at the end of the first page
    EXPECT_GE(getrennt, 2) << seiten.toStdString();
}

} // namespace
