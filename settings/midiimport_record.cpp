/*
 * Builds the MIDI import defaults: dynamics, key, meter and tempo are taken from the file, and the
 * standard fields hold the meter 4 over 4 and a speed of 120.
 */
#include "settings/midiimport_record.h"

MIDIIMPORT StandardMIDIImport() {
    MIDIIMPORT record{};
    record.dynamikAusDatei = 1;
    record.tonartAusDatei = 1;
    record.standardVorzeichen = 0;
    record.standardModus = 0;
    record.taktartAusDatei = 1;
    record.standardZaehler = 4;
    record.standardNenner = 4;
    record.tempoAusDatei = 1;
    record.standardTempoLaenge = 4;
    record.standardGeschwindigkeit = 120;
    record.erlaubteNoten = 0x1F;
    record.erlaubteTriolen = 0x0C;
    record.erlaubtePunktierte = 0x0E;
    record.erlaubteDoppeltPunktierte = 0;
    record.positionsNenner = 16;
    record.triolenNenner = 12;
    return record;
}
