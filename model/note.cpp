/*
 * Builders for the entry kinds of a voice. Each starts from an all-zero entry with distance 0 over
 * 1 and its kind set, then fills only the fields of that kind, leaving all other bits 0.
 */
#include "model/note.h"

namespace {
NOTE MitTyp(uint8_t typ) {
    NOTE n;
    n.abstandNenner(1);
    n.typ(typ);
    return n;
}
} // namespace

NOTE NeueNote(uint8_t typ, uint8_t laenge, uint8_t oktave, int8_t versetzung) {
    NOTE n = MitTyp(typ);
    n.laenge(laenge);
    n.oktave(oktave);
    n.versetzung(versetzung);
    // Set explicitly because 0 is not "none" here: DYNAMIK_KEINE is 5 and BINDUNG_KEINE is 1.
    n.dynamik(DYNAMIK_KEINE);
    n.bindung(BINDUNG_KEINE);
    return n;
}

NOTE NeuePause(uint8_t laenge) {
    NOTE n = MitTyp(TYP_PAUSE);
    n.laenge(laenge);
    return n;
}

NOTE NeuerSchluessel(uint8_t schluessel, int8_t oktavVerschiebung) {
    NOTE n = MitTyp(TYP_SCHLUESSEL);
    n.schluessel(schluessel);
    n.oktavVerschiebung(oktavVerschiebung);
    return n;
}

NOTE NeueVorzeichen(int8_t vorzeichen, uint8_t modus) {
    NOTE n = MitTyp(TYP_VORZEICHEN);
    n.vorzeichen(vorzeichen);
    n.modus(modus);
    return n;
}

NOTE NeuerTakt(uint8_t zaehler, uint8_t nenner) {
    NOTE n = MitTyp(TYP_TAKT);
    n.taktZaehler(zaehler);
    n.taktNenner(nenner);
    return n;
}

NOTE NeuerTaktstrich(uint8_t stil) {
    NOTE n = MitTyp(TYP_TAKTSTRICH);
    n.taktstrich(stil);
    return n;
}

NOTE NeuesTempo(uint8_t tempoLaenge, uint16_t geschwindigkeit) {
    NOTE n = MitTyp(TYP_TEMPO);
    n.tempoLaenge(tempoLaenge);
    n.geschwindigkeit(geschwindigkeit);
    return n;
}

NOTE NeuerLiedtext(uint16_t erstesWort, uint8_t wortAnzahl) {
    NOTE n = MitTyp(TYP_LIEDTEXT);
    n.erstesWort(erstesWort);
    n.wortAnzahl(wortAnzahl);
    return n;
}

std::array<NOTE, 4> AnfangsNoten() {
    // Clef 0 without octave shift, no sharps or flats in mode 0.
    return {NeuerSchluessel(0), NeueVorzeichen(0), NeuesTempo(4, 120), NeuerTakt(4, 4)};
}
