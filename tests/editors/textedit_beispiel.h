#pragma once

#include "model/mvf.h"
#include "model/note.h"

#include <cstring>
#include <vector>

// Builders for entries with the fields the editor shows.
inline NOTE Mit(NOTE n, int zaehler, int nenner) {
    n.abstandZaehler(static_cast<uint16_t>(zaehler));
    n.abstandNenner(static_cast<uint16_t>(nenner));
    return n;
}

inline NOTE Note(uint8_t typ, uint8_t laenge, uint8_t oktave, int8_t versetzung, uint8_t punkte,
                 uint8_t bindung, uint8_t dynamik, uint8_t ornament, bool vMarke = false) {
    NOTE n = NeueNote(typ, laenge, oktave, versetzung);
    n.punktierung(punkte);
    n.bindung(bindung);
    n.dynamik(dynamik);
    n.ornament(ornament);
    n.vMarke(vMarke ? 1 : 0);
    return n;
}

inline NOTE Liedtext(uint8_t typ, uint8_t position, uint8_t ausrichtung, uint16_t erstes,
                     uint8_t anzahl) {
    NOTE n = NeuerLiedtext(erstes, anzahl);
    n.textTyp(typ);
    n.textPosition(position);
    n.textAusrichtung(ausrichtung);
    return n;
}

// A voice with a bit of everything the text note editor lists: the opening entries, meter,
// notes with marks, a chord, rests, every bar-line style and lyric references.
inline std::vector<NOTE> BeispielNoten() {
    auto anfang = AnfangsNoten();
    std::vector<NOTE> noten(anfang.begin(), anfang.end());
    NOTE fis = NeueNote(TYP_F, 4, 7, 1);
    fis.punktierung(1);
    fis.bindung(0);
    fis.dynamik(7);
    fis.ornament(1);
    noten.push_back(fis);
    noten.push_back(NeuerLiedtext(1, 1));
    noten.push_back(Mit(NeueNote(TYP_G, 8, 7), 3, 8));
    noten.push_back(Mit(NeueNote(TYP_H, 8, 6, -1), 0, 1)); // chord with the g1
    noten.push_back(Mit(NeuerLiedtext(2, 2), 0, 1));
    noten.push_back(Mit(NeuerTaktstrich(1), 1, 8));
    NOTE pause = NeuePause(2);
    pause.bindung(BINDUNG_KEINE);
    pause.dynamik(DYNAMIK_KEINE);
    noten.push_back(pause);
    for (uint8_t stil = 0; stil <= 9; ++stil)
        noten.push_back(Mit(NeuerTaktstrich(stil), stil ? 0 : 1, stil ? 1 : 2));
    noten.push_back(NeuerTakt(TAKT_C, TAKT_C));
    noten.push_back(NeuesTempo(8, 66));
    NOTE es = NeueNote(TYP_E, 12, 5, -1);
    es.dynamik(4);
    es.bindung(2);
    es.ornament(99);
    noten.push_back(es);
    return noten;
}

// Movement 1 with the lyric text "Hän-schen klein ging al-lein" and two voices: the example
// above and a short second voice.
inline void FuelleBeispielPartitur(MVF& partitur) {
    partitur.NeuerSatz(nullptr, 0);
    std::strcpy(partitur.HoleSatz(0)->titel, "Erster Satz");
    partitur.SetzeNotentext(0, std::string("H\x84n- schen klein ging al- lein"));
    partitur.NeueStimme(nullptr, 0, 0);
    partitur.NeueStimme(nullptr, 0, 1);
    std::strcpy(partitur.HoleStimme(0, 0)->name, "Sopran");
    std::strcpy(partitur.HoleStimme(0, 1)->name, "Ba\xE1");
    partitur.SetzeNoten(0, 0, BeispielNoten());
}
