#pragma once

#include <cstdint>

// The width of a note group in half \elemskip, by the time until the next group (1/384 of a
// whole note; 0 when none follows): as MusiXTeX's own steps, two \elemskip for a sixteenth
// up to six for more than a dotted half.
int SpaltenHalbe(int32_t bisZurNaechsten);
