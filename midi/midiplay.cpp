#include "midi/midiplay.h"

#include "midi/midi_exp.h"
#include "model/ausgabe.h"
#include "model/mvf.h"
#include "platform/cp850.h"
#include "platform/meldung.h"
#include "platform/pfade.h"
#include "platform/texte.h"
#include "settings/inirecords.h"
#include "tools/werkzeug.h"

#include <cstdio>
#include <cstring>

namespace {

template <size_t N> std::string Feldtext(const char (&feld)[N]) {
    return AusCp850(std::string(feld, strnlen(feld, N)));
}

} // namespace

std::unique_ptr<AUSGABE> SpielAuftrag(FENSTER fenster, MVF& partitur, uint8_t geraet,
                                      bool ausDemBaum) {
    std::unique_ptr<AUSGABE> auftrag;
    if (ausDemBaum) {
        auftrag = WerkzeugAusgabe(fenster, partitur);
        if (!auftrag) return nullptr;
    } else {
        if (!StimmeExistiert(partitur)) {
            Meldung(fenster, 503, MELDUNGSART::Warnung, KNOEPFE::Abbruch);
            return nullptr;
        }
        auftrag = std::make_unique<AUSGABE>();
        auftrag->partitur = &partitur;
        MarkiereAlles(*auftrag);
    }
    VERZEICHNISSE verzeichnisse = StandardVerzeichnisse();
    HoleIniVerzeichnisse(fenster, verzeichnisse);
    ErstelleOrdner(verzeichnisse.tempPfad);
    auftrag->fenster = fenster;
    auftrag->name = std::string(verzeichnisse.tempPfad) + "/mv";
    auftrag->ausgabeArt = midiJeSatz;
    auftrag->geraet = geraet;
    return auftrag;
}

SPIELLISTE HoleSpielliste(const AUSGABE& auftrag) {
    SPIELLISTE liste;
    liste.geraet = auftrag.geraet;
    const MVF& partitur = *auftrag.partitur;
    liste.stueckTitel = Feldtext(partitur.HoleStueck().titel);
    liste.komponist = Feldtext(partitur.HoleStueck().komponist);
    for (int16_t satz = HoleErsteSatzNummer(auftrag); satz >= 0;
         satz = HoleNaechsteSatzNummer(auftrag, satz))
        liste.saetze.push_back({satz,
                                Feldtext(partitur.HoleSatz(static_cast<uint8_t>(satz))->titel),
                                SatzDateiName(auftrag, satz)});
    return liste;
}

std::string Zeitanzeige(uint32_t positionMs, uint32_t laengeMs) {
    const long position = positionMs / 1000, laenge = laengeMs / 1000;
    char text[96];
    std::snprintf(text, sizeof text, HoleText(7404).c_str(), position / 60, position % 60,
                  laenge / 60, laenge % 60);
    return text;
}
