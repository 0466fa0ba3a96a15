/*
 * A single test drives MusicXML export and import through the menu items. File choices are
 * answered by DATEIWAHL_REKORDER and message boxes by the queued answers.
 */
#include "model/mvf.h"
#include "shell/befehle.h"
#include "shell/ui/menues.h"
#include "tests/shell/ui/fenster_umgebung.h"
#include "tests/support/dateiwahl_rekorder.h"
#include "tests/support/partitur_test.h"

#include <QAction>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class MusicXmlMenueTest : public FENSTER_TEST {};

// "Export" → "MusicXML..." writes the piece; "Import" → "MusicXML..." reads it back into the
// tree. A broken file is refused before the open score is given up.
TEST_F(MusicXmlMenueTest, ExportUndImportUeberDasMenue) {
    Partitur().NeuerSatz(nullptr, 0);
    Partitur().NeueStimme(nullptr, 0, 0);
    std::strcpy(Partitur().HoleSatz(0)->titel, "Satz");
    // The chosen name has no extension; the export appends ".musicxml", so "lied" becomes
    // "lied.musicxml".
    std::filesystem::create_directories(Heim() + "/aus");
    const std::string datei = Heim() + "/aus/lied";
    DATEIWAHL_REKORDER wahl;
    wahl.antworten = {datei};
    Fenster().Menues()->Eintraege(BEFEHL::ExportMusicXml).front()->trigger();
    ASSERT_EQ(wahl.fragen.size(), 1u);
    EXPECT_EQ(wahl.fragen[0].titel, "Export");
    EXPECT_EQ(wahl.fragen[0].anfang, Heim() + "/melv/IMPEXP/*.musicxml");
    ASSERT_TRUE(std::filesystem::is_regular_file(datei + ".musicxml"));

    const QStringList vorher = BaumText();
    SchreibeBytes(Heim() + "/aus/kaputt.musicxml", "<score-partwise><part-list>");
    wahl.antworten = {Heim() + "/aus/kaputt.musicxml"};
    // The first answer, No, is for the unsaved-change question; Ok closes the message about the
    // damaged file.
    meldungen.antworten = {ANTWORT::Nein, ANTWORT::Ok};
    Fenster().Menues()->Eintraege(BEFEHL::ImportMusicXml).front()->trigger();
    ASSERT_EQ(meldungen.meldungen.size(), 2u); // unsaved changes, then the broken file
    EXPECT_NE(meldungen.meldungen[1].text.find("beschädigt"), std::string::npos);
    EXPECT_EQ(BaumText(), vorher) << "the open score stays";

    wahl.antworten = {datei + ".musicxml"};
    // One answer is enough here: only the unsaved-change question comes before the valid file is
    // read.
    meldungen.antworten = {ANTWORT::Nein};
    Fenster().Befehl(BEFEHL::ImportMusicXml);
    EXPECT_EQ(wahl.fragen.back().titel, "MusicXML Import");
    EXPECT_EQ(BaumText(), (QStringList{"Satz", "  Stimme 1"}));
}

} // namespace
