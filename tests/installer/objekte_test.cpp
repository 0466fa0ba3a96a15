/*
 * Tests how program paths are quoted for desktop-entry Exec lines, then runs a full installation
 * that writes menu entries, icons and a MIME type into a private data folder. The fixture points
 * XDG_DATA_HOME below the test home before each test, so Installiere and ObjektDatenOrdner both
 * resolve there. The second test reads the written files back and, where the desktop tools are
 * present, has desktop-file-validate check each entry.
 */
#include "installer/melvinst.h"
#include "installer/objekte.h"
#include "tests/installer/zip_archiv.h"
#include "tests/support/partitur_test.h"
#include "tests/support/profil_umgebung.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

TEST(ExecArgument, Maskierung) {
    const struct {
        const char* pfad;
        const char* exec;
    } faelle[] = {
        {"/opt/melv/melv", "\"/opt/melv/melv\""}, {"/home/a b/melv", "\"/home/a b/melv\""},
        {"/x/\"q\"", "\"/x/\\\\\"q\\\\\"\""},     {"/x/$HOME`", "\"/x/\\\\$HOME\\\\`\""},
        {"/x/a\\b", "\"/x/a\\\\\\\\b\""},         {"/x/100%", "\"/x/100%%\""},
        {"/x/zwei\nZeilen", "\"/x/zwei\\nZeilen\""},
    };
    for (const auto& f : faelle) EXPECT_EQ(ExecArgument(f.pfad), f.exec) << f.pfad;
}

class ObjekteTest : public PROFIL_TEST {
protected:
    // This is set in the constructor, before any test body runs an installation, so nothing
    // reaches the real user data folder.
    ObjekteTest() { setenv("XDG_DATA_HOME", Daten().c_str(), 1); }
    std::string Daten() const { return Heim() + "/.local/share"; }
};

TEST_F(ObjekteTest, MenueSymboleUndDateiartBestehenDiePruefung) {
    INSTALLATION wahl;
    wahl.quelle = MELV_DIST_ORDNER;
    // The space in the folder name checks that the Exec line quotes the path.
    wahl.programm = Heim() + "/mit Leerzeichen/melv";
    wahl.tex = Heim() + "/texmf";
    ASSERT_TRUE(Installiere(nullptr, wahl));
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{30402});
    EXPECT_EQ(ObjektDatenOrdner(wahl.programm), Daten());

    const std::string anwendungen = Daten() + "/applications/";
    std::vector<std::string> dateien = {
        anwendungen + "melvora-melv.desktop", anwendungen + "melvora-installation.desktop",
        anwendungen + "melvora-mvf2.desktop", anwendungen + "melvora-handbuch.desktop",
        Daten() + "/desktop-directories/melvora-melvora.directory"};
    const std::string melv = LiesBytes(dateien[0]);
    EXPECT_NE(melv.find("Exec=\"" + wahl.programm + "/melv\" %f\n"), std::string::npos) << melv;
    EXPECT_NE(melv.find("MimeType=application/x-melvora;\n"), std::string::npos);
    EXPECT_NE(LiesBytes(dateien[2]).find(wahl.programm + "/MVF2"), std::string::npos);
    EXPECT_NE(LiesBytes(dateien[3]).find(wahl.programm + "/handbuch.html"), std::string::npos);
    EXPECT_NE(LiesBytes(Heim() + "/.config/menus/applications-merged/melvora-melvora.menu")
                  .find("<Category>X-Melvora</Category>"),
              std::string::npos);
    for (const char* symbol :
         {"/icons/hicolor/32x32/apps/melvora.png", "/icons/hicolor/scalable/apps/melvora.svg",
          "/icons/hicolor/32x32/apps/melvora-installation.png",
          "/icons/hicolor/16x16/mimetypes/application-x-melvora.png"})
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(Daten() + symbol))) << symbol;
    EXPECT_NE(LiesBytes(Daten() + "/mime/packages/melvora.xml").find("*.mvf"), std::string::npos);

    const QString pruefer = QStandardPaths::findExecutable("desktop-file-validate");
    // Skipping here keeps the file checks above as passed; only the validation is left out.
    if (pruefer.isEmpty()) GTEST_SKIP() << "desktop-file-validate fehlt (desktop-file-utils)";
    for (const std::string& datei : dateien) {
        QProcess pruefung;
        pruefung.setProcessChannelMode(QProcess::MergedChannels);
        pruefung.start(pruefer, {QString::fromStdString(datei)});
        ASSERT_TRUE(pruefung.waitForFinished());
        EXPECT_EQ(pruefung.exitCode(), 0) << datei;
        EXPECT_EQ(pruefung.readAll().toStdString(), "") << datei;
    }
    // the score type is known to the desktop: a double-click on a score opens melv
    if (!QStandardPaths::findExecutable("update-mime-database").isEmpty()) {
        // globs2 is only written when update-mime-database rebuilds the MIME cache, hence the
        // check for that tool.
        EXPECT_NE(LiesBytes(Daten() + "/mime/globs2").find("application/x-melvora:*.mvf"),
                  std::string::npos);
    }
    // The default handler in mimeapps.list is set through xdg-mime, so this check needs that tool.
    if (!QStandardPaths::findExecutable("xdg-mime").isEmpty()) {
        EXPECT_NE(LiesBytes(Heim() + "/.config/mimeapps.list")
                      .find("application/x-melvora=melvora-melv.desktop"),
                  std::string::npos);
    }
}

} // namespace
