#include "model/mvf_datei.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

// Damaged score files made from valid ones by a seeded generator, so every run reads the same
// files and a failure can be replayed from the reported seed file and round.
class FuzzTest : public PARTITUR_TEST {};

constexpr int rundenJeVorlage = 400;

// Values that break code which trusts counts and lengths.
constexpr uint32_t boeseWerte[] = {0xFFFFFFFF, 0x80000000, 0x7FFFFFFF, 0x10000, 255, 256, 0};

std::string Verfaelsche(std::string bytes, std::mt19937& zufall) {
    auto bis = [&](size_t n) {
        return n ? std::uniform_int_distribution<size_t>(0, n - 1)(zufall) : 0;
    };
    int schritte = 1 + static_cast<int>(bis(3));
    for (int i = 0; i < schritte && !bytes.empty(); ++i) {
        switch (bis(5)) {
        case 0: // a few flipped bits
            for (int b = 0, n = 1 + static_cast<int>(bis(8)); b < n; ++b)
                bytes[bis(bytes.size())] ^= static_cast<char>(1 << bis(8));
            break;
        case 1: // cut short
            bytes.resize(bis(bytes.size() + 1));
            break;
        case 2: { // a huge count or length anywhere
            uint32_t wert = boeseWerte[bis(std::size(boeseWerte))];
            if (bytes.size() >= 4) Flicke(bytes, bis(bytes.size() - 3), wert);
            break;
        }
        case 3: // a count byte set to its maximum
            bytes[bis(bytes.size())] = static_cast<char>(0xFF);
            break;
        default: { // a stretch removed or doubled, so everything after it shifts
            size_t anfang = bis(bytes.size());
            size_t laenge = 1 + bis(std::min<size_t>(600, bytes.size() - anfang));
            if (bis(2))
                bytes.erase(anfang, laenge);
            else
                bytes.insert(anfang, bytes.substr(anfang, laenge));
        }
        }
    }
    return bytes;
}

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
