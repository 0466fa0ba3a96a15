/*
 * Registers the subcommand "info", which reads a score and prints its title, composer and
 * movements, and for each voice its name, MIDI channel, staff, substaff and entry count, with
 * every name converted by AusCp850 and shown in quotes.
 */
#include "melvtool/befehle.h"
#include "model/mvf.h"
#include "model/mvf_datei.h"
#include "platform/cp850.h"

#include <cstdio>

namespace {

// A damaged file may hold control characters in its names; each listing line stays one line.
std::string Anzeigbar(const char* cp850) {
    std::string text = AusCp850(cp850);
    // Bytes below 0x20 and DEL become '?', so a line feed in a name cannot split a listing line;
    // bytes from 0x80 up are left as the conversion made them.
    for (char& zeichen : text)
        if (static_cast<unsigned char>(zeichen) < 0x20 || zeichen == 0x7F) zeichen = '?';
    return "\"" + text + "\"";
}

void ZeigeStimme(const MVF& partitur, uint8_t satz, uint8_t stimme) {
    const STIMME& s = *partitur.HoleStimme(satz, stimme);
    // Voice index and MIDI channel are stored from 0 and printed from 1, so index 0 prints as 1;
    // staff and substaff are printed as stored.
    std::printf("  Stimme %u: %s\n", stimme + 1u, Anzeigbar(s.name).c_str());
    std::printf("    MIDI-Kanal: %u\n", s.midiKanal + 1u);
    std::printf("    Notensystem: %u\n", unsigned{s.system});
    std::printf("    Untersystem: %u\n", unsigned{s.untersystem});
    std::printf("    Einträge: %u\n", unsigned{partitur.HoleNotenAnzahl(satz, stimme)});
}

void ZeigePartitur(const MVF& partitur) {
    const STUECK& stueck = partitur.HoleStueck();
    std::printf("Titel: %s\n", Anzeigbar(stueck.titel).c_str());
    std::printf("Komponist: %s\n", Anzeigbar(stueck.komponist).c_str());
    std::printf("Sätze: %u\n", unsigned{stueck.satzAnzahl});
    for (unsigned i = 0; i < stueck.satzAnzahl; ++i) {
        auto satz = static_cast<uint8_t>(i);
        std::printf("\nSatz %u: %s\n", i + 1, Anzeigbar(partitur.HoleSatz(satz)->titel).c_str());
        std::printf("  Stimmen: %u\n", unsigned{partitur.HoleStimmenAnzahl(satz)});
        for (unsigned stimme = 0; stimme < partitur.HoleStimmenAnzahl(satz); ++stimme)
            ZeigeStimme(partitur, satz, static_cast<uint8_t>(stimme));
    }
}

// A damaged file still shows what could be read before the damage, but fails the run.
int Info(const std::vector<std::string>& argumente) {
    if (argumente.size() != 1) {
        std::fprintf(stderr, "Aufruf: melvtool info DATEI\n");
        return 2;
    }
    MVF partitur(nullptr, nullptr);
    LESEERGEBNIS ergebnis = LiesPartitur(partitur, nullptr, argumente[0]);
    // An incomplete read is still listed, but the status stays 1, as for every result other than
    // Gelesen.
    if (ergebnis == LESEERGEBNIS::Gelesen || ergebnis == LESEERGEBNIS::Unvollstaendig)
        ZeigePartitur(partitur);
    return ergebnis == LESEERGEBNIS::Gelesen ? 0 : 1;
}

BEFEHLS_EINTRAG eintrag({"info", "info DATEI",
                         "zeigt Titel, Sätze und Stimmen einer Partitur (Status 1, wenn sie nicht "
                         "vollständig gelesen werden kann)",
                         &Info});

} // namespace
