/*
 * This is the entry point of melvtool: it shows help, or finds the command named by the first
 * argument in Befehle(), passes it the remaining arguments and returns its status. No argument
 * shows the help on stderr with status 2, "--help" or "-h" shows it on stdout with 0, and an
 * unknown name gives 2.
 */
#include "melvtool/befehle.h"
#include "platform/schreibgrenze.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>

std::vector<BEFEHL>& Befehle() {
    // A function-local static is built on its first call, so the list exists whenever it is first
    // used, whatever order static objects in other files are initialised in.
    static std::vector<BEFEHL> befehle;
    return befehle;
}

namespace {

void ZeigeHilfe(FILE* ziel) {
    std::fprintf(ziel, "Aufruf: melvtool BEFEHL [ARGUMENTE]\n\n"
                       "Melvora ohne Fenster: Partituren lesen, bearbeiten und ausgeben.\n\n"
                       "Befehle:\n");
    // This takes a copy, so sorting by name for the help leaves the list that main searches in its
    // own order.
    auto befehle = Befehle();
    std::sort(befehle.begin(), befehle.end(),
              [](const BEFEHL& a, const BEFEHL& b) { return std::strcmp(a.name, b.name) < 0; });
    for (const BEFEHL& b : befehle) std::fprintf(ziel, "  %-40s %s\n", b.aufruf, b.beschreibung);
    std::fprintf(ziel, "  %-40s %s\n", "--help", "zeigt diese Hilfe");
    std::fprintf(ziel, "\nMeldungen erscheinen mit ihrer Nummer auf der Fehlerausgabe; bei einem "
                       "Fehler endet melvtool mit einem Status ungleich 0.\n");
}

} // namespace

int main(int argc, char** argv) {
    IgnoriereDateigroessenSignal();
    QCoreApplication app(argc, argv);
    if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
        ZeigeHilfe(argc < 2 ? stderr : stdout);
        // Only the call without any argument counts as an error.
        return argc < 2 ? 2 : 0;
    }
    for (const BEFEHL& b : Befehle())
        if (!std::strcmp(argv[1], b.name)) return b.ausfuehren({argv + 2, argv + argc});
    std::fprintf(stderr, "melvtool: unbekannter Befehl \"%s\" (melvtool --help zeigt alle)\n",
                 argv[1]);
    return 2;
}
