/*
 * Tests the generation job run without a window. The fixture builds a one-movement piece with two
 * voices and an AUSGABE pointing at it under the profile home. A FORTSCHRITTS_REKORDER collects
 * the fields and progress of the run. Each test picks an output kind, runs Lauf and reads back the
 * written .TeX through Text.
 */
#include "model/mvf.h"
#include "platform/bearbeit.h"
#include "platform/textfeld.h"
#include "tests/support/fortschritts_rekorder.h"
#include "tests/support/profil_umgebung.h"
#include "typeset/tex_job.h"

#include <gtest/gtest.h>

#include <QFile>

#include <memory>

namespace {

class ERZEUGENJOBTEST : public PROFIL_TEST {
protected:
    // partitur is declared before ausgabe, so it exists when ausgabe->partitur is pointed at it.
    ERZEUGENJOBTEST() : partitur(nullptr, nullptr), ausgabe(std::make_unique<AUSGABE>()) {
        SetzeTextfeld(partitur.HoleStueck().titel, "Fr\x81hlingslied");
        SetzeTextfeld(partitur.HoleStueck().komponist, "Anonymus");
        partitur.NeuerSatz(nullptr, 0);
        partitur.NeueStimme(nullptr, 0, 0);
        partitur.NeueStimme(nullptr, 0, 1);
        ausgabe->partitur = &partitur;
        ausgabe->name = Heim() + "/LIED";
        MarkiereAlles(*ausgabe);
    }
    bool Lauf() {
        Bearbeiten job(bearbeitDialog, iconWerkzeuge, ErzeugenThread, ausgabe.get());
        return BearbeiteOhneFenster(job, fenster, nullptr);
    }
    std::string Text() {
        QFile datei(QString::fromStdString(ausgabe->name + ".TeX"));
        // A file that cannot be opened gives an empty string.
        return datei.open(QIODevice::ReadOnly) ? datei.readAll().toStdString() : std::string();
    }

    MVF partitur;
    std::unique_ptr<AUSGABE> ausgabe;
    FORTSCHRITTS_REKORDER fenster;
};

TEST_F(ERZEUGENJOBTEST, PartiturMitTitelUndKomponistImFortschritt) {
    ausgabe->ausgabeArt = 1;
    EXPECT_TRUE(Lauf());
    EXPECT_EQ(fenster.felder[feldTitel], "Frühlingslied");
    EXPECT_EQ(fenster.felder[feldKomponist], "Anonymus");
    ASSERT_FALSE(fenster.fortschritte.empty());
    EXPECT_EQ(fenster.fortschritte.back(), 100);
    EXPECT_EQ(fenster.vorzeitig, 0);
    const std::string text = Text();
    EXPECT_EQ(text.substr(text.size() - 15), "\\end{document}\n");
    EXPECT_TRUE(meldungen.meldungen.empty());
}

// With two voices the text still holds one \end{document}, since the parts are joined in one
// document.
TEST_F(ERZEUGENJOBTEST, EinzelstimmenSchreibenJedeStimmeAlsTeil) {
    ausgabe->ausgabeArt = 0;
    EXPECT_TRUE(Lauf());
    const std::string text = Text();
    int teile = 0;
    for (auto p = text.find("\\end{document}"); p != std::string::npos;
         p = text.find("\\end{document}", p + 1))
        ++teile;
    EXPECT_EQ(teile, 1);
    EXPECT_NE(text.find("\\pagebreak"), std::string::npos); // the second part follows the first
}

TEST_F(ERZEUGENJOBTEST, UnschreibbareDateiMeldetUndGiltAlsVorzeitigBeendet) {
    ausgabe->ausgabeArt = 1;
    // The folder does not exist, so the file cannot be written. The run reports two messages and
    // counts as ended early.
    ausgabe->name = Heim() + "/gibt/es/nicht/LIED";
    EXPECT_FALSE(Lauf());
    EXPECT_EQ(meldungen.Nummern(), (std::vector<int>{511, 599}));
    EXPECT_EQ(fenster.vorzeitig, 1);
}

} // namespace
