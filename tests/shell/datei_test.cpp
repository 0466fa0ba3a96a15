/*
 * Tests the shell's file commands: loading, new, saving, save-as, recently used files, imports,
 * dropped files and automatic saving. The fixture builds a score on the recording view, registers
 * the file commands in a table and creates the notes folder under the profile's home. Each test
 * scripts the answers of the file dialog (wahl.antworten) and of messages (meldungen.antworten)
 * before it runs a command. It then checks what was asked, the score's name and modified flag, and
 * the files on disk. AutoSichernTest also writes the save options to the profile before it calls
 * AutoSichern.
 */
#include "model/mvf.h"
#include "model/mvf_datei.h"
#include "platform/pfade.h"
#include "settings/inirecords.h"
#include "shell/datei.h"
#include "shell/musik.h"
#include "tests/support/dateiwahl_rekorder.h"
#include "tests/support/partitur_test.h"
#include "tests/support/profil_umgebung.h"
#include "tests/support/sicht_rekorder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace {

// Every test starts from an unnamed, unmodified score; datei must be registered in tabelle before
// any Befehl call can reach a file command.
class DateiTest : public PROFIL_TEST {
protected:
    DateiTest() {
        // The score is bound to the recording view, so window titles, tree text, ended scores and
        // timers all end up in sicht for the checks.
        partitur = std::make_unique<MVF>(&sicht, nullptr);
        datei.Registriere(tabelle);
        // Created up front because the load and save dialogs are expected to start in this folder
        // when no file has been used yet.
        ErstelleOrdner(Noten());
    }

    std::string Noten() const { return Heim() + "/melv/MVF2"; }

    // A copy of a test score in `ordner` (made when missing).
    std::string Kopie(const char* vorlage, const std::string& ordner, const char* name = nullptr) {
        ErstelleOrdner(ordner);
        std::string ziel = ordner + "/" + (name ? name : vorlage);
        // Removing first lets the copy replace a leftover from an earlier test, because
        // QFile::copy fails when the target already exists.
        QFile::remove(QString::fromStdString(ziel));
        // EXPECT rather than ASSERT, since gtest's fatal assertions can only be used in functions
        // that return void.
        EXPECT_TRUE(
            QFile::copy(QString::fromStdString(Testdatei(vorlage)), QString::fromStdString(ziel)));
        return ziel;
    }

    void Veraendere() {
        // Adding a movement is the simplest change that sets the modified flag; the assertion
        // stops the test if it did not.
        partitur->NeuerSatz(nullptr, 0);
        ASSERT_TRUE(partitur->IstVeraendert());
    }

    // Runs a command the way a menu would, with no window, against the fixture's score.
    void Befehl(int befehl) { tabelle.FuehreAus(nullptr, befehl, partitur); }

    SICHT_REKORDER sicht;
    PARTITUR partitur;
    BEFEHLSTABELLE tabelle;
    DATEIBEFEHLE datei;
    // Answers are used in order and each question is recorded; nullopt, or no answer left, acts as
    // a cancelled dialog, which several tests below rely on.
    DATEIWAHL_REKORDER wahl;
};

// With an unmodified score nothing is asked first: one open dialog in the notes folder, then the
// file's movements appear in the tree and the unnamed default score is reported as ended.
TEST_F(DateiTest, LadenZeigtDenDialogImNotenordnerUndLiestDieDatei) {
    std::string lied = Kopie("lied.MVF", Noten());
    wahl.antworten = {lied};
    Befehl(BEFEHL::Laden);
    ASSERT_EQ(wahl.fragen.size(), 1u);
    EXPECT_EQ(wahl.fragen[0].art, DATEIWAHL::ART::Oeffnen);
    EXPECT_EQ(wahl.fragen[0].titel, "Laden");
    EXPECT_EQ(wahl.fragen[0].filter, "*.MVF");
    EXPECT_EQ(wahl.fragen[0].anfang, Noten() + "/*.MVF");
    EXPECT_EQ(partitur->HoleDateiName(), lied);
    EXPECT_EQ(sicht.fensterTitel, "Melvora - " + lied);
    EXPECT_EQ(sicht.BaumText(), (std::vector<std::string>{"S1", "S1/1", "S1/2"}));
    EXPECT_EQ(sicht.beendet, std::vector<std::string>{"Keinname.Mvf"}) << "the old score went";
    EXPECT_FALSE(partitur->IstVeraendert());
}

// The second dialog starts in the folder of the file just loaded rather than in the notes folder,
// and its nullopt answer cancels.
TEST_F(DateiTest, NaechstesLadenBeginntImOrdnerDesLetzten) {
    std::string anderswo = Kopie("lied.MVF", Heim() + "/anderswo");
    wahl.antworten = {anderswo, std::nullopt};
    Befehl(BEFEHL::Laden);
    Befehl(BEFEHL::Laden);
    ASSERT_EQ(wahl.fragen.size(), 2u);
    EXPECT_EQ(wahl.fragen[1].anfang, Heim() + "/anderswo/*.MVF");
    EXPECT_EQ(partitur->HoleDateiName(), anderswo) << "cancelling changes nothing";
}

// With unsaved changes, Laden and Neu both ask 557 first; Abbruch stops each command before any
// dialog, so the one movement added by Veraendere remains.
TEST_F(DateiTest, UngesichertAbbruchBehaeltPartiturUndVeraenderung) {
    Veraendere();
    meldungen.antworten = {ANTWORT::Abbruch, ANTWORT::Abbruch};
    for (int befehl : {BEFEHL::Laden, BEFEHL::Neu}) Befehl(befehl);
    EXPECT_EQ(meldungen.Nummern(), (std::vector<int>{557, 557}));
    EXPECT_EQ(meldungen.meldungen[0].knoepfe, KNOEPFE::JaNeinAbbruch);
    EXPECT_TRUE(wahl.fragen.empty());
    EXPECT_TRUE(partitur->IstVeraendert());
    EXPECT_EQ(partitur->HoleStueck().satzAnzahl, 1);
}

// No discards the changes without saving and without any dialog, leaving an empty score under the
// default name.
TEST_F(DateiTest, UngesichertNeinVerwirftUndNeuBeginntLeer) {
    Veraendere();
    meldungen.antworten = {ANTWORT::Nein};
    Befehl(BEFEHL::Neu);
    EXPECT_EQ(partitur->HoleStueck().satzAnzahl, 0);
    EXPECT_FALSE(partitur->IstVeraendert());
    EXPECT_TRUE(partitur->StandardDateiName());
    EXPECT_TRUE(wahl.fragen.empty());
}

// The unnamed score has to be saved before loading, so the save-as dialog comes first and writes
// neu.MVF; only then does the load dialog follow, cancelled by nullopt.
TEST_F(DateiTest, UngesichertJaOhneNamenFragtNachEinemNamen) {
    Veraendere();
    std::string neu = Noten() + "/neu.MVF";
    wahl.antworten = {neu, std::nullopt};
    Befehl(BEFEHL::Laden); // Yes (the recorder's first button), then the save dialog
    ASSERT_EQ(wahl.fragen.size(), 2u);
    EXPECT_EQ(wahl.fragen[0].art, DATEIWAHL::ART::SichernAls);
    EXPECT_EQ(wahl.fragen[0].titel, "Sichern Als");
    EXPECT_EQ(wahl.fragen[0].anfang, Noten() + "/*.MVF");
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(neu)));
    EXPECT_EQ(wahl.fragen[1].titel, "Laden");
}

// The message takes its default Yes, and with no dialog answer the save-as dialog is cancelled,
// which stops Neu as well.
TEST_F(DateiTest, UngesichertJaUndNamenswahlAbgebrochenStopptDenBefehl) {
    Veraendere();
    Befehl(BEFEHL::Neu);
    EXPECT_EQ(wahl.fragen.size(), 1u);
    EXPECT_TRUE(partitur->IstVeraendert());
    EXPECT_EQ(partitur->HoleStueck().satzAnzahl, 1) << "the changes are still there";
}

// A failed save after Yes is reported as error 558 with only an Abbruch button, and Neu still goes
// on to an empty score.
TEST_F(DateiTest, UngesichertJaUndSichernMisslingtMeldet558UndMachtWeiter) {
    std::string lied = Kopie("lied.MVF", Noten());
    wahl.antworten = {lied};
    Befehl(BEFEHL::Laden);
    Veraendere();
    // the score's folder is gone: the file cannot be written
    ASSERT_TRUE(QDir(QString::fromStdString(Noten())).removeRecursively());
    Befehl(BEFEHL::Neu);
    EXPECT_EQ(meldungen.Nummern(), (std::vector<int>{557, 558}));
    EXPECT_EQ(meldungen.meldungen[1].art, MELDUNGSART::Fehler);
    EXPECT_EQ(meldungen.meldungen[1].knoepfe, KNOEPFE::Abbruch);
    EXPECT_EQ(partitur->HoleStueck().satzAnzahl, 0) << "the command went on";
}

// Cancelling the save-as dialog of Sichern is silent and leaves the score modified.
TEST_F(DateiTest, SichernOhneNamenUndAbbruchZeigtNichts) {
    Veraendere();
    Befehl(BEFEHL::Sichern);
    EXPECT_EQ(wahl.fragen.size(), 1u);
    EXPECT_TRUE(meldungen.meldungen.empty());
    EXPECT_TRUE(partitur->IstVeraendert());
}

// The first save asks for a name; a later Sichern writes straight to that name, with a file size
// equal to PartiturBytes. SichernAls then opens its dialog at the exact name last saved under
// instead of at a *.MVF pattern.
TEST_F(DateiTest, SichernUndSichernAls) {
    Veraendere();
    std::string erst = Noten() + "/erst.MVF";
    wahl.antworten = {erst};
    Befehl(BEFEHL::Sichern);
    EXPECT_FALSE(partitur->IstVeraendert());
    EXPECT_EQ(partitur->HoleDateiName(), erst);

    Veraendere();
    Befehl(BEFEHL::Sichern);
    EXPECT_EQ(wahl.fragen.size(), 1u) << "a named score is saved without a dialog";
    EXPECT_FALSE(partitur->IstVeraendert());
    EXPECT_EQ(QFileInfo(QString::fromStdString(erst)).size(),
              static_cast<qint64>(PartiturBytes(*partitur).size()));

    std::string zweit = Noten() + "/zweit.MVF";
    wahl.antworten = {zweit};
    Befehl(BEFEHL::SichernAls);
    EXPECT_EQ(wahl.fragen[1].anfang, erst) << "the last name saved under";
    EXPECT_EQ(partitur->HoleDateiName(), zweit);
    EXPECT_TRUE(meldungen.meldungen.empty()) << "113 and 114 do not ask about changes";
}

// Choosing an existing file asks 500; No makes SichernAls return Abgebrochen and leaves the
// default name and the changes as they were.
TEST_F(DateiTest, SichernAlsAufVorhandeneDateiMitNeinLaesstAllesStehen) {
    std::string vorhanden = Kopie("lied.MVF", Noten());
    Veraendere();
    wahl.antworten = {vorhanden};
    meldungen.antworten = {ANTWORT::Nein};
    EXPECT_EQ(datei.SichernAls(nullptr, *partitur), SICHERUNG::Abgebrochen);
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{500});
    EXPECT_TRUE(partitur->StandardDateiName());
    EXPECT_TRUE(partitur->IstVeraendert());
}

// Recall commands count from Recall1, so Recall1 + 1 opens the second stored name, lied. Recall1 +
// 2 is past anzahl and does nothing, not even a dialog.
TEST_F(DateiTest, ZuletztBenutzteDateiOeffnen) {
    std::string lied = Kopie("lied.MVF", Noten());
    std::string zwei = Kopie("zwei_saetze.MVF", Noten());
    RECALL recall{};
    recall.anzahl = 2;
    std::strcpy(recall.dateien[0], zwei.c_str());
    std::strcpy(recall.dateien[1], lied.c_str());
    ASSERT_TRUE(SchreibeIniRecall(nullptr, recall));
    Befehl(BEFEHL::Recall1 + 1);
    EXPECT_EQ(partitur->HoleDateiName(), lied);
    Befehl(BEFEHL::Recall1 + 2); // there is no third
    EXPECT_EQ(partitur->HoleDateiName(), lied);
    EXPECT_TRUE(wahl.fragen.empty());
}

// Import commands exist in the table only after SetzeImport. For Midi it adds ImportMidi and
// EchtzeitBeendet but not ImportAlt; dropping accepts .MVF but not .mid.
TEST_F(DateiTest, ImporteErscheinenMitIhrenBefehlen) {
    for (int befehl : {BEFEHL::ImportAlt, BEFEHL::ImportMidi, BEFEHL::EchtzeitBeendet})
        EXPECT_FALSE(tabelle.Vorhanden(befehl)) << befehl;
    EXPECT_FALSE(datei.KannAblegen("/x/lied.mid"));
    EXPECT_TRUE(datei.KannAblegen("/x/lied.MVF"));

    std::vector<std::string> gelesen;
    // This reader form fills the score itself; clearing the modified flag keeps the later
    // EchtzeitBeendet from asking 557.
    auto import = [&](MVF& p, FENSTER, const std::string& d) {
        gelesen.push_back(d);
        p.NeuerSatz(nullptr, 0);
        p.LoescheVeraendert();
    };
    datei.SetzeImport(tabelle, DATEIART::Midi, import);
    EXPECT_TRUE(tabelle.Vorhanden(BEFEHL::ImportMidi));
    EXPECT_TRUE(tabelle.Vorhanden(BEFEHL::EchtzeitBeendet));
    EXPECT_FALSE(tabelle.Vorhanden(BEFEHL::ImportAlt));

    wahl.antworten = {Heim() + "/stueck.mid"};
    Befehl(BEFEHL::ImportMidi);
    EXPECT_EQ(wahl.fragen[0].titel, "MIDI Import");
    EXPECT_EQ(wahl.fragen[0].filter, "*.MID");
    EXPECT_EQ(wahl.fragen[0].anfang, Heim() + "/melv/IMPEXP/*.MID");
    EXPECT_EQ(gelesen, std::vector<std::string>{Heim() + "/stueck.mid"});

    // the real-time sequencer's recording is imported and then deleted
    std::string aufnahme = Heim() + "/melv/TEMP/mv-rec.mid";
    ErstelleOrdner(Heim() + "/melv/TEMP");
    // An empty file is enough, because the reader here only records the path.
    QFile(QString::fromStdString(aufnahme)).open(QIODevice::WriteOnly);
    Befehl(BEFEHL::EchtzeitBeendet);
    EXPECT_EQ(gelesen.back(), aufnahme);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(aufnahme)));
}

// An import that asks its options does so while the old score is still open: cancelling keeps
// that score, its changes and the recording it came to import.
TEST_F(DateiTest, AbgebrocheneImportfrageLaesstDiePartiturStehen) {
    std::string lied = Kopie("lied.MVF", Noten());
    wahl.antworten = {lied};
    Befehl(BEFEHL::Laden);
    Veraendere();
    sicht.beendet.clear();
    // Kept so the test can prove the score object is not replaced while the import is still
    // asking.
    const MVF* alt = partitur.get();

    bool abbrechen = true;
    std::vector<std::string> gefragt, gelesen;
    // This form runs a question first and returns either a reader or an empty EINLESEN for cancel;
    // the checks inside show that it runs before the old score is ended.
    datei.SetzeImport(tabelle, DATEIART::Midi, [&](FENSTER, const std::string& d) -> EINLESEN {
        EXPECT_EQ(partitur.get(), alt) << "asked before the old score goes";
        EXPECT_TRUE(sicht.beendet.empty());
        gefragt.push_back(d);
        if (abbrechen) return {};
        return [&](MVF& p, FENSTER, const std::string& d) {
            gelesen.push_back(d);
            p.NeuerSatz(nullptr, 0);
        };
    });
    std::string aufnahme = Heim() + "/melv/TEMP/mv-rec.mid";
    ErstelleOrdner(Heim() + "/melv/TEMP");
    QFile(QString::fromStdString(aufnahme)).open(QIODevice::WriteOnly);
    std::string midi = Heim() + "/stueck.mid";
    const auto befehle = {BEFEHL::ImportMidi, BEFEHL::EchtzeitBeendet};
    for (int befehl : befehle) {
        meldungen.antworten = {ANTWORT::Nein};
        wahl.antworten = {midi};
        Befehl(befehl);
        EXPECT_EQ(partitur.get(), alt) << befehl;
        EXPECT_EQ(partitur->HoleDateiName(), lied) << befehl;
        EXPECT_TRUE(partitur->IstVeraendert()) << befehl;
    }
    meldungen.antworten = {ANTWORT::Nein};
    // A dropped .mid file goes through the same question and becomes the third entry in gefragt.
    datei.DateiAbgelegt(nullptr, partitur, midi);
    EXPECT_EQ(partitur.get(), alt);
    EXPECT_EQ(gefragt, (std::vector<std::string>{midi, aufnahme, midi}));
    EXPECT_TRUE(gelesen.empty());
    // A cancelled real-time import leaves the recording on disk.
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(aufnahme)));

    // Now the question returns a reader: the old score is ended, the new score gets the reader's
    // movement, and the recording is deleted.
    abbrechen = false;
    meldungen.antworten = {ANTWORT::Nein};
    Befehl(BEFEHL::EchtzeitBeendet);
    EXPECT_EQ(gelesen, std::vector<std::string>{aufnahme});
    EXPECT_EQ(sicht.beendet, std::vector<std::string>{lied});
    EXPECT_EQ(partitur->HoleStueck().satzAnzahl, 1);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(aufnahme)));
}

// Only the last extension counts, matched without regard to case and only when it is exactly mid;
// a folder named a.mid, a bare name mid, or .midi all read as a score.
TEST_F(DateiTest, AbgelegteDateiNachIhrerEndung) {
    struct FALL {
        const char* datei;
        DATEIART art;
    };
    for (auto [name, art] :
         {FALL{"/a/lied.mid", DATEIART::Midi}, FALL{"/a/LIED.MID", DATEIART::Midi},
          FALL{"/a/x.Mid", DATEIART::Midi}, FALL{"/a/lied.MVF", DATEIART::Partitur},
          FALL{"/a/mid", DATEIART::Partitur}, FALL{"/a.mid/lied", DATEIART::Partitur},
          FALL{"/a/lied.midi", DATEIART::Partitur}})
        EXPECT_EQ(AblageArt(name), art) << name;

    // Named lied.txt to show that a dropped file with an unknown extension is opened as a score,
    // after the usual 557 question.
    std::string lied = Kopie("lied.MVF", Heim() + "/abgelegt", "lied.txt");
    Veraendere();
    meldungen.antworten = {ANTWORT::Nein};
    datei.DateiAbgelegt(nullptr, partitur, lied);
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{557}) << "a modified score is not lost";
    EXPECT_EQ(partitur->HoleDateiName(), lied) << "any other extension is read as a score";
}

class AutoSichernTest : public DateiTest {
protected:
    // Writes the options to the profile, where AutoSichern reads them; the interval defaults to 15
    // minutes.
    void Optionen(bool bestaetigen, uint8_t minuten = 15) {
        SICHERN sichern = StandardSichern();
        sichern.bestaetigen = bestaetigen;
        sichern.minuten = minuten;
        ASSERT_TRUE(SchreibeIniSichern(nullptr, sichern));
    }
};

// Without confirmation, a named modified score is saved silently and the autosave timer is
// stopped.
TEST_F(AutoSichernTest, OhneBestaetigungWirdGesichertOhneZuFragen) {
    Optionen(false);
    std::string lied = Kopie("lied.MVF", Noten());
    wahl.antworten = {lied};
    Befehl(BEFEHL::Laden);
    Veraendere();
    AutoSichern(nullptr, *partitur, datei);
    EXPECT_TRUE(meldungen.meldungen.empty());
    EXPECT_FALSE(partitur->IstVeraendert());
    EXPECT_FALSE(sicht.timer_.contains(autoSichernTimer));
}

// A score that was never saved still needs the save-as dialog, even without confirmation.
TEST_F(AutoSichernTest, NieGesichertePartiturBekommtDenDialog) {
    Optionen(false);
    Veraendere();
    wahl.antworten = {Noten() + "/auto.MVF"};
    AutoSichern(nullptr, *partitur, datei);
    ASSERT_EQ(wahl.fragen.size(), 1u);
    EXPECT_EQ(wahl.fragen[0].art, DATEIWAHL::ART::SichernAls);
    EXPECT_EQ(partitur->HoleDateiName(), Noten() + "/auto.MVF");
}

// With confirmation, 557 offers only Yes and No; No restarts the timer at minutes times 60000 ms,
// here 7 × 60000 = 420000.
TEST_F(AutoSichernTest, MitBestaetigungNeinStartetDieUhrNeu) {
    Optionen(true, 7);
    Veraendere();
    meldungen.antworten = {ANTWORT::Nein};
    AutoSichern(nullptr, *partitur, datei);
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{557});
    EXPECT_EQ(meldungen.meldungen[0].knoepfe, KNOEPFE::JaNein);
    EXPECT_EQ(sicht.timer_.at(autoSichernTimer), 7u * 60000u);
    EXPECT_TRUE(partitur->IstVeraendert());
}

// An unmodified score is left alone, and a running autosave timer is stopped.
TEST_F(AutoSichernTest, UnveraendertPassiertNichts) {
    Optionen(true);
    sicht.StarteTimer(autoSichernTimer, 1000);
    AutoSichern(nullptr, *partitur, datei);
    EXPECT_TRUE(meldungen.meldungen.empty());
    EXPECT_FALSE(sicht.timer_.contains(autoSichernTimer));
}

} // namespace
