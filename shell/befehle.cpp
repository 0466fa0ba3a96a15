/*
 * Maps command numbers to shared functions and calls aenderung after each registration or removal.
 * A command is run through a copy of its pointer.
 */
#include "shell/befehle.h"

void BEFEHLSTABELLE::Registriere(int befehl, BEFEHLSFUNKTION funktion) {
    Registriere(befehl, befehl, std::move(funktion));
}

void BEFEHLSTABELLE::Registriere(int von, int bis, BEFEHLSFUNKTION funktion) {
    // Registering again replaces earlier entries; with von greater than bis nothing is stored, yet
    // the callback still runs.
    auto geteilt = std::make_shared<const BEFEHLSFUNKTION>(std::move(funktion));
    for (int befehl = von; befehl <= bis; ++befehl) funktionen[befehl] = geteilt;
    if (aenderung) aenderung();
}

void BEFEHLSTABELLE::Entferne(int befehl) {
    funktionen.erase(befehl);
    if (aenderung) aenderung();
}

bool BEFEHLSTABELLE::Vorhanden(int befehl) const {
    return funktionen.contains(befehl);
}

bool BEFEHLSTABELLE::FuehreAus(FENSTER fenster, int befehl, PARTITUR& partitur) const {
    auto it = funktionen.find(befehl);
    if (it == funktionen.end()) return false;
    // The function may register or remove commands while it runs; keep it alive.
    auto funktion = it->second;
    (*funktion)(fenster, befehl, partitur);
    return true;
}
