// From a MIDI file to a PDF in one command, beside MuseScore 3 doing the same
// (`mscore3 -o X.pdf X.mid`) when it is installed. The two run in turns, one after the other in
// each iteration, so that a busy machine slows both alike; the counters give the median time of
// each and their ratio.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Real files of other programs: a song of five parts over several pages, and a two-part
// invention of two pages.
constexpr const char* mmaMidiDatei = "/usr/share/doc/mma/examples/simple/bill-bailey.mid";
constexpr const char* bachMidiDatei = "/usr/share/doc/chuck-data/examples/midi/bwv772.mid";

// melvtool lies beside the folder of this program in the build tree.
QString Melvtool() {
    const auto programm = std::filesystem::read_symlink("/proc/self/exe");
    return QString::fromStdString((programm.parent_path().parent_path() / "melvtool").string());
}

// What is missing for the run, empty when nothing is.
std::string Fehlt(const QString& melvtool) {
    for (const char* programm : {"pdftex", "musixflx"})
        if (QStandardPaths::findExecutable(programm).isEmpty())
            return std::string(programm) + " ist nicht installiert (TeX Live fehlt)";
    if (!QFile::exists(melvtool)) return "melvtool ist nicht gebaut";
    return {};
}

void Wort(std::string& bytes, uint32_t wert, int breite) {
    for (int i = breite - 1; i >= 0; --i) bytes += static_cast<char>(wert >> (8 * i) & 0xff);
}

void Laenge(std::string& bytes, uint32_t wert) {
    std::string rueckwaerts(1, static_cast<char>(wert & 0x7f));
    while (wert >>= 7) rueckwaerts += static_cast<char>(0x80 | (wert & 0x7f));
    bytes.append(rueckwaerts.rbegin(), rueckwaerts.rend());
}

std::string Spur(const std::string& ereignisse) {
    std::string spur = "MTrk";
    Wort(spur, static_cast<uint32_t>(ereignisse.size() + 4), 4);
    return spur + ereignisse + std::string("\x00\xff\x2f\x00", 4);
}

// A four-part chorale of 48 bars in quarter notes, soprano, alto, tenor and bass each a track
// of its own, with a half note closing every fourth bar: a score as a choir sings it.
std::string VierstimmigerSatz() {
    // soprano, alto, tenor, bass of C, F, G, a, d and C again
    const int akkorde[][4] = {{72, 67, 64, 48}, {72, 65, 60, 53}, {71, 67, 62, 55},
                              {69, 64, 60, 57}, {69, 65, 62, 50}, {67, 64, 60, 48}};
    const int folge[] = {0, 1, 2, 0, 3, 4, 2, 5, 1, 2, 0, 3, 4, 1, 2, 0};
    const char* namen[] = {"Sopran", "Alt", "Tenor", "Bass"};
    constexpr uint32_t viertel = 480;
    std::string datei = "MThd";
    Wort(datei, 6, 4);
    Wort(datei, 1, 2);
    Wort(datei, 5, 2);
    Wort(datei, viertel, 2);
    datei += Spur(std::string("\x00\xff\x58\x04\x04\x02\x18\x08\x00\xff\x51\x03\x07\xa1\x20", 15));
    for (int stimme = 0; stimme < 4; ++stimme) {
        std::string e;
        e += std::string("\x00\xff\x03", 3) + static_cast<char>(std::string(namen[stimme]).size()) +
             namen[stimme];
        e += std::string(1, '\0') + static_cast<char>(0xc0 | stimme) + static_cast<char>(52);
        for (int takt = 0; takt < 48; ++takt)
            for (int schlag = 0; schlag < 4; ++schlag) {
                const bool schluss = takt % 4 == 3 && schlag >= 2;
                if (schluss && schlag == 3) continue;
                const int ton = akkorde[folge[(takt * 4 + schlag) % 16]][stimme];
                e += std::string(1, '\0') + static_cast<char>(0x90 | stimme) +
                     static_cast<char>(ton) + static_cast<char>(80);
                Laenge(e, schluss ? 2 * viertel : viertel);
                e += static_cast<char>(0x80 | stimme) + std::string(1, static_cast<char>(ton)) +
                     std::string(1, '\0');
            }
        datei += Spur(e);
    }
    return datei;
}

double Median(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    return werte.empty() ? 0 : werte[werte.size() / 2];
}

// Seconds the program took, or a negative number when it failed.
double Lauf(const QString& programm, const QStringList& argumente,
            const QProcessEnvironment& umgebung) {
    QProcess lauf;
    lauf.setProcessEnvironment(umgebung);
    QElapsedTimer uhr;
    uhr.start();
    lauf.start(programm, argumente);
    const bool fertig = lauf.waitForFinished(300000);
    const double sekunden = uhr.nsecsElapsed() / 1e9;
    return fertig && lauf.exitStatus() == QProcess::NormalExit && lauf.exitCode() == 0 ? sekunden
                                                                                       : -1;
}

// `midi` is the path of a real file, or empty for the four-part chorale written here.
void MidiZuPdf(benchmark::State& state, std::string midi) {
    const QString melvtool = Melvtool();
    if (const std::string fehlt = Fehlt(melvtool); !fehlt.empty())
        return state.SkipWithError(("übersprungen: " + fehlt).c_str());
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("stueck.mid");
    if (midi.empty()) {
        QFile aus(datei);
        const std::string bytes = VierstimmigerSatz();
        if (!aus.open(QIODevice::WriteOnly) || aus.write(bytes.data(), bytes.size()) < 0)
            return state.SkipWithError("die MIDI-Datei ließ sich nicht schreiben");
    } else if (!QFile::copy(QString::fromStdString(midi), datei)) {
        return state.SkipWithError(("übersprungen: " + midi + " fehlt").c_str());
    }
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("HOME", ordner.path()); // the profile of a first start
    umgebung.insert("XDG_CONFIG_HOME", ordner.filePath(".config"));
    umgebung.insert("QT_QPA_PLATFORM", "offscreen");
    const QString museScore = QStandardPaths::findExecutable("mscore3");

    std::vector<double> unsere, seine;
    for (auto _ : state) {
        const double wir = Lauf(melvtool, {"pdf", datei}, umgebung);
        if (wir < 0) return state.SkipWithError("melvtool pdf scheiterte");
        unsere.push_back(wir);
        state.SetIterationTime(wir);
        if (museScore.isEmpty()) continue;
        const double er = Lauf(museScore, {"-o", ordner.filePath("mscore.pdf"), datei}, umgebung);
        if (er >= 0) seine.push_back(er);
    }
    state.counters["melvtool_s"] = Median(unsere);
    if (!seine.empty()) {
        state.counters["mscore3_s"] = Median(seine);
        state.counters["verhaeltnis"] = Median(unsere) / Median(seine);
    }
}
BENCHMARK_CAPTURE(MidiZuPdf, mma_bill_bailey, std::string(mmaMidiDatei))
    ->Iterations(5)
    ->Unit(benchmark::kSecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(MidiZuPdf, chuck_bwv772, std::string(bachMidiDatei))
    ->Iterations(5)
    ->Unit(benchmark::kSecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(MidiZuPdf, vierstimmiger_satz, std::string())
    ->Iterations(5)
    ->Unit(benchmark::kSecond)
    ->UseManualTime();

} // namespace
