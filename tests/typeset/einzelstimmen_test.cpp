#include "tests/typeset/erzeugen_umgebung.h"

#include <gtest/gtest.h>

namespace {

class EinzelstimmenTest : public ERZEUGEN_TEST {
protected:
    // Movements with 3, 1 and 2 voices, each voice with a name of its own.
    void DreiSaetze() {
        for (int anzahl : {3, 1, 2}) {
            std::vector<STIMM_ANGABE> stimmen;
            for (int v = 0; v < anzahl; ++v)
                stimmen.emplace_back(STIMMBAU().N("c1", 4).N("g1", 2).Strich().noten, 1, v + 1, 0,
                                     "V" + std::to_string(v + 1));
            Satz(stimmen, "S" + std::to_string(partitur.HoleStueck().satzAnzahl + 1));
        }
    }
    void NurStimme(int v) {
        for (auto& zeile : ausgabe->markiert) {
            zeile.fill(0);
            zeile[v] = 1;
        }
    }
};

// The parts are one file made in one go; it must read exactly as the parts would when each
// were generated on its own and appended to the file of the ones before.
TEST_F(EinzelstimmenTest, GleichDenEinzelnAngehaengtenStimmen) {
    DreiSaetze();
    ausgabe->anhaengen = 0;
    for (int v = 0; v < 3; ++v) {
        NurStimme(v);
        ASSERT_EQ(ErzeugeTeX(*ausgabe), 1);
        ausgabe->anhaengen = 1;
    }
    const std::string einzelnAngehaengt = LiesDatei();

    ausgabe->anhaengen = 1; // the parts always start a new file
    ASSERT_EQ(EinzelstimmenErzeugen(*ausgabe), 1);
    EXPECT_EQ(LiesDatei(), einzelnAngehaengt);
}

TEST_F(EinzelstimmenTest, AbbruchLaesstDieDateiOhneEnde) {
    DreiSaetze();
    int saetze = 0;
    ERZEUGEN_BEGLEITUNG begleitung;
    // cancelled while the second part is written
    begleitung.zeigeText = [&](int feld, const std::string&) { saetze += feld == 343; };
    begleitung.abgebrochen = [&] { return saetze >= 4; };
    EXPECT_EQ(EinzelstimmenErzeugen(*ausgabe, begleitung), 0);
    const std::string text = LiesDatei();
    EXPECT_NE(text.find("\\pagebreak"), std::string::npos);
    EXPECT_EQ(text.find("\\end{document}"), std::string::npos);
}

TEST_F(EinzelstimmenTest, OhneStimmenEntstehtNichts) {
    EXPECT_EQ(EinzelstimmenErzeugen(*ausgabe), 0);
    EXPECT_EQ(LiesDatei(), "");
}

} // namespace
