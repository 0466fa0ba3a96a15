#pragma once

#include "platform/fenster.h"

#include <initializer_list>
#include <string>

enum class MELDUNGSART { Information, Warnung, Fehler, Frage };
enum class KNOEPFE { Ok, Abbruch, OkAbbruch, JaNein, JaNeinAbbruch };
enum class ANTWORT { Ok, Abbruch, Ja, Nein };

// Whatever shows message boxes: the window system in melv, stderr in melvtool, a recorder in tests.
class MELDUNGSANZEIGE {
public:
    virtual ~MELDUNGSANZEIGE() = default;
    virtual ANTWORT Zeige(FENSTER besitzer, int nummer, const std::string& text, MELDUNGSART art,
                          KNOEPFE knoepfe) = 0;
};

// Installs the display used by Meldung; nullptr restores the one that writes to stderr.
void SetzeMeldungsAnzeige(MELDUNGSANZEIGE* anzeige);
MELDUNGSANZEIGE& HoleMeldungsAnzeige();

// Shows message `nummer` of the string table, its placeholders filled with `werte`,
// titled "Melvora", and returns the button pressed.
ANTWORT Meldung(FENSTER besitzer, int nummer, MELDUNGSART art, KNOEPFE knoepfe,
                std::initializer_list<std::string> werte = {});

// Shows a text that has no number in the string table (UTF-8), titled "Melvora".
ANTWORT MeldungText(FENSTER besitzer, const std::string& text, MELDUNGSART art, KNOEPFE knoepfe);
