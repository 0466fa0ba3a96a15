#include "platform/pfade.h"
#include "tests/support/profil_umgebung.h"
#include "tests/typeset/erzeugen_umgebung.h"
#include "tests/typeset/tex_beispiele.h"
#include "typeset/erzeugen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {

// Runs the generated files through latex, musixflx and latex again, as the typesetting
// commands do. With MELV_TEX_ORDNER set the files are kept in that folder for a look at the
// pages.
class TexKetteTest : public PROFIL_TEST {
protected:
    void SetUp() override {
        for (const char* programm : {"latex", "musixflx"})
            if (QStandardPaths::findExecutable(programm).isEmpty())
                GTEST_SKIP() << programm << " ist nicht installiert (TeX Live fehlt)";
        const QByteArray behalten = qgetenv("MELV_TEX_ORDNER");
        ordner = behalten.isEmpty() ? arbeit.path() : QString::fromLocal8Bit(behalten);
        QDir().mkpath(ordner);
    }

    std::unique_ptr<AUSGABE> Anfrage(MVF& partitur, const std::string& name) {
        auto ausgabe = std::make_unique<AUSGABE>();
        ausgabe->partitur = &partitur;
        ausgabe->name = (ordner + "/" + QString::fromStdString(name)).toStdString();
        MarkiereAlles(*ausgabe);
        return ausgabe;
    }

    // The log of the run; empty when a program failed to start or to finish.
    QString Setze(const std::string& name) {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert("TEXINPUTS", QString::fromStdString(TeXMakroOrdner()) + ":");
        const QString basis = QString::fromStdString(name);
        const QStringList latex = {"-interaction=nonstopmode", "-halt-on-error", basis};
        for (const auto& [programm, argumente] :
             {std::pair{QString("latex"), latex},
              std::pair{QString("musixflx"), QStringList{basis}},
              std::pair{QString("latex"), latex}}) {
            QProcess prozess;
            prozess.setWorkingDirectory(ordner);
            prozess.setProcessEnvironment(umgebung);
            prozess.start(programm, argumente);
            if (!prozess.waitForFinished(120000) || prozess.exitCode() != 0) {
                ADD_FAILURE() << programm.toStdString() << " " << name << ":\n"
                              << prozess.readAllStandardOutput().toStdString();
                return {};
            }
        }
        QFile log(ordner + "/" + basis + ".log");
        log.open(QIODevice::ReadOnly);
        return QString::fromLatin1(log.readAll());
    }

    void PruefeSatz(const std::string& name) {
        const QString log = Setze(name);
        ASSERT_FALSE(log.isEmpty());
        for (const QString& zeile : log.split('\n'))
            EXPECT_FALSE(zeile.startsWith('!')) << name << ": " << zeile.toStdString();
        EXPECT_GT(QFile(ordner + "/" + QString::fromStdString(name) + ".dvi").size(), 0) << name;
    }

    // The text of the typeset page as pdftotext gives it with these options; empty when a
    // program is missing or failed (a failure is reported).
    QString SeitenText(const std::string& name, QStringList optionen) {
        for (const char* programm : {"dvipdfmx", "pdftotext"})
            if (QStandardPaths::findExecutable(programm).isEmpty()) return {};
        QProcess pdf;
        pdf.setWorkingDirectory(ordner);
        pdf.start("dvipdfmx", {"-q", QString::fromStdString(name)});
        if (!pdf.waitForFinished(120000) || pdf.exitCode() != 0) {
            ADD_FAILURE() << "dvipdfmx " << name;
            return {};
        }
        QProcess text;
        text.start("pdftotext", optionen << ordner + "/" + QString::fromStdString(name) + ".pdf"
                                         << "-");
        if (!text.waitForFinished(60000)) ADD_FAILURE() << "pdftotext " << name;
        return QString::fromUtf8(text.readAllStandardOutput());
    }

    QTemporaryDir arbeit;
    QString ordner;
};

TEST_F(TexKetteTest, PartiturEinzelstimmenUndAnhang) {
    MVF partitur(nullptr, nullptr);
    FuelleBeispielStueck(partitur);
    auto ausgabe = Anfrage(partitur, "partitur");
    ASSERT_EQ(ErzeugeTeX(*ausgabe), 1);
    PruefeSatz("partitur");

    ausgabe = Anfrage(partitur, "stimmen");
    ASSERT_EQ(EinzelstimmenErzeugen(*ausgabe), 1);
    PruefeSatz("stimmen");

    ausgabe = Anfrage(partitur, "anhang");
    ausgabe->einheitlich = 1;
    ASSERT_EQ(ErzeugeTeX(*ausgabe), 1);
    MVF kurz(nullptr, nullptr);
    FuelleKurzesStueck(kurz);
    auto anhang = Anfrage(kurz, "anhang");
    anhang->anhaengen = 1;
    ASSERT_EQ(ErzeugeTeX(*anhang), 1);
    PruefeSatz("anhang");
}

TEST_F(TexKetteTest, BehobeneMaengelSetzenFehlerfreiUndDerTitelIstSuchbar) {
    MVF partitur(nullptr, nullptr);
    FuelleMaengelStueck(partitur);
    auto ausgabe = Anfrage(partitur, "maengel");
    ASSERT_EQ(ErzeugeTeX(*ausgabe), 1);
    PruefeSatz("maengel");
    // no line of staffs runs off its page
    QFile log(ordner + "/maengel.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_FALSE(log.readAll().contains("Overfull \\vbox"));

    const QString seiten = SeitenText("maengel", {"-enc", "UTF-8"});
    if (seiten.isEmpty()) GTEST_SKIP() << "dvipdfmx oder pdftotext fehlt";
    // the title as typed, with its umlauts and the LaTeX characters, and the verse unabridged
    EXPECT_TRUE(seiten.contains(QString::fromUtf8("Grüße & 100% #1"))) << seiten.toStdString();
    EXPECT_TRUE(seiten.contains("20% Rabatt & mehr")) << seiten.toStdString();
    EXPECT_TRUE(seiten.contains("{Ende} $5")) << seiten.toStdString();
}

// A drum part as the import writes it, the kit's hands and feet on one staff and the hand
// percussion on a second: percussion clef, crosses in every value, beams and chords of them.
TEST_F(TexKetteTest, SchlagzeugSystemeSetzenFehlerfrei) {
    MVF partitur(nullptr, nullptr);
    partitur.NeuerSatz(nullptr, 0);
    STIMMBAU haende(6), fuesse(6), hand;
    haende.N("cis", 2).A("Fis").N("Fis", 8).A("D").N("Fis", 8).N("f", 4).Strich();
    haende.N("Fis", 16).N("Fis", 16).N("Ais", 8).N("D", 4).N("cis", 2).Strich().N("dis", 1);
    fuesse.N("C", 4).N("Gis", 4).N("C", 2).Strich().N("C", 2, 1).N("Gis", 4).Strich();
    fuesse.P(1);
    hand.N("cis1", 8).N("dis2", 8).N("d1", 4).N("dis1", 2).Strich().P(1).Strich().N("a2", 1);
    FuegeStimmenEin(partitur, 0,
                    {STIMM_ANGABE{haende.noten, 1, 1, 0, "Schlagzeug"},
                     STIMM_ANGABE{fuesse.noten, 1, 1, 0, "Schlagzeug"},
                     STIMM_ANGABE{hand.noten, 1, 2, 0, "Schlagzeug"}});
    for (uint8_t v = 0; v < 3; ++v) partitur.HoleStimme(0, v)->midiKanal = 9;
    auto ausgabe = Anfrage(partitur, "schlagzeug");
    ASSERT_EQ(ErzeugeTeX(*ausgabe), 1);
    PruefeSatz("schlagzeug");
}

TEST_F(TexKetteTest, TempoUeberDemSystemDasTempowortDavor) {
    // a new score prints its tempo; a word written above the staff at the same note stands
    // before the mark on the page, not over it
    MVF partitur(nullptr, nullptr);
    partitur.NeuerSatz(nullptr, 0);
    STIMMBAU stimme;
    stimme.noten[2] = NeuesTempo(4, 96);
    stimme.N("c1", 4).Text(1, 1, 2).N("e1", 4).N("g1", 2).Strich();
    FuegeStimmenEin(partitur, 0, {STIMM_ANGABE{stimme.noten}});
    partitur.SetzeNotentext(0, "Allegro");
    auto ausgabe = Anfrage(partitur, "tempo");
    ASSERT_EQ(ErzeugeTeX(*ausgabe), 1);
    QFile tex(ordner + "/tempo.TeX");
    ASSERT_TRUE(tex.open(QIODevice::ReadOnly));
    EXPECT_TRUE(tex.readAll().contains("\\Uptext{\\metron{\\qu}{96}}"));
    PruefeSatz("tempo");

    const QString seite = SeitenText("tempo", {"-bbox"});
    if (seite.isEmpty()) GTEST_SKIP() << "dvipdfmx oder pdftotext fehlt";
    // each word with its left and right edge
    std::map<QString, std::pair<double, double>> woerter;
    const QRegularExpression wort(
        "<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)<");
    for (auto treffer = wort.globalMatch(seite); treffer.hasNext();) {
        const auto t = treffer.next();
        woerter[t.captured(3)] = {t.captured(1).toDouble(), t.captured(2).toDouble()};
    }
    ASSERT_TRUE(woerter.count("Allegro") && woerter.count("=") && woerter.count("96"));
    EXPECT_LT(woerter["Allegro"].second, woerter["="].first);
    EXPECT_LT(woerter["="].second, woerter["96"].first);
}

// Each word on the page with its left edge, the top of its line and its width.
struct WORTORT {
    double x, y, breite;
    QString text;
};
std::vector<WORTORT> WortOrte(const QString& seite) {
    std::vector<WORTORT> woerter;
    const QRegularExpression wort(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)<");
    for (auto treffer = wort.globalMatch(seite); treffer.hasNext();) {
        const auto t = treffer.next();
        const double x = t.captured(1).toDouble();
        woerter.push_back(
            {x, t.captured(2).toDouble(), t.captured(3).toDouble() - x, t.captured(4)});
    }
    return woerter;
}

TEST_F(TexKetteTest, ZweiSingendeStimmenEinesSystemsHabenJeEineTextzeile) {
    // soprano and alto on one staff in different rhythms, a piano below; each voice's
    // syllables on a line of their own, the upper voice's first, hyphens on their own line
    MVF partitur(nullptr, nullptr);
    partitur.NeuerSatz(nullptr, 0);
    STIMMBAU sopran, alt, klavier(6);
    sopran.N("c2", 4).Text(1).N("d2", 4).Text(2).N("e2", 2).Text(3).Strich();
    alt.N("a1", 2).Text(4).N("h1", 4).Text(5).N("c2", 4).Text(6).Strich();
    klavier.N("c", 1).Strich();
    FuegeStimmenEin(partitur, 0,
                    {STIMM_ANGABE{sopran.noten, 1, 1, 0, "Chor"},
                     STIMM_ANGABE{alt.noten, 1, 1, 0, "Chor"},
                     STIMM_ANGABE{klavier.noten, 2, 1, 0, "Klavier"}});
    partitur.SetzeNotentext(0, "Glo- ri- a Frie- de auf");
    auto ausgabe = Anfrage(partitur, "zweitexte");
    ASSERT_EQ(ErzeugeTeX(*ausgabe), 1);
    PruefeSatz("zweitexte");

    const QString seite = SeitenText("zweitexte", {"-bbox"});
    if (seite.isEmpty()) GTEST_SKIP() << "dvipdfmx oder pdftotext fehlt";
    std::map<QString, WORTORT> silben;
    std::vector<double> striche;
    for (const WORTORT& w : WortOrte(seite)) {
        if (w.text == "-") striche.push_back(w.y);
        silben.emplace(w.text, w);
    }
    for (const char* silbe : {"Glo", "ri", "a", "Frie", "de", "auf"})
        ASSERT_TRUE(silben.count(silbe)) << silbe << "\n" << seite.toStdString();
    const double oben = silben["Glo"].y, unten = silben["Frie"].y;
    EXPECT_GT(unten, oben + 8) << "die Textzeilen liegen übereinander";
    for (const char* s : {"ri", "a"}) EXPECT_NEAR(silben[s].y, oben, 1) << s;
    for (const char* s : {"de", "auf"}) EXPECT_NEAR(silben[s].y, unten, 1) << s;
    // "Glo - ri - a" above, "Frie - de" below
    ASSERT_EQ(striche.size(), 3u);
    EXPECT_EQ(std::count_if(striche.begin(), striche.end(),
                            [&](double y) { return std::abs(y - unten) <= 1; }),
              1);
}

TEST_F(TexKetteTest, GleichartigeInstrumenteGeklammertDasKlavierMitGeschweifterKlammer) {
    // two violins named alike above a piano from two systems: a bracket joins the violins, a
    // brace the piano's staffs, and the names, wider than the indentation, keep clear of both
    MVF partitur(nullptr, nullptr);
    partitur.NeuerSatz(nullptr, 0);
    STIMMBAU erste, zweite, rechts, links(6);
    erste.N("e2", 2).N("d2", 2).Strich();
    zweite.N("c2", 2).N("h1", 2).Strich();
    rechts.N("g1", 1).Strich();
    links.N("c", 1).Strich();
    FuegeStimmenEin(partitur, 0,
                    {STIMM_ANGABE{erste.noten, 1, 1, 0, "Violine I (Solo)"},
                     STIMM_ANGABE{zweite.noten, 2, 1, 0, "Violine II (Solo)"},
                     STIMM_ANGABE{rechts.noten, 3, 1, 0, "Klavier"},
                     STIMM_ANGABE{links.noten, 4, 1, 0, "Klavier"}});
    auto ausgabe = Anfrage(partitur, "klammern");
    ASSERT_EQ(ErzeugeTeX(*ausgabe), 1);
    QFile tex(ordner + "/klammern.TeX");
    ASSERT_TRUE(tex.open(QIODevice::ReadOnly));
    EXPECT_TRUE(tex.readAll().contains("\\setstaffs1{2}%\n\\setname2{Violine II (Solo)}%\n"
                                       "\\setstaffs2{1}%\n\\setname3{Violine I (Solo)}%\n"
                                       "\\setstaffs3{1}%\n\\instrumentnumber{3}%\n"
                                       "\\mvklammer{1}{2}{3}%\n"));
    PruefeSatz("klammern");

    const QString seite = SeitenText("klammern", {"-bbox"});
    if (seite.isEmpty()) GTEST_SKIP() << "dvipdfmx oder pdftotext fehlt";
    // the leftmost music glyph is the bracket's upper hook, with its rule just left of it;
    // the clef's glyph may come out as an "I" too, but not on the line of a name
    std::vector<WORTORT> woerter = WortOrte(seite);
    double glyph = 1e9, name = 0, violine = -1;
    for (const WORTORT& w : woerter) {
        if (w.text == "Violine") violine = w.y;
        const bool nummer =
            (w.text == "I" || w.text == "II" || w.text == "(Solo)") && std::abs(w.y - violine) < 1;
        if (w.text == "Violine" || w.text == "Klavier" || nummer)
            name = std::max(name, w.x + w.breite);
        else
            glyph = std::min(glyph, w.x);
    }
    EXPECT_GT(name, 0) << seite.toStdString();
    EXPECT_LT(name + 5, glyph) << seite.toStdString();
}

} // namespace
