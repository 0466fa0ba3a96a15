/*
 * Tests the `takt` command of melvtool. `Schreibe` builds a score with two movements through MVF,
 * saves it, and returns its path. The test then runs melvtool on that file, and `Stimmen` reads
 * every voice back as text. From this the test checks three things: an in-place rewrite that
 * leaves a .BAK backup, `--loeschen` written to another file with -o, and failing calls that touch
 * neither the source nor the damaged file.
 */
#include "model/mvf.h"
#include "model/mvf_datei.h"
#include "tests/support/melvtool_lauf.h"
#include "tests/support/partitur_test.h"
#include "tests/support/stimmen_text.h"

#include <gtest/gtest.h>

namespace {

const std::string ohneStriche = "s k t m4/4 n n:1/4 n:1/4 n:1/4 n:1/4";
// The voice text `takt` is expected to produce from `ohneStriche`; `--loeschen` turns it back into
// `ohneStriche`.
const std::string mitStrichen = "s k t m4/4 n n:1/4 |9:1/4 n n:1/4 |0:1/4 n";

// Two movements, the second with two voices, all written as `inhalt`.
class TaktBefehlTest : public PARTITUR_TEST {
protected:
    std::string Schreibe(const std::string& name, const std::string& inhalt) {
        MVF& p = NeuePartitur();
        for (uint8_t satz = 0; satz < 2; ++satz) {
            p.NeuerSatz(nullptr, 255);
            // Movement 0 gets one voice and movement 1 gets two, so the file holds three voices in
            // all, matching the vectors of three expected below.
            for (uint8_t stimme = 0; stimme <= satz; ++stimme) {
                p.NeueStimme(nullptr, satz, 255);
                p.SetzeNoten(satz, stimme, Stimme(inhalt));
            }
        }
        p.SetzeDateiName(Pfad(name));
        EXPECT_TRUE(p.Sichern());
        return Pfad(name);
    }

    // Every voice of the file as text, or why it could not be read.
    std::vector<std::string> Stimmen(const std::string& datei) {
        MVF& p = NeuePartitur();
        // A single marker entry makes any comparison against the three expected voices fail and
        // show the reason.
        if (LiesPartitur(p, nullptr, datei) != LESEERGEBNIS::Gelesen) return {"nicht lesbar"};
        std::vector<std::string> stimmen;
        for (uint8_t satz = 0; satz < p.HoleStueck().satzAnzahl; ++satz)
            for (uint8_t stimme = 0; stimme < p.HoleStimmenAnzahl(satz); ++stimme)
                stimmen.push_back(
                    Text({p.HoleNoten(satz, stimme), p.HoleNotenAnzahl(satz, stimme)}));
        return stimmen;
    }
};

TEST_F(TaktBefehlTest, RechnetInDieDateiUndLegtSicherungAn) {
    std::string datei = Schreibe("lied.MVF", ohneStriche);
    std::string vorher = LiesBytes(datei);

    LAUF lauf = Melvtool({"takt", Q(datei)});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.fehler, "");
    EXPECT_EQ(Stimmen(datei), std::vector<std::string>(3, mitStrichen));
    // The backup takes the score's stem with the .BAK ending and holds the bytes from before the
    // run.
    EXPECT_TRUE(LiesBytes(Pfad("lied.BAK")) == vorher);
}

TEST_F(TaktBefehlTest, LoeschenInEineAndereDatei) {
    std::string datei = Schreibe("mit.MVF", mitStrichen);
    std::string vorher = LiesBytes(datei);

    LAUF lauf = Melvtool({"takt", Q(datei), "--loeschen", "-o", Q(Pfad("ohne.MVF"))});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(Stimmen(Pfad("ohne.MVF")), std::vector<std::string>(3, ohneStriche));
    // With -o, the source file stays byte for byte as it was.
    EXPECT_TRUE(LiesBytes(datei) == vorher);
}

TEST_F(TaktBefehlTest, FehlerSchreibenNichts) {
    std::string datei = Schreibe("lied.MVF", ohneStriche);
    std::string ganz = LiesBytes(datei);
    // cut inside the entries of the first voice
    const std::string kaputt =
        ganz.substr(0, 6 + sizeof(STUECK) + sizeof(SATZ) + sizeof(STIMME) + 10);
    // This prefix ends ten bytes past the first voice record, so reading it fails as a damaged
    // file (509) rather than a missing one.
    SchreibeBytes(Pfad("kaputt.MVF"), kaputt);

    struct FALL {
        const char* name;
        QStringList argumente;
        int status;
        std::string fehler;
    } faelle[] = {
        {"fehlende Datei",
         {"takt", Q(Pfad("fehlt.MVF"))},
         1,
         "Melvora: 502 " + Pfad("fehlt.MVF") + " nicht gefunden!\n"},
        {"beschaedigte Datei",
         {"takt", Q(Pfad("kaputt.MVF"))},
         1,
         "Melvora: 509 Fehler beim Lesen der Notendatei!\n"},
        {"Ziel nicht anlegbar",
         {"takt", Q(datei), "-o", Q(Pfad("gibt/es/nicht.MVF"))},
         1,
         "Melvora: 558 Fehler beim Sichern der Datei. Datei konnte nicht gesichert werden!\n"},
        {"ohne Datei", {"takt"}, 2, "Aufruf: melvtool takt DATEI [--loeschen] [-o AUSGABE]\n"},
        {"zwei Dateien",
         {"takt", "a.MVF", "b.MVF"},
         2,
         "Aufruf: melvtool takt DATEI [--loeschen] [-o AUSGABE]\n"},
        {"-o ohne Ziel",
         {"takt", Q(datei), "-o"},
         2,
         "Aufruf: melvtool takt DATEI [--loeschen] [-o AUSGABE]\n"},
        {"unbekannte Option",
         {"takt", Q(datei), "--alles"},
         2,
         "Aufruf: melvtool takt DATEI [--loeschen] [-o AUSGABE]\n"},
    };
    // File problems end with status 1 and a numbered Melvora message; bad arguments end with
    // status 2 and the usage line. stderr must match exactly in both cases.
    for (const FALL& f : faelle) {
        SCOPED_TRACE(f.name);
        LAUF lauf = Melvtool(f.argumente);
        EXPECT_EQ(lauf.status, f.status);
        EXPECT_EQ(lauf.fehler, f.fehler);
    }
    // No case may change either file, including the -o case whose target folder cannot be created.
    EXPECT_TRUE(LiesBytes(Pfad("kaputt.MVF")) == kaputt);
    EXPECT_TRUE(LiesBytes(datei) == ganz);
}

} // namespace
