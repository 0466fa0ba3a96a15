/*
 * Builds the MusiXTeX commands that set an instrument's meters, clefs and key, numbering
 * instruments from 1. Each list command fills all maxSystemeProInstrument staff places, with empty
 * braces or clef 0 where the instrument has fewer staffs. SchluesselListe also records each
 * staff's shown octave shift, so a transposing mark is written only when the shift changes between
 * calls.
 */
#include "typeset/erzeugen_signatur.h"

namespace {

std::string Nummer(int instrument) {
    return std::to_string(instrument + 1);
}

// The voice whose meter a staff shows: of two voices the one that read a meter entry in
// this group, or else the upper one.
const SLOT* TaktSlot(SATZ_ZUSTAND& satz, int instrument, int system, bool nurGelesene) {
    const INSTRUMENT& ins = satz.instrumente[instrument];
    for (int n = 0; n < ins.slotAnzahl; ++n) {
        const SLOT& slot = satz.Slot(instrument, n);
        if (slot.system == system && (slot.taktGelesen || !nurGelesene)) return &slot;
    }
    return nullptr;
}

} // namespace

std::string TaktText(uint8_t zaehler, uint8_t nenner) {
    // Both parts up to 253 print as a fraction, so 6 and 8 give \meterfrac{6}{8}; a larger part
    // selects a symbol meter instead.
    if (zaehler <= 253 && nenner <= 253)
        return "\\meterfrac{" + std::to_string(zaehler) + "}{" + std::to_string(nenner) + "}";
    if (zaehler == TAKT_C || nenner == TAKT_C) return "\\meterC";
    return "\\allabreve";
}

std::string TaktListe(SATZ_ZUSTAND& satz, int instrument, bool nurGelesene) {
    const int systeme = satz.instrumente[instrument].systemAnzahl;
    std::string text = "\\setmeter" + Nummer(instrument) + "{";
    for (int s = 0; s < maxSystemeProInstrument; ++s) {
        const SLOT* slot = s < systeme ? TaktSlot(satz, instrument, s, nurGelesene) : nullptr;
        // A missing staff, or a voice with a zero numerator or denominator, still takes a place as
        // {}, so later staffs keep their positions.
        const bool zeigen = slot && slot->taktZaehler != 0 && slot->taktNenner != 0;
        text += zeigen ? "{" + TaktText(slot->taktZaehler, slot->taktNenner) + "}" : "{}";
    }
    return text + "}";
}

std::string SchluesselListe(SATZ_ZUSTAND& satz, int instrument) {
    const int systeme = satz.instrumente[instrument].systemAnzahl;
    std::string text = "\\setclef" + Nummer(instrument) + "{";
    for (int s = 0; s < maxSystemeProInstrument; ++s)
        text +=
            "{" + std::to_string(s < systeme ? satz.SystemSlot(instrument, s).schluessel : 0) + "}";
    text += "}";
    // A transposing clef shows its 8 or 15 until a clef without shift replaces it.
    for (int s = 0; s < systeme; ++s) {
        SLOT& slot = satz.SystemSlot(instrument, s);
        // Because the shown shift is stored here, the command appears once per change; calling
        // again with unchanged shifts adds nothing.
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
