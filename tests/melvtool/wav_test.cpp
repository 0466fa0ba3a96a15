#include "model/mvf.h"
#include "tests/support/melvtool_lauf.h"
#include "tests/support/partitur_test.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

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

// What sox says of a stretch of the file ("RMS amplitude", "Maximum amplitude", …): `effekte`
// choose the stretch, for example {"trim", "3.5", "0.4"}.
double Sox(const std::string& datei, const QStringList& effekte, const QString& groesse) {
    QProcess sox;
    sox.start("sox",
              QStringList{QString::fromStdString(datei), "-n"} + effekte + QStringList{"stat"});
    if (!sox.waitForFinished(60000)) return -1;
    for (const QString& zeile : QString::fromUtf8(sox.readAllStandardError()).split('\n'))
        if (zeile.startsWith(groesse)) return zeile.section(':', 1).trimmed().toDouble();
    return -1;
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

    // Quarter = 60: c1 quarter and a dotted half rest (4 s), then d1 quarter (1 s).
    std::string MitSchlusspause() {
        MVF& p = NeuePartitur();
        for (uint8_t satz = 0; satz < 2; ++satz) {
            p.NeuerSatz(nullptr, 255);
            p.NeueStimme(nullptr, satz, 255);
            std::vector<NOTE> noten = {NeuerSchluessel(0), NeueVorzeichen(0), NeuesTempo(4, 60),
                                       NeuerTakt(4, 4), NeueNote(satz == 0 ? TYP_C : TYP_D, 4, 7)};
            if (satz == 0) {
                NOTE pause = NeuePause(2);
                pause.punktierung(1);
                pause.abstandZaehler(1);
                pause.abstandNenner(4);
                noten.push_back(pause);
            }
            p.SetzeNoten(satz, 0, noten);
        }
        p.SetzeDateiName(Pfad("pause.MVF"));
        EXPECT_TRUE(p.Sichern());
        return Pfad("pause.MVF");
    }
};

TEST_F(WavBefehlTest, AlleSaetzeKlingenSoLangWieIhreTempokarte) {
    const LAUF lauf = Melvtool({"wav", QString::fromStdString(Schreibe())});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.aus, Pfad("zwei.wav") + "\n");
    const WAV wav = LiesWav(Pfad("zwei.wav"));
    ASSERT_EQ(wav.kanaele, 2);
    ASSERT_GT(wav.rate, 0);
    // The music and then the last note's release, at most two seconds.
    EXPECT_GT(wav.Sekunden(), 2.0 + 4.0);
    EXPECT_LE(wav.Sekunden(), 2.0 + 4.0 + 2.0);
    // Both movements sound, from their first note to the end.
    for (double sekunde : {0.1, 1.6, 2.1, 4.1, 5.7})
        EXPECT_GT(Effektivwert(wav, sekunde, sekunde + 0.3), 500) << sekunde;
}

// A normal level: the loudest peak near −1 dBFS (0.891), and no click at the end: the release
// rings out, the last 20 ms are near silence and the last sample is zero.
TEST_F(WavBefehlTest, NormalerPegelUndLeisesEnde) {
    const LAUF lauf = Melvtool({"wav", Q(Schreibe())});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const std::string datei = Pfad("zwei.wav");
    EXPECT_NEAR(Sox(datei, {}, "Maximum amplitude"), 0.891, 0.01);
    EXPECT_GT(Sox(datei, {}, "RMS     amplitude"), 0.03); // about −30 dBFS or louder
    const double schluss = Sox(datei, {"reverse", "trim", "0", "0.02"}, "Maximum amplitude");
    EXPECT_GE(schluss, 0);
    EXPECT_LT(schluss, 0.003); // below −50 dBFS
    const WAV wav = LiesWav(datei);
    ASSERT_FALSE(wav.samples.empty());
    EXPECT_EQ(wav.samples.back(), 0);
    EXPECT_EQ(wav.samples[wav.samples.size() - 2], 0);
}

// The closing rest of the first movement keeps its time: the second movement's first note
// sounds at 4 s, not at 1 s after the c1.
TEST_F(WavBefehlTest, SchlusspauseBehaeltIhreZeit) {
    const LAUF lauf = Melvtool({"wav", Q(MitSchlusspause())});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const std::string datei = Pfad("pause.wav");
    const double spitze = Sox(datei, {}, "Maximum amplitude");
    const double inDerPause = Sox(datei, {"trim", "2.5", "1.45"}, "Maximum amplitude");
    const double zweiterSatz = Sox(datei, {"trim", "4.0", "0.3"}, "Maximum amplitude");
    EXPECT_LT(inDerPause, spitze / 100) << inDerPause;
    EXPECT_GT(zweiterSatz, spitze / 4) << zweiterSatz;
    EXPECT_GT(LiesWav(datei).Sekunden(), 5.0);
}

// A full disk (here the file-size limit) leaves neither a partial WAV file nor a temporary one.
TEST_F(WavBefehlTest, VollerDatentraegerHinterlaesstNichts) {
    const std::string partitur = Schreibe();
    const LAUF lauf = Melvtool({"wav", Q(partitur)}, 100000);
    EXPECT_EQ(lauf.status, 1);
    EXPECT_NE(lauf.fehler.find("nicht vollständig"), std::string::npos) << lauf.fehler;
    EXPECT_EQ(QDir(Q(Ordner())).entryList(QDir::Files), QStringList{"zwei.MVF"});
}

// Music longer than a WAV file can hold (about 9 hours at the slowest tempo) is refused at once,
// before anything is rendered or written.
TEST_F(WavBefehlTest, ZuLangFuerRiff) {
    MVF& p = NeuePartitur();
    p.NeuerSatz(nullptr, 255);
    p.NeueStimme(nullptr, 0, 255);
    NOTE spaet = NeueNote(TYP_D, 4, 7);
    spaet.abstandZaehler(500);
    spaet.abstandNenner(1);
    p.SetzeNoten(0, 0,
                 {NeuerSchluessel(0), NeueVorzeichen(0), NeuesTempo(4, 1), NeuerTakt(4, 4),
                  NeueNote(TYP_C, 4, 7), spaet});
    p.SetzeDateiName(Pfad("lang.MVF"));
    ASSERT_TRUE(p.Sichern());
    const LAUF lauf = Melvtool({"wav", Q(Pfad("lang.MVF"))});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_NE(lauf.fehler.find("fasst höchstens 6:45:"), std::string::npos) << lauf.fehler;
    EXPECT_FALSE(QFile::exists(Q(Pfad("lang.wav"))));
}

TEST_F(WavBefehlTest, ZielMitOUndFehlerMitStatus) {
    const std::string partitur = Schreibe();
    LAUF lauf = Melvtool({"wav", QString::fromStdString(partitur), "-o",
                          QString::fromStdString(Pfad("anders.wav"))});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_NEAR(LiesWav(Pfad("anders.wav")).Sekunden(), 7.0, 1.0);

    EXPECT_EQ(Melvtool({"wav"}).status, 2);
    EXPECT_EQ(Melvtool({"wav", QString::fromStdString(Pfad("fehlt.MVF"))}).status, 1);
    lauf = Melvtool({"wav", QString::fromStdString(partitur), "-o",
                     QString::fromStdString(Pfad("kein/ordner/x.wav"))});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_NE(lauf.fehler.find("x.wav"), std::string::npos) << lauf.fehler;
}

} // namespace
