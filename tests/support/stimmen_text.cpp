/*
 * Maps the short test notation to NOTE entries and back. It also provides the word loop that
 * noten_text reuses: each blank-separated word is split at its first ":" into the entry and its
 * distance.
 */
#include "tests/support/stimmen_text.h"

#include <sstream>
#include <stdexcept>

namespace {

NOTE Eintrag(const std::string& art) {
    if (art == "s") return NeuerSchluessel(0);
    if (art == "k") return NeueVorzeichen(0);
    if (art == "t") return NeuesTempo(4, 120);
    if (art == "l") return NeuerLiedtext(1, 1);
    if (art == "n") return NeueNote(TYP_C, 4, 7);
    if (art == "p") return NeuePause(4);
    if (art == "mC") return NeuerTakt(TAKT_C, TAKT_C);
    if (art == "mA") return NeuerTakt(TAKT_ALLA_BREVE, TAKT_ALLA_BREVE);
    // A "|" with one digit is a bar line whose type is that digit, so "|3" gives 3.
    if (art.size() == 2 && art[0] == '|')
        return NeuerTaktstrich(static_cast<uint8_t>(art[1] - '0'));
    // The remaining "m" words are read as counter and denominator, so "m3/4" gives 3 and 4. mC and
    // mA are matched earlier.
    if (art.size() > 1 && art[0] == 'm') {
        int zaehler = 0, nenner = 0;
        char strich = 0;
        // Parts that fail to parse stay 0.
        std::istringstream(art.substr(1)) >> zaehler >> strich >> nenner;
        return NeuerTakt(static_cast<uint8_t>(zaehler), static_cast<uint8_t>(nenner));
    }
    throw std::invalid_argument("unknown entry " + art);
}

std::string Art(const NOTE& n) {
    switch (n.typ()) {
    case TYP_SCHLUESSEL:
        return "s";
    case TYP_VORZEICHEN:
        return "k";
    case TYP_TEMPO:
        return "t";
    case TYP_LIEDTEXT:
        return "l";
    case TYP_PAUSE:
        return "p";
    case TYP_TAKTSTRICH:
        return "|" + std::to_string(n.taktstrich());
    case TYP_TAKT:
        // Only the counter is checked to tell mC and mA apart from numeric meters.
        if (n.taktZaehler() == TAKT_C) return "mC";
        if (n.taktZaehler() == TAKT_ALLA_BREVE) return "mA";
        return "m" + std::to_string(n.taktZaehler()) + "/" + std::to_string(n.taktNenner());
    default:
        // Other note types all write "n". An unknown type writes "?" and its number, which Eintrag
        // does not accept back.
        return n.IstNote() ? "n" : "?" + std::to_string(n.typ());
    }
}

} // namespace

std::vector<NOTE> StimmeAusWoertern(const std::string& text, NOTE (*eintrag)(const std::string&)) {
    std::vector<NOTE> noten;
    std::istringstream woerter(text);
    for (std::string wort; woerter >> wort;) {
        const auto doppelpunkt = wort.find(':');
        // Without a ":", substr with npos takes the whole word.
        NOTE n = eintrag(wort.substr(0, doppelpunkt));
        if (doppelpunkt != std::string::npos) {
            // The defaults give 0/1, which means no distance. ":3" alone gives 3/1, since reading
            // stops at the missing "/".
            int zaehler = 0, nenner = 1;
            char strich = 0;
            std::istringstream(wort.substr(doppelpunkt + 1)) >> zaehler >> strich >> nenner;
            n.abstandZaehler(static_cast<uint16_t>(zaehler));
            n.abstandNenner(static_cast<uint16_t>(nenner));
        }
        noten.push_back(n);
    }
    return noten;
}

std::string TextAusEintraegen(std::span<const NOTE> noten, std::string (*art)(const NOTE&)) {
    std::string text;
    for (const NOTE& n : noten) {
        if (!text.empty()) text += ' ';
        text += art(n);
        // Only a distance other than 0/1 is written, so a word without a distance reads back
        // unchanged, while 0/2 is still written out.
        if (n.abstandZaehler() != 0 || n.abstandNenner() != 1)
            text +=
                ":" + std::to_string(n.abstandZaehler()) + "/" + std::to_string(n.abstandNenner());
    }
    return text;
}

std::vector<NOTE> Stimme(const std::string& text) {
    return StimmeAusWoertern(text, Eintrag);
}

std::string Text(std::span<const NOTE> noten) {
    return TextAusEintraegen(noten, Art);
}
