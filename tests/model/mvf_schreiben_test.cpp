/*
 * Tests that the writer lays out a score as the six-byte signature, the STUECK record, the
 * movement and voice records with each voice's note entries after its record, then per movement a
 * lyric and a verse text, and last the note-spacing flag and value. FuelleBeispiel builds one
 * score that the counter and round-trip tests share. PartiturBytes gives the serialised bytes,
 * which are compared with fixed byte strings, with saved files and with files from a test corpus.
 * Reading goes through LiesPartitur, so each round trip also checks that reading and writing
 * agree.
 */
#include "model/mvf_datei.h"
#include "platform/cp850.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace std::string_literals;

// Offset of the first movement record: the six signature bytes checked as "MVF020" below, then the
// STUECK record; every record offset in these tests counts from here.
constexpr size_t kopfGroesse = 6 + sizeof(STUECK);

class SchreibenTest : public PARTITUR_TEST {};

// Two movements with voices of their own, texts present, empty and absent, fixed spacing.
void FuelleBeispiel(MVF& p) {
    // The title holds a byte outside ASCII, so the round trip also covers the CP850 conversion of
    // titles.
    std::strcpy(p.HoleStueck().titel, "St\x81"
                                      "ck");
    std::strcpy(p.HoleStueck().komponist, "Komponistin");
    p.HoleStueck().standardDynamik = 1;
    ASSERT_TRUE(p.NeuerSatz(nullptr, 0));
    // Position 1 in a score with one movement appends, so the movements end up as 0 and 1.
    ASSERT_TRUE(p.NeuerSatz(nullptr, 1));
    std::strcpy(p.HoleSatz(0)->titel, "Andante");
    std::strcpy(p.HoleSatz(1)->komponist, "anonym");
    // Movement 0 gets two voices and movement 1 gets one, so the two movements differ in voice
    // count.
    ASSERT_TRUE(p.NeueStimme(nullptr, 0, 0));
    ASSERT_TRUE(p.NeueStimme(nullptr, 0, 1));
    ASSERT_TRUE(p.NeueStimme(nullptr, 1, 0));
    std::strcpy(p.HoleStimme(0, 1)->name, "Alt");
    p.HoleStimme(0, 1)->midiKanal = 9;
    p.HoleStimme(0, 1)->intervall = -12;
    auto noten = AnfangsNoten();
    // Voice (0,1) gets the four starting entries plus a note, a lyric entry and a rest: seven
    // entries, the count the later tests expect.
    std::vector<NOTE> alt(noten.begin(), noten.end());
    alt.push_back(NeueNote(TYP_G, 8, 6, -1));
    alt.push_back(NeuerLiedtext(258, 2));
    alt.push_back(NeuePause(4));
    ASSERT_TRUE(p.SetzeNoten(0, 1, alt));
    // Movement 1's only voice is emptied, so a voice with zero entries is written too.
    ASSERT_TRUE(p.SetzeNoten(1, 0, {}));
    // Movement 0 ends with a lyric and an empty verse, and movement 1 with no lyric and a verse:
    // all three states a text can have.
    p.SetzeNotentext(0, "la le lu");
    p.SetzeStrophentext(0, "");
    p.SetzeStrophentext(1, "Strophe 2");
    p.SetzeNotenabstand(true, 275);
}

TEST_F(SchreibenTest, GroessenLeererUndEinfacherPartituren) {
    MVF& p = NeuePartitur();
    std::string leer = PartiturBytes(p);
    EXPECT_EQ(leer.size(), 2573u);
    EXPECT_EQ(leer.substr(0, 6), "MVF020");
    ASSERT_TRUE(p.NeuerSatz(nullptr, 0));
    ASSERT_TRUE(p.NeueStimme(nullptr, 0, 0));
    std::string einfach = PartiturBytes(p);
    EXPECT_EQ(einfach.size(), 5447u);
    // the voice's four entries right after its record, both text lengths 0 after them
    EXPECT_EQ(einfach.substr(kopfGroesse + sizeof(SATZ) + sizeof(STIMME), 7),
              "\x00\x02\x20\x00\x00\x00\x00"s);
    // The last 16 bytes are the movement's two text lengths followed by the 8 bytes of spacing
    // flag and value; the first 8 are zero because a new movement has neither text.
    EXPECT_EQ(einfach.substr(5447 - 16, 8), std::string(8, '\0'));
}

TEST_F(SchreibenTest, TexteMitLaengeUndNul) {
    MVF& p = NeuePartitur();
    ASSERT_TRUE(p.NeuerSatz(nullptr, 0));
    ASSERT_TRUE(p.NeuerSatz(nullptr, 1));
    p.SetzeNotentext(0, "la");
    p.SetzeStrophentext(0, "");
    p.SetzeStrophentext(1, "x");
    p.SetzeNotenabstand(true, 0x01020304);
    std::string bytes = PartiturBytes(p);
    // Each text is a 4-byte length that counts the closing NUL, followed by its bytes: "la" gives
    // 3, an empty text 1, and a missing text 0 with no bytes. The spacing flag follows as 4 bytes,
    // and 0x01020304 is written low byte first.
    EXPECT_EQ(bytes.substr(kopfGroesse + 2 * sizeof(SATZ)),
              "\x03\0\0\0la\0"s // lyric of movement 1
              "\x01\0\0\0\0"s   // its empty verse
              "\0\0\0\0"s       // movement 2 has no lyric
              "\x02\0\0\0x\0"s  // its verse
              "\x01\0\0\0\x04\x03\x02\x01"s);
}

TEST_F(SchreibenTest, ZaehlerFolgenDenArrays) {
    MVF& p = NeuePartitur();
    FuelleBeispiel(p);
    // a settings page that copies whole records must not make the file contradict itself
    p.HoleStueck().satzAnzahl = 7;
    p.HoleSatz(0)->stimmenAnzahl = 0;
    p.HoleStimme(0, 1)->notenAnzahl = 1000;
    // The writer takes each count from the arrays it holds: 2 movements, 2 voices in movement 0
    // and 7 entries for voice (0,1), not 7, 0 and 1000.
    std::string bytes = PartiturBytes(p);
    // Only the low byte of the count is checked, which is enough for a value of 2.
    EXPECT_EQ(static_cast<uint8_t>(bytes[6 + offsetof(STUECK, satzAnzahl)]), 2);
    EXPECT_EQ(static_cast<uint8_t>(bytes[kopfGroesse + offsetof(SATZ, stimmenAnzahl)]), 2);

    SchreibeBytes(Pfad("z.MVF"), bytes);
    MVF gelesen(nullptr, nullptr);
    EXPECT_EQ(LiesPartitur(gelesen, nullptr, Pfad("z.MVF")), LESEERGEBNIS::Gelesen);
    // Reading back gives 7 entries, so the note count written into the voice record followed the
    // array as well.
    EXPECT_EQ(gelesen.HoleNotenAnzahl(0, 1), 7u);
}

TEST_F(SchreibenTest, ModellDateiModellBleibtGleich) {
    MVF& p = NeuePartitur();
    FuelleBeispiel(p);
    // Saving to disk and serialising in memory must give the same bytes.
    ASSERT_TRUE(p.SichernAls(nullptr, Pfad("rund.MVF")));
    std::string datei = LiesBytes(Pfad("rund.MVF"));
    EXPECT_EQ(datei, PartiturBytes(p));

    SICHT_REKORDER zweiteSicht;
    // A second recorder view receives the tree built while reading, which is checked at the end.
    MVF gelesen(&zweiteSicht, nullptr);
    ASSERT_EQ(LiesPartitur(gelesen, nullptr, Pfad("rund.MVF")), LESEERGEBNIS::Gelesen);
    // Writing the read model again reproduces the file byte for byte.
    EXPECT_EQ(PartiturBytes(gelesen), datei);
    EXPECT_EQ(AusCp850(gelesen.HoleStueck().titel), "Stück");
    EXPECT_EQ(gelesen.HoleStimmenAnzahl(0), 2);
    EXPECT_STREQ(gelesen.HoleStimme(0, 1)->name, "Alt");
    EXPECT_EQ(gelesen.HoleStimme(0, 1)->intervall, -12);
    ASSERT_EQ(gelesen.HoleNotenAnzahl(0, 1), 7u);
    EXPECT_TRUE(
        std::equal(gelesen.HoleNoten(0, 1), gelesen.HoleNoten(0, 1) + 7, p.HoleNoten(0, 1)));
    EXPECT_EQ(gelesen.HoleNotenAnzahl(1, 0), 0u);
    EXPECT_EQ(*gelesen.HoleNotentext(0), "la le lu");
    EXPECT_EQ(*gelesen.HoleStrophentext(0), "");
    // A missing text stays missing and an empty one stays empty, matching stored lengths 0 and 1.
    EXPECT_EQ(*gelesen.HoleNotentext(1), std::nullopt);
    EXPECT_EQ(*gelesen.HoleStrophentext(1), "Strophe 2");
    EXPECT_TRUE(gelesen.notenabstandAn());
    EXPECT_EQ(gelesen.notenabstand(), 275);
    EXPECT_EQ(zweiteSicht.BaumText(),
              (std::vector<std::string>{"S1", "S1/1", "S1/2", "S2", "S2/1"}));
    EXPECT_TRUE(meldungen.meldungen.empty());
}

// Files written by an independent encoder, with meaningless pointer bytes and bytes after the
// NUL of a title: read and written again, every byte comes back.
class KorpusTest : public PARTITUR_TEST, public ::testing::WithParamInterface<const char*> {};

// Each corpus file is read, serialised and also saved under a new path; both results must equal
// the original. Bytes the model does not interpret therefore have to be kept from reading to
// writing.
TEST_P(KorpusTest, DateiModellDateiBytegleich) {
    std::string original = LiesBytes(Testdatei(GetParam()));
    ASSERT_FALSE(original.empty());
    MVF& p = NeuePartitur();
    ASSERT_EQ(LiesPartitur(p, nullptr, Testdatei(GetParam())), LESEERGEBNIS::Gelesen);
    EXPECT_TRUE(meldungen.meldungen.empty());
    EXPECT_EQ(PartiturBytes(p), original);
    ASSERT_TRUE(p.SichernAls(nullptr, Pfad(GetParam())));
    EXPECT_EQ(LiesBytes(Pfad(GetParam())), original);
}

// One test case per corpus file.
INSTANTIATE_TEST_SUITE_P(Dateien, KorpusTest,
                         ::testing::Values("leer.MVF", "lied.MVF", "zwei_saetze.MVF"));

// Checks that reading a corpus file puts each value into the field that names it: in the piece,
// movement, voice and note records, in the texts and in the spacing.
TEST_F(SchreibenTest, KorpusFelderAmRichtigenPlatz) {
    MVF& p = NeuePartitur();
    ASSERT_EQ(LiesPartitur(p, nullptr, Testdatei("lied.MVF")), LESEERGEBNIS::Gelesen);
    const STUECK& s = p.HoleStueck();
    EXPECT_EQ(AusCp850(s.titel), "Frühlingslied");
    EXPECT_STREQ(s.komponist, "Anonymus");
    EXPECT_EQ(int{s.standardLayout}, 1);
    EXPECT_STREQ(s.layout.format, "a4paper");
    EXPECT_EQ(int{s.layout.textbreite}, 1700);
    EXPECT_EQ(s.kanaele.kanal[2].instrument, 16);
    EXPECT_STREQ(s.kanaele.bezeichnungen[15], "Regler 15");
    EXPECT_EQ(s.systeme.untersysteme[0], 2);
    EXPECT_EQ(int{s.standardDynamik}, 1);
    EXPECT_EQ(s.dynamikEinst.ppp, 20);
    EXPECT_EQ(s.dynamikEinst.decrescendo, -10);
    EXPECT_EQ(s.satzAnzahl, 1);
    EXPECT_STREQ(p.HoleSatz(0)->titel, "Allegro");
    EXPECT_STREQ(p.HoleSatz(0)->komponist, "Satzkomponist");
    EXPECT_EQ(p.HoleSatz(0)->kanaele.kanal[0].instrument, 3);

    const STIMME& bass = *p.HoleStimme(0, 1);
    EXPECT_EQ(AusCp850(bass.name), "Baß");
    EXPECT_STREQ(bass.wavInstrument, "Klavier");
    EXPECT_EQ(bass.intervall, -2);
    EXPECT_EQ(bass.midiKanal, 2);
    EXPECT_EQ(bass.untersystem, 2);
    EXPECT_EQ(bass.halsRichtung, 1);
    EXPECT_EQ(bass.dynamikEinst.ppp, 22);
    EXPECT_TRUE(p.HoleNoten(0, 1)[4].IstPause());

    ASSERT_EQ(p.HoleNotenAnzahl(0, 0), 9u);
    const NOTE* n = p.HoleNoten(0, 0);
    EXPECT_EQ(n[4].versetzung(), 1);
    EXPECT_EQ(n[4].ornament(), 11);
    EXPECT_EQ(n[5].punktierung(), 1);
    EXPECT_EQ(n[5].abstandNenner(), 4);
    EXPECT_EQ(n[6].erstesWort(), 258);
    EXPECT_EQ(n[8].taktstrich(), 3);
    EXPECT_EQ(*p.HoleNotentext(0), "la le lu");
    EXPECT_EQ(*p.HoleStrophentext(0), "Zweite Strophe");
    EXPECT_TRUE(p.notenabstandAn());
    EXPECT_EQ(p.notenabstand(), 250);

    MVF& zwei = NeuePartitur();
    ASSERT_EQ(LiesPartitur(zwei, nullptr, Testdatei("zwei_saetze.MVF")), LESEERGEBNIS::Gelesen);
    EXPECT_STREQ(zwei.HoleStimme(0, 0)->name, "Leer");
    EXPECT_EQ(zwei.HoleNotenAnzahl(0, 0), 0u); // whatever its pointer bytes say
    EXPECT_EQ(zwei.HoleStimme(0, 0)->midiKanal, 15);
    // The second file has a missing lyric in movement 1, and an empty lyric and a missing verse in
    // movement 2, so lengths 0 and 1 are both read.
    EXPECT_EQ(*zwei.HoleNotentext(0), std::nullopt);
    EXPECT_EQ(*zwei.HoleNotentext(1), "");
    EXPECT_EQ(*zwei.HoleStrophentext(1), std::nullopt);
    EXPECT_FALSE(zwei.notenabstandAn());
}

} // namespace
