#include "typeset/erzeugen_schlagzeug.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace {

constexpr uint8_t schlagzeugKanal = 9; // channel 10, counted from 0
constexpr int mittelC = 23;            // position of middle C under the treble clef

// Places under the treble clef: D4 below the staff up to B5 above it.
enum : int { D4 = 24, E4, F4, G4, A4, H4, C5, D5, E5, F5, G5, A5, H5 };

constexpr int ersteTaste = 35, letzteTaste = 87;
constexpr SCHLAGZEUGTON N(int p) {
    return {p, KOPF::Normal};
}
constexpr SCHLAGZEUGTON X(int p) {
    return {p, KOPF::Kreuz};
}
constexpr SCHLAGZEUGTON P(int p) {
    return {p, KOPF::Plus};
}
constexpr SCHLAGZEUGTON frei{-1, KOPF::Normal};

// The kit as drummers read it (bass drum in the bottom space, snare in the third, hi-hat above
// the staff, cymbals above that, toms from high to low down the staff, the feet below), and
// the hand percussion on a staff of its own, each pair of drums high and low beside each other
// and the shakers, scrapers and blocks with a cross.
constexpr std::array<SCHLAGZEUGTON, letzteTaste - ersteTaste + 1> tabelle = {
    N(F4), N(F4), X(C5), N(C5), X(H4), N(C5), N(G4), X(G5), // 35 bass drums … closed hi-hat
    N(A4), X(D4), N(H4), X(E5), N(D5), N(E5), X(A5), N(F5), // 43 floor tom … high tom
    X(F5), X(H5), P(F5), P(D5), X(H5), P(E5), X(H5), frei,  // 51 ride … vibraslap
    X(D5),                                                  // 59 ride 2
    N(E5), N(D5), X(C5), N(C5), N(A4), N(G4), N(F4), N(A5), // 60 bongos, congas, timbales
    N(G5), P(F5), X(F5), N(H5), N(H5), X(D4), X(D4), X(H4), // 68 agogo … claves
    X(E5), X(D5), X(E4), N(E4), P(H5), N(H5), X(F5), P(A5), // 76 wood blocks … jingle bell
    X(A5), X(G5), X(F4), N(F4),                             // 84 bell tree … open surdo
};

// A key no drum of the table has: where its pitch stands under the treble clef, moved by
// octaves into the staff and the spaces next to it.
SCHLAGZEUGTON NachTonhoehe(int taste) {
    static constexpr int stufe[12] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
    int position = mittelC + (taste / 12 - 5) * 7 + stufe[taste % 12];
    while (position < D4) position += 7;
    while (position > H5) position -= 7;
    return N(position);
}

NOTE AufPosition(NOTE note, int position) {
    note.typ(static_cast<uint8_t>((position - mittelC) % 7));
    note.oktave(static_cast<uint8_t>(7 + (position - mittelC) / 7));
    note.versetzung(0);
    return note;
}

} // namespace

SCHLAGZEUGTON Schlagzeugton(int taste) {
    if (taste >= ersteTaste && taste <= letzteTaste) {
        const SCHLAGZEUGTON ton = tabelle[static_cast<std::size_t>(taste - ersteTaste)];
        if (ton.position >= 0) return ton;
    }
    return NachTonhoehe(std::clamp(taste, 0, 127));
}

bool SpieltSchlagzeug(const STIMME& stimme) {
    return (stimme.midiKanal & 0x0F) == schlagzeugKanal;
}

void DruckeAlsSchlagzeug(SLOT& slot) {
    auto noten = std::make_shared<std::vector<NOTE>>(slot.noten, slot.noten + slot.anzahl);
    slot.koepfe.assign(slot.anzahl, KOPF::Normal);
    for (std::size_t i = 0; i < noten->size(); ++i) {
        NOTE& n = (*noten)[i];
        const std::optional<int> taste = n.MidiTaste();
        if (!taste) continue;
        const SCHLAGZEUGTON ton = Schlagzeugton(*taste + slot.stimme->intervall);
        n = AufPosition(n, ton.position);
        slot.koepfe[i] = ton.kopf;
    }
    slot.gedruckt = std::move(noten);
    slot.noten = slot.gedruckt->data();
}

KOPF Kopf(const SLOT& slot, const NOTE& note) {
    if (slot.koepfe.empty()) return KOPF::Normal;
    return slot.koepfe[static_cast<std::size_t>(&note - slot.noten)];
}

std::string MitKopf(KOPF kopf, const std::string& noten) {
    switch (kopf) {
    case KOPF::Kreuz:
        return "\\mvkreuz{" + noten + "}";
    case KOPF::Plus:
        return "\\mvplus{" + noten + "}";
    default:
        return noten;
    }
}
