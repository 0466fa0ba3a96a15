#include <benchmark/benchmark.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <filesystem>
#include <string>

namespace {

// A real file of another program: a song whose import typesets onto two pages.
constexpr const char* zweiSeitigeMidiDatei = "/usr/share/doc/mma/examples/simple/bill-bailey.mid";

// melvtool lies beside the folder of this program in the build tree.
QString Melvtool() {
    const auto programm = std::filesystem::read_symlink("/proc/self/exe");
    return QString::fromStdString((programm.parent_path().parent_path() / "melvtool").string());
}

// What is missing for the run, empty when nothing is.
std::string Fehlt(const QString& melvtool) {
    if (!QFile::exists(zweiSeitigeMidiDatei))
        return std::string(zweiSeitigeMidiDatei) + " fehlt (Paket mma)";
    for (const char* programm : {"latex", "musixflx", "pdflatex"})
        if (QStandardPaths::findExecutable(programm).isEmpty())
            return std::string(programm) + " ist nicht installiert (TeX Live fehlt)";
    if (!QFile::exists(melvtool)) return "melvtool ist nicht gebaut";
    return {};
}

// From a MIDI file to a PDF in one command, as a user runs it: import, quantisation, bar lines,
// LaTeX, MusiXflx, LaTeX and dvipdfmx.
void MelvtoolPdfAusMidi(benchmark::State& state) {
    const QString melvtool = Melvtool();
    if (const std::string fehlt = Fehlt(melvtool); !fehlt.empty()) {
        state.SkipWithError(("übersprungen: " + fehlt).c_str());
        return;
    }
    QTemporaryDir ordner;
    const QString midi = ordner.filePath("lied.mid");
    QFile::copy(zweiSeitigeMidiDatei, midi);
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("HOME", ordner.path()); // the profile of a first start
    umgebung.insert("XDG_CONFIG_HOME", ordner.filePath(".config"));
    for (auto _ : state) {
        QProcess lauf;
        lauf.setProcessEnvironment(umgebung);
        lauf.start(melvtool, {"pdf", midi});
        if (!lauf.waitForFinished(120000) || lauf.exitCode() != 0) {
            state.SkipWithError(
                ("melvtool pdf scheiterte: " + lauf.readAllStandardError().toStdString()).c_str());
            return;
        }
    }
}
BENCHMARK(MelvtoolPdfAusMidi)->Iterations(3)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
