/*
 * Tests start-up helpers: taking a file name from command-line arguments, detecting a first start
 * from the program settings the profile still lacks, and passing the configured library path into
 * the environment of started programs.
 */
#include "platform/programmaufruf.h"
#include "settings/inirecords.h"
#include "shell/musik.h"
#include "tests/support/profil_umgebung.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <cstring>

namespace {

// Arguments are joined with single spaces, and surrounding blanks and double quotes are removed,
// even an unmatched one; blank or quote-only input gives an empty name.
TEST(DateiAusArgumenten, EinDateinameAusDenArgumenten) {
    struct FALL {
        std::vector<std::string> argumente;
        std::string datei;
    };
    const FALL faelle[] = {
        {{}, ""},
        {{"   "}, ""},
        {{"lied.MVF"}, "lied.MVF"},
        {{"\"/noten/Mein Lied.MVF\""}, "/noten/Mein Lied.MVF"},
        {{"\"/noten/Mein", "Lied.MVF\""}, "/noten/Mein Lied.MVF"},
        {{"/noten/Mein", "Lied.MVF"}, "/noten/Mein Lied.MVF"},
        {{"  \"a.MVF"}, "a.MVF"},
        {{"\""}, ""},
    };
    for (const FALL& f : faelle) EXPECT_EQ(DateiAusArgumenten(f.argumente), f.datei);
}

class ErstStartTest : public PROFIL_TEST {};

// 605 is reported as long as either the MusicTeX or the RTMidi record is missing; once both are
// written, the check passes silently.
TEST_F(ErstStartTest, FehlendeProgrammEinstellungenMeldet605) {
    EXPECT_EQ(PruefeErstenStart(nullptr), ERSTSTART::ErsterAufruf);
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{605});

    ASSERT_TRUE(SchreibeIniMusicTeX(nullptr, StandardMusicTeX()));
    meldungen.meldungen.clear();
    EXPECT_EQ(PruefeErstenStart(nullptr), ERSTSTART::ErsterAufruf) << "RTMIDI is still missing";

    ASSERT_TRUE(SchreibeIniRTMidi(nullptr, StandardRTMidi()));
    meldungen.meldungen.clear();
    EXPECT_EQ(PruefeErstenStart(nullptr), ERSTSTART::Eingerichtet);
    EXPECT_TRUE(meldungen.meldungen.empty());
}

// The product box greets only a first start; it tells without asking anything.
TEST_F(ErstStartTest, ErsterStartStehtBevorOhneZuFragen) {
    // Asks the same question as PruefeErstenStart but never shows a message.
    EXPECT_TRUE(ErsterStartStehtBevor());
    ASSERT_TRUE(SchreibeIniMusicTeX(nullptr, StandardMusicTeX()));
    EXPECT_TRUE(ErsterStartStehtBevor());
    ASSERT_TRUE(SchreibeIniRTMidi(nullptr, StandardRTMidi()));
    EXPECT_FALSE(ErsterStartStehtBevor());
    EXPECT_TRUE(meldungen.meldungen.empty());
}

TEST_F(ErstStartTest, OhneProfilWirdNichtsGefragt) {
    // the profile's name is taken by a folder: it cannot be opened as a file
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(ProfilDatei())));
    // A profile that cannot be opened gives KeinProfil and 4400 instead of 605.
    EXPECT_EQ(PruefeErstenStart(nullptr), ERSTSTART::KeinProfil);
    EXPECT_EQ(meldungen.Nummern(), std::vector<int>{4400});
}

TEST_F(ErstStartTest, EingerichtetSetztDenBibliothekspfad) {
    ASSERT_TRUE(SchreibeIniMusicTeX(nullptr, StandardMusicTeX()));
    ASSERT_TRUE(SchreibeIniRTMidi(nullptr, StandardRTMidi()));
    VERZEICHNISSE verzeichnisse = StandardVerzeichnisse();
    std::strcpy(verzeichnisse.libPfad, "/opt/tex/lib;");
    ASSERT_TRUE(SchreibeIniVerzeichnisse(nullptr, verzeichnisse));
    ASSERT_EQ(PruefeErstenStart(nullptr), ERSTSTART::Eingerichtet);
    // The stored libPfad is expected to appear at the start of LD_LIBRARY_PATH in the environment
    // built for a started program.
    auto umgebung = ProgrammUmgebung({});
    auto pfad = std::find_if(umgebung.begin(), umgebung.end(), [](const std::string& v) {
        return v.starts_with("LD_LIBRARY_PATH=");
    });
    ASSERT_NE(pfad, umgebung.end());
    EXPECT_TRUE(pfad->starts_with("LD_LIBRARY_PATH=/opt/tex/lib")) << *pfad;
    // Resets the path so that it does not carry over into the environments built by other tests.
    SetzeBibliotheksPfad("");
}

} // namespace
