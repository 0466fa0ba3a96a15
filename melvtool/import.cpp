#include "melvtool/befehle.h"
#include "melvtool/midiimport_befehl.h"
#include "midi/midi_imp.h"

#include "platform/meldung.h"

#include <QFileInfo>

namespace {

// Which import a file needs is told by its first bytes, not by its name.
int Import(const std::vector<std::string>& argumente) {
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        if (argumente[i] == "-o") {
            ++i;
        } else if (!argumente[i].empty() && argumente[i][0] != '-') {
            const QFileInfo info(QString::fromStdString(argumente[i]));
            if (!info.isFile() || IstMidiDatei(argumente[i])) return MidiImportBefehl(argumente);
            Meldung(nullptr, 609, MELDUNGSART::Fehler, KNOEPFE::Ok);
            return 1;
        }
    }
    return MidiImportBefehl(argumente);
}

BEFEHLS_EINTRAG eintrag({"import", "import DATEI.MID [-o AUSGABE.MVF]",
                         "liest eine MIDI-Datei (Format 0, 1 oder 2) mit den Importoptionen des "
                         "Profils und sichert sie als Partitur AUSGABE.MVF (ohne -o neben ihr)",
                         &Import});

} // namespace
