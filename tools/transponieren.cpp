#include "tools/transponieren.h"

#include "model/ausgabe.h"
#include "platform/texte.h"
#include "tools/werkzeug.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int halbtonDerStufe[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr INTERVALL intervalle[maxHalbtoene + 1] = {
    {0, 0}, {0, 7},  {1, 2}, {2, -3}, {2, 4}, {3, -1}, {3, 6},
    {4, 1}, {5, -4}, {5, 3}, {6, -2}, {6, 5}, {7, 0},
};
// The first of the interval names in the string table, "-reine Oktave".
constexpr int ersterIntervallText = 565;

// Letter and octave counted as one step number, so moving across h and c needs no special case.
struct GESCHRIEBEN {
    int stufe; // 7 × octave + letter
    int versetzung;

    int Hoehe() const {
        int oktave = stufe >= 0 ? stufe / 7 : (stufe - 6) / 7;
        return 12 * oktave + halbtonDerStufe[stufe - 7 * oktave] + versetzung;
    }
};

// Moves a note `stufen` letters and then by accidentals onto the pitch `halbtoene` away, rolling
// over to the neighbouring letter where a double accidental is not enough.
std::optional<NOTE> NoteVerschoben(NOTE note, int halbtoene, int stufen) {
    if (!note.IstNote()) return note;
    GESCHRIEBEN g{7 * note.oktave() + note.typ(), note.versetzung()};
    const int ziel = g.Hoehe() + halbtoene;
    g.stufe += stufen;
    while (g.Hoehe() > ziel) {
        if (g.versetzung > -2)
            --g.versetzung;
        else
            --g.stufe, g.versetzung = 2;
    }
    while (g.Hoehe() < ziel) {
        if (g.versetzung < 2)
            ++g.versetzung;
        else
            ++g.stufe, g.versetzung = -2;
    }
    int oktave = g.stufe >= 0 ? g.stufe / 7 : (g.stufe - 6) / 7;
    if (oktave < 0 || oktave > maxOktave) return std::nullopt;
    note.typ(static_cast<uint8_t>(g.stufe - 7 * oktave));
    note.versetzung(static_cast<int8_t>(g.versetzung));
    note.oktave(static_cast<uint8_t>(oktave));
    return note;
}

// A key moved past seven sharps or flats is written as its enharmonic twelve fifths away
// (E sharp major as F major). Twelve fifths up are one letter down at the same pitch, so the
// notes under such a key take one letter more in the other direction and are spelled in the
// key the page shows: f under one flat, not eis.
struct TONARTWECHSEL {
    int vorzeichen;
    int zusatzStufen;
};

TONARTWECHSEL NeueTonart(int vorzeichen, int halbtoene) {
    const int neu = vorzeichen + HoleIntervall(halbtoene).tonart;
    if (neu >= 8) return {neu - 12, 1};
    if (neu < -7) return {neu + 12, -1};
    return {neu, 0};
}

} // namespace

INTERVALL HoleIntervall(int halbtoene) {
    halbtoene = std::clamp(halbtoene, -maxHalbtoene, maxHalbtoene);
    INTERVALL intervall = intervalle[std::abs(halbtoene)];
    if (halbtoene < 0) return {-intervall.stufen, -intervall.tonart};
    return intervall;
}

std::string IntervallName(int halbtoene) {
    return HoleText(ersterIntervallText + maxHalbtoene +
                    std::clamp(halbtoene, -maxHalbtoene, maxHalbtoene));
}

std::optional<NOTE> TransponiereNote(NOTE note, int halbtoene) {
    return NoteVerschoben(note, halbtoene, HoleIntervall(halbtoene).stufen);
}

int8_t TransponiereVorzeichen(int8_t vorzeichen, int halbtoene) {
    return static_cast<int8_t>(NeueTonart(vorzeichen, halbtoene).vorzeichen);
}

std::optional<std::vector<NOTE>> NotenTransponiert(std::span<const NOTE> noten, int halbtoene,
                                                   bool tonart, const std::function<bool()>& halt) {
    std::vector<NOTE> neu(noten.begin(), noten.end());
    const int stufen = HoleIntervall(halbtoene).stufen;
    int zusatzStufen = 0; // of the key in force
    for (NOTE& eintrag : neu) {
        if (halt && halt()) break;
        if (eintrag.IstNote()) {
            const auto verschoben = NoteVerschoben(eintrag, halbtoene, stufen + zusatzStufen);
            if (!verschoben) return std::nullopt;
            eintrag = *verschoben;
        } else if (tonart && eintrag.typ() == TYP_VORZEICHEN) {
            const TONARTWECHSEL wechsel = NeueTonart(eintrag.vorzeichen(), halbtoene);
            eintrag.vorzeichen(static_cast<int8_t>(wechsel.vorzeichen));
            zusatzStufen = wechsel.zusatzStufen;
        }
    }
    return neu;
}

bool TransponierenThread(Bearbeiten& job) {
    const AUSGABE& ausgabe = job.Daten<AUSGABE>();
    const int halbtoene = ausgabe.werkzeugParameter;
    const bool tonart = ausgabe.ausgabeArt != 0;
    return BearbeiteStimmen(
        job, [halbtoene, tonart](std::span<const NOTE> noten, const Bearbeiten& job) {
            auto neu =
                NotenTransponiert(noten, halbtoene, tonart, [&job] { return job.Abgebrochen(); });
            if (!neu) return UMBAUERGEBNIS{{}, ausserhalbDesTonumfangs};
            return UMBAUERGEBNIS{std::move(*neu), {}};
        });
}
