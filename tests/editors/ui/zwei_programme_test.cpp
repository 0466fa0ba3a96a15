/*
 * Carries a copied block between two running instances of this same test program over a real X
 * clipboard. BlockWandert starts Xvfb and then runs the binary twice, passing a role in the
 * environment. The copier opens voice 0, marks a block through the editor's block menu, copies it,
 * prints "kopiert" and waits for a file to appear. The paster opens voice 1, pastes the block and
 * prints the voice line by line. The main test compares that output with the expected notes and
 * creates the file last, so the copier can end.
 */
#include "editors/t_edit_zeile.h"
#include "editors/ui/textedit.h"
#include "editors/ui/textedit_seite.h"
#include "platform/ui/qt_zwischenablage.h"
#include "tests/editors/textedit_beispiel.h"
#include "tests/support/profil_umgebung.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QListView>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <memory>

// A block copied in one running program is pasted in another. The offscreen platform has no
// clipboard shared between processes, so the test starts a virtual X display and runs this
// test program twice more on it, in the roles below.

namespace {

// These environment names pass the role and the path of the end file to each helper run.
constexpr const char* rolleVariable = "MELV_ABLAGE_ROLLE";
constexpr const char* endeVariable = "MELV_ABLAGE_ENDE";

class ROLLE {
public:
    ROLLE() {
        // The clipboard object is registered before any copy or paste. The destructor closes the
        // editor first and only then unregisters it.
        SetzeZwischenablage(&ablage);
        FuelleBeispielPartitur(partitur);
    }
    ~ROLLE() {
        if (editor) editor->close();
        SetzeZwischenablage(nullptr);
    }

    void Oeffne(uint8_t stimme) { editor = OeffneTextEditor(partitur, 0, stimme, nullptr); }
    void WaehleZeile(int zeile) {
        auto* liste = editor->findChild<QListView*>("liste");
        liste->setCurrentIndex(liste->model()->index(zeile, 0));
    }
    void Block(const QString& text) {
        std::unique_ptr<QMenu> menue(editor->Seite()->BaueBlockMenue(nullptr));
        // Only an enabled action whose text matches exactly, mnemonic ampersand included, is
        // triggered; a missing or disabled action does nothing.
        for (QAction* aktion : menue->actions())
            if (aktion->text() == text && aktion->isEnabled()) aktion->trigger();
    }
    void DruckeStimme(uint8_t stimme) {
        const NOTE* noten = partitur.HoleNoten(0, stimme);
        for (uint32_t i = 0; i < partitur.HoleNotenAnzahl(0, stimme); ++i)
            std::printf("%s\n", TEditZeile(noten[i], i, {" "}).c_str());
        std::fflush(stdout);
    }

    QT_ZWISCHENABLAGE ablage;
    MVF partitur{nullptr, nullptr};
    TEXTEDIT* editor = nullptr;
};

TEST(ZweiProgramme, Rolle) {
    const char* rolle = std::getenv(rolleVariable);
    // Run directly, the test has no role and skips; only the helpers started below set the
    // variable.
    if (!rolle) GTEST_SKIP() << "läuft nur als zweites Programm von ZweiProgramme.BlockWandert";
    ROLLE r;
    if (std::string(rolle) == "kopieren") {
        r.Oeffne(0);
        r.WaehleZeile(4);
        // Rows 4 and 8 mark the block's start and end before it is copied.
        r.Block("An&fang");
        r.WaehleZeile(8);
        r.Block("En&de");
        r.Block("&Kopieren");
        std::printf("kopiert\n");
        std::fflush(stdout);
        // X keeps the data with its owner: stay until the other program has pasted
        QTest::qWaitFor([] { return QFile::exists(std::getenv(endeVariable)); }, 30000);
    } else {
        r.Oeffne(1);
        // The block is pasted at row 3 of voice 1, and the whole voice is printed for the main
        // test to read.
        r.WaehleZeile(3);
        r.Block("&Einfügen");
        r.DruckeStimme(1);
    }
}

// Starts a program on the display and gives what it printed, line by line.
class PROGRAMM {
public:
    PROGRAMM(const QString& anzeige, const QString& rolle, const QString& ende) {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert("DISPLAY", anzeige);
        umgebung.insert("QT_QPA_PLATFORM", "xcb");
        umgebung.insert(rolleVariable, rolle);
        umgebung.insert(endeVariable, ende);
        prozess.setProcessEnvironment(umgebung);
        // The helper is this same binary, filtered down to the Rolle test and run on the virtual
        // display through the xcb platform.
        prozess.start(QCoreApplication::applicationFilePath(),
                      {"--gtest_filter=ZweiProgramme.Rolle"});
    }
    ~PROGRAMM() {
        if (prozess.state() != QProcess::NotRunning) {
            prozess.kill();
            prozess.waitForFinished();
        }
    }
    bool WarteAuf(const QByteArray& zeile) {
        while (!ausgabe.contains(zeile)) {
            // waitForReadyRead returns false after 30 s without output or when the process ends,
            // so a silent helper cannot hang the test.
            if (!prozess.waitForReadyRead(30000)) return false;
            ausgabe += prozess.readAllStandardOutput();
        }
        return true;
    }
    QByteArray Ende() {
        prozess.waitForFinished(30000);
        // Whatever is still unread is appended to what WarteAuf already gathered.
        return ausgabe + prozess.readAllStandardOutput();
    }

    QProcess prozess;
    QByteArray ausgabe;
};

class ZweiProgrammeTest : public PROFIL_TEST {
protected:
    // A display of our own: its number comes back on the descriptor given to Xvfb.
    QString StarteAnzeige() {
        QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty()) return {};
        // With -displayfd 1, Xvfb writes the number of the display it chose to its standard
        // output; "99" read back becomes ":99".
        server.start(xvfb, {"-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp"});
        if (!server.waitForReadyRead(10000)) return {};
        return ":" + QString::fromLatin1(server.readAllStandardOutput()).trimmed();
    }
    ~ZweiProgrammeTest() override {
        server.terminate();
        server.waitForFinished();
    }

    QProcess server;
};

TEST_F(ZweiProgrammeTest, BlockWandert) {
    // A helper run must never start further programs itself.
    if (std::getenv(rolleVariable)) GTEST_SKIP() << "nicht im Hilfsprogramm";
    QString anzeige = StarteAnzeige();
    if (anzeige.isEmpty()) GTEST_SKIP() << "Xvfb fehlt oder startet nicht";
    QString ende = QString::fromStdString(Heim() + "/eingefuegt");

    PROGRAMM kopierer(anzeige, "kopieren", ende);
    // The paster starts only once the copier reports the block copied. On a timeout the copier's
    // error output is shown.
    ASSERT_TRUE(kopierer.WarteAuf("kopiert\n")) << kopierer.prozess.readAllStandardError().data();
    PROGRAMM einfueger(anzeige, "einfuegen", ende);
    // The copier still holds the clipboard data while the paster runs. Creating the end file only
    // afterwards lets the copier's wait end.
    QByteArray stimme = einfueger.Ende();
    QFile(ende).open(QIODevice::WriteOnly);

    const std::vector<NOTE> quelle = BeispielNoten();
    // The printed voice must contain these seven rows in order, with source notes 4 to 6 after the
    // three leading entries.
    const NOTE ziel[] = {NeuerSchluessel(0), NeueVorzeichen(0), NeuesTempo(4, 120), quelle[4],
                         quelle[5],          quelle[6],         NeuerTakt(4, 4)};
    std::string erwartet;
    for (uint32_t i = 0; i < std::size(ziel); ++i) erwartet += TEditZeile(ziel[i], i, {" "}) + "\n";
    EXPECT_NE(stimme.toStdString().find(erwartet), std::string::npos) << stimme.data();
}

} // namespace
