#include "musicxml/import.h"
#include "melvtool/befehle.h"
#include "melvtool/midiimport_befehl.h"
#include "melvtool/werkzeugaufruf.h"
#include "midi/midiimport_datei.h"
#include "model/mvf.h"
#include "model/mvf1_laden.h"
#include "model/mvf_datei.h"
#include "platform/meldung.h"
#include "platform/pfade.h"
#include "settings/inirecords.h"

#include <QFileInfo>

#include <cstdio>
#include <fstream>

namespace {

// Each importable kind of file is known by its first bytes.
struct IMPORTART {
    bool (*erkennt)(std::string_view anfang);
    LESEERGEBNIS (*lesen)(MVF& partitur, FENSTER fenster, const std::string& datei);
};

constexpr IMPORTART importArten[] = {
    {IstMvf1Kennung, Lade_MVF1},
    {IstMusicXmlKennung, Lade_MusicXML},
};

std::string Anfang(const std::string& datei) {
    // MusicXML is known by its root element, after the declaration and the document type
    char anfang[4096] = {};
    std::ifstream f(datei, std::ios::binary);
    f.read(anfang, sizeof anfang);
    return std::string(anfang, static_cast<size_t>(f.gcount()));
}

// Without -o the score goes where the "Datei" menu would save it: into the score folder,
// under the name of the imported file.
std::string Ziel(const WERKZEUGAUFRUF& aufruf) {
    if (!aufruf.ziel.empty()) return aufruf.ziel;
    VERZEICHNISSE verzeichnisse = StandardVerzeichnisse();
    HoleIniVerzeichnisse(nullptr, verzeichnisse);
    ErstelleOrdner(verzeichnisse.notenPfad);
    QFileInfo info(QString::fromStdString(aufruf.datei));
    return std::string(verzeichnisse.notenPfad) + "/" + info.completeBaseName().toStdString() +
           ".MVF";
}

// What survived a damaged file is still written, since it may be all that is left of the
// score; the status tells that it is not complete.
int Import(const std::vector<std::string>& argumente) {
    auto aufruf = LiesWerkzeugAufruf(argumente, 0, {});
    if (!aufruf) {
        std::fprintf(stderr, "Aufruf: melvtool import DATEI [-o AUSGABE.MVF]\n");
        return 2;
    }
    // a FIFO or device would block reading its first bytes
    if (!QFileInfo(QString::fromStdString(aufruf->datei)).isFile()) {
        Meldung(nullptr, 502, MELDUNGSART::Information, KNOEPFE::Ok, {aufruf->datei});
        return 1;
    }
    const std::string anfang = Anfang(aufruf->datei);
    // A MIDI file goes beside itself as a score; a ".mid" that is no MIDI file gets 609 there.
    if (IstMidiKennung(anfang) ||
        QFileInfo(QString::fromStdString(aufruf->datei)).suffix().toLower().startsWith("mid"))
        return MidiImportBefehl(argumente);
    const IMPORTART* art = nullptr;
    for (const IMPORTART& a : importArten)
        if (a.erkennt(anfang)) art = &a;
    if (!art) {
        Meldung(nullptr, 515, MELDUNGSART::Fehler, KNOEPFE::Ok);
        return 1;
    }
    const std::string ziel = Ziel(*aufruf);
    if (ZielIstQuelle(ziel, aufruf->datei)) return 2;

    MVF partitur(nullptr, nullptr);
    LESEERGEBNIS ergebnis = art->lesen(partitur, nullptr, aufruf->datei);
    if (ergebnis != LESEERGEBNIS::Gelesen && ergebnis != LESEERGEBNIS::Unvollstaendig) return 1;
    partitur.SetzeDateiName(ziel);
    if (!partitur.Sichern()) {
        Meldung(nullptr, 558, MELDUNGSART::Fehler, KNOEPFE::Abbruch);
        return 1;
    }
    std::printf("%s\n", ziel.c_str());
    return ergebnis == LESEERGEBNIS::Gelesen ? 0 : 1;
}

BEFEHLS_EINTRAG
eintrag({"import", "import DATEI [-o AUSGABE.MVF]",
         "wandelt eine MIDI-Datei (Format 0, 1 oder 2; ohne -o neben ihr) oder eine "
         "Partitur von Melvora 1.x (Hauptdatei, die Stimmendateien liegen daneben; "
         "ohne -o in den Notenordner) oder eine MusicXML-Datei (.musicxml, .xml, .mxl; "
         "ohne -o in den Notenordner) in eine Partiturdatei; Status 1, wenn sie "
         "beschädigt ist",
         &Import});

} // namespace
