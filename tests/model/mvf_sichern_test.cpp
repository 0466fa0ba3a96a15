/*
 * Tests saving a score to disk through Sichern and SichernAls. The SichernTest fixture writes the
 * backup setting into the profile and builds a modified score with one movement and one voice
 * under a path in the test folder. It also lists that folder sorted, so tests can check that no
 * stray temporary or backup file is left behind. The cases cover the modified flag and autosave
 * timer, backup names and contents, a write that fails under a file-size limit, targets that
 * cannot be written, symbolic links and permissions, and the overwrite question of SichernAls.
 */
#include "model/mvf_datei.h"
#include "settings/inirecords.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

class SichernTest : public PARTITUR_TEST {
protected:
    void Sicherungskopie(bool an) {
        // Starting from StandardSichern makes the backup switch the only setting that differs from
        // the defaults.
        SICHERN sichern = StandardSichern();
        sichern.sicherungskopie = an;
        ASSERT_TRUE(SchreibeIniSichern(nullptr, sichern));
    }
    // A score with one movement and one voice: 5447 bytes, marked modified.
    MVF& GeaendertePartitur(const std::string& name) {
        MVF& p = NeuePartitur();
        p.SetzeDateiName(Pfad(name));
        // Adding the movement and voice is what marks the score modified; nothing has been saved
        // yet, so the file need not exist.
        EXPECT_TRUE(p.NeuerSatz(nullptr, 0));
        EXPECT_TRUE(p.NeueStimme(nullptr, 0, 0));
        return p;
    }
    std::vector<std::string> Dateien() const {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(Ordner()))
            namen.push_back(e.path().filename().string());
        // Sorted because directory_iterator gives no fixed order.
        std::sort(namen.begin(), namen.end());
        return namen;
    }
};

TEST_F(SichernTest, SichernSchreibtDieDateiUndBeendetDenVeraendertZustand) {
    MVF& p = GeaendertePartitur("neu.MVF");
    ASSERT_TRUE(p.IstVeraendert());
    // The first change armed the autosave timer, and saving must stop it.
    ASSERT_EQ(sicht.timer_.count(autoSichernTimer), 1u);
    ASSERT_TRUE(p.Sichern());
    EXPECT_EQ(LiesBytes(Pfad("neu.MVF")), PartiturBytes(p));
    EXPECT_FALSE(p.IstVeraendert());
    EXPECT_EQ(sicht.timer_.count(autoSichernTimer), 0u);
    // no backup of a file that did not exist, no temporary left behind
    EXPECT_EQ(Dateien(), std::vector<std::string>{"neu.MVF"});
    EXPECT_TRUE(meldungen.meldungen.empty());
}

TEST_F(SichernTest, NameDerSicherungskopie) {
    // Only the extension of the last path part is replaced by .BAK. "a.b.mvf" keeps "a.b", and the
    // dot in the folder "/n.x" is not an extension. A name whose only dot is at its start gets
    // .BAK appended, and a .BAK name maps to itself.
    const std::pair<std::string, std::string> faelle[] = {
        {"/n/lied.MVF", "/n/lied.BAK"},         {"/n/lied", "/n/lied.BAK"},
        {"/n/a.b.mvf", "/n/a.b.BAK"},           {"/n.x/lied", "/n.x/lied.BAK"},
        {"/n/.versteckt", "/n/.versteckt.BAK"}, {"lied.BAK", "lied.BAK"},
    };
    for (const auto& [name, kopie] : faelle) EXPECT_EQ(SicherungsName(name), kopie) << name;
}

TEST_F(SichernTest, SicherungskopieBehaeltDenVorigenStandUndSeineRechte) {
    Sicherungskopie(true);
    SchreibeBytes(Pfad("lied.MVF"), "erster Stand");
    SchreibeBytes(Pfad("lied.BAK"), "uralte Sicherung");
    // The old file gets owner-only rights, so the test can see whether the backup takes them over.
    fs::permissions(Pfad("lied.MVF"), fs::perms::owner_read | fs::perms::owner_write);
    MVF& p = GeaendertePartitur("lied.MVF");
    ASSERT_TRUE(p.Sichern());
    // The first save puts the previous contents over the stale backup.
    EXPECT_EQ(LiesBytes(Pfad("lied.BAK")), "erster Stand");
    EXPECT_EQ(fs::status(Pfad("lied.BAK")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    std::string zweiterStand = LiesBytes(Pfad("lied.MVF"));
    ASSERT_TRUE(p.NeuerSatz(nullptr, 1));
    ASSERT_TRUE(p.Sichern());
    // A second save backs up what the first save wrote.
    EXPECT_EQ(LiesBytes(Pfad("lied.BAK")), zweiterStand);
    EXPECT_EQ(Dateien(), (std::vector<std::string>{"lied.BAK", "lied.MVF"}));

    Sicherungskopie(false);
    ASSERT_TRUE(p.NeuerSatz(nullptr, 1));
    ASSERT_TRUE(p.Sichern());
    // With the switch off, the earlier backup stays as it was.
    EXPECT_EQ(LiesBytes(Pfad("lied.BAK")), zweiterStand);
}

// Raises the file size limit again when the test ends.
class GROESSENGRENZE {
public:
    // Only the soft limit rlim_cur is lowered while the hard limit is kept, so the destructor can
    // raise it again.
    explicit GROESSENGRENZE(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN); // a failed write is what we want, not a dead process
        getrlimit(RLIMIT_FSIZE, &vorher);
        rlimit grenze = vorher;
        grenze.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &grenze);
    }
    ~GROESSENGRENZE() { setrlimit(RLIMIT_FSIZE, &vorher); }

private:
    rlimit vorher{};
};

TEST_F(SichernTest, FehlgeschlagenesSchreibenLaesstDieAlteDateiHeil) {
    Sicherungskopie(false);
    MVF& alt = NeuePartitur();
    alt.SetzeDateiName(Pfad("lied.MVF"));
    ASSERT_TRUE(alt.Sichern());
    const std::string vorher = LiesBytes(Pfad("lied.MVF"));
    ASSERT_EQ(vorher.size(), 2573u);

    MVF& p = GeaendertePartitur("lied.MVF");
    {
        // 4000 bytes lies between the old file of 2573 bytes and the new score of 5447, so writing
        // the new contents fails partway.
        GROESSENGRENZE grenze(4000);
        EXPECT_FALSE(p.Sichern());
    }
    // A single error message, number 510, reports the failed write.
    ASSERT_EQ(meldungen.Nummern(), std::vector<int>{510});
    EXPECT_EQ(meldungen.meldungen[0].text, "Fehler beim Schreiben der Notendatei!");
    EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Fehler);
    // The old file keeps its contents, the score stays modified, and no temporary remains in the
    // folder.
    EXPECT_EQ(LiesBytes(Pfad("lied.MVF")), vorher);
    EXPECT_TRUE(p.IstVeraendert());
    EXPECT_EQ(Dateien(), std::vector<std::string>{"lied.MVF"});

    // Once the limit is gone, the same score saves in full.
    ASSERT_TRUE(p.Sichern());
    EXPECT_EQ(LiesBytes(Pfad("lied.MVF")).size(), 5447u);
}

// A file that cannot even be created: no message here (the caller reports it), no change. A
// folder in the score's place is named here, as every name that is no regular file.
TEST_F(SichernTest, UnmoeglichesZielGibtFalse) {
    // The folder gets contents, so that afterwards the test can check the folder and its contents
    // survived.
    QDir().mkpath(QString::fromStdString(Pfad("ordner.MVF/inhalt")));
    // One name is an existing folder, and the other lies in a folder that does not exist.
    for (const std::string name : {"ordner.MVF", "fehlt/lied.MVF"}) {
        SCOPED_TRACE(name);
        MVF& p = GeaendertePartitur(name);
        EXPECT_FALSE(p.Sichern());
        EXPECT_TRUE(p.IstVeraendert());
    }
    // Only the folder case shows a message; the missing folder is left to the caller.
    ASSERT_EQ(meldungen.meldungen.size(), 1u);
    EXPECT_EQ(meldungen.meldungen[0].text, "„" + Pfad("ordner.MVF") +
                                               "“ ist ein Ordner; dorthin wird keine Datei "
                                               "geschrieben.");
    EXPECT_TRUE(fs::is_directory(Pfad("ordner.MVF/inhalt")));
    // Neither a temporary file nor the missing folder was created.
    EXPECT_EQ(Dateien(), std::vector<std::string>{"ordner.MVF"});
}

TEST_F(SichernTest, RechteUndVerknuepfungenBleiben) {
    Sicherungskopie(false);
    SchreibeBytes(Pfad("echt.MVF"), "alt");
    const auto rechte = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(Pfad("echt.MVF"), rechte);
    // The relative link target resolves inside the test folder.
    fs::create_symlink("echt.MVF", Pfad("link.MVF"));

    MVF& p = GeaendertePartitur("link.MVF");
    ASSERT_TRUE(p.Sichern());
    // Saving through the link writes into the linked file: the link stays a link, and the file
    // keeps its rights, including group read.
    EXPECT_TRUE(fs::is_symlink(Pfad("link.MVF")));
    EXPECT_EQ(LiesBytes(Pfad("echt.MVF")), PartiturBytes(p));
    EXPECT_EQ(fs::status(Pfad("echt.MVF")).permissions(), rechte);
}

// The backup belongs to the file the link points to, in its folder and with its name; the
// folder of the link gets nothing.
TEST_F(SichernTest, SicherungskopieLiegtBeiDerEchtenDatei) {
    Sicherungskopie(true);
    const std::string echt = Heim() + "/ablage/echt.MVF";
    fs::create_directories(Heim() + "/ablage");
    SchreibeBytes(echt, "alter Stand");
    // An absolute link from the test folder to a file in another folder.
    fs::create_symlink(echt, Pfad("link.MVF"));

    MVF& p = GeaendertePartitur("link.MVF");
    ASSERT_TRUE(p.Sichern());
    // The backup takes the real file's name with .BAK and lies next to it.
    EXPECT_EQ(LiesBytes(Heim() + "/ablage/echt.BAK"), "alter Stand");
    EXPECT_EQ(LiesBytes(echt), PartiturBytes(p));
    EXPECT_EQ(Dateien(), std::vector<std::string>{"link.MVF"});

    // a link that leads nowhere has no old contents to keep
    fs::create_symlink(Heim() + "/ablage/neu.MVF", Pfad("neu.MVF"));
    EXPECT_TRUE(GeaendertePartitur("neu.MVF").Sichern());
    EXPECT_FALSE(fs::exists(Heim() + "/ablage/neu.BAK"));
    EXPECT_FALSE(fs::exists(Pfad("neu.BAK")));
}

TEST_F(SichernTest, SichernAlsFragtVorDemUeberschreiben) {
    SchreibeBytes(Pfad("da.MVF"), "fremd");
    MVF& p = GeaendertePartitur("erst.MVF");

    // The recorder answers the overwrite question with Nein.
    meldungen.antworten = {ANTWORT::Nein};
    // Declining still returns true, but nothing is written, and the score keeps its old name,
    // window title and modified flag.
    EXPECT_TRUE(p.SichernAls(nullptr, Pfad("da.MVF")));
    ASSERT_EQ(meldungen.Nummern(), std::vector<int>{500});
    EXPECT_EQ(meldungen.meldungen[0].text, "Datei existiert bereits! Überschreiben?");
    EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Frage);
    EXPECT_EQ(meldungen.meldungen[0].knoepfe, KNOEPFE::JaNein);
    EXPECT_EQ(LiesBytes(Pfad("da.MVF")), "fremd");
    EXPECT_EQ(p.HoleDateiName(), Pfad("erst.MVF"));
    EXPECT_EQ(sicht.fensterTitel, "Melvora - " + Pfad("erst.MVF"));
    EXPECT_TRUE(p.IstVeraendert());

    meldungen.antworten = {ANTWORT::Ja};
    // With Ja the file is overwritten, and the score takes the new name, which changes the window
    // title too.
    EXPECT_TRUE(p.SichernAls(nullptr, Pfad("da.MVF")));
    EXPECT_EQ(LiesBytes(Pfad("da.MVF")), PartiturBytes(p));
    EXPECT_EQ(p.HoleDateiName(), Pfad("da.MVF"));
    EXPECT_EQ(sicht.fensterTitel, "Melvora - " + Pfad("da.MVF"));

    meldungen.meldungen.clear();
    // A name that does not exist yet is saved without a question, and the output name follows it.
    EXPECT_TRUE(p.SichernAls(nullptr, Pfad("neu.MVF")));
    EXPECT_TRUE(meldungen.meldungen.empty());
    EXPECT_EQ(p.HoleAusgabeName(), Heim() + "/melv/TEX/neu");
    // erst.MVF was never written, because every save went to another name.
    EXPECT_FALSE(fs::exists(Pfad("erst.MVF")));
}

} // namespace
