// The options notebook "Einstellungen" on a profile of its own, closed as a user closes it.

#include "platform/textfeld.h"
#include "platform/ui/notizbuch.h"
#include "settings/inifile.h"
#include "settings/inirecords.h"
#include "settings/optionen.h"
#include "settings/texoptio.h"
#include "settings/ui/umgebungsseite.h"
#include "settings/ui/verzeichnisseite.h"
#include "shell/ui/optionen.h"
#include "shell/ui/sichernseite.h"
#include "tests/support/profil_umgebung.h"
#include "tests/support/qt_warten.h"
#include "tests/support/ui/modal.h"
#include "tests/support/ui/tippen.h"
#include "tools/ui/notenwerte_seite.h"
#include "typeset/ausgabekette.h"
#include "typeset/erzeugen_dokument.h"
#include "typeset/tex.h"
#include "typeset/ui/programmseite.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

// Reads the whole file in binary mode so line endings come back byte for byte. A file that cannot
// be opened yields an empty string, which the TEXENV.DAT check relies on.
std::string Inhalt(const std::string& datei) {
    std::ifstream ein(datei, std::ios::binary);
    std::stringstream inhalt;
    inhalt << ein.rdbuf();
    return inhalt.str();
}

// The raw bytes of a record, to compare with the value the profile holds under that record's key.
template <class RECORD> QByteArray Bytes(const RECORD& record) {
    return QByteArray(reinterpret_cast<const char*>(&record), sizeof record);
}

// The n-th page of a kind, in the order of the notebook.
template <class SEITE> SEITE* Seite(NOTIZBUCH* buch, int n = 0) {
    // n counts down only on pages of the wanted kind. With n = 1 the first match brings n to 0 and
    // is skipped; the second match is returned.
    for (EINSTELLUNGSSEITE* seite : buch->Seiten())
        if (auto* passend = dynamic_cast<SEITE*>(seite); passend && n-- == 0) return passend;
    // Not enough pages of the kind is reported as a test failure.
    ADD_FAILURE() << "page missing";
    return nullptr;
}

// The first tab bar inside main tab haupt, that is, the bar of its sub-tabs.
QTabBar* Unterreiter(NOTIZBUCH* buch, int haupt) {
    return buch->Reiter()->widget(haupt)->findChild<QTabBar*>();
}

// The tab texts in order, mnemonic ampersands included.
QStringList Texte(QTabBar* leiste) {
    QStringList texte;
    for (int i = 0; i < leiste->count(); ++i) texte << leiste->tabText(i);
    return texte;
}

// Fixture on a profile of its own, read back through QSettings to compare records byte for byte.
class OptionenTest : public PROFIL_TEST {
protected:
    // Runs `handlung` in the notebook, then presses Esc, which closes and stores like OK.
    void Optionen(std::function<void(NOTIZBUCH*)> handlung) {
        // Set only once the callback has run, so a notebook that never opened fails the test
        // instead of passing silently.
        bool gelaufen = false;
        ImNaechstenDialog<NOTIZBUCH>([&](NOTIZBUCH* buch) {
            handlung(buch);
            gelaufen = true;
            QTest::keyClick(buch, Qt::Key_Escape);
        });
        // The callback must be armed before this call, because this call opens the notebook.
        ZeigeOptionen(nullptr);
        EXPECT_TRUE(gelaufen);
    }

    // Every key of the profile with its bytes.
    std::map<QString, QByteArray> Profil() const {
        // QSettings puts the profile's section in front of every key, hence the "MELVORA/" prefix
        // used below.
        QSettings ini(QString::fromStdString(ProfilDatei()), QSettings::IniFormat);
        std::map<QString, QByteArray> werte;
        for (const QString& schluessel : ini.allKeys())
            werte[schluessel] = ini.value(schluessel).toByteArray();
        return werte;
    }
    QByteArray Wert(const char* schluessel) const {
        // at() throws if the record is missing from the profile.
        return Profil().at(QString("MELVORA/") + schluessel);
    }

    // A profile set up by one opening of the notebook.
    std::map<QString, QByteArray> Eingerichtet() {
        // The first opening writes the first-start records, so later comparisons start from a full
        // profile.
        Optionen([](NOTIZBUCH*) {});
        return Profil();
    }
};

// Checks the order of the main tabs and sub-tabs, and SchlageAuf(tab, sub-tab, page) with the
// status text it gives.
TEST_F(OptionenTest, SeitenInIhrerOrdnungMitSeitenzahlen) {
    Optionen([](NOTIZBUCH* buch) {
        EXPECT_EQ(buch->windowTitle(), "Einstellungen");
        EXPECT_EQ(Texte(buch->Reiter()->tabBar()),
                  QStringList({"&Verzeichnisse", "&Layout/TeX", "&Notensysteme", "&Dynamik",
                               "&MIDI-Import", "Pausen aus&rechnen", "&Int. MIDI-Sp.", "&Sichern",
                               "&Ext. MIDI-Sp."}));
        // Sub-tab 4, "&Ansehen", is the one the first start turns to.
        EXPECT_EQ(Texte(Unterreiter(buch, 1)),
                  QStringList({"Layout/TeX", "&Umgebung", "La&TeX", "&MusiXflx", "&Ansehen",
                               "Drucker &1", "Drucker &2", "&Graphik", "Edi&tor"}));
        // Eighteen sub-tabs: the first one, then channels 1 to 16 at indices 1 to 16, then
        // "&Kontrollw.".
        QStringList midi = Texte(Unterreiter(buch, 3));
        EXPECT_EQ(midi.size(), 18);
        EXPECT_EQ(midi.value(1), "MIDI-Kanal 1");
        EXPECT_EQ(midi.value(16), "MIDI-Kanal 16");
        EXPECT_EQ(midi.value(17), "&Kontrollw.");
        EXPECT_EQ(Texte(Unterreiter(buch, 4)),
                  QStringList({"MIDI-Import", "&Noten", "&Positionen"}));

        buch->SchlageAuf(1);
        EXPECT_EQ(buch->StatusText(), "Seite 1 von 2");
        // The third argument is the page within a sub-tab: 0 is page 1, 1 is page 2.
        buch->SchlageAuf(1, 0, 1);
        EXPECT_EQ(buch->StatusText(), "Seite 2 von 2");
        // The LaTeX sub-tab has a single page, so the status text is empty.
        buch->SchlageAuf(1, 2);
        EXPECT_EQ(buch->StatusText(), "");
        buch->SchlageAuf(3, 16, 1);
        EXPECT_EQ(buch->StatusText(), "Seite 2 von 2");
        // the Tab key goes through a page's controls before its buttons
        EXPECT_EQ(Seite<VERZEICHNISSEITE>(buch)->Feld(6)->nextInFocusChain()->objectName(),
                  "widerrufen");
    });
}

// Each changed page must change exactly its own record. Every other key keeps its bytes, except
// the notebook position.
TEST_F(OptionenTest, GeaenderteSeitenLandenGenauInIhrenRecords) {
    // The baseline comes from one opening, so first-start writes do not show up as changes.
    const auto vorher = Eingerichtet();
    const std::string ausgabe = Heim() + "/Ausgabe";
    QDir().mkpath(QString::fromStdString(ausgabe));

    Optionen([&](NOTIZBUCH* buch) {
        Ueberschreibe(Seite<VERZEICHNISSEITE>(buch)->Feld(2), QString::fromStdString(ausgabe));
        Seite<SICHERNSEITE>(buch)->minuten->setValue(7);
        PROGRAMMSEITE* latex = Seite<PROGRAMMSEITE>(buch);
        // The last row of the LaTeX program list is the user-defined entry, stored as profilNummer
        // benutzerdefiniert.
        latex->Liste()->setCurrentRow(latex->Liste()->count() - 1);
        Ueberschreibe(latex->Programm(), "/opt/tex/bin/latex");
        // Check box (0, 5) on the second note-values page sets bit 5 of erlaubteNoten in the
        // PAUSEN record.
        Seite<NOTENWERTE_SEITE>(buch, 1)->Kaestchen(0, 5)->setChecked(true);
    });

    // The expected records start as copies of the baseline bytes and get the same edits the
    // notebook made.
    VERZEICHNISSE verzeichnisse{};
    SICHERN sichern{};
    MUSICTEX musicTeX{};
    MIDIIMPORT pausen{};
    std::memcpy(&verzeichnisse, vorher.at("MELVORA/VERZEICHNISSE 2.0").data(),
                sizeof verzeichnisse);
    std::memcpy(&sichern, vorher.at("MELVORA/SICHERN 2.02").data(), sizeof sichern);
    std::memcpy(&musicTeX, vorher.at("MELVORA/MUSICTEX 2.5").data(), sizeof musicTeX);
    std::memcpy(&pausen, vorher.at("MELVORA/PAUSEN 2.5").data(), sizeof pausen);
    SetzeUtf8Textfeld(verzeichnisse.imExportPfad, ausgabe);
    sichern.minuten = 7;
    musicTeX.programme[programmLaTeX].profilNummer = benutzerdefiniert;
    SetzeUtf8Textfeld(musicTeX.programme[programmLaTeX].programm, "/opt/tex/bin/latex");
    // 1 << 5 is 32, the bit of Kaestchen(0, 5).
    pausen.erlaubteNoten |= 1 << 5;

    auto nachher = Profil();
    EXPECT_EQ(nachher.at("MELVORA/VERZEICHNISSE 2.0"), Bytes(verzeichnisse));
    EXPECT_EQ(nachher.at("MELVORA/SICHERN 2.02"), Bytes(sichern));
    EXPECT_EQ(nachher.at("MELVORA/MUSICTEX 2.5"), Bytes(musicTeX));
    EXPECT_EQ(nachher.at("MELVORA/PAUSEN 2.5"), Bytes(pausen));
    for (const char* geaendert :
         {"VERZEICHNISSE 2.0", "SICHERN 2.02", "MUSICTEX 2.5", "PAUSEN 2.5"})
        nachher.erase(QString("MELVORA/") + geaendert);
    for (const auto& [schluessel, wert] : nachher) {
        // The notebook's position is written on every close, so it is not expected to match.
        if (schluessel != "MELVORA/POSITION NOTEBOOK 2.0") {
            EXPECT_EQ(wert, vorher.at(schluessel)) << schluessel.toStdString();
        }
    }
    // A folder that exists raises no message.
    EXPECT_EQ(meldungen.meldungen.size(), 0u);
}

// There is no way to close the notebook without storing; what was changed and taken back with
// "~Widerrufen", or nothing changed at all, leaves every record as it was.
TEST_F(OptionenTest, WiderrufenUndUnveraendertSchliessenAendernNichts) {
    auto vorher = Eingerichtet();
    // The position record is dropped on both sides because each close rewrites it.
    vorher.erase("MELVORA/POSITION NOTEBOOK 2.0");
    Optionen([](NOTIZBUCH* buch) {
        Ueberschreibe(Seite<VERZEICHNISSEITE>(buch)->Feld(4), "/tmp");
        Ueberschreibe(Seite<VERZEICHNISSEITE>(buch)->Feld(5), "/opt");
        Seite<SICHERNSEITE>(buch)->minuten->setValue(99);
        Seite<PROGRAMMSEITE>(buch, 2)->Liste()->setCurrentRow(3);
        Seite<UMGEBUNGSSEITE>(buch)->Benutzerdefiniert()->click();
        // Widerrufen on every page undoes the edits above before Esc stores them.
        for (EINSTELLUNGSSEITE* seite : buch->Seiten()) seite->Widerrufen();
    });
    auto nachher = Profil();
    nachher.erase("MELVORA/POSITION NOTEBOOK 2.0");
    EXPECT_EQ(nachher, vorher);
}

// "Abbrechen" throws away what was changed on any page, the notebook's place included: the
// profile keeps every byte, and the environment file is not rewritten.
TEST_F(OptionenTest, AbbrechenLaesstProfilUndUmgebungsdateiBytegleich) {
    // Sets up the profile, so the bytes taken below are those of a complete profile.
    Eingerichtet();
    const std::string umgebungsDatei = UmgebungsDateiName(StandardVerzeichnisse());
    // Written with CRLF, so that any rewrite by the notebook would show up in a byte compare.
    std::ofstream(umgebungsDatei, std::ios::binary) << "EIGENE=1\r\n";
    const std::string profil = Inhalt(ProfilDatei());
    // An empty profile would make the byte compare below prove nothing.
    ASSERT_FALSE(profil.empty());

    bool gelaufen = false;
    ImNaechstenDialog<NOTIZBUCH>([&](NOTIZBUCH* buch) {
        Ueberschreibe(Seite<VERZEICHNISSEITE>(buch)->Feld(4), "/tmp");
        Seite<SICHERNSEITE>(buch)->minuten->setValue(99);
        Seite<PROGRAMMSEITE>(buch, 5)->Liste()->setCurrentRow(1);
        Seite<UMGEBUNGSSEITE>(buch)->Benutzerdefiniert()->click();
        Seite<UMGEBUNGSSEITE>(buch)->Text()->setPlainText("ANDERS=2\n");
        // Moving the notebook makes its position differ, so a stored position would change the
        // profile bytes.
        buch->move(buch->pos() + QPoint(37, 23));
        QPushButton* abbrechen = nullptr;
        // The button is found by its label text.
        for (QPushButton* knopf : buch->findChildren<QPushButton*>())
            if (knopf->text() == "Abbrechen") abbrechen = knopf;
        ASSERT_NE(abbrechen, nullptr);
        gelaufen = true;
        abbrechen->click();
    });
    // The callback armed above runs in this opening.
    ZeigeOptionen(nullptr);
    EXPECT_TRUE(gelaufen);
    EXPECT_EQ(Inhalt(ProfilDatei()), profil);
    EXPECT_EQ(Inhalt(umgebungsDatei), "EIGENE=1\r\n");
    EXPECT_EQ(meldungen.meldungen.size(), 0u);

    // Escape still stores, as OK does
    Optionen([](NOTIZBUCH* buch) { Seite<SICHERNSEITE>(buch)->minuten->setValue(9); });
    // After Esc the SICHERN record must hold the new minutes.
    SICHERN sichern{};
    std::memcpy(&sichern, Wert("SICHERN 2.02").data(), sizeof sichern);
    EXPECT_EQ(sichern.minuten, 9);
}

TEST_F(OptionenTest, VerzeichnisseSteuernUmgebungUndProgramme) {
    // an emTeX installation's profile: only then are its programs listed
    MUSICTEX alt = StandardMusicTeX();
    // profilNummer 0 is the emTeX entry, row 0 in both program lists.
    alt.programme[programmLaTeX].profilNummer = 0;
    alt.programme[programmMusiXflx].profilNummer = 0;
    // Written before the notebook opens, so the LaTeX and MusiXflx pages start on the emTeX
    // profile.
    ASSERT_TRUE(SchreibeIniMusicTeX(nullptr, alt));
    Optionen([&](NOTIZBUCH* buch) {
        auto* verzeichnisse = Seite<VERZEICHNISSEITE>(buch);
        auto* umgebung = Seite<UMGEBUNGSSEITE>(buch);
        PROGRAMMSEITE* latex = Seite<PROGRAMMSEITE>(buch);
        PROGRAMMSEITE* musixflx = Seite<PROGRAMMSEITE>(buch, 1);
        latex->Liste()->setCurrentRow(0); // emTeX
        musixflx->Liste()->setCurrentRow(0);
        Ueberschreibe(verzeichnisse->Feld(5), "/opt/emtex");
        // Return in the folder field is what updates the program paths and the environment text.
        QTest::keyClick(verzeichnisse->Feld(5), Qt::Key_Return);
        // The program paths follow the typed folder: "/opt/emtex" plus "/BIN/TEX386.EXE".
        EXPECT_EQ(latex->Programm()->text(), "/opt/emtex/BIN/TEX386.EXE");
        EXPECT_EQ(musixflx->Programm()->text(), "/opt/emtex/BIN/MUSIXFLX.EXE");
        EXPECT_TRUE(umgebung->Text()->toPlainText().contains("EMTEXDIR=/opt/emtex\n"));

        Ueberschreibe(verzeichnisse->Feld(4), QString::fromStdString(Heim() + "/OUT"));
        QTest::keyClick(verzeichnisse->Feld(4), Qt::Key_Return);
        // Return is pressed twice, yet the message count below expects this folder to be reported
        // only once.
        QTest::keyClick(verzeichnisse->Feld(4), Qt::Key_Return);
        // The environment file goes into the typed folder as TEXENV.DAT.
        EXPECT_EQ(umgebung->Datei()->text().toStdString(), Heim() + "/OUT/TEXENV.DAT");
        // With emTeX the folder appears after the emTeX input folder in one TEXINPUT line.
        EXPECT_TRUE(umgebung->Text()->toPlainText().contains(
            QString::fromStdString("TEXINPUT=/opt/emtex/TEXINPUT!!;" + Heim() + "/OUT\n")));

        // back to TeX Live: only TEXINPUTS
        latex->Liste()->setCurrentRow(1);
        // Row 1 must be the TeX Live LaTeX entry, or the check of the environment text below would
        // test the wrong thing.
        ASSERT_EQ(latex->Liste()->currentItem()->text(), "TeX Live - LaTeX");
        // The whole environment text becomes a single TEXINPUTS line: the program folder's tex
        // folder, the output folder and a trailing colon.
        EXPECT_EQ(umgebung->Text()->toPlainText().toStdString(),
                  "TEXINPUTS=" + HoleTextfeld(StandardVerzeichnisse().programmPfad) +
                      "/tex:" + Heim() + "/OUT:\n");
    });
    // each typed folder that does not exist once
    EXPECT_EQ(meldungen.Nummern(), (std::vector<int>{4401, 4401}));
    // The TEXENV.DAT in the user's folder is never written, so it reads as empty.
    EXPECT_EQ(Inhalt(Heim() + "/OUT/TEXENV.DAT"), "") << "not made: the user's own folder";
}

// A user's own environment file is edited where it lies. Files too long for the editor and files
// that do not exist are left alone.
TEST_F(OptionenTest, EigeneUmgebungsdateiWirdAnOrtUndStelleBearbeitet) {
    const std::string eigene = Heim() + "/meine.env";
    std::ofstream(eigene) << "A=1\n";
    const std::string lang = Heim() + "/lang.env";
    // "B=", 3000 characters and a newline make 3003 bytes, more than the editor takes.
    std::ofstream(lang) << "B=" << std::string(3000, 'x') << "\n";
    const std::string neu = Heim() + "/neu.env";

    Optionen([&](NOTIZBUCH* buch) {
        auto* umgebung = Seite<UMGEBUNGSSEITE>(buch);
        // The text stays disabled until the user chooses an environment file of their own.
        EXPECT_FALSE(umgebung->Text()->isEnabled());
        umgebung->Benutzerdefiniert()->click();
        Ueberschreibe(umgebung->Datei(), QString::fromStdString(lang));
        EXPECT_EQ(umgebung->Text()->toPlainText(), "");
        EXPECT_FALSE(umgebung->Text()->isEnabled()) << "too long to be shown whole";
        Ueberschreibe(umgebung->Datei(), QString::fromStdString(neu));
        // A file that does not exist shows an empty text and, as checked below, is not created.
        EXPECT_EQ(umgebung->Text()->toPlainText(), "");
        Ueberschreibe(umgebung->Datei(), QString::fromStdString(eigene));
        EXPECT_EQ(umgebung->Text()->toPlainText(), "A=1\n");
        umgebung->Text()->moveCursor(QTextCursor::End);
        Tippe(umgebung->Text(), "C=3");
        QTest::keyClick(umgebung->Text(), Qt::Key_Return);
        // Text pasted past the limit is cut, so the stored file is exactly maxUmgebungsText bytes
        // long.
        umgebung->Text()->insertPlainText(QString(3000, 'y')); // pasted: cut at the limit
        Tippe(umgebung->Text(), "z");
    });
    const std::string geschrieben = Inhalt(eigene);
    EXPECT_EQ(geschrieben.size(), maxUmgebungsText);
    // The first 8 bytes are the old line, the typed line and the Return.
    EXPECT_EQ(geschrieben.substr(0, 8), "A=1\nC=3\n");
    EXPECT_EQ(Inhalt(lang).size(), 3003u) << "a file too long for the editor stays as it is";
    EXPECT_FALSE(QFile::exists(QString::fromStdString(neu)));
    MUSICTEX musicTeX{};
    HoleIniMusicTeX(nullptr, musicTeX);
    // The profile records the choice of an own environment file and its path.
    EXPECT_EQ(musicTeX.benutzerUmgebung, 1);
    EXPECT_EQ(HoleTextfeld(musicTeX.umgebungsDatei), eigene);
}

// The first opening on a fresh profile turns to Layout/TeX, sub-tab 4 "&Ansehen". It also writes
// the MUSICTEX and RTMIDI records and the environment file.
TEST_F(OptionenTest, ErsterStartSchlaegtAnsehenAufUndSchreibtDieUmgebung) {
    Optionen([](NOTIZBUCH* buch) {
        EXPECT_EQ(buch->Reiter()->currentIndex(), 1);
        EXPECT_EQ(Unterreiter(buch, 1)->currentIndex(), 4);
    });
    EXPECT_TRUE(IniSchluesselVorhanden(nullptr, "MUSICTEX 2.5"));
    EXPECT_TRUE(IniSchluesselVorhanden(nullptr, "RTMIDI 2.5"));
    // The generated environment lies in the TEX folder under the home folder's melv folder.
    const std::string umgebung = Inhalt(Heim() + "/melv/TEX/TEXENV.DAT");
    EXPECT_EQ(umgebung, "TEXINPUTS=" + HoleTextfeld(StandardVerzeichnisse().programmPfad) +
                            "/tex:" + Heim() + "/melv/TEX:\n");

    // Once the records exist, the notebook opens on the first tab.
    Optionen([](NOTIZBUCH* buch) { EXPECT_EQ(buch->Reiter()->currentIndex(), 0); });
}

// The whole output chain with the real TeX Live programs, in the environment the notebook
// generated on a fresh profile.
TEST_F(OptionenTest, AusgabeketteLaeuftMitDerErzeugtenUmgebung) {
    // Skips when any of the four TeX Live programs is not on the PATH.
    for (const char* programm : {"latex", "musixflx", "dvipdfmx", "pdftex"})
        if (QStandardPaths::findExecutable(programm).isEmpty())
            GTEST_SKIP() << "TeX Live fehlt hier (" << programm << " nicht gefunden)";
    // One opening on the fresh profile writes the records and the environment used below.
    Optionen([](NOTIZBUCH*) {});
    MUSICTEX musicTeX{};
    VERZEICHNISSE verzeichnisse{};
    HoleIniMusicTeX(nullptr, musicTeX);
    HoleIniVerzeichnisse(nullptr, verzeichnisse);
    // All output files are named after this base in the TeX folder.
    const std::string basis = HoleTextfeld(verzeichnisse.texPfad) + "/LIED";

    TEXWERTE werte;
    werte.graphik.seite = 1;
    werte.graphik.graphikDatei = basis + "-Seite";
    AUSGABEKETTE kette(
        nullptr,
        [&] {
            // The chain's first step writes a short one-staff MusiXTeX source as the .TeX file.
            std::ofstream(basis + ".TeX") << plainTeXZeile
                                          << "\\documentclass{article}\n\\usepackage{mv_musix}\n"
                                             "\\begin{document}\n\\begin{music}\n"
                                             "\\instrumentnumber{1}\n\\setstaffs1{1}\n"
                                             "\\startextract\n\\Notes\\qa{cdefg}\\en\n"
                                             "\\zendextract\n\\end{music}\n\\end{document}\n";
            return true;
        },
        AusgabeSchritte(nullptr, musicTeX, basis, AUSGABEZIEL::Graphikdatei, werte));
    kette.Starte();
    // Waits up to 60000 ms for the chain to leave KETTENSTAND::Laeuft, whether it finished or
    // failed.
    ASSERT_TRUE(WarteBis([&] { return kette.Stand() != KETTENSTAND::Laeuft; }, 60000));
    EXPECT_EQ(kette.Stand(), KETTENSTAND::Fertig);
    EXPECT_TRUE(meldungen.meldungen.empty());
    // a fresh profile exports PDF, with plain pdfTeX
    EXPECT_EQ(Inhalt(basis + "-Seite.pdf").substr(0, 5), "%PDF-");
    // The log naming mv_musix.sty shows that the generated environment let LaTeX find the style.
    EXPECT_NE(Inhalt(basis + ".log").find("mv_musix.sty"), std::string::npos);
}

} // namespace
