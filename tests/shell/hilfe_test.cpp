/*
 * Tests LiesHilfeDatei, which reads a help index of panel numbers and HTML page paths and returns
 * each page with its title, or nothing when the index or any page is unusable. The first test
 * reads the installed melv.hlp and checks every page and its links. The fixture tests write small
 * index files and pages into a temporary folder.
 */
#include "platform/pfade.h"
#include "shell/hilfe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

// Every panel that the program's dialogs and menus name has a German page.
TEST(Hilfedatei, JedesGenanntePanelHatEineSeite) {
    auto seiten = LiesHilfeDatei(ProgrammDatenPfad() + "/melv.hlp");
    ASSERT_TRUE(seiten);
    std::set<int> panels;
    for (const HILFESEITE& s : *seiten) {
        panels.insert(s.panel);
        EXPECT_FALSE(s.titel.empty()) << s.panel;
        QFile html(QString::fromStdString(s.datei));
        ASSERT_TRUE(html.open(QIODevice::ReadOnly)) << s.datei;
        QString text = QString::fromUtf8(html.readAll());
        EXPECT_TRUE(text.contains("charset=\"utf-8\"")) << s.datei;
        EXPECT_GT(text.size(), 400) << "a page says something: " << s.datei;
        // Static so the pattern is compiled once for all pages; each link is resolved relative to
        // the folder of the page that holds it.
        static const QRegularExpression verweis("href=\"([^\"]+)\"");
        for (auto treffer = verweis.globalMatch(text); treffer.hasNext();) {
            QString ziel = QFileInfo(QString::fromStdString(s.datei))
                               .dir()
                               .filePath(treffer.next().captured(1));
            EXPECT_TRUE(QFileInfo::exists(ziel)) << s.datei << " → " << ziel.toStdString();
        }
    }
    for (int panel : {0, 4, 90, 11, 12, 13, 18, 26, 34, 37, 38, 75, 76})
        EXPECT_TRUE(panels.contains(panel)) << panel;
}

// Each test gets a fresh temporary folder, which is removed together with the fixture.
class HilfedateiTest : public ::testing::Test {
protected:
    void Schreibe(const QString& name, const QByteArray& inhalt) {
        // Creates any subfolders that a name such as seiten/a.html needs.
        QDir().mkpath(QFileInfo(ordner.filePath(name)).path());
        QFile datei(ordner.filePath(name));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
    }
    std::string Hlp() const { return ordner.filePath("melv.hlp").toStdString(); }
    QTemporaryDir ordner;
};

// Comment lines starting with # and blank lines are skipped, and spaces around fields are trimmed.
// Page paths are relative to the index, and the title comes from a TITLE tag in either case, with
// surrounding whitespace removed.
TEST_F(HilfedateiTest, LiestSeitenMitTitelnUndBemerkungen) {
    Schreibe("melv.hlp", "# Bemerkung\n\n  7  seiten/a.html \n3 b.html\n");
    Schreibe("seiten/a.html", "<html><head><TITLE>\n Über Sätze </TITLE></head></html>");
    Schreibe("b.html", "<title>Zweite</title>");
    auto seiten = LiesHilfeDatei(Hlp());
    ASSERT_TRUE(seiten);
    ASSERT_EQ(seiten->size(), 2u);
    EXPECT_EQ((*seiten)[0].panel, 7);
    EXPECT_EQ((*seiten)[0].titel, "Über Sätze");
    EXPECT_EQ((*seiten)[0].datei, ordner.filePath("seiten/a.html").toStdString());
}

TEST_F(HilfedateiTest, KaputteHilfeIstKeineHilfe) {
    const char* faelle[] = {
        "",                     // no page
        "7 fehlt.html\n",       // missing page
        "x b.html\n",           // no number
        "3 b.html\n3 b.html\n", // a panel twice
        "3 b.html zuviel\n",    // a word too many
        "4 ohne_titel.html\n",  // a page without title
    };
    Schreibe("b.html", "<title>B</title>");
    Schreibe("ohne_titel.html", "<html><body>nichts</body></html>");
    // Checked before any melv.hlp is written, so a missing index also fails.
    EXPECT_FALSE(LiesHilfeDatei(Hlp())) << "no help file at all";
    for (const char* fall : faelle) {
        Schreibe("melv.hlp", fall);
        // Each case is a whole index on its own, and any one bad line fails the entire read.
        EXPECT_FALSE(LiesHilfeDatei(Hlp())) << fall;
    }
}

} // namespace
