/*
 * Works out the values that the voice page and the staff settings use. It maps between an interval
 * (−12..+12) and its list index, picks which staff systems a movement uses, clamps stored system
 * and staff counts to their valid ranges, and resets a voice's page fields to their defaults.
 */
#include "shell/seitenwerte.h"

#include "model/mvf.h"
#include "platform/texte.h"
#include "settings/inirecords.h"
#include "typeset/layout.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int reinePrimText = 577; // 565 "-reine Oktave" … 589 "+reine Oktave"
} // namespace

std::vector<std::string> IntervallNamen() {
    std::vector<std::string> namen;
    // The name at index k is the text for the interval IntervallAusIndex(k), so index 0 names +12
    // and index 24 names −12.
    for (int index = 0; index <= 24; ++index)
        namen.push_back(HoleText(reinePrimText + IntervallAusIndex(index)));
    return namen;
}

int IntervallIndex(int intervall) {
    // Out-of-range intervals are clamped first, so +7 gives index 5 and +20 gives index 0.
    return 12 - std::clamp(intervall, -12, 12);
}

int IntervallAusIndex(int index) {
    return 12 - std::clamp(index, 0, 24);
}

SYSTEME GeltendeSysteme(FENSTER fenster, const MVF& partitur, uint8_t satz) {
    const SATZ* s = partitur.HoleSatz(satz);
    // A missing movement skips straight to the piece's systems.
    if (s && !s->stueckSysteme) return s->systeme;
    if (!partitur.HoleStueck().standardSysteme) return partitur.HoleStueck().systeme;
    // The profile's record is laid over the built-in defaults, so the defaults stay in place if
    // the profile has no record.
    SYSTEME profil = StandardSysteme();
    HoleIniSysteme(fenster, profil);
    return profil;
}

int SystemAnzahl(const SYSTEME& systeme) {
    return BegrenzeSystemAnzahl(systeme.anzahlSysteme);
}

int UntersystemAnzahl(const SYSTEME& systeme, int system) {
    // The system number counts from 1 and is clamped, so 0 reads system 1.
    int index = std::clamp(system, 1, MAX_SYSTEME) - 1;
    // A stored count of 0 gives 1 staff.
    return std::clamp<int>(systeme.untersysteme[index], 1, MAX_UNTERSYSTEME);
}

void SetzeStimmeAufStandard(STIMME& stimme) {
    stimme.midiKanal = 0;
    // The instrument name is cleared to all zero bytes.
    std::memset(stimme.wavInstrument, 0, sizeof stimme.wavInstrument);
    stimme.system = 1;
    stimme.untersystem = 1;
    stimme.halsRichtung = 0;
    stimme.satzDynamik = 1;
}
