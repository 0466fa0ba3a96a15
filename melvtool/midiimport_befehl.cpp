/*
 * Imports a MIDI file into a score, saves it and prints the saved name. The arguments are one file
 * and at most one -o target. Without -o, the target is the MIDI file's folder and complete base
 * name with ".MVF". A damaged file is still saved, but the command then ends with status 1.
 */
#include "melvtool/midiimport_befehl.h"

#include "melvtool/werkzeugaufruf.h"
#include "midi/midi_imp.h"
#include "model/mvf.h"

#include <QFileInfo>

#include <cstdio>

int MidiImportBefehl(const std::vector<std::string>& argumente) {
    std::string datei, ausgabe;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        // A second -o, a second file, any other option or an empty argument clears datei and ends
        // the loop, so the usage message follows; a trailing "-o" with no name does the same.
        if (argumente[i] == "-o" && i + 1 < argumente.size() && ausgabe.empty())
            ausgabe = argumente[++i];
        else if (!argumente[i].empty() && argumente[i][0] != '-' && datei.empty())
            datei = argumente[i];
        else
            datei.clear(), i = argumente.size();
    }
    if (datei.empty()) {
        std::fprintf(stderr, "Aufruf: melvtool import DATEI [-o AUSGABE.MVF]\n");
        return 2;
    }
    if (ausgabe.empty()) {
        QFileInfo info(QString::fromStdString(datei));
        // completeBaseName keeps everything but the last suffix, so "lieder/a.b.mid" becomes
        // "lieder/a.b.MVF".
        ausgabe = (info.path() + "/" + info.completeBaseName() + ".MVF").toStdString();
    }
    // This is checked before loading, so the import never writes over its own source.
    if (ZielIstQuelle(ausgabe, datei)) return 2;
    MVF partitur(nullptr, nullptr);
    const MIDIERGEBNIS ergebnis = LadeMidiMitProfil(partitur, nullptr, datei);
    if (ergebnis == MIDIERGEBNIS::NichtGeoeffnet || ergebnis == MIDIERGEBNIS::Abgelehnt) return 1;
    // What a damaged file gave up to the damage is kept, as the window keeps it too.
    partitur.SetzeDateiName(ausgabe);
    if (!partitur.Sichern()) return 1;
    std::printf("%s\n", ausgabe.c_str());
    return ergebnis == MIDIERGEBNIS::Gelesen ? 0 : 1;
}
