/*
 * Tests reading a score file with LiesPartitur, against a real sample file and copies that are cut
 * short, patched or hand-built. A read sets the file and output names, the window title and the
 * tree, and each failure kind gives its own message number and result. A file cut after a complete
 * part keeps that part. Counts and lengths larger than the file end the read with message 509 and
 * never cost an allocation of that size. Texts and names are always cut at a NUL or at their
 * field. The offsets below locate each part of the sample file from the struct sizes.
 */
#include "model/mvf_datei.h"
#include "platform/cp850.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cstring>

namespace {

using namespace std::string_literals;

// Where the parts of tests/data/lied.MVF end: one movement with two voices of 9 and 5 entries,
// lyric "la le lu", verse "Zweite Strophe", spacing 1/250.
constexpr size_t stueckEnde = 6 + sizeof(STUECK);
constexpr size_t satzEnde = stueckEnde + sizeof(SATZ);
// After its STIMME header, each voice stores its entries at 7 bytes each, so voice 1 with 9
// entries adds 63 bytes.
constexpr size_t stimme1Ende = satzEnde + sizeof(STIMME) + 9 * 7;
constexpr size_t stimme2Ende = stimme1Ende + sizeof(STIMME) + 5 * 7;
// A text is a 4-byte length followed by that many bytes. "la le lu" plus its NUL makes 9.
constexpr size_t notentextEnde = stimme2Ende + 4 + 9;
// "Zweite Strophe" has 14 characters, and with its NUL the length is 15.
constexpr size_t strophentextEnde = notentextEnde + 4 + 15;
// The last 8 bytes hold two 32-bit values, the spacing flag and then the spacing, as the patches
// in the spacing test show.
constexpr size_t dateiEnde = strophentextEnde + 8;

class LesenTest : public PARTITUR_TEST {
protected:
    // Every read goes through a file on disk into a new score, so each case starts with no
    // movements and an empty tree.
    LESEERGEBNIS Lies(const std::string& bytes) {
        SchreibeBytes(Pfad("t.MVF"), bytes);
        return LiesPartitur(NeuePartitur(), nullptr, Pfad("t.MVF"));
    }
    std::string Lied() const { return LiesBytes(Testdatei("lied.MVF")); }

    // The tree must show exactly the movements and voices the model holds.
    void PruefeBaumPasstZumModell() {
        // The tree lists each movement as "S<n>", followed by its voices as "S<n>/<m>", all
        // counted from 1.
        std::vector<std::string> erwartet;
        for (unsigned satz = 0; Partitur().HoleSatz(satz); ++satz) {
            erwartet.push_back("S" + std::to_string(satz + 1));
            for (unsigned st = 0; st < Partitur().HoleStimmenAnzahl(satz); ++st)
                erwartet.push_back("S" + std::to_string(satz + 1) + "/" + std::to_string(st + 1));
        }
        EXPECT_EQ(sicht.BaumText(), erwartet);
    }
};

// A good read names the output after the file's stem under the home directory's melv/TEX folder.
// The tree title and voice names stay in CP850 and are decoded only here to compare them. Reading
// must not mark the score as changed or start a timer.
TEST_F(LesenTest, LesenSetztNameTitelUndBaumOhneZuMarkieren) {
    MVF& p = NeuePartitur();
    ASSERT_EQ(LiesPartitur(p, nullptr, Testdatei("lied.MVF")), LESEERGEBNIS::Gelesen);
    EXPECT_EQ(p.HoleDateiName(), Testdatei("lied.MVF"));
    EXPECT_EQ(p.HoleAusgabeName(), Heim() + "/melv/TEX/lied");
    EXPECT_EQ(sicht.fensterTitel, "Melvora - " + Testdatei("lied.MVF"));
    EXPECT_EQ(AusCp850(sicht.baumTitel), "Frühlingslied");
    EXPECT_EQ(sicht.BaumText(), (std::vector<std::string>{"S1", "S1/1", "S1/2"}));
    EXPECT_EQ(sicht.baum[0].name, "Allegro");
    EXPECT_EQ(AusCp850(sicht.baum[2].name), "Baß");
    EXPECT_FALSE(p.IstVeraendert());
    EXPECT_TRUE(sicht.timer_.empty());
    EXPECT_TRUE(meldungen.meldungen.empty());
}

// A missing file or a directory gives 502 as information. A file that opens but is empty, is 3
// bytes long or carries another header gives 515 as an error.
TEST_F(LesenTest, DateiNichtLesbarOderFremd) {
    QDir().mkpath(QString::fromStdString(Pfad("ordner.MVF")));
    SchreibeBytes(Pfad("leer.MVF"), "");
    SchreibeBytes(Pfad("alt.MVF"), Lied().replace(0, 6, "MVF011"));
    SchreibeBytes(Pfad("kurz.MVF"), "MVF");
    struct FALL {
        std::string name;
        LESEERGEBNIS ergebnis;
        int meldung;
        MELDUNGSART art;
    } faelle[] = {
        {"fehlt.MVF", LESEERGEBNIS::NichtGeoeffnet, 502, MELDUNGSART::Information},
        {"ordner.MVF", LESEERGEBNIS::NichtGeoeffnet, 502, MELDUNGSART::Information},
        {"leer.MVF", LESEERGEBNIS::FalscheKennung, 515, MELDUNGSART::Fehler},
        {"kurz.MVF", LESEERGEBNIS::FalscheKennung, 515, MELDUNGSART::Fehler},
        {"alt.MVF", LESEERGEBNIS::FalscheKennung, 515, MELDUNGSART::Fehler},
    };
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(fall.name);
        meldungen.meldungen.clear();
        MVF& p = NeuePartitur();
        EXPECT_EQ(LiesPartitur(p, nullptr, Pfad(fall.name)), fall.ergebnis);
        ASSERT_EQ(meldungen.Nummern(), std::vector<int>{fall.meldung});
        EXPECT_EQ(meldungen.meldungen[0].art, fall.art);
        EXPECT_EQ(p.HoleStueck().satzAnzahl, 0);
        EXPECT_TRUE(sicht.baum.empty());
        // a file that cannot be opened leaves the score nameless; a foreign one names it
        EXPECT_EQ(p.StandardDateiName(), fall.meldung == 502);
    }
    // Each case cleared the messages first, so only the last case's single message is left.
    EXPECT_EQ(meldungen.meldungen.size(), 1u);
    MVF& p = NeuePartitur();
    meldungen.meldungen.clear();
    LiesPartitur(p, nullptr, Pfad("fehlt.MVF"));
    EXPECT_EQ(meldungen.meldungen[0].text, Pfad("fehlt.MVF") + " nicht gefunden!");
    LiesPartitur(p, nullptr, Pfad("alt.MVF"));
    EXPECT_EQ(meldungen.meldungen[1].text, "Dateikennung oder Versionsnummer stimmen nicht!");
}

// The file cut at every boundary that matters, and inside each part.
TEST_F(LesenTest, AbgeschnitteneDateiBehaeltWasVollstaendigGelesenWurde) {
    const std::optional<std::string> kein;
    // laenge is the cut point, and meldung509 says whether the cut must report an incomplete file.
    // The remaining fields say what survives: movements, voices of movement 1, both texts, and
    // whether the 8-byte spacing block was read.
    struct FALL {
        size_t laenge;
        bool meldung509;
        int saetze;
        int stimmen; // of movement 1
        std::optional<std::string> notentext, strophentext;
        bool abstandGelesen;
    } faelle[] = {
        {6, true, 0, 0, kein, kein, false},
        {2000, true, 0, 0, kein, kein, false},
        {stueckEnde, true, 0, 0, kein, kein, false},
        {stueckEnde + 100, true, 0, 0, kein, kein, false},
        {satzEnde, true, 1, 0, kein, kein, false},
        {satzEnde + 414, true, 1, 0, kein, kein, false},
        {satzEnde + 420, true, 1, 0, kein, kein, false},
        {stimme1Ende, true, 1, 1, kein, kein, false},
        {stimme2Ende - 1, true, 1, 1, kein, kein, false},
        {stimme2Ende, false, 1, 2, kein, kein, false},
        {stimme2Ende + 2, false, 1, 2, kein, kein, false},
        {stimme2Ende + 8, true, 1, 2, kein, kein, false},
        {notentextEnde, false, 1, 2, "la le lu", kein, false},
        {notentextEnde + 10, true, 1, 2, "la le lu", kein, false},
        {strophentextEnde, false, 1, 2, "la le lu", "Zweite Strophe", false},
        {dateiEnde - 1, false, 1, 2, "la le lu", "Zweite Strophe", false},
        {dateiEnde, false, 1, 2, "la le lu", "Zweite Strophe", true},
    };
    // A cut at the end of voice 2 reports nothing, because the texts and the spacing block may be
    // absent. So does a cut at stimme2Ende + 2, where the length field is not complete. With 8
    // bytes, a full length of 9 is followed by only 4 text bytes, which gives 509. A spacing block
    // missing even one byte is ignored without a message.
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(fall.laenge);
        meldungen.meldungen.clear();
        LESEERGEBNIS ergebnis = Lies(Lied().substr(0, fall.laenge));
        EXPECT_EQ(ergebnis, fall.meldung509 ? LESEERGEBNIS::Unvollstaendig : LESEERGEBNIS::Gelesen);
        EXPECT_EQ(meldungen.Nummern(),
                  fall.meldung509 ? std::vector<int>{509} : std::vector<int>{});
        EXPECT_EQ(Partitur().HoleStueck().satzAnzahl, fall.saetze);
        if (fall.saetze) {
            EXPECT_EQ(Partitur().HoleStimmenAnzahl(0), fall.stimmen);
            EXPECT_EQ(*Partitur().HoleNotentext(0), fall.notentext);
            EXPECT_EQ(*Partitur().HoleStrophentext(0), fall.strophentext);
        }
        // Spacing is only checked for cuts that leave something after voice 2. A cut inside the
        // piece record still shows no title.
        if (fall.laenge > stimme2Ende) {
            EXPECT_EQ(Partitur().notenabstandAn(), fall.abstandGelesen);
            EXPECT_EQ(Partitur().notenabstand(), fall.abstandGelesen ? 250 : 0);
        }
        if (fall.laenge >= stueckEnde) {
            EXPECT_EQ(AusCp850(sicht.baumTitel), "Frühlingslied");
        }
        PruefeBaumPasstZumModell();
        EXPECT_FALSE(Partitur().IstVeraendert());
    }
    EXPECT_EQ(meldungen.meldungen.size(), 0u);
    Lies(Lied().substr(0, 3000));
    EXPECT_EQ(meldungen.meldungen[0].text, "Fehler beim Lesen der Notendatei!");
    EXPECT_EQ(meldungen.meldungen[0].art, MELDUNGSART::Fehler);
}

// Counts and lengths that promise far more than the file holds: nothing of that size is ever
// allocated, the message comes once and what came before stays.
TEST_F(LesenTest, UnsinnigeZaehlerUndLaengen) {
    // The counts are patched where they lie in the file. Movement and voice counts are single
    // bytes, and entry counts are 4 bytes.
    const size_t satzAnzahl = 6 + offsetof(STUECK, satzAnzahl);
    const size_t stimmenAnzahl = stueckEnde + offsetof(SATZ, stimmenAnzahl);
    const size_t notenAnzahl1 = satzEnde + offsetof(STIMME, notenAnzahl);
    const size_t notenAnzahl2 = stimme1Ende + offsetof(STIMME, notenAnzahl);
    struct FALL {
        const char* was;
        size_t offset;
        uint32_t wert;
        size_t breite;
        int saetze, stimmen;
    } faelle[] = {
        {"255 Saetze", satzAnzahl, 255, 1, 1, 2},
        {"255 Stimmen", stimmenAnzahl, 255, 1, 1, 2},
        {"Stimme 1 mit 2^32-1 Eintraegen", notenAnzahl1, 0xFFFFFFFF, 4, 1, 0},
        {"Stimme 2 mit 2^31 Eintraegen", notenAnzahl2, 0x80000000, 4, 1, 1},
        {"Stimme 2 mit einem Eintrag zu viel", notenAnzahl2,
         (dateiEnde - (stimme2Ende - 5 * 7)) / 7 + 1, 4, 1, 1},
        {"Liedtext mit 4 GB", stimme2Ende, 0xFFFFFFF0, 4, 1, 2},
        {"Strophentext ueber das Dateiende", notentextEnde, 24, 4, 1, 2},
    };
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(fall.was);
        meldungen.meldungen.clear();
        std::string bytes = Lied();
        if (fall.breite == 1)
            bytes[fall.offset] = static_cast<char>(fall.wert);
        else
            Flicke(bytes, fall.offset, fall.wert);
        EXPECT_EQ(Lies(bytes), LESEERGEBNIS::Unvollstaendig);
        EXPECT_EQ(meldungen.Nummern(), std::vector<int>{509});
        EXPECT_EQ(Partitur().HoleStueck().satzAnzahl, fall.saetze);
        EXPECT_EQ(Partitur().HoleStimmenAnzahl(0), fall.stimmen);
        PruefeBaumPasstZumModell();
    }
}

// The spacing is switched on only for flag 1. Flag 0 keeps the stored spacing but leaves it off,
// and any other flag value clears both. In every case the file still counts as fully read.
TEST_F(LesenTest, NotenabstandNurMitFlagNullOderEins) {
    struct FALL {
        int32_t an, abstand;
        bool erwartetAn;
        int32_t erwartetAbstand;
    } faelle[] = {{1, 250, true, 250},
                  {0, 300, false, 300},
                  {7, 250, false, 0},
                  {2, 250, false, 0},
                  {-1, 250, false, 0}};
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(fall.an);
        std::string bytes = Lied();
        Flicke(bytes, strophentextEnde, fall.an);
        Flicke(bytes, strophentextEnde + 4, fall.abstand);
        EXPECT_EQ(Lies(bytes), LESEERGEBNIS::Gelesen);
        EXPECT_EQ(Partitur().notenabstandAn(), fall.erwartetAn);
        EXPECT_EQ(Partitur().notenabstand(), fall.erwartetAbstand);
    }
    EXPECT_TRUE(meldungen.meldungen.empty());
}

// Texts are C strings inside a length: they end at their first NUL, and a missing NUL must
// not make anyone read past the length.
TEST_F(LesenTest, TexteEndenAmErstenNul) {
    MVF& vorlage = NeuePartitur();
    ASSERT_TRUE(vorlage.NeuerSatz(nullptr, 0));
    // The header, piece and one empty movement are built from a new score. The texts appended
    // below are the whole rest of the file.
    const std::string kopf = PartiturBytes(vorlage).substr(0, stueckEnde + sizeof(SATZ));
    const std::optional<std::string> kein;
    struct FALL {
        std::string texte;
        std::optional<std::string> notentext, strophentext;
    } faelle[] = {
        {"\x03\0\0\0la\0\0\0\0\0"s, "la", kein},
        {"\x01\0\0\0\0\x01\0\0\0\0"s, "", ""},
        {"\x06\0\0\0ab\0cd\0\0\0\0\0"s, "ab", kein},
        {"\x03\0\0\0abc\x02\0\0\0xy"s, "abc", "xy"},
        {"\x02\0\0\0la"s, "la", kein},
    };
    // A length of 0 means no text, while a length of 1 holding just a NUL means an empty one.
    // "ab\0cd\0" stops at the first NUL. "abc" with no NUL still ends at its length, so "xy" is
    // read next. Trailing bytes too short for a length or a spacing block are ignored.
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(fall.texte);
        EXPECT_EQ(Lies(kopf + fall.texte), LESEERGEBNIS::Gelesen);
        EXPECT_EQ(*Partitur().HoleNotentext(0), fall.notentext);
        EXPECT_EQ(*Partitur().HoleStrophentext(0), fall.strophentext);
    }
    EXPECT_TRUE(meldungen.meldungen.empty());
}

// Names fill their whole field in a damaged file; the tree and every later reader get a
// terminated text.
TEST_F(LesenTest, UnterminierteNamenWerdenAbgeschlossen) {
    // The title, the first voice's name, its wav instrument and the layout format each get every
    // byte of their field filled. Reading replaces the last byte with a NUL, so each comes back
    // one shorter than its field.
    std::string bytes = Lied();
    bytes.replace(6, 128, std::string(128, 'T'));
    bytes.replace(satzEnde, 128, std::string(128, 'N'));
    bytes.replace(satzEnde + offsetof(STIMME, wavInstrument), 260, std::string(260, 'W'));
    bytes.replace(6 + offsetof(STUECK, layout), 50, std::string(50, 'L'));
    EXPECT_EQ(Lies(bytes), LESEERGEBNIS::Gelesen);
    EXPECT_EQ(sicht.baumTitel, std::string(127, 'T'));
    EXPECT_EQ(sicht.baum[1].name, std::string(127, 'N'));
    EXPECT_EQ(std::strlen(Partitur().HoleStimme(0, 0)->wavInstrument), 259u);
    EXPECT_EQ(std::strlen(Partitur().HoleStueck().layout.format), 49u);
}

TEST_F(LesenTest, EintraegeOhneZahlBekommenKeinArray) {
    std::string bytes = Lied();
    // voice 2 claims no entries but keeps its pointer bytes; its five entries then stand where
    // the texts are expected, which reads as a lyric of two million bytes the file does not hold
    Flicke(bytes, stimme1Ende + offsetof(STIMME, notenAnzahl), uint32_t{0});
    EXPECT_EQ(Lies(bytes), LESEERGEBNIS::Unvollstaendig);
    // Voice 2 keeps its zero count with no entries, and voice 1 keeps all 9 of its entries. The
    // lyric that promised more than the file holds is not set.
    EXPECT_EQ(Partitur().HoleNotenAnzahl(0, 1), 0u);
    EXPECT_EQ(Partitur().HoleNotenAnzahl(0, 0), 9u);
    EXPECT_EQ(*Partitur().HoleNotentext(0), std::nullopt);
}

} // namespace
