/*
 * The wav command renders a score into one WAV file. It reads the score and writes each movement
 * as its own MIDI file into a temporary folder through Midi_Export. It then collects those file
 * names in movement order and hands them to ErzeugeWav together with the target path. The target
 * is -o, or the score's folder and base name with ".wav". The temporary folder is a QTemporaryDir
 * that lives only while Wav runs, so the movement files are gone afterwards.
 */
#include "midi/wav.h"
#include "melvtool/befehle.h"
#include "melvtool/werkzeugaufruf.h"
#include "midi/midi_exp.h"
#include "model/ausgabe.h"
#include "model/mvf.h"
#include "model/mvf_datei.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

std::string Ziel(const WERKZEUGAUFRUF& aufruf) {
    // "noten/stueck.mvf" without -o gives the absolute path of "noten/stueck.wav".
    if (!aufruf.ziel.empty()) return aufruf.ziel;
    QFileInfo info(QString::fromStdString(aufruf.datei));
    return (info.absolutePath() + "/" + info.completeBaseName() + ".wav").toStdString();
}

// Every movement as a file of its own, as the player gets them.
bool SchreibeSaetze(MVF& partitur, const std::string& basis, std::vector<std::string>& dateien) {
    auto ausgabe = std::make_unique<AUSGABE>();
    ausgabe->partitur = &partitur;
    ausgabe->name = basis;
    // midiJeSatz asks for one file per movement; the names are then rebuilt with SatzDateiName
    // from the same AUSGABE.
    ausgabe->ausgabeArt = midiJeSatz;
    ausgabe->geraet = 1;
    MarkiereAlles(*ausgabe);
    if (!Midi_Export(ausgabe.get())) return false;
    // The walk covers the movements HoleErsteSatzNummer and HoleNaechsteSatzNummer return, and
    // ends when they give a negative number.
    for (int16_t satz = HoleErsteSatzNummer(*ausgabe); satz >= 0;
         satz = HoleNaechsteSatzNummer(*ausgabe, satz))
        dateien.push_back(SatzDateiName(*ausgabe, satz));
    return true;
}

int Wav(const std::vector<std::string>& argumente) {
    const auto aufruf = LiesWerkzeugAufruf(argumente, 0, {});
    if (!aufruf) {
        std::fprintf(stderr, "Aufruf: melvtool wav DATEI [-o AUSGABE.WAV]\n");
        return 2;
    }
    MVF partitur(nullptr, nullptr);
    // Only a complete read is accepted, and HatStimmen stops a score without voices with message
    // 503.
    if (LiesPartitur(partitur, nullptr, aufruf->datei) != LESEERGEBNIS::Gelesen ||
        !HatStimmen(partitur))
        return 1;
    QTemporaryDir ordner;
    std::vector<std::string> dateien;
    // filePath("mv") gives the base name inside the temporary folder that the movement files are
    // derived from.
    if (!ordner.isValid() ||
        !SchreibeSaetze(partitur, ordner.filePath("mv").toStdString(), dateien))
        return 1;
    std::string fehler;
    const std::string ziel = Ziel(*aufruf);
    // ErzeugeWav fills fehler with the text that is printed when it fails.
    if (!ErzeugeWav(dateien, ziel, fehler)) {
        std::fprintf(stderr, "%s\n", fehler.c_str());
        return 1;
    }
    std::printf("%s\n", ziel.c_str());
    return 0;
}

BEFEHLS_EINTRAG eintrag({"wav", "wav DATEI [-o AUSGABE.WAV]",
                         "spielt alle Sätze nacheinander mit dem internen Synthesizer in eine "
                         "WAV-Datei, ohne -o neben die Partitur mit der Endung .wav",
                         &Wav});

} // namespace
