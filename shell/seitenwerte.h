#pragma once

#include "platform/fenster.h"
#include "settings/layout_records.h"

#include <cstdint>
#include <string>
#include <vector>

class MVF;
struct STIMME;

// The interval list of the voice page: 25 names from "+reine Oktave" (+12) down to
// "-reine Oktave" (−12); the list index is 12 − interval.
std::vector<std::string> IntervallNamen();
int IntervallIndex(int intervall);
int IntervallAusIndex(int index);

// The staff systems that apply to a movement: its own, the piece's or the profile's.
SYSTEME GeltendeSysteme(FENSTER fenster, const MVF& partitur, uint8_t satz);
// How many systems there are (1..6) and how many staves system `system` (from 1) has (1..4).
int SystemAnzahl(const SYSTEME& systeme);
int UntersystemAnzahl(const SYSTEME& systeme, int system);

// "~Standard" of the voice page: channel 1, no instrument, system 1, staff 1, stems both
// ways, the movement's dynamics; name and interval stay.
void SetzeStimmeAufStandard(STIMME& stimme);
