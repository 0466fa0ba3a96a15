#include "typeset/erzeugen_text.h"

#include <algorithm>

std::string TeXText(std::string_view text) {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (char zeichen : text) {
        switch (zeichen) {
        case '&':
        case '%':
        case '#':
        case '$':
        case '_':
        case '{':
        case '}':
            ergebnis += '\\';
            ergebnis += zeichen;
            break;
        case '~':
            ergebnis += "\\textasciitilde{}";
            break;
        case '^':
            ergebnis += "\\textasciicircum{}";
            break;
        case '\\':
            ergebnis += "\\textbackslash{}";
            break;
        default:
            ergebnis += zeichen;
        }
    }
    return ergebnis;
}

std::string LiedText(const std::vector<std::string>& woerter, const NOTE& verweis) {
    const int anzahl = static_cast<int>(woerter.size());
    int erstes = verweis.erstesWort();
    int letztes = erstes + verweis.wortAnzahl() - 1;
    if (erstes >= anzahl) erstes = letztes = 0;
    if (letztes >= anzahl || letztes < 0) letztes = 0;
    std::string text = woerter[erstes];
    for (int i = erstes + 1; i <= letztes; ++i) text += ' ' + woerter[i];
    return text;
}

void HaengeLiedtextAn(const std::vector<std::string>& woerter, const NOTE& verweis,
                      GRUPPE& gruppe) {
    const std::string text = TeXText(LiedText(woerter, verweis));
    switch (verweis.textPosition()) {
    case 2:
        gruppe.noten += "\\Uptext{" + text + "}";
        return;
    case 1:
        gruppe.noten += "\\uptext{" + text + "}";
        return;
    default:
        break;
    }
    static const char* const ausrichtung[] = {"\\lsong{", "\\csong{", "\\zsong{"};
    // The spacing must know to which side of its note a syllable reaches: all to the left,
    // half each way (the usual, needing no mark), or all to the right.
    static const char* const seite[] = {"\\mvlinks", "", "\\mvrechts"};
    const int art = std::min<int>(verweis.textAusrichtung(), 2);
    gruppe.noten += ausrichtung[art] + text + "}";
    gruppe.abstand += std::string(seite[art]) + "\\spacetext{" + text + " }";
}

std::string StrophenText(const std::string& roh) {
    const std::string text = TeXText(roh);
    std::string ergebnis;
    ergebnis.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') {
            ergebnis += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '\n') {
            ergebnis += "\n\n";
            ++i;
        } else {
            ergebnis += "\\\\\n";
        }
    }
    return ergebnis;
}
