/*
 * Tests "melvtool info", which prints the piece's title and composer, then for each movement its
 * voices with MIDI channel, staff, substaff and entry count. Info runs the command on one path.
 * The tests check the exact text, the status 1 messages for missing, foreign-version and damaged
 * files, and how control characters in a name are shown. They also cover the call errors, which
 * end with status 2.
 */
#include "model/mvf.h"
#include "tests/support/melvtool_lauf.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

namespace {

LAUF Info(const std::string& datei) {
    return Melvtool({"info", QString::fromStdString(datei)});
}

class InfoTest : public PARTITUR_TEST {};

TEST_F(InfoTest, ZeigtStueckSaetzeUndStimmen) {
    LAUF lauf = Info(Testdatei("lied.MVF"));
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "");
    // Names are quoted. Each level of movement, voice and voice field is indented two more spaces.
    EXPECT_EQ(lauf.aus, "Titel: \"Frühlingslied\"\n"
                        "Komponist: \"Anonymus\"\n"
                        "Sätze: 1\n"
                        "\n"
                        "Satz 1: \"Allegro\"\n"
                        "  Stimmen: 2\n"
                        "  Stimme 1: \"Sopran\"\n"
                        "    MIDI-Kanal: 1\n"
                        "    Notensystem: 1\n"
                        "    Untersystem: 1\n"
                        "    Einträge: 9\n"
                        "  Stimme 2: \"Baß\"\n"
                        "    MIDI-Kanal: 3\n"
                        "    Notensystem: 1\n"
                        "    Untersystem: 2\n"
                        "    Einträge: 5\n");

    lauf = Info(Testdatei("zwei_saetze.MVF"));
    EXPECT_EQ(lauf.status, 0);
    EXPECT_NE(lauf.aus.find("Sätze: 2\n"), std::string::npos);
    EXPECT_NE(lauf.aus.find("Satz 2: \"Zweiter Satz\"\n  Stimmen: 1\n  Stimme 1: \"Melodie\""),
              std::string::npos);
    // A voice with no entries is still listed, with the count 0.
    EXPECT_NE(lauf.aus.find("MIDI-Kanal: 16\n    Notensystem: 2\n    Untersystem: 1\n"
                            "    Einträge: 0\n"),
              std::string::npos);
}

TEST_F(InfoTest, NichtLesbareDateiMeldetUndEndetMitEins) {
    std::string lied = LiesBytes(Testdatei("lied.MVF"));
    // Only the six-byte header differs from the fixture. Saved scores begin with "MVF020", so this
    // header is refused with 515.
    SchreibeBytes(Pfad("alt.MVF"), "MVF011" + lied.substr(6));
    struct FALL {
        std::string datei, meldung;
    } faelle[] = {
        {Pfad("fehlt.MVF"), "Melvora: 502 " + Pfad("fehlt.MVF") + " nicht gefunden!\n"},
        {Ordner(), "Melvora: 502 " + Ordner() + " nicht gefunden!\n"},
        {Pfad("alt.MVF"), "Melvora: 515 Dateikennung oder Versionsnummer stimmen nicht!\n"},
    };
    for (const FALL& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        LAUF lauf = Info(fall.datei);
        EXPECT_EQ(lauf.status, 1);
        EXPECT_EQ(lauf.fehler, fall.meldung);
        // When the file cannot be opened at all, nothing is printed to standard output.
        EXPECT_EQ(lauf.aus, "");
    }
}

TEST_F(InfoTest, BeschaedigteDateiZeigtWasGelesenWurde) {
    std::string lied = LiesBytes(Testdatei("lied.MVF"));
    // cut inside the second voice's record
    SchreibeBytes(Pfad("kaputt.MVF"),
                  lied.substr(0, 6 + sizeof(STUECK) + sizeof(SATZ) + sizeof(STIMME) + 63 + 100));
    // The output shows what was read before the break, and the count of voices is the number
    // actually read (1, not 2). The run still ends with status 1 and message 509.
    LAUF lauf = Info(Pfad("kaputt.MVF"));
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.fehler, "Melvora: 509 Fehler beim Lesen der Notendatei!\n");
    EXPECT_NE(lauf.aus.find("Satz 1: \"Allegro\"\n  Stimmen: 1\n  Stimme 1: \"Sopran\""),
              std::string::npos);
    EXPECT_EQ(lauf.aus.find("Stimme 2"), std::string::npos);
}

TEST_F(InfoTest, SteuerzeichenBrechenKeineZeile) {
    std::string lied = LiesBytes(Testdatei("lied.MVF"));
    const std::string titel = "A\nB\x1b[C";
    // The title starts right after the six-byte header. The replacement writes the text and its
    // terminating zero over the same number of bytes, so the file length and later records do not
    // change.
    lied.replace(6, titel.size() + 1, titel + '\0');
    SchreibeBytes(Pfad("steuer.MVF"), lied);
    LAUF lauf = Info(Pfad("steuer.MVF"));
    EXPECT_EQ(lauf.status, 0);
    // The newline and the escape character each become '?', so the title stays on one line and no
    // escape sequence reaches the terminal.
    EXPECT_EQ(lauf.aus.substr(0, lauf.aus.find('\n')), "Titel: \"A?B?[C\"");
}

TEST_F(InfoTest, AufrufUndHilfe) {
    LAUF ohne = Melvtool({"info"});
    EXPECT_EQ(ohne.status, 2);
    EXPECT_EQ(ohne.fehler, "Aufruf: melvtool info DATEI\n");
    // Two files are also a call error.
    EXPECT_EQ(Melvtool({"info", "a.MVF", "b.MVF"}).status, 2);

    // The help text ends with status 0 and mentions the info command.
    LAUF hilfe = Melvtool({"--help"});
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_NE(hilfe.aus.find("info DATEI"), std::string::npos);
}

} // namespace
