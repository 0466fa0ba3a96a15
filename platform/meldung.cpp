#include "platform/meldung.h"

#include "platform/texte.h"

#include <cstdio>

namespace {

// Without a window nobody can answer: the first button counts as pressed, so a question
// never blocks a command-line run.
class STDERR_ANZEIGE : public MELDUNGSANZEIGE {
public:
    ANTWORT Zeige(FENSTER, int nummer, const std::string& text, MELDUNGSART,
                  KNOEPFE knoepfe) override {
        // a message of the program's own wording has no number to quote
        if (nummer != 0)
            std::fprintf(stderr, "Melvora: %d %s\n", nummer, text.c_str());
        else
            std::fprintf(stderr, "Melvora: %s\n", text.c_str());
        switch (knoepfe) {
        case KNOEPFE::Ok:
        case KNOEPFE::OkAbbruch:
            return ANTWORT::Ok;
        case KNOEPFE::Abbruch:
            return ANTWORT::Abbruch;
        case KNOEPFE::JaNein:
        case KNOEPFE::JaNeinAbbruch:
            return ANTWORT::Ja;
        }
        return ANTWORT::Ok;
    }
};

STDERR_ANZEIGE stderrAnzeige;
MELDUNGSANZEIGE* aktuelleAnzeige = &stderrAnzeige;

} // namespace

void SetzeMeldungsAnzeige(MELDUNGSANZEIGE* anzeige) {
    aktuelleAnzeige = anzeige ? anzeige : &stderrAnzeige;
}

MELDUNGSANZEIGE& HoleMeldungsAnzeige() {
    return *aktuelleAnzeige;
}

ANTWORT Meldung(FENSTER besitzer, int nummer, MELDUNGSART art, KNOEPFE knoepfe,
                std::initializer_list<std::string> werte) {
    return aktuelleAnzeige->Zeige(besitzer, nummer, FuelleText(HoleText(nummer), werte), art,
                                  knoepfe);
}

ANTWORT MeldungText(FENSTER besitzer, const std::string& text, MELDUNGSART art, KNOEPFE knoepfe) {
    return aktuelleAnzeige->Zeige(besitzer, 0, text, art, knoepfe);
}
