/*
 * The tex command reads the arguments with LiesTeXAuftrag, writes the TeX file with
 * ErzeugeTeXDatei and prints its path as TeXBasis plus ".TeX". Bad arguments give the usage
 * message and status 2; a failed generation gives status 1.
 */
#include "melvtool/befehle.h"
#include "melvtool/texauftrag.h"

#include <cstdio>

namespace {

int Tex(const std::vector<std::string>& argumente) {
    const auto auftrag = LiesTeXAuftrag(argumente);
    if (!auftrag) {
        std::fprintf(stderr, "Aufruf: melvtool tex DATEI [-o BASIS] [--einzelstimmen] "
                             "[--anhaengen] [--einheitlich]\n");
        return 2;
    }
    if (!ErzeugeTeXDatei(*auftrag)) return 1;
    std::printf("%s.TeX\n", TeXBasis(*auftrag).c_str());
    return 0;
}

BEFEHLS_EINTRAG eintrag({"tex",
                         "tex DATEI [-o BASIS] [--einzelstimmen] [--anhaengen] [--einheitlich]",
                         "erzeugt die LaTeX/MusiXTeX-Datei BASIS.TeX aus allen Sätzen und Stimmen "
                         "einer Partitur, MIDI- oder MusicXML-Datei (ohne -o neben ihr, benannt "
                         "wie sie) und nennt sie",
                         &Tex});

} // namespace
