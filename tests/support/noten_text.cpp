/*
 * Reads and writes the note-name test notation. Eintrag turns one word into a NOTE and Art writes
 * one back, and both plug into the word loop from stimmen_text, which handles the ":Z/N" distance.
 */
#include "tests/support/noten_text.h"

#include "model/notenname.h"
#include "tests/support/stimmen_text.h"

#include <sstream>
#include <stdexcept>

namespace {

NOTE Eintrag(const std::string& wort) {
    const auto strich = wort.find('/');
    // A "k" followed by more characters is a key, with the signed number after it as its value. A
    // plain "k" falls through to the simple notation.
    if (wort.size() > 1 && wort[0] == 'k')
        return NeueVorzeichen(static_cast<int8_t>(std::stoi(wort.substr(1))));
    // Meters such as "m3/4" contain "/" too, which is why words starting with "m" also go to the
    // simple notation. A single word there yields one entry.
    if (strich == std::string::npos || wort[0] == 'm') return Stimme(wort).at(0);
    uint8_t typ = 0, oktave = 0;
    int8_t versetzung = 0;
    if (!NotenNote(typ, versetzung, oktave, wort.substr(0, strich)))
        throw std::invalid_argument("unknown note " + wort);
    std::string wert = wort.substr(strich + 1);
    const auto punkte = wert.find('.');
    NOTE n = typ == TYP_PAUSE
                 ? NeuePause(static_cast<uint8_t>(std::stoi(wert)))
                 : NeueNote(typ, static_cast<uint8_t>(std::stoi(wert)), oktave, versetzung);
    // Each trailing dot adds one. For "c/4..", wert is "4..", the first dot is at 1 and the size
    // is 3, giving punktierung 2. stoi reads only the 4.
    if (punkte != std::string::npos) n.punktierung(static_cast<uint8_t>(wert.size() - punkte));
    return n;
}

std::string Art(const NOTE& n) {
    if (n.typ() == TYP_VORZEICHEN) return "k" + std::to_string(n.vorzeichen());
    if (!n.IstNoteOderPause()) {
        // The distance is cleared here because TextAusEintraegen appends it itself.
        NOTE ohneAbstand = n;
        ohneAbstand.abstandZaehler(0);
        ohneAbstand.abstandNenner(1);
        return Text({&ohneAbstand, 1});
    }
    return NotenName(n.typ(), n.versetzung(), n.oktave()) + "/" + std::to_string(n.laenge()) +
           std::string(n.punktierung(), '.');
}

} // namespace

std::vector<NOTE> Noten(const std::string& text) {
    return StimmeAusWoertern(text, Eintrag);
}

std::string NotenText(std::span<const NOTE> noten) {
    return TextAusEintraegen(noten, Art);
}
