#include "settings/layout_records.h"

#include <cstring>

LAYOUT StandardLayout() {
    LAYOUT l{};
    std::strcpy(l.format, "a4paper");
    std::strcpy(l.stil, "article");
    std::strcpy(l.seitenStil, "plain");
    l.schriftGroesse = 2;
    l.taktnummernAlle = 5;
    // A player reads the tempo from the page; a score that has one shows it unless switched off.
    l.geschwindigkeitAusgeben = 1;
    return l;
}

SYSTEME StandardSysteme() {
    SYSTEME s{};
    s.namenDrucken = 1;
    s.einrueckung = 15;
    s.anzahlSysteme = 1;
    s.groesse = 20;
    for (int i = 0; i < 6; ++i) {
        s.untersysteme[i] = 1;
        s.systemGroesse[i] = 100;
    }
    return s;
}

NOTENABSTAND StandardNotenAbstand() {
    return NOTENABSTAND{};
}
