#include "settings/inidatei.h"
#include "settings/inifile.h"
#include "settings/inirecords.h"
#include "settings/optionen.h"
#include "tests/support/dateigrenze.h"
#include "tests/support/profil_umgebung.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

using IniTest = PROFIL_TEST;

TEST_F(IniTest, FrischesProfilLiefertDieStandardwerte) {
    SICHERN sichern{};
    ASSERT_TRUE(HoleIniSichern(nullptr, sichern));
    EXPECT_EQ(sichern.sicherungskopie, 1);
    EXPECT_EQ(sichern.autoSichern, 1);
    EXPECT_EQ(sichern.minuten, 15);
    EXPECT_EQ(sichern.bestaetigen, 1);

    LAYOUT layout{};
    ASSERT_TRUE(HoleIniLayout(nullptr, layout));
    EXPECT_STREQ(layout.format, "a4paper");
    EXPECT_STREQ(layout.stil, "article");
    EXPECT_STREQ(layout.seitenStil, "plain");

    KANAL_EINST kanaele{};
    ASSERT_TRUE(HoleIniKanaele(nullptr, kanaele));
    EXPECT_EQ(kanaele.kanal[15].instrument, 120);
    EXPECT_STREQ(kanaele.bezeichnungen[3], "Fu\xE1pedal"); // code page 850 for "Fußpedal"

    VERZEICHNISSE v{};
    ASSERT_TRUE(HoleIniVerzeichnisse(nullptr, v));
    EXPECT_EQ(std::string(v.texPfad), Heim() + "/melv/TEX");
    EXPECT_STREQ(v.musixtexPfad, "/usr");

    // the profile folder asked for on first use is remembered per user
    QSettings benutzer(QString::fromStdString(BenutzerEinstellungsDatei()), QSettings::IniFormat);
    EXPECT_EQ(benutzer.value("MELVORA/INI DATEI 2.02").toString().toStdString(), ProfilOrdner());
    EXPECT_TRUE(meldungen.meldungen.empty());
}

TEST_F(IniTest, GespeicherterRecordUeberschreibtNurBisZurKleinerenLaenge) {
    // an older, shorter record: the missing tail keeps its default
    SICHERN kurz{0, 0, 3, 0};
    ASSERT_TRUE(SchreibeIni(nullptr, "SICHERN 2.02", &kurz, 9));
    SICHERN gelesen{};
    ASSERT_TRUE(HoleIniSichern(nullptr, gelesen));
    EXPECT_EQ(gelesen.sicherungskopie, 0);
    EXPECT_EQ(gelesen.minuten, 3);
    EXPECT_EQ(gelesen.bestaetigen, 1);

    // a longer one: only the record's own size is taken
    std::vector<char> lang(sizeof(DYNAMIK) + 20, 7);
    ASSERT_TRUE(SchreibeIni(nullptr, "DYNAMIK 2.0", lang.data(), lang.size()));
    DYNAMIK dynamik{};
    ASSERT_TRUE(HoleIniDynamik(nullptr, dynamik));
    EXPECT_EQ(dynamik.fff, 7);
    EXPECT_EQ(dynamik.decrescendo, 7);
}

TEST_F(IniTest, SchreibenUndLesenErhaeltJedesByte) {
    KANAL_EINST k = StandardKanalEinst();
    for (size_t i = 0; i < sizeof k; ++i) reinterpret_cast<uint8_t*>(&k)[i] = uint8_t(i * 7 + 1);
    ASSERT_TRUE(SchreibeIniKanaele(nullptr, k));
    KANAL_EINST gelesen{};
    ASSERT_TRUE(HoleIniKanaele(nullptr, gelesen));
    EXPECT_EQ(std::memcmp(&k, &gelesen, sizeof k), 0);
}

// A profile that cannot be opened leaves every record at its defaults for the run (a record of
// zeros would reach scores and never typeset), and says so once.
TEST_F(IniTest, UnlesbaresProfilGibtStandardwerteUndMeldetEinmal) {
    // the profile's name is taken by a folder: it cannot be opened as a file
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(ProfilDatei())));
    SICHERN sichern{9, 9, 9, 9};
    EXPECT_FALSE(HoleIniSichern(nullptr, sichern));
    EXPECT_EQ(sichern.sicherungskopie, 1);
    EXPECT_EQ(sichern.minuten, 15);
    LAYOUT layout{};
    EXPECT_FALSE(HoleIniLayout(nullptr, layout));
    EXPECT_STREQ(layout.format, "a4paper");
    PROG_PAR rt{};
    EXPECT_FALSE(HoleIniRTMidi(nullptr, rt));
    EXPECT_STREQ(rt.programm, "fluidsynth");
    EXPECT_FALSE(SchreibeIniSichern(nullptr, StandardSichern()));
    ASSERT_EQ(meldungen.Nummern(), (std::vector<int>{4400}));
    EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Warnung);
    EXPECT_EQ(meldungen.meldungen[0].knoepfe, KNOEPFE::Abbruch);
}

// A write the disk refuses (here the file-size limit) is reported, not lost silently.
TEST_F(IniTest, FehlgeschlagenesSchreibenWirdGemeldet) {
    ASSERT_TRUE(SchreibeIniSichern(nullptr, StandardSichern()));
    bool geschrieben = true, optionenGeschrieben = true;
    {
        DATEIGRENZE grenze(64);
        geschrieben = SchreibeIniKanaele(nullptr, StandardKanalEinst());
        optionenGeschrieben = SchreibeOptionen(nullptr, StandardOptionen());
    }
    EXPECT_FALSE(geschrieben);
    EXPECT_FALSE(optionenGeschrieben);
    ASSERT_EQ(meldungen.meldungen.size(), 2u);
    EXPECT_EQ(meldungen.meldungen[0].text.rfind("Fehler beim Schreiben der Ini-Datei", 0), 0u)
        << meldungen.meldungen[0].text;
    EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Fehler);
    // what the run still holds in memory never reached the disk
    std::ifstream profil(ProfilDatei());
    const std::string text(std::istreambuf_iterator<char>(profil), {});
    EXPECT_EQ(text.find("KANAL"), std::string::npos);
}

// The per-user settings are read without blocking and written only where they are Melvora's:
// a FIFO is not opened, a link to a file of the user's is not rewritten.
TEST_F(IniTest, BenutzerEinstellungenNurAlsEigeneDatei) {
    const std::string datei = BenutzerEinstellungsDatei();
    fs::create_directories(fs::path(datei).parent_path());
    fs::remove(datei);
    ASSERT_EQ(mkfifo(datei.c_str(), 0600), 0);
    EXPECT_EQ(HoleIniDateiPfad(), "");
    EXPECT_FALSE(SchreibeIniDateiPfad(ProfilOrdner()));
    // the folder asked for serves the run all the same
    SICHERN sichern{};
    EXPECT_TRUE(HoleIniSichern(nullptr, sichern));
    EXPECT_EQ(HoleIniDateiPfad(), ProfilOrdner());
    ASSERT_FALSE(meldungen.meldungen.empty());
    EXPECT_NE(meldungen.meldungen[0].text.find("keine gewöhnliche Datei"), std::string::npos);
    EXPECT_EQ(fs::status(datei).type(), fs::file_type::fifo);

    fs::remove(datei);
    const std::string brief = Heim() + "/brief.txt";
    std::ofstream(brief) << "Liebe Grete,\nbis bald=morgen\n";
    fs::create_symlink(brief, datei);
    EXPECT_FALSE(SchreibeIniDateiPfad(ProfilOrdner()));
    std::ifstream gelesen(brief);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(gelesen), {}),
              "Liebe Grete,\nbis bald=morgen\n");

    // a link to Melvora's own settings is followed and stays a link
    fs::remove(datei);
    const std::string eigene = Heim() + "/eigene.conf";
    std::ofstream{eigene};
    fs::create_symlink(eigene, datei);
    EXPECT_TRUE(SchreibeIniDateiPfad(ProfilOrdner()));
    EXPECT_TRUE(fs::is_symlink(datei));
    EXPECT_EQ(HoleIniDateiPfad(), ProfilOrdner());
}

TEST_F(IniTest, BeschaedigteProfilDateiStuerztNicht) {
    QFile datei(QString::fromStdString(ProfilDatei()));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    QByteArray muell;
    for (int i = 0; i < 4096; ++i) muell.append(char((i * 131) ^ (i >> 3)));
    datei.write("[MELVORA]\nSICHERN%202.02=@ByteArray(\\x1\\x2\n" + muell);
    datei.close();
    SICHERN sichern = {5, 5, 5, 5};
    bool gelesen = HoleIniSichern(nullptr, sichern);
    if (gelesen) {
        EXPECT_TRUE(meldungen.meldungen.empty());
    } else {
        EXPECT_EQ(meldungen.Nummern(), std::vector<int>{4400});
        EXPECT_EQ(sichern.minuten, 5);
    }
}

TEST_F(IniTest, EinmalGeoeffnetesProfilDientMehrerenZugriffen) {
    INIPROFIL* profil = OeffneIni(nullptr);
    ASSERT_NE(profil, nullptr);
    ASSERT_TRUE(SchreibeIniLayout(nullptr, StandardLayout(), profil));
    ASSERT_TRUE(SchreibeIniSysteme(nullptr, StandardSysteme(), profil));
    SchliesseIni(profil);
    EXPECT_TRUE(IniSchluesselVorhanden(nullptr, "LAYOUT 2.5"));
    EXPECT_TRUE(IniSchluesselVorhanden(nullptr, "SYSTEME 2.0"));
    EXPECT_FALSE(IniSchluesselVorhanden(nullptr, "MUSICTEX 2.5"));
}

TEST_F(IniTest, LoescheIniPositionenEntferntAlleFensterpositionen) {
    const char* schluessel[] = {"POSITION HAUPTFENSTER 2.0", "POSITION LIEDTEXTEDIT NOTEBOOK 2.0",
                                "POSITION MMPM PLAY 2.1 DEVICE 4", "POSITION TOOLBAR 2.0"};
    char position[36] = {1};
    for (const char* s : schluessel) ASSERT_TRUE(SchreibeIni(nullptr, s, position, 36));
    ASSERT_TRUE(SchreibeIniContainer(nullptr, 1));
    ASSERT_TRUE(LoescheIniPositionen(nullptr));
    for (const char* s : schluessel) EXPECT_FALSE(IniSchluesselVorhanden(nullptr, s)) << s;
    uint32_t klein = 0;
    ASSERT_TRUE(HoleIniContainer(nullptr, klein));
    EXPECT_EQ(klein, 1u);
}

TEST_F(IniTest, RtMidiUndGeraeteSchluessel) {
    PROG_PAR rt{};
    ASSERT_TRUE(HoleIniRTMidi(nullptr, rt));
    EXPECT_STREQ(rt.programm, "fluidsynth");

    PLAYINI play = StandardPlayINI();
    std::memset(&play, 0x11, sizeof play);
    ASSERT_TRUE(SchreibeIniPlayINI(nullptr, play, 2));
    EXPECT_TRUE(IniSchluesselVorhanden(nullptr, "MMPM PLAY 2.5 DEVICE 2"));
    PLAYINI anderes{};
    ASSERT_TRUE(HoleIniPlayINI(nullptr, anderes, 3));
    EXPECT_EQ(std::memcmp(&anderes, &play, sizeof play) == 0, false);
}

// What stands in place of the profile is looked at before it is opened: a FIFO would wait for
// a writer for ever, a device or a huge file would be read into memory.
TEST_F(IniTest, PipeGeraetUndRiesigeDateiWerdenNichtGeoeffnet) {
    const std::string datei = ProfilDatei();
    const struct {
        const char* fall;
        std::function<void()> lege;
        std::string text;
    } faelle[] = {
        {"FIFO", [&] { ASSERT_EQ(mkfifo(datei.c_str(), 0600), 0); },
         "Die Ini-Datei „" + datei + "“ ist keine gewöhnliche Datei"},
        {"Gerät", [&] { fs::create_symlink("/dev/zero", datei); },
         "Die Ini-Datei „" + datei + "“ ist keine gewöhnliche Datei"},
        {"riesig",
         [&] {
             std::ofstream{datei};
             fs::resize_file(datei, 300u << 20);
         },
         "Die Ini-Datei „" + datei + "“ ist mit 300 MB weit größer als jede echte Ini-Datei"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.fall);
        fs::remove(datei);
        fall.lege();
        meldungen.meldungen.clear();
        SICHERN sichern{9, 9, 9, 9};
        EXPECT_FALSE(HoleIniSichern(nullptr, sichern));
        EXPECT_EQ(sichern.minuten, 15);
        EXPECT_FALSE(SchreibeIniSichern(nullptr, StandardSichern()));
        // the device gives the FIFO's text, which was told already
        if (std::string(fall.fall) == "Gerät") {
            EXPECT_TRUE(meldungen.meldungen.empty());
            continue;
        }
        ASSERT_EQ(meldungen.meldungen.size(), 1u);
        EXPECT_EQ(meldungen.meldungen[0].text.rfind(fall.text, 0), 0u)
            << meldungen.meldungen[0].text;
        EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Warnung);
    }
    // the huge file is left as it was, not replaced by an empty profile
    EXPECT_EQ(fs::file_size(datei), 300u << 20);
}

} // namespace
