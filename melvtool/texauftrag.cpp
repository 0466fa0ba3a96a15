/*
 * This code is shared by the tex and pdf commands. LiesTeXAuftrag turns the arguments into a
 * TEX_AUFTRAG, TeXBasis derives the base path of the output, and ErzeugeTeXDatei loads the source,
 * which can be a MIDI, MusicXML or score file, and writes the TeX. Bar lines are computed first
 * for MIDI input. A MusicXML file read only in part is still set, while MIDI and score files must
 * be read completely.
 */
#include "melvtool/texauftrag.h"

#include "melvtool/werkzeugaufruf.h"
#include "midi/midi_imp.h"
#include "model/ausgabe.h"
#include "model/leerzeichen.h"
#include "model/mvf.h"
#include "model/mvf_datei.h"
#include "musicxml/import.h"
#include "tools/takt.h"
#include "typeset/erzeugen.h"

#include <QFileInfo>

#include <memory>

std::optional<TEX_AUFTRAG> LiesTeXAuftrag(const std::vector<std::string>& argumente) {
    TEX_AUFTRAG auftrag;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        // A second -o, an unknown option, a second file or an empty argument fails the whole call;
        // the three switches may be repeated without effect.
        if (a == "-o" && i + 1 < argumente.size() && auftrag.basis.empty())
            auftrag.basis = argumente[++i];
        else if (a == "--einzelstimmen")
            auftrag.einzelstimmen = true;
        else if (a == "--anhaengen")
            auftrag.anhaengen = true;
        else if (a == "--einheitlich")
            auftrag.einheitlich = true;
        else if (!a.empty() && a[0] != '-' && auftrag.datei.empty())
            auftrag.datei = a;
        else
            return std::nullopt;
    }
    if (auftrag.datei.empty()) return std::nullopt;
    return auftrag;
}

// Beside the score and named like it; blanks become "_", as TeX programs stumble over them.
// A name given with -o is made absolute: the TeX programs run in the folder of the file, where
// a relative name would lead elsewhere.
std::string TeXBasis(const TEX_AUFTRAG& auftrag) {
    // A relative -o name is resolved against the current folder: "-o out/x" run in /tmp gives
    // "/tmp/out/x".
    if (!auftrag.basis.empty())
        return QFileInfo(QString::fromStdString(auftrag.basis)).absoluteFilePath().toStdString();
    QFileInfo info(QString::fromStdString(auftrag.datei));
    std::string name = info.completeBaseName().toStdString();
    // "Mein Lied.mvf" gives the name "Mein_Lied".
    ErsetzeLeerzeichen(name);
    return info.absolutePath().toStdString() + "/" + name;
}

namespace {

// A MIDI file knows no bar lines; MusiXTeX cannot break a line without them.
void SetzeTaktstriche(MVF& partitur) {
    for (uint8_t satz = 0; satz < partitur.HoleStueck().satzAnzahl; ++satz)
        for (uint8_t stimme = 0; stimme < partitur.HoleStimmenAnzahl(satz); ++stimme) {
            const NOTE* noten = partitur.HoleNoten(satz, stimme);
            TAKTERGEBNIS mit =
                NotenMitTaktstrichen({noten, partitur.HoleNotenAnzahl(satz, stimme)});
            // A voice whose bar lines cannot be computed keeps its notes unchanged, and the other
            // voices are still processed.
            if (mit.fehler == TAKTFEHLER::Keiner)
                partitur.SetzeNoten(satz, stimme, std::move(mit.noten));
        }
}

} // namespace

bool ErzeugeTeXDatei(const TEX_AUFTRAG& auftrag) {
    MVF partitur(nullptr, nullptr);
    // IstMidiDatei and IstMusicXmlDatei choose the reader; any other file is read as a score.
    if (IstMidiDatei(auftrag.datei)) {
        // Anything less than a complete MIDI read stops here, unlike the import command, which
        // keeps a damaged file.
        if (LadeMidiMitProfil(partitur, nullptr, auftrag.datei) != MIDIERGEBNIS::Gelesen)
            return false;
        SetzeTaktstriche(partitur);
    } else if (IstMusicXmlDatei(auftrag.datei)) {
        const LESEERGEBNIS gelesen = Lade_MusicXML(partitur, nullptr, auftrag.datei);
        if (gelesen != LESEERGEBNIS::Gelesen && gelesen != LESEERGEBNIS::Unvollstaendig)
            return false;
    } else if (LiesPartitur(partitur, nullptr, auftrag.datei) != LESEERGEBNIS::Gelesen) {
        return false;
    }
    if (!HatStimmen(partitur)) return false;
    // The AUSGABE points at partitur on this stack frame, so it must not outlive this call.
    auto ausgabe = std::make_unique<AUSGABE>();
    ausgabe->partitur = &partitur;
    ausgabe->name = TeXBasis(auftrag);
    // ausgabeArt is 0 for separate parts and 1 for the whole score; einzelstimmen also chooses
    // EinzelstimmenErzeugen below.
    ausgabe->ausgabeArt = auftrag.einzelstimmen ? 0 : 1;
    ausgabe->anhaengen = auftrag.anhaengen;
    ausgabe->einheitlich = auftrag.einheitlich;
    MarkiereAlles(*ausgabe);
    return auftrag.einzelstimmen ? EinzelstimmenErzeugen(*ausgabe) : ErzeugeTeX(*ausgabe);
}
