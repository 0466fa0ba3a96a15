#pragma once

#include "model/ausgabe.h"
#include "model/mvf.h"
#include "typeset/erzeugen_zustand.h"

#include <cstdint>
#include <optional>
#include <string>

// Font of the written-out "cres." and "decres." for a music size and an instrument's size in
// percent.
std::string DynamikSchrift(uint8_t groesse, int prozent);

// Puts every chosen voice of the movement on its staff. System 1 becomes the highest
// instrument, and within an instrument subsystem 1 the top staff; a staff prints up to two
// voices that hold music, the lowest-numbered ones.
void BaueSlots(SATZ_ZUSTAND& satz, const MVF& partitur, const AUSGABE& ausgabe, uint8_t nummer);

// From the movement's heading to "\startpiece": instruments, staffs, names, sizes, clefs, key
// and time signatures, spacing. Reads the staffs' lead-in entries on the way.
void SchreibeSatzAnfang(SATZ_ZUSTAND& satz, const SATZ& daten);

// From "\stoppiece" on: the end of the music, the verse text, a page break before the next
// movement when the layout asks for one.
void SchreibeSatzEnde(SATZ_ZUSTAND& satz, const std::optional<std::string>* strophentext,
                      bool weitererSatz);
