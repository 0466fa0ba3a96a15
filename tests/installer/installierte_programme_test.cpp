/*
 * Installs from the built archives with the real installer binary into a home of the test's own,
 * then runs the installed programs. The fixture keeps an environment that points HOME and the XDG
 * folders at that home and carries no display. Starte runs one program to its end and collects its
 * status and output, and Fenster polls xdotool for a window title. The main program and Xvfb run
 * as long-lived QProcess members that the destructor kills, so a failed assertion leaves neither
 * of them running.
 */
#include "tests/support/partitur_test.h"
#include "tests/support/profil_umgebung.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

// The real melv-install on its command line, from the archives of `dist`, into a home of the
// test's own; then the installed programs themselves.

namespace {

struct ERGEBNIS {
    int status = -1;
    std::string aus, fehler;
};

class InstallierteProgrammeTest : public PROFIL_TEST {
protected:
    InstallierteProgrammeTest() {
        umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert("HOME", QString::fromStdString(Heim()));
        umgebung.insert("XDG_CONFIG_HOME", QString::fromStdString(Heim() + "/.config"));
        umgebung.insert("XDG_DATA_HOME", QString::fromStdString(Heim() + "/.local/share"));
        // With these variables removed, a child finds no display until a test sets one, so nothing
        // reaches the user's screen.
        umgebung.remove("DISPLAY");
        umgebung.remove("WAYLAND_DISPLAY");
        umgebung.remove("QT_QPA_PLATFORM");
    }
    ~InstallierteProgrammeTest() override {
        for (QProcess* p : {&melv, &anzeige}) {
            p->kill();
            p->waitForFinished();
        }
    }

    std::string Programm() const { return Heim() + "/prefix/melv"; }

    // Runs the program to completion with a 120 s limit. On a timeout the process is killed, and
    // the status stays -1 with empty output.
    ERGEBNIS Starte(const QString& programm, const QStringList& argumente) {
        QProcess prozess;
        prozess.setProcessEnvironment(umgebung);
        prozess.start(programm, argumente);
        ERGEBNIS e;
        if (!prozess.waitForFinished(120000)) {
            prozess.kill();
            prozess.waitForFinished();
            return e;
        }
        // A crash also gives -1, so the 0, 1 and 2 checked below are real exit codes.
        e.status = prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1;
        e.aus = prozess.readAllStandardOutput().toStdString();
        e.fehler = prozess.readAllStandardError().toStdString();
        return e;
    }
    ERGEBNIS Installiere(const QStringList& argumente) {
        // The macro holds the installer binary's path.
        return Starte(MELV_INSTALL_PROGRAMM, argumente);
    }

    // A virtual display of our own; its number comes back on the descriptor given to Xvfb.
    QString StarteAnzeige() {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty()) return {};
        // Xvfb writes the number of the display it chose to descriptor 1, which this QProcess
        // reads; ":" is put in front.
        anzeige.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        if (!anzeige.waitForReadyRead(10000)) return {};
        return ":" + QString::fromLatin1(anzeige.readAllStandardOutput()).trimmed();
    }
    // The window whose title matches, as xdotool finds it; empty after 30 s without one.
    QString Fenster(const QString& muster) {
        // 150 tries 200 ms apart make the 30 s. Only the first matching window id is returned.
        for (int versuch = 0; versuch < 150; ++versuch) {
            ERGEBNIS e = Starte("xdotool", {"search", "--name", muster});
            if (e.status == 0 && !e.aus.empty())
                return QString::fromStdString(e.aus).split('\n').first().trimmed();
            QThread::msleep(200);
        }
        return {};
    }

    QProcessEnvironment umgebung;
    QProcess melv;
    QProcess anzeige;
};

TEST_F(InstallierteProgrammeTest, BefehlszeileInstalliertUndMelvOeffnetEinePartitur) {
    ERGEBNIS e =
        Installiere({"--quelle", MELV_DIST_ORDNER, "--programm", QString::fromStdString(Programm()),
                     "--tex", QString::fromStdString(Heim() + "/texmf")});
    ASSERT_EQ(e.status, 0) << e.fehler;
    // The installer reports success on its error output.
    EXPECT_NE(e.fehler.find("30402 Installation erfolgreich beendet!"), std::string::npos)
        << e.fehler;
    EXPECT_TRUE(QFileInfo::exists(
        QString::fromStdString(Heim() + "/.local/share/applications/melvora-melv.desktop")));

    const std::string partitur = Programm() + "/MVF2/lied.MVF";
    // The copy needs the MVF2 folder the installation created; QFile::copy fails if the target
    // already exists.
    ASSERT_TRUE(QFile::copy(QString::fromStdString(Testdatei("lied.MVF")),
                            QString::fromStdString(partitur)));
    // the installed melvtool works from the program directory
    ERGEBNIS info = Starte(QString::fromStdString(Programm() + "/melvtool"),
                           {"info", QString::fromStdString(partitur)});
    EXPECT_EQ(info.status, 0) << info.fehler;

    // the installed melv, under the offscreen platform, starts and stays up with its about box
    umgebung.insert("QT_QPA_PLATFORM", "offscreen");
    melv.setProcessEnvironment(umgebung);
    melv.start(QString::fromStdString(Programm() + "/melv"), {QString::fromStdString(partitur)});
    ASSERT_TRUE(melv.waitForStarted());
    // Still running after 3 s counts as started and staying up, in which case waitForFinished
    // returns false.
    EXPECT_FALSE(melv.waitForFinished(3000)) << melv.readAllStandardError().data();
    // The process is killed and waited for before the same QProcess is started again on the
    // display.
    melv.kill();
    melv.waitForFinished();

    // on a display: past the about box the main window shows the score that was opened
    const QString nummer = StarteAnzeige();
    // Both tools are needed. The Xvfb started here is still ended by the destructor when the rest
    // is skipped.
    if (nummer.isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty())
        GTEST_SKIP() << "Xvfb oder xdotool fehlen";
    umgebung.insert("DISPLAY", nummer);
    umgebung.insert("QT_QPA_PLATFORM", "xcb");
    melv.setProcessEnvironment(umgebung);
    melv.start(QString::fromStdString(Programm() + "/melv"), {QString::fromStdString(partitur)});
    const QString info_fenster = Fenster("^Produktinformation$");
    ASSERT_FALSE(info_fenster.isEmpty()) << melv.readAllStandardError().data();
    // Focusing the about box and then sending Return to that window closes it.
    Starte("xdotool", {"windowfocus", "--sync", info_fenster});
    Starte("xdotool", {"key", "--window", info_fenster, "Return"});
    const QString haupt = Fenster("^Melvora - ");
    ASSERT_FALSE(haupt.isEmpty()) << melv.readAllStandardError().data();
    // xdotool prints the title followed by a newline, and the title must name the opened score's
    // path.
    EXPECT_EQ(Starte("xdotool", {"getwindowname", haupt}).aus, "Melvora - " + partitur + "\n");
}

TEST_F(InstallierteProgrammeTest, BefehlszeileMeldetFehlerAufStderr) {
    ERGEBNIS falsch = Installiere({"--quelle"});
    // A missing value for --quelle is a usage error: exit 2, with the usage on stderr.
    EXPECT_EQ(falsch.status, 2);
    EXPECT_NE(falsch.fehler.find("Aufruf: melv-install --quelle"), std::string::npos);

    // asked for, the usage is an answer, not an error
    for (const char* hilfe : {"--help", "-h"}) {
        ERGEBNIS e = Installiere({hilfe});
        EXPECT_EQ(e.status, 0) << hilfe;
        // rfind at position 0 checks that the output starts with the usage line.
        EXPECT_EQ(e.aus.rfind("Aufruf: melv-install --quelle", 0), 0u) << e.aus;
        EXPECT_NE(e.aus.find("--tex ORDNER"), std::string::npos);
        EXPECT_EQ(e.fehler, "") << hilfe;
    }

    // nobody can insert a missing archive: the prompt is answered with cancel at once
    const QString leer = QString::fromStdString(Heim() + "/leer");
    QDir().mkpath(leer);
    // An empty source folder holds no archive. The prompt for it is cancelled, the installer exits
    // with 1, and no profile is written into the program folder.
    ERGEBNIS fehlt =
        Installiere({"--quelle", leer, "--programm", QString::fromStdString(Programm())});
    EXPECT_EQ(fehlt.status, 1);
    EXPECT_NE(fehlt.fehler.find("Melvora Installation: 30400 Bitte 'Melvora Diskette 1'"),
              std::string::npos)
        << fehlt.fehler;
    EXPECT_NE(fehlt.fehler.find("599 Installation abgebrochen!"), std::string::npos);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Programm() + "/MELV.INI")));
}

} // namespace
