#include "typeset/erzeugen_signatur.h"

namespace {

std::string Nummer(int instrument) {
    return std::to_string(instrument + 1);
}

} // namespace

std::string TaktText(uint8_t zaehler, uint8_t nenner) {
    if (zaehler <= 253 && nenner <= 253)
        return "\\meterfrac{" + std::to_string(zaehler) + "}{" + std::to_string(nenner) + "}";
    if (zaehler == TAKT_C || nenner == TAKT_C) return "\\meterC";
    return "\\allabreve";
}

std::string TaktListe(SATZ_ZUSTAND& satz, int instrument, bool nurGelesene) {
    const int systeme = satz.instrumente[instrument].slotAnzahl;
    std::string text = "\\setmeter" + Nummer(instrument) + "{";
    for (int s = 0; s < maxSystemeProInstrument; ++s) {
        const SLOT* slot = s < systeme ? &satz.Slot(instrument, s) : nullptr;
        const bool zeigen = slot && (slot->taktGelesen || !nurGelesene) && slot->taktZaehler != 0 &&
                            slot->taktNenner != 0;
        text += zeigen ? "{" + TaktText(slot->taktZaehler, slot->taktNenner) + "}" : "{}";
    }
    return text + "}";
}

std::string SchluesselListe(SATZ_ZUSTAND& satz, int instrument) {
    const int systeme = satz.instrumente[instrument].slotAnzahl;
    std::string text = "\\setclef" + Nummer(instrument) + "{";
    for (int s = 0; s < maxSystemeProInstrument; ++s)
        text += "{" + std::to_string(s < systeme ? satz.Slot(instrument, s).schluessel : 0) + "}";
    text += "}";
    // A transposing clef shows its 8 or 15 until a clef without shift replaces it.
    for (int s = 0; s < systeme; ++s) {
        SLOT& slot = satz.Slot(instrument, s);
        if (slot.oktavVerschiebung == slot.gezeigteVerschiebung) continue;
        slot.gezeigteVerschiebung = slot.oktavVerschiebung;
        text += "\\mvoktavklef{" + Nummer(instrument) + "}{" + std::to_string(s + 1) + "}{" +
                std::to_string(slot.oktavVerschiebung) + "}";
    }
    return text;
}

std::string VorzeichenText(int instrument, int8_t vorzeichen) {
    return "\\setsign" + Nummer(instrument) + "{" + std::to_string(vorzeichen) + "}";
}
