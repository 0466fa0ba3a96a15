/*
 * Tests "melvtool liste FILE MOVEMENT VOICE", which prints one line for each entry of one voice.
 * The text is compared with the editor's own line format, using TaktstrichBild from the editor for
 * the bar line. Movement and voice are counted from 1. A malformed or out-of-range number is a
 * call error (status 2), and a number beyond what the score holds is status 1.
 */
#include "editors/t_edit_zeile.h"
#include "tests/support/melvtool_lauf.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

namespace {

LAUF Liste(const QStringList& argumente) {
    return Melvtool(QStringList{"liste"} + argumente);
}

QString Datei(const char* name) {
    return QString::fromStdString(Testdatei(name));
}

class ListeTest : public PARTITUR_TEST {};

TEST_F(ListeTest, EineZeileJeEintragWieImEditor) {
    LAUF lauf = Liste({Datei("lied.MVF"), "1", "1"});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "");
    // Each line has the entry number padded to seven columns, the entry's distance as
    // numerator/denominator, and the same description the editor shows. For example, d1 comes 1/4
    // after the quarter cis1.
    EXPECT_EQ(lauf.aus, "1      0/1   Schlüssel: Violinschlüssel \n"
                        "2      0/1   Vorzeichen: 0# Modus: Dur\n"
                        "3      0/1   Tempo: 1/4 = 120\n"
                        "4      0/1   Takt:   4/4   \n"
                        "5      0/1   cis1 1/ 4    Fermate\n"
                        "6      1/4   d1   1/ 8.  \n"
                        "7      0/1   Text: Auf Note fixiert, Links, Unten,   ...  \n"
                        "8      3/16  e1   1/ 2   \n"
                        "9      1/2   " +
                            TaktstrichBild(3) + "\n");

    lauf = Liste({Datei("lied.MVF"), "1", "2"});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_NE(lauf.aus.find("\n5      0/1   p    1/ 1   Bin.:a ppp\n"), std::string::npos)
        << lauf.aus;

    // A voice with no entries prints nothing and still succeeds.
    lauf = Liste({Datei("zwei_saetze.MVF"), "1", "1"}); // a voice without entries
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.aus, "");
}

TEST_F(ListeTest, FalscheAufrufe) {
    struct FALL {
        QStringList argumente;
        int status;
        const char* fehler;
    };
    const QString lied = Datei("lied.MVF");
    // The first four cases fail on the arguments alone (status 2). The last two fail only after
    // the score is read, with the real counts in the message (status 1).
    const FALL faelle[] = {
        {{lied, "1"}, 2, "Aufruf: melvtool liste DATEI SATZ STIMME\n"},
        {{lied, "0", "1"}, 2, "melvtool: Satz und Stimme werden ab 1 gezählt (1 bis 255)\n"},
        {{lied, "1", "x"}, 2, "melvtool: Satz und Stimme werden ab 1 gezählt (1 bis 255)\n"},
        {{lied, "1", "256"}, 2, "melvtool: Satz und Stimme werden ab 1 gezählt (1 bis 255)\n"},
        {{lied, "2", "1"}, 1, "melvtool: Satz 2 gibt es nicht (die Partitur hat 1 Sätze)\n"},
        {{lied, "1", "3"}, 1, "melvtool: Stimme 3 gibt es nicht (Satz 1 hat 2 Stimmen)\n"},
    };
    for (const FALL& f : faelle) {
        LAUF lauf = Liste(f.argumente);
        EXPECT_EQ(lauf.status, f.status) << f.fehler;
        EXPECT_EQ(lauf.fehler, f.fehler);
        EXPECT_EQ(lauf.aus, "");
    }

    // A missing file gives Melvora's 502 with status 1.
    LAUF fehlt = Liste({QString::fromStdString(Pfad("fehlt.MVF")), "1", "1"});
    EXPECT_EQ(fehlt.status, 1);
    EXPECT_NE(fehlt.fehler.find("Melvora: 502 "), std::string::npos) << fehlt.fehler;
}

} // namespace
