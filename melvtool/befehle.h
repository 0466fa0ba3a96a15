#pragma once

#include <string>
#include <vector>

// A subcommand of melvtool. Each registers itself from its own file with a BEFEHLS_EINTRAG.
struct BEFEHL {
    const char* name;
    const char* aufruf;       // e.g. "info DATEI"
    const char* beschreibung; // one line, German
    int (*ausfuehren)(const std::vector<std::string>& argumente);
};

std::vector<BEFEHL>& Befehle();

struct BEFEHLS_EINTRAG {
    explicit BEFEHLS_EINTRAG(const BEFEHL& befehl) { Befehle().push_back(befehl); }
};
