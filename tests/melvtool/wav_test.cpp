#include "model/mvf.h"
#include "tests/support/melvtool_lauf.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// The samples of a 16-bit PCM WAV file as FluidSynth's renderer writes it.
struct WAV {
    int kanaele = 0;
    int rate = 0;
    std::vector<int16_t> samples;
    double Sekunden() const { return double(samples.size()) / kanaele / rate; }
};

WAV LiesWav(const std::string& pfad) {
    const std::string b = LiesBytes(pfad);
    WAV wav;
    if (b.size() < 12 || b.compare(0, 4, "RIFF") || b.compare(8, 4, "WAVE")) return wav;
    for (size_t p = 12; p + 8 <= b.size();) {
        uint32_t laenge;
        std::memcpy(&laenge, &b[p + 4], 4);
        const std::string name = b.substr(p, 4);
        if (name == "fmt ") {
            uint16_t format, kanaele, bits;
            uint32_t rate;
            std::memcpy(&format, &b[p + 8], 2);
            std::memcpy(&kanaele, &b[p + 10], 2);
            std::memcpy(&rate, &b[p + 12], 4);
            std::memcpy(&bits, &b[p + 22], 2);
            EXPECT_EQ(format, 1);
            EXPECT_EQ(bits, 16);
            wav.kanaele = kanaele;
            wav.rate = static_cast<int>(rate);
        } else if (name == "data") {
            laenge = std::min<uint32_t>(laenge, b.size() - p - 8);
            wav.samples.resize(laenge / 2);
            std::memcpy(wav.samples.data(), &b[p + 8], wav.samples.size() * 2);
        }
        p += 8 + laenge + (laenge & 1);
    }
    return wav;
}

double Effektivwert(const WAV& wav, double vonSekunde, double bisSekunde) {
    const size_t von = size_t(vonSekunde * wav.rate) * wav.kanaele;
    const size_t bis = std::min(wav.samples.size(), size_t(bisSekunde * wav.rate) * wav.kanaele);
    double summe = 0;
    for (size_t i = von; i < bis; ++i) summe += double(wav.samples[i]) * wav.samples[i];
    return bis > von ? std::sqrt(summe / double(bis - von)) : 0;
}

class WavBefehlTest : public PARTITUR_TEST {
protected:
    // Two movements: four quarters at quarter = 120 (2 s), then two halves at quarter = 60 (4 s).
    std::string Schreibe() {
        MVF& p = NeuePartitur();
        for (uint8_t satz = 0; satz < 2; ++satz) {
            p.NeuerSatz(nullptr, 255);
            p.NeueStimme(nullptr, satz, 255);
            std::vector<NOTE> noten = {NeuerSchluessel(0), NeueVorzeichen(0),
                                       NeuesTempo(4, satz == 0 ? 120 : 60), NeuerTakt(4, 4)};
            for (int i = 0; i < (satz == 0 ? 4 : 2); ++i) {
                NOTE n = NeueNote(TYP_C + i, satz == 0 ? 4 : 2, 7);
                n.abstandZaehler(i == 0 ? 0 : 1);
                n.abstandNenner(satz == 0 ? 4 : 2);
                noten.push_back(n);
            }
            p.SetzeNoten(satz, 0, noten);
        }
        p.SetzeDateiName(Pfad("zwei.MVF"));
        EXPECT_TRUE(p.Sichern());
        return Pfad("zwei.MVF");
    }
};

TEST_F(WavBefehlTest, AlleSaetzeKlingenSoLangWieIhreTempokarte) {
    const LAUF lauf = Melvtool({"wav", QString::fromStdString(Schreibe())});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, Pfad("zwei.wav") + "\n");
    const WAV wav = LiesWav(Pfad("zwei.wav"));
    ASSERT_EQ(wav.kanaele, 2);
    ASSERT_GT(wav.rate, 0);
    EXPECT_NEAR(wav.Sekunden(), 2.0 + 4.0, 0.05);
    // Both movements sound, from their first note to the end.
    for (double sekunde : {0.1, 1.6, 2.1, 4.1})
        EXPECT_GT(Effektivwert(wav, sekunde, sekunde + 0.3), 50) << sekunde;
}

TEST_F(WavBefehlTest, ZielMitOUndFehlerMitStatus) {
    const std::string partitur = Schreibe();
    LAUF lauf = Melvtool({"wav", QString::fromStdString(partitur), "-o",
                          QString::fromStdString(Pfad("anders.wav"))});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_NEAR(LiesWav(Pfad("anders.wav")).Sekunden(), 6.0, 0.05);

    EXPECT_EQ(Melvtool({"wav"}).status, 2);
    EXPECT_EQ(Melvtool({"wav", QString::fromStdString(Pfad("fehlt.MVF"))}).status, 1);
    lauf = Melvtool({"wav", QString::fromStdString(partitur), "-o",
                     QString::fromStdString(Pfad("kein/ordner/x.wav"))});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_NE(lauf.fehler.find("x.wav"), std::string::npos) << lauf.fehler;
}

} // namespace
