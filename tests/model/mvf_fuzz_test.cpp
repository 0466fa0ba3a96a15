#include "model/mvf_datei.h"
#include "tests/support/partitur_test.h"
#include "tests/support/verfaelschen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

// Damaged score files made from valid ones by a seeded generator, so every run reads the same
// files and a failure can be replayed from the reported seed file and round.
class FuzzTest : public PARTITUR_TEST {};

constexpr int rundenJeVorlage = 400;

int ErwarteteMeldung(LESEERGEBNIS ergebnis) {
    switch (ergebnis) {
    case LESEERGEBNIS::Gelesen:
        return 0;
    case LESEERGEBNIS::NichtGeoeffnet:
        return 502;
    case LESEERGEBNIS::FalscheKennung:
        return 515;
    case LESEERGEBNIS::Unvollstaendig:
        return 509;
    }
    return -1;
}

// Whatever a damaged file held, the score read from it is consistent: its tree matches it,
// and it is written and read again without loss or message.
TEST_F(FuzzTest, BeschaedigteDateienWerdenSicherGelesen) {
    MVF& beispiel = NeuePartitur();
    ASSERT_TRUE(beispiel.NeuerSatz(nullptr, 0));
    ASSERT_TRUE(beispiel.NeueStimme(nullptr, 0, 0));
    beispiel.SetzeNotentext(0, "ein Text");
    const std::string vorlagen[] = {
        LiesBytes(Testdatei("leer.MVF")), LiesBytes(Testdatei("lied.MVF")),
        LiesBytes(Testdatei("zwei_saetze.MVF")), PartiturBytes(beispiel)};
    std::mt19937 zufall(20240517);
    const std::string datei = Pfad("kaputt.MVF"), kopie = Pfad("kopie.MVF");
    for (size_t v = 0; v < std::size(vorlagen); ++v) {
        ASSERT_FALSE(vorlagen[v].empty());
        for (int runde = 0; runde < rundenJeVorlage; ++runde) {
            SCOPED_TRACE("Vorlage " + std::to_string(v) + ", Runde " + std::to_string(runde));
            SchreibeBytes(datei, Verfaelsche(vorlagen[v], zufall));
            meldungen.meldungen.clear();
            MVF& p = NeuePartitur();
            LESEERGEBNIS ergebnis = LiesPartitur(p, nullptr, datei);

            int erwartet = ErwarteteMeldung(ergebnis);
            ASSERT_EQ(meldungen.Nummern(),
                      erwartet ? std::vector<int>{erwartet} : std::vector<int>{});
            ASSERT_NE(ergebnis, LESEERGEBNIS::NichtGeoeffnet);
            size_t baumRecords = 0;
            for (unsigned satz = 0; p.HoleSatz(satz); ++satz)
                baumRecords += 1 + p.HoleStimmenAnzahl(satz);
            ASSERT_EQ(sicht.baum.size(), baumRecords);
            ASSERT_EQ(sicht.baumTitel, p.HoleStueck().titel);

            const std::string geschrieben = PartiturBytes(p);
            SchreibeBytes(kopie, geschrieben);
            MVF wieder(nullptr, nullptr);
            ASSERT_EQ(LiesPartitur(wieder, nullptr, kopie), LESEERGEBNIS::Gelesen);
            ASSERT_EQ(PartiturBytes(wieder), geschrieben);
        }
    }
}

} // namespace
