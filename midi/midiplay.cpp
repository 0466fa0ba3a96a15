/*
 * Prepares playback of a score: SpielAuftrag sets up the request that writes one MIDI file per
 * movement into the temporary folder, HoleSpielliste copies from the written request the titles
 * and file names a player window needs, and Zeitanzeige formats the player's position.
 */
#include "midi/midiplay.h"

#include "midi/midi_exp.h"
#include "model/ausgabe.h"
#include "model/mvf.h"
#include "platform/meldung.h"
#include "platform/pfade.h"
#include "platform/texte.h"
#include "platform/textfeld.h"
#include "settings/inirecords.h"
#include "tools/werkzeug.h"

#include <cstdio>
#include <cstring>

std::unique_ptr<AUSGABE> SpielAuftrag(FENSTER fenster, MVF& partitur, uint8_t geraet,
                                      bool ausDemBaum) {
    std::unique_ptr<AUSGABE> auftrag = AusgabeAuswahl(fenster, partitur, ausDemBaum);
    // Without a selection there is nothing to write, and the caller gets no request.
    if (!auftrag) return nullptr;
    VERZEICHNISSE verzeichnisse = StandardVerzeichnisse();
    HoleIniVerzeichnisse(fenster, verzeichnisse);
    // The folder must exist before the files are written into it.
    ErstelleOrdner(verzeichnisse.tempPfad);
    auftrag->name = std::string(verzeichnisse.tempPfad) + "/mv";
    auftrag->ausgabeArt = midiJeSatz;
    auftrag->geraet = geraet;
    return auftrag;
}

SPIELLISTE HoleSpielliste(const AUSGABE& auftrag) {
    SPIELLISTE liste;
    liste.geraet = auftrag.geraet;
    const MVF& partitur = *auftrag.partitur;
    liste.stueckTitel = HoleTextfeldUtf8(partitur.HoleStueck().titel);
    liste.komponist = HoleTextfeldUtf8(partitur.HoleStueck().komponist);
    // Movement numbers come from the request until a negative one ends the list; each entry gets
    // its title and the name of its written file.
    for (int16_t satz = HoleErsteSatzNummer(auftrag); satz >= 0;
         satz = HoleNaechsteSatzNummer(auftrag, satz))
        liste.saetze.push_back(
            {satz, HoleTextfeldUtf8(partitur.HoleSatz(static_cast<uint8_t>(satz))->titel),
             SatzDateiName(auftrag, satz)});
    return liste;
}

std::string Zeitanzeige(uint32_t positionMs, uint32_t laengeMs) {
    // Integer division drops the milliseconds: 754 321 ms gives 754 s, shown as 12:34.
    const long position = positionMs / 1000, laenge = laengeMs / 1000;
    char text[96];
    // Text 7404 supplies the format; snprintf cuts it to the 96-character buffer.
    std::snprintf(text, sizeof text, HoleText(7404).c_str(), position / 60, position % 60,
                  laenge / 60, laenge % 60);
    return text;
}
