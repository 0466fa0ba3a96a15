/*
 * Calls the installer routine Installiere in-process with an INSTALLATION choice and checks what
 * it leaves: unpacked files, folders, and the profile records read back through the HoleIni
 * functions. It also covers the proposals that VorschlagInstallation and QuellVorschlag derive
 * from an existing profile. The failure paths covered are a folder too long for the profile, a
 * missing archive with its prompts, broken or escaping archives, and a full target. Every test
 * works in the fixture's own home, and messages collected in meldungen are compared by number:
 * 30402 is the success message and 599 the one for a cancelled installation.
 */
#include "installer/installmeldung.h"
#include "installer/melvinst.h"
#include "platform/pfade.h"
#include "platform/textfeld.h"
#include "settings/inidatei.h"
#include "settings/inifile.h"
#include "settings/inirecords.h"
#include "settings/layout_records.h"
#include "settings/texoptio.h"
#include "tests/installer/zip_archiv.h"
#include "tests/support/partitur_test.h"
#include "tests/support/profil_umgebung.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

bool Vorhanden(const std::string& pfad) {
    return QFileInfo::exists(QString::fromStdString(pfad));
}

class InstallationTest : public PROFIL_TEST {
protected:
    // Points the XDG data folder at the test home, so anything the installer puts there stays
    // inside it.
    InstallationTest() { setenv("XDG_DATA_HOME", (Heim() + "/.local/share").c_str(), 1); }

    std::string Programm() const { return Heim() + "/prefix/melv"; }
    std::string TeX() const { return Heim() + "/texmf"; }
    // The default source is the folder of built archives. The program and TeX folders lie under
    // the test home, and objekte is switched off.
    INSTALLATION Wahl(const std::string& quelle = MELV_DIST_ORDNER) const {
        INSTALLATION wahl;
        wahl.quelle = quelle;
        wahl.programm = Programm();
        wahl.tex = TeX();
        wahl.objekte = false;
        return wahl;
    }
    // An empty folder for archives the test writes itself.
    std::string Quelle() const {
        // Each call returns the same folder, so archives written in a loop replace the one before.
        const std::string quelle = Heim() + "/quelle";
        QDir().mkpath(QString::fromStdString(quelle));
        return quelle;
    }
    bool NichtsGeschrieben() const {
        // True only when no profile path is recorded and neither the main program nor MELV.INI
        // exists in the target.
        return HoleIniDateiPfad().empty() && !Vorhanden(Programm() + "/melv") &&
               !Vorhanden(Programm() + "/MELV.INI");
    }
};

TEST_F(InstallationTest, InstalliertUndKonfiguriertAusDenArchiven) {
    // The trailing slash checks that a source path ending in "/" still finds the archives.
    INSTALLATION wahl = Wahl(std::string(MELV_DIST_ORDNER) + "/");
    wahl.dokumentation = wahl.musixtex = true;
    ASSERT_TRUE(Installiere(nullptr, wahl));
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{30402});

    const std::string p = Programm();
    for (const char* datei : {"/melv", "/melvtool", "/melv-install"})
        EXPECT_TRUE(QFileInfo(QString::fromStdString(p + datei)).isExecutable()) << datei;
    for (const char* datei :
         {"/melv.hlp", "/hilfe/allgemein.html", "/tex/mv_musix.sty", "/handbuch.html",
          "/icons/melvora_32.png", "/MVF2", "/IMPEXP", "/TEMP", "/TEX"})
        EXPECT_TRUE(Vorhanden(p + datei)) << datei;
    EXPECT_FALSE(Vorhanden(p + "/texte.inc"));
    EXPECT_TRUE(Vorhanden(TeX() + "/doc/melvora/handbuch.html"));
    // The installed manual must link to the help pages under hilfe.
    EXPECT_NE(LiesBytes(p + "/handbuch.html").find("hilfe/allgemein.html"), std::string::npos);

    // TeX Live finds the macros in the user's TeX tree by itself
    const QString kpsewhich = QStandardPaths::findExecutable("kpsewhich");
    if (!kpsewhich.isEmpty()) {
        QProcess suche;
        auto umgebung = QProcessEnvironment::systemEnvironment();
        // TEXMFHOME names the test's TeX tree and TEXINPUTS is removed, so kpsewhich can find the
        // style only through the tree layout the installer made.
        umgebung.insert("TEXMFHOME", QString::fromStdString(TeX()));
        umgebung.remove("TEXINPUTS");
        suche.setProcessEnvironment(umgebung);
        suche.start(kpsewhich, {"mv_musix.sty"});
        suche.waitForFinished();
        EXPECT_EQ(suche.readAllStandardOutput().trimmed().toStdString(),
                  TeX() + "/tex/latex/melvora/mv_musix.sty");
    }

    // The profile lives in the program folder, and its folder records derive from it: MVF2,
    // IMPEXP, TEMP and TEX below it, with the TeX tree as given.
    EXPECT_EQ(HoleIniDateiPfad(), p);
    EXPECT_TRUE(Vorhanden(p + "/MELV.INI"));
    VERZEICHNISSE v{};
    ASSERT_TRUE(HoleIniVerzeichnisse(nullptr, v));
    EXPECT_EQ(HoleTextfeld(v.programmPfad), p);
    EXPECT_EQ(HoleTextfeld(v.notenPfad), p + "/MVF2");
    EXPECT_EQ(HoleTextfeld(v.imExportPfad), p + "/IMPEXP");
    EXPECT_EQ(HoleTextfeld(v.tempPfad), p + "/TEMP");
    EXPECT_EQ(HoleTextfeld(v.texPfad), p + "/TEX");
    EXPECT_EQ(HoleTextfeld(v.musixtexPfad), TeX());
    // The library path stays empty for TeX Live; the OS2TeX case below fills it.
    EXPECT_EQ(HoleTextfeld(v.libPfad), "");
    MUSICTEX m{};
    ASSERT_TRUE(HoleIniMusicTeX(nullptr, m));
    EXPECT_EQ(HoleTextfeld(m.umgebungsDatei), p + "/TEX/TEXENV.DAT");
    // Every program kind before programmEditor must carry its kind's default profile number.
    for (std::size_t i = 0; i < programmEditor; ++i)
        EXPECT_EQ(m.programme[i].profilNummer, VorgabeProfil(m.programme[i].art)) << i;
    EXPECT_EQ(HoleTextfeld(m.programme[programmLaTeX].programm), "latex");
    EXPECT_EQ(HoleTextfeld(m.programme[programmMusiXflx].programm), "musixflx");
}

// The profile keeps folders in fields of 260 bytes: a longer one is refused before anything is
// written, never cut into the name of another folder.
TEST_F(InstallationTest, ZuLangerOrdnerWirdAbgelehnt) {
    INSTALLATION wahl = Wahl();
    // The name alone is 255 characters, so with the home and the slash the path cannot fit a
    // 260-byte field.
    wahl.programm = Heim() + "/" + std::string(255, 'm');
    EXPECT_FALSE(Installiere(nullptr, wahl));
    ASSERT_EQ(meldungen.meldungen.size(), 1u);
    EXPECT_NE(meldungen.meldungen[0].text.find("ist zu lang"), std::string::npos);
    EXPECT_FALSE(Vorhanden(wahl.programm));
    // Neither the full folder nor its first 252 characters exist, so no cut-down folder was made.
    EXPECT_FALSE(Vorhanden(wahl.programm.substr(0, 259 - 7)));
    // The refused path is never recorded as the profile's location.
    EXPECT_NE(HoleIniDateiPfad(), wahl.programm);
}

TEST_F(InstallationTest, ZweiterLaufSchlaegtDieGespeichertenOrdnerVor) {
    // On a fresh home the proposal is the home's melv and texmf folders, TeX Live, and the current
    // folder as source.
    INSTALLATION erster = VorschlagInstallation(nullptr);
    EXPECT_EQ(erster.programm, Heim() + "/melv");
    EXPECT_EQ(erster.tex, Heim() + "/texmf");
    EXPECT_EQ(erster.texSystem, TEXSYSTEM::TeXLive);
    EXPECT_EQ(erster.quelle, QDir::currentPath().toStdString());

    INSTALLATION wahl = Wahl();
    // The stored path loses its trailing slash, as the second proposal shows.
    wahl.programm = Heim() + "/anders/";
    wahl.tex = Heim() + "/tex";
    // With installieren false the run only configures, which is enough for the folders to be
    // stored.
    wahl.installieren = false;
    ASSERT_TRUE(Installiere(nullptr, wahl));
    INSTALLATION zweiter = VorschlagInstallation(nullptr);
    EXPECT_EQ(zweiter.programm, Heim() + "/anders");
    EXPECT_EQ(zweiter.tex, Heim() + "/tex");
    EXPECT_EQ(zweiter.texSystem, TEXSYSTEM::TeXLive);
}

// Folders are proposed in the user's home only: a profile that names the system's TeX tree or
// the data folder of a build (as melv's defaults do before any installation) gives ~/melv and
// ~/texmf instead.
TEST_F(InstallationTest, VorschlaegeAufFrischemUndBenutztemHeim) {
    // The cases run in order on one home, each writing its profile over the one before. "frisch"
    // comes first because it writes none.
    const struct {
        const char* fall;
        std::string programm, tex; // stored; empty: no profile written
        std::string vorschlagProgramm, vorschlagTeX;
    } faelle[] = {
        {"frisch", "", "", Heim() + "/melv", Heim() + "/texmf"},
        {"Vorgaben von melv", ProgrammDatenPfad(), "/usr", Heim() + "/melv", Heim() + "/texmf"},
        {"Systemordner", "/usr/share/melvora", "/usr/share/texmf", Heim() + "/melv",
         Heim() + "/texmf"},
        {"neben dem Heim", Heim() + "x/melv", Heim() + "x/tex", Heim() + "/melv",
         Heim() + "/texmf"},
        {"eigene Ordner", Heim() + "/Musik/melv", Heim() + "/Musik/tex", Heim() + "/Musik/melv",
         Heim() + "/Musik/tex"},
    };
    for (const auto& fall : faelle) {
        if (!fall.programm.empty()) {
            // Only the program and TeX paths differ from the standard folder record.
            VERZEICHNISSE v = StandardVerzeichnisse();
            SetzeUtf8Textfeld(v.programmPfad, fall.programm);
            SetzeUtf8Textfeld(v.musixtexPfad, fall.tex);
            ASSERT_TRUE(SchreibeIniVerzeichnisse(nullptr, v));
        }
        const INSTALLATION vorschlag = VorschlagInstallation(nullptr);
        EXPECT_EQ(vorschlag.programm, fall.vorschlagProgramm) << fall.fall;
        EXPECT_EQ(vorschlag.tex, fall.vorschlagTeX) << fall.fall;
    }

    // the source is the installer's own folder when the archives lie there
    const std::string quelle = Quelle();
    // An empty folder is not proposed; once melv26.zip lies in it, that folder is.
    EXPECT_EQ(QuellVorschlag(quelle), QDir::currentPath().toStdString());
    ASSERT_TRUE(QFile::copy(QString(MELV_DIST_ORDNER) + "/melv26.zip",
                            QString::fromStdString(quelle + "/melv26.zip")));
    EXPECT_EQ(QuellVorschlag(quelle), quelle);
}

// A second installation into another folder takes the profile in use along: every record is
// there once, the programs the user chose stay, and the next start is no first start.
TEST_F(InstallationTest, ZweiteInstallationBehaeltDieRecords) {
    LAYOUT layout = StandardLayout();
    // A non-standard paper format and a user-defined second printer program mark the old profile,
    // so the new one can be checked for carrying them over.
    std::strcpy(layout.format, "a5paper");
    MUSICTEX musictex = StandardMusicTeX();
    PROG_PAR& eigener = musictex.programme[programmDrucker2];
    eigener.profilNummer = benutzerdefiniert;
    SetzeUtf8Textfeld(eigener.programm, "/opt/drucken");
    ASSERT_TRUE(SchreibeIniVerzeichnisse(nullptr, StandardVerzeichnisse()));
    ASSERT_TRUE(SchreibeIniLayout(nullptr, layout));
    ASSERT_TRUE(SchreibeIniMusicTeX(nullptr, musictex));
    ASSERT_TRUE(SchreibeIniRTMidi(nullptr, StandardRTMidi()));
    // The old profile file is read as bytes so it can be compared unchanged after the install.
    const std::string altesProfil = LiesBytes(ProfilDatei());

    // An empty source with installieren false configures without unpacking anything.
    INSTALLATION wahl = Wahl(Quelle());
    wahl.installieren = false;
    ASSERT_TRUE(Installiere(nullptr, wahl));
    EXPECT_EQ(HoleIniDateiPfad(), Programm());
    EXPECT_EQ(LiesBytes(ProfilDatei()), altesProfil) << "the old profile stays as it was";

    const std::string neu = LiesBytes(Programm() + "/MELV.INI");
    for (const char* schluessel :
         {"VERZEICHNISSE%202.0=", "LAYOUT%202.5=", "MUSICTEX%202.5=", "RTMIDI%202.5="}) {
        std::size_t anzahl = 0;
        // Each search restarts one byte after the last find, so every occurrence is counted; each
        // record key must appear exactly once.
        for (auto stelle = neu.find(schluessel); stelle != std::string::npos;
             stelle = neu.find(schluessel, stelle + 1))
            ++anzahl;
        EXPECT_EQ(anzahl, 1u) << schluessel;
    }
    LAYOUT gelesen{};
    ASSERT_TRUE(HoleIniLayout(nullptr, gelesen));
    EXPECT_STREQ(gelesen.format, "a5paper");
    MUSICTEX m{};
    ASSERT_TRUE(HoleIniMusicTeX(nullptr, m));
    EXPECT_EQ(m.programme[programmDrucker2].profilNummer, benutzerdefiniert);
    EXPECT_EQ(HoleTextfeld(m.programme[programmDrucker2].programm), "/opt/drucken");
    // The environment file follows the new program folder, while the user's own program choice is
    // kept.
    EXPECT_EQ(HoleTextfeld(m.umgebungsDatei), Programm() + "/TEX/TEXENV.DAT");
    VERZEICHNISSE v{};
    ASSERT_TRUE(HoleIniVerzeichnisse(nullptr, v));
    EXPECT_EQ(HoleTextfeld(v.programmPfad), Programm());
    EXPECT_TRUE(IniSchluesselVorhanden(nullptr, rtMidiSchluessel));

    // and once more into the same folder: still one record each
    ASSERT_TRUE(Installiere(nullptr, wahl));
    EXPECT_EQ(LiesBytes(Programm() + "/MELV.INI").size(), neu.size());
}

TEST_F(InstallationTest, NurKonfigurierenEntpacktNichts) {
    INSTALLATION wahl = Wahl(Quelle());
    wahl.installieren = false;
    ASSERT_TRUE(Installiere(nullptr, wahl));
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{30402});
    EXPECT_FALSE(Vorhanden(Programm() + "/melv"));
    EXPECT_TRUE(Vorhanden(Programm() + "/MELV.INI"));
    EXPECT_TRUE(Vorhanden(Programm() + "/MVF2"));
}

TEST_F(InstallationTest, OS2TeXEntpacktKeinTeXArchiv) {
    INSTALLATION wahl = Wahl(Quelle());
    wahl.installieren = false;
    // With OS2TeX no TeX archive is unpacked, so the TeX folder never appears. The library path
    // and the LaTeX program point into its OS2TEX/BIN instead.
    wahl.texSystem = TEXSYSTEM::OS2TeX;
    wahl.dokumentation = wahl.musixtex = true;
    ASSERT_TRUE(Installiere(nullptr, wahl));
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{30402});
    EXPECT_FALSE(Vorhanden(TeX()));
    VERZEICHNISSE v{};
    ASSERT_TRUE(HoleIniVerzeichnisse(nullptr, v));
    EXPECT_EQ(HoleTextfeld(v.libPfad), TeX() + "/OS2TEX/BIN;");
    MUSICTEX m{};
    ASSERT_TRUE(HoleIniMusicTeX(nullptr, m));
    const uint16_t erwartet[] = {1, 1, 12, 18, 18, 0};
    for (std::size_t i = 0; i < std::size(erwartet); ++i)
        EXPECT_EQ(m.programme[i].profilNummer, erwartet[i]) << i;
    EXPECT_EQ(HoleTextfeld(m.programme[programmLaTeX].programm), TeX() + "/OS2TEX/BIN/TEX.EXE");
    // The stored TeX system is proposed again on the next run.
    EXPECT_EQ(VorschlagInstallation(nullptr).texSystem, TEXSYSTEM::OS2TeX);
}

TEST_F(InstallationTest, FehlendesArchivFragtUndBrichtAb) {
    // The installer's message display wraps meldungen, so its prompts are recorded and answered
    // from the queue: Ok brings the prompt again and Abbruch cancels.
    INSTALL_MELDUNGEN installer(&meldungen);
    SetzeMeldungsAnzeige(&installer);
    meldungen.antworten = {ANTWORT::Ok, ANTWORT::Abbruch};
    const std::string quelle = Quelle();
    // a FIFO under the archive's name is no archive and must not block the installation
    ASSERT_EQ(mkfifo((quelle + "/melv26.zip").c_str(), 0600), 0);
    EXPECT_FALSE(Installiere(nullptr, Wahl(quelle)));
    // The plain display is restored before the checks. The recorded numbers show two prompts
    // followed by the cancel.
    SetzeMeldungsAnzeige(&meldungen);
    ASSERT_EQ(meldungen.Nummern(), (std::vector<int>{30400, 30400, 599}));
    EXPECT_EQ(meldungen.meldungen[0].text, "Bitte 'Melvora Diskette 1' (Diskette mit Datei " +
                                               quelle + "/melv26.zip) in Quelllaufwerk einlegen!");
    EXPECT_EQ(meldungen.meldungen[2].text, "Installation abgebrochen!");
    // A cancelled installation leaves no profile and no program files.
    EXPECT_TRUE(NichtsGeschrieben());
}

// A damaged archive or one that reaches out of the program directory ends the installation
// with its message; nothing is configured and nothing lands outside the target.
TEST_F(InstallationTest, SchlechteArchiveSchreibenNichts) {
    // The first case writes bytes that start with the zip local-header signature but are no
    // archive, which gives rc 9. The other two cases reach outside the target, either through a
    // "../.." name or through a symbolic link (mode 0120777) whose target is "../..", and give rc
    // 3. Mode 0100755 marks a regular executable entry.
    const struct {
        const char* fall;
        std::vector<ZIP_EINTRAG> eintraege;
        const char* rc;
    } faelle[] = {
        {"kaputt", {}, "rc = 9"},
        {"flucht", {{"melv", "x", 0100755}, {"../../flucht.txt", "x"}}, "rc = 3"},
        {"Link", {{"melv", "x", 0100755}, {"MVF2", "../..", 0120777}}, "rc = 3"},
    };
    for (const auto& f : faelle) {
        // The messages are cleared so each case checks only its own.
        meldungen.meldungen.clear();
        const std::string archiv = Quelle() + "/melv26.zip";
        if (f.eintraege.empty())
            SchreibeBytes(archiv, "PK\x03\x04 kein richtiges Archiv");
        else
            ASSERT_TRUE(SchreibeZip(archiv, f.eintraege));
        EXPECT_FALSE(Installiere(nullptr, Wahl(Quelle()))) << f.fall;
        // 30405 carries the archive's return code and is followed by the cancel message.
        ASSERT_EQ(meldungen.Nummern(), (std::vector<int>{30405, 599})) << f.fall;
        EXPECT_NE(meldungen.meldungen[0].text.find(f.rc), std::string::npos)
            << meldungen.meldungen[0].text;
        EXPECT_TRUE(NichtsGeschrieben()) << f.fall;
        // Nothing from the escaping entries may land beside the home.
        EXPECT_FALSE(Vorhanden(Heim() + "/flucht.txt")) << f.fall;
    }
}

// A full disk, made as a tiny memory file system where the test may mount one.
TEST_F(InstallationTest, VollesZiellaufwerk) {
    const QString klein = QString::fromStdString(Heim() + "/klein");
    QDir().mkpath(klein);
    // Mounting needs root; otherwise the test is skipped.
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", klein}) != 0)
        GTEST_SKIP() << "kein tmpfs einzuhängen (nur als root)";
    // The unmount runs in a destructor, so it also happens when an assertion returns early.
    struct AUSHAENGEN {
        QString ordner;
        ~AUSHAENGEN() { QProcess::execute("umount", {ordner}); }
    } aushaengen{klein};
    std::string gross;
    // Builds 300000 bytes from a linear congruential sequence, each byte being the value shifted
    // right by 16 and cut to a char; the first is 7 >> 16 = 0. The file alone is far larger than
    // the 64 KiB file system.
    for (unsigned zahl = 7; gross.size() < 300000; zahl = zahl * 1103515245u + 12345u)
        gross += static_cast<char>(zahl >> 16);
    ASSERT_TRUE(SchreibeZip(Quelle() + "/melv26.zip", {{"melv", gross, 0100755}}));
    INSTALLATION wahl = Wahl(Quelle());
    wahl.programm = klein.toStdString() + "/melv";
    EXPECT_FALSE(Installiere(nullptr, wahl));
    // 30406 comes first, followed by the cancel message.
    EXPECT_EQ(meldungen.Nummern(), (std::vector<int>{30406, 599}));
    // After the failure no file, hidden ones included, is left in the target folder.
    EXPECT_EQ(QDir(klein + "/melv").entryList(QDir::Files | QDir::Hidden), QStringList{});
    EXPECT_TRUE(HoleIniDateiPfad().empty());
}

} // namespace
