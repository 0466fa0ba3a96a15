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

namespace {

// A syllable whose word goes on ends in "-" in the lyric text. The hyphen is not printed with
// it but centred between it and the next syllable, as a musician writes it.
bool WortGehtWeiter(std::string& silbe) {
    if (silbe.size() < 2 || silbe.back() != '-') return false;
    silbe.pop_back();
    return true;
}

} // namespace

void HaengeLiedtextAn(const std::vector<std::string>& woerter, const NOTE& verweis, int zeile,
                      GRUPPE& gruppe) {
    std::string roh = LiedText(woerter, verweis);
    switch (verweis.textPosition()) {
    case 2:
        gruppe.noten += "\\Uptext{" + TeXText(roh) + "}";
        return;
    case 1:
        gruppe.noten += "\\uptext{" + TeXText(roh) + "}";
        return;
    default:
        break;
    }
    const bool weiter = WortGehtWeiter(roh);
    const std::string text = TeXText(roh);
    static const char* const ausrichtung[] = {"\\lsong{", "\\csong{", "\\zsong{"};
    // The spacing must know to which side of its note a syllable reaches: all to the left,
    // half each way (the usual, needing no mark), or all to the right.
    static const char* const seite[] = {"\\mvlinks", "", "\\mvrechts"};
    const int art = std::min<int>(verweis.textAusrichtung(), 2);
    if (zeile > 0) gruppe.noten += "\\mvzeile" + std::to_string(zeile);
    gruppe.noten += ausrichtung[art] + text + "}";
    if (weiter) gruppe.noten += "\\mvsilbenstrich";
    gruppe.abstand +=
        std::string(weiter ? "\\mvstrichraum" : "") + seite[art] + "\\spacetext{" + text + " }";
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
