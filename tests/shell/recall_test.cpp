/*
 * Tests the recently used file list: SetzeRecallName puts a name at the front of a RECALL record,
 * RecallNamen reads it back newest first, and MerkeRecallName does the same through the profile.
 */
#include "settings/inirecords.h"
#include "shell/recall.h"
#include "tests/support/profil_umgebung.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using NAMEN = std::vector<std::string>;

// Applies the names in order to an empty record, so the last one given comes first.
NAMEN Nach(std::initializer_list<const char*> dateien) {
    RECALL recall{};
    for (const char* datei : dateien) SetzeRecallName(recall, datei);
    return RecallNamen(recall);
}

// At most five names, newest first. A repeated name moves to the front instead of appearing twice,
// a sixth distinct name drops the oldest, Keinname.Mvf is never stored, and names that differ only
// in case count as different.
TEST(Recall, ZuletztBenutztVorneOhneDoppelteHoechstensFuenf) {
    struct FALL {
        std::initializer_list<const char*> dateien;
        NAMEN liste;
    };
    const FALL faelle[] = {
        {{}, {}},
        {{"/a.MVF"}, {"/a.MVF"}},
        {{"/a.MVF", "/b.MVF"}, {"/b.MVF", "/a.MVF"}},
        {{"/a.MVF", "/b.MVF", "/a.MVF"}, {"/a.MVF", "/b.MVF"}},
        {{"/a.MVF", "/a.MVF"}, {"/a.MVF"}},
        {{"/a", "/b", "/c", "/d", "/e"}, {"/e", "/d", "/c", "/b", "/a"}},
        {{"/a", "/b", "/c", "/d", "/e", "/f"}, {"/f", "/e", "/d", "/c", "/b"}},
        {{"/a", "/b", "/c", "/d", "/e", "/c"}, {"/c", "/e", "/d", "/b", "/a"}},
        {{"/a", "/b", "/c", "/d", "/e", "/a"}, {"/a", "/e", "/d", "/c", "/b"}},
        {{"/a", "Keinname.Mvf"}, {"/a"}},
        {{"/A.MVF", "/a.MVF"}, {"/a.MVF", "/A.MVF"}},
    };
    for (const FALL& f : faelle) EXPECT_EQ(Nach(f.dateien), f.liste);
}

// A name of 260 characters, a slash plus 259, is refused, while one of 259 is kept. A count out of
// range is clamped, so the new name still goes first and anzahl ends at 5.
TEST(Recall, ZuLangerNameUndBeschaedigteAnzahl) {
    RECALL recall{};
    SetzeRecallName(recall, "/a");
    SetzeRecallName(recall, "/" + std::string(259, 'x'));
    EXPECT_EQ(RecallNamen(recall), NAMEN{"/a"});
    SetzeRecallName(recall, "/" + std::string(258, 'x'));
    EXPECT_EQ(RecallNamen(recall).size(), 2u);

    recall.anzahl = 40000; // from a damaged profile
    SetzeRecallName(recall, "/neu");
    EXPECT_EQ(recall.anzahl, 5);
    EXPECT_EQ(RecallNamen(recall).front(), "/neu");
}

class RecallProfilTest : public PROFIL_TEST {};

TEST_F(RecallProfilTest, MerkenSchreibtDasProfil) {
    MerkeRecallName(nullptr, "/noten/eins.MVF");
    RECALL recall = MerkeRecallName(nullptr, "/noten/zwei.MVF");
    EXPECT_EQ(RecallNamen(recall), (NAMEN{"/noten/zwei.MVF", "/noten/eins.MVF"}));
    RECALL gelesen{};
    ASSERT_TRUE(HoleIniRecall(nullptr, gelesen));
    // memcmp over the whole record shows that the profile holds exactly the returned bytes.
    EXPECT_EQ(std::memcmp(&gelesen, &recall, sizeof recall), 0);
}

} // namespace
