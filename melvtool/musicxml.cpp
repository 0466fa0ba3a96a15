/*
 * The musicxml command reads the source and -o with LiesAusgabeAufruf, plus an optional "--satz
 * N". It loads the score with ".musicxml" as the default extension, passes the output description
 * to ExportiereMusicXml and prints every file that call reports written. With --satz, the marks of
 * every other movement are cleared so that only that movement is exported.
 */
#include "melvtool/ausgabeaufruf.h"
#include "melvtool/befehle.h"
#include "melvtool/werkzeugaufruf.h"
#include "model/ausgabe.h"
#include "model/mvf.h"
#include "musicxml/export.h"

#include <cstdio>

namespace {

int MusicXml(const std::vector<std::string>& argumente) {
    int satz = 0; // from 1; 0: every movement
    const auto aufruf =
        LiesAusgabeAufruf(argumente, [&satz](const std::string& option, const std::string& wert) {
            // A second --satz is refused because satz is no longer 0.
            if (option != "--satz" || satz != 0) return false;
            // An unreadable or out-of-range number becomes 0, which returns false and fails the
            // whole call.
            satz = GanzeZahl(wert, 1, maxSaetze).value_or(0);
            return satz != 0;
        });
    if (!aufruf) {
        std::fprintf(stderr,
                     "Aufruf: melvtool musicxml DATEI [--satz N] [-o AUSGABE.musicxml|.mxl]\n");
        return 2;
    }
    MVF partitur(nullptr, nullptr);
    auto ausgabe = AusgabeDerPartitur(partitur, *aufruf, ".musicxml");
    if (!ausgabe) return 1;
    if (satz > 0) {
        // This can only be checked after loading, because the movement count comes from the file;
        // "--satz 3" on a score with two movements returns 2.
        if (satz > partitur.HoleStueck().satzAnzahl) {
            std::fprintf(stderr, "melvtool: die Partitur hat keinen Satz %d\n", satz);
            return 2;
        }
        // Index satz - 1 keeps its marks; "--satz 2" clears indices 0, 2, 3 and on up to maxSaetze
        // - 1.
        for (int s = 0; s < maxSaetze; ++s)
            if (s != satz - 1) ausgabe->markiert[s].fill(0);
    }
    std::vector<std::string> geschrieben;
    const bool gut = ExportiereMusicXml(*ausgabe, geschrieben);
    // The names are printed even when the export fails, covering whatever was written before the
    // failure.
    for (const std::string& name : geschrieben) std::printf("%s\n", name.c_str());
    return gut ? 0 : 1;
}

BEFEHLS_EINTRAG eintrag({"musicxml", "musicxml DATEI [--satz N] [-o AUSGABE.musicxml]",
                         "schreibt jeden Satz (oder nur Satz N) als MusicXML-Datei, ohne -o "
                         "neben die Partitur; bei mehreren Sätzen NAME-1, NAME-2 …; mit der "
                         "Endung .mxl komprimiert",
                         &MusicXml});

} // namespace
