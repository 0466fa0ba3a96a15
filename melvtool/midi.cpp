/*
 * The midi command reads the source and options with LiesAusgabeAufruf and loads the score through
 * AusgabeDerPartitur, with ".mid" as the default extension. It then sets the MIDI type, calls
 * Midi_Export and prints the written file name. The option callback accepts only "--typ" with 0 or
 * 2; anything else fails the call with the usage message and status 2.
 */
#include "melvtool/ausgabeaufruf.h"
#include "melvtool/befehle.h"
#include "midi/midi_exp.h"
#include "model/ausgabe.h"
#include "model/mvf.h"

#include <cstdio>

namespace {

int Midi(const std::vector<std::string>& argumente) {
    uint8_t typ = midiTyp0;
    const auto aufruf =
        LiesAusgabeAufruf(argumente, [&typ](const std::string& option, const std::string& wert) {
            // Returning false refuses the option, so "--typ 1" or any other option ends in the
            // usage message.
            if (option != "--typ" || (wert != "0" && wert != "2")) return false;
            typ = wert == "0" ? midiTyp0 : midiTyp2;
            return true;
        });
    if (!aufruf) {
        std::fprintf(stderr, "Aufruf: melvtool midi DATEI [--typ 0|2] [-o AUSGABE.MID]\n");
        return 2;
    }
    MVF partitur(nullptr, nullptr);
    auto ausgabe = AusgabeDerPartitur(partitur, *aufruf, ".mid");
    if (!ausgabe) return 1;
    // The type is set only once AusgabeDerPartitur has created the output description; without
    // "--typ" it stays midiTyp0.
    ausgabe->ausgabeArt = typ;
    if (!Midi_Export(ausgabe.get())) return 1;
    std::printf("%s\n", ausgabe->name.c_str());
    return 0;
}

BEFEHLS_EINTRAG eintrag({"midi", "midi DATEI [--typ 0|2] [-o AUSGABE.MID]",
                         "schreibt alle Sätze und Stimmen als MIDI-Datei vom Typ 0 (Standard) "
                         "oder 2, ohne -o neben die Partitur mit der Endung .mid, und nennt sie",
                         &Midi});

} // namespace
